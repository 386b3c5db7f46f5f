#pragma once
// The nearest spot-height text of each point, as a scan of every text per
// point finds it, and the elevation extents that scan widens: by a plain scan
// and through grids over the texts and the points that give the same answer.
// Distances in metres, rounded to Single as the scan rounds them.

#include "base/GlobaisDXF.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

// A text that reads as a number, in the drawing's order.
struct TextoCotado {
    int32_t X, Y;  // cm
    float Valor;   // m
};

// Texts farther than this never give a point its elevation, m.
inline constexpr float kAlcanceTextoCotado = 10000;

// The scan: each point at Z exactly 0 takes the value of the nearest text
// strictly within 10000 m (the first of equally near ones); every text met as
// the nearest so far widens [zmin, zmax].
void CotasPorVarredura(std::vector<TipoPontoDXF>& pontos, int32_t numPontos, const std::vector<TextoCotado>& textos,
                       float& zmin, float& zmax);

// The cell (0 to n - 1) of a position `q` cells from the grid's origin, held
// to the grid before it becomes an integer: a position far outside stays in
// range even when the cells are tiny (every position on one spot).
inline int32_t CelulaDaGrade(double q, int32_t n)
{
    return static_cast<int32_t>(std::clamp(std::floor(q), 0.0, static_cast<double>(n - 1)));
}

// Positions in a grid of cells of about four, each cell's indices ascending.
class GradePosicoes {
public:
    GradePosicoes() = default;
    explicit GradePosicoes(const std::vector<std::pair<double, double>>& posicoes);  // m

    // Calls visita(i) for the indices in rings of cells around (x, y), nearest
    // rings first, while pare(lower bound of the distance of what is left, m)
    // is false; within a cell, indices ascending until one reaches `limite`.
    template <class Visita, class Pare>
    void Percorre(double x, double y, int32_t limite, Visita visita, Pare pare) const;

private:
    int32_t Coluna(double x) const;
    int32_t Linha(double y) const;
    double x0_ = 0, y0_ = 0, lado_ = 1;
    int32_t colunas_ = 0, linhas_ = 0;
    std::vector<int32_t> inicio_, indices_;
};

// The scan's answers through grids.
class BuscaTextosCotados {
public:
    explicit BuscaTextosCotados(std::vector<TextoCotado> textos);
    const std::vector<TextoCotado>& Textos() const { return textos_; }

    // The text the scan leaves a point (cm) with, or -1.
    int32_t TextoDoPonto(int32_t x, int32_t y) const;

    // [zmin, zmax] widened as the scans of these points (cm; `texto` each
    // one's answer) widen them, beyond their answers' own values.
    struct PontoResolvido {
        int32_t X, Y, texto;
    };
    void AlargaExtensao(const std::vector<PontoResolvido>& pontos, float& zmin, float& zmax) const;

private:
    // The nearest text with index below `limite` at a float distance below
    // `alcance` (the first of equally near ones), or -1; its distance in `d`.
    int32_t MaisProximo(double x, double y, int32_t limite, float alcance, float& d) const;
    bool VistoComoMaisProximo(int32_t j, const std::vector<PontoResolvido>& pontos, const GradePosicoes& grade) const;

    std::vector<TextoCotado> textos_;
    GradePosicoes grade_;
};

template <class Visita, class Pare>
void GradePosicoes::Percorre(double x, double y, int32_t limite, Visita visita, Pare pare) const
{
    if (colunas_ == 0) return;
    const int32_t cx = Coluna(x), cy = Linha(y);
    // From the query to the edge of its own cell: what lies beyond ring k - 1 is at least this plus k - 1 cells away.
    const double dentroX = std::min(x - (x0_ + cx * lado_), x0_ + (cx + 1) * lado_ - x);
    const double dentroY = std::min(y - (y0_ + cy * lado_), y0_ + (cy + 1) * lado_ - y);
    const double margem = std::max(0.0, std::min(dentroX, dentroY));
    const int32_t anelMaximo = std::max(colunas_, linhas_);
    for (int32_t k = 0; k <= anelMaximo; ++k) {
        if (k > 0 && pare(margem + (k - 1) * lado_)) return;
        for (int32_t l = cy - k; l <= cy + k; ++l) {
            if (l < 0 || l >= linhas_) continue;
            const bool borda = l == cy - k || l == cy + k;
            for (int32_t c = cx - k; c <= cx + k; c += borda ? 1 : 2 * k) {
                if (c >= 0 && c < colunas_) {
                    const std::size_t celula = static_cast<std::size_t>(l) * static_cast<std::size_t>(colunas_)
                        + static_cast<std::size_t>(c);
                    for (int32_t e = inicio_[celula]; e < inicio_[celula + 1]; ++e) {
                        const int32_t i = indices_[static_cast<std::size_t>(e)];
                        if (i >= limite) break;
                        visita(i);
                    }
                }
                if (k == 0) break;
            }
        }
    }
}
