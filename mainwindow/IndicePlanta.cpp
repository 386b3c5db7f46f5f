/*
 * Answers hover hit tests from two grid indexes: one of node plan positions and one of reach label
 * positions, kept as the file's shared state. Each index sorts elements into square cells by a
 * counting pass. inicio_ holds each cell's offset into itens_, and itens_ lists element positions
 * in ascending order per cell. GaranteIndice rebuilds both indexes before a query when they were
 * never built or a count has changed. A query scans only the cells its box overlaps and keeps the
 * lowest index that lies strictly inside.
 */
#include "mainwindow/IndicePlanta.h"

#include "base/GlobaisRede.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Positions in drawing units at zoom 1, bucketed in square cells.
class Indice {
public:
    // The cell side is the larger bounding-box extent divided by √n, but at least 240. Example:
    // 100 points over 10000 units give side 1000 and 11 columns. Four points over 400 units give
    // 200, raised to 240, so 2 columns.
    void Monta(std::vector<float> xs, std::vector<float> ys)
    {
        xs_ = std::move(xs);
        ys_ = std::move(ys);
        const std::size_t n = xs_.size();
        float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        bool algum = false;
        for (std::size_t i = 0; i < n; ++i) {
            // Non-finite positions are kept out of the bounding box and out of every cell, so no
            // query ever finds them.
            if (!std::isfinite(xs_[i]) || !std::isfinite(ys_[i])) continue;
            // With no finite position the box stays at 0..0 and the grid is a single cell.
            if (!algum) { xMin = xMax = xs_[i]; yMin = yMax = ys_[i]; algum = true; }
            xMin = std::min(xMin, xs_[i]); xMax = std::max(xMax, xs_[i]);
            yMin = std::min(yMin, ys_[i]); yMax = std::max(yMax, ys_[i]);
        }
        x0_ = xMin;
        y0_ = yMin;
        const double extensao = std::max<double>(double(xMax) - xMin, double(yMax) - yMin);
        // About one element per cell, never cells smaller than a hit box.
        lado_ = std::max(240.0, extensao / std::max(1.0, std::sqrt(double(n))));
        nx_ = static_cast<int>((double(xMax) - xMin) / lado_) + 1;
        ny_ = static_cast<int>((double(yMax) - yMin) / lado_) + 1;
        // One extra slot lets cell k span inicio_[k] up to inicio_[k+1]. The counts are shifted by
        // one so the prefix sum yields those starts.
        inicio_.assign(static_cast<std::size_t>(nx_) * ny_ + 1, 0);
        std::vector<int> celula(n, -1);
        for (std::size_t i = 0; i < n; ++i) {
            if (!std::isfinite(xs_[i]) || !std::isfinite(ys_[i])) continue;
            // A position inside the box always maps below nx_ and ny_, because those are the whole
            // number of sides plus one.
            celula[i] = Celula(Coluna(xs_[i]), Linha(ys_[i]));
            ++inicio_[static_cast<std::size_t>(celula[i]) + 1];
        }
        for (std::size_t c = 1; c < inicio_.size(); ++c) inicio_[c] += inicio_[c - 1];
        itens_.assign(inicio_.back(), 0);
        // The next free slot of each cell; it starts at the cell's offset.
        std::vector<int> proximo(inicio_.begin(), inicio_.end() - 1);
        // In index order, so each cell lists its elements lowest first.
        for (std::size_t i = 0; i < n; ++i)
            if (celula[i] >= 0) itens_[static_cast<std::size_t>(proximo[static_cast<std::size_t>(celula[i])]++)] = static_cast<int>(i);
    }

    // The lowest 1-based index strictly inside the box; 0 when none.
    int16_t Procura(float xMin, float xMax, float yMin, float yMax) const
    {
        // An empty index, or a NaN or inverted box, finds nothing.
        if (xs_.empty() || !(xMin <= xMax) || !(yMin <= yMax)) return 0;
        // Faixa gives -1 left of the grid and n past it. A box wholly outside the grid therefore
        // ends with c1 below c0, or l1 below l0, and no cell is scanned.
        const int c0 = std::max(0, Coluna(xMin)), c1 = std::min(nx_ - 1, Coluna(xMax));
        const int l0 = std::max(0, Linha(yMin)), l1 = std::min(ny_ - 1, Linha(yMax));
        int melhor = -1;
        for (int l = l0; l <= l1; ++l)
            for (int c = c0; c <= c1; ++c) {
                const int k = Celula(c, l);
                for (int j = inicio_[static_cast<std::size_t>(k)]; j < inicio_[static_cast<std::size_t>(k) + 1]; ++j) {
                    const int i = itens_[static_cast<std::size_t>(j)];
                    // Cell lists ascend, so once an element is not below the best found nothing
                    // later in this cell can improve it.
                    if (melhor >= 0 && i >= melhor) break;
                    const float x = xs_[static_cast<std::size_t>(i)], y = ys_[static_cast<std::size_t>(i)];
                    if (xMin < x && x < xMax && yMin < y && y < yMax) melhor = i;
                }
            }
        // Position 0 is element 1, so -1 (none) becomes 0.
        return static_cast<int16_t>(melhor + 1);
    }

    std::size_t Tamanho() const { return xs_.size(); }

private:
    int Coluna(float x) const { return Faixa((double(x) - x0_) / lado_, nx_); }
    int Linha(float y) const { return Faixa((double(y) - y0_) / lado_, ny_); }
    static int Faixa(double v, int n)
    {
        // A NaN maps to 0 and a negative value to -1.
        if (!(v >= 0)) return v < 0 ? -1 : 0;
        return v >= n ? n : static_cast<int>(v);
    }
    int Celula(int c, int l) const { return l * nx_ + c; }

    std::vector<float> xs_, ys_;
    std::vector<int> inicio_, itens_;
    float x0_ = 0, y0_ = 0;
    double lado_ = 240;
    int nx_ = 1, ny_ = 1;
};

Indice indiceNos, indiceBacias;
bool montado = false;

void GaranteIndice()
{
    // Only the counts are compared. A position that moves without a count change stays stale until
    // ReconstroiIndicePlanta runs.
    if (!montado || indiceNos.Tamanho() != static_cast<std::size_t>(std::max<int>(0, NumNos))
        || indiceBacias.Tamanho() != static_cast<std::size_t>(std::max<int>(0, NumBacias)))
        ReconstroiIndicePlanta();
}

} // namespace

void ReconstroiIndicePlanta()
{
    std::vector<float> xs, ys;
    // The tables are 1-based, and no more entries are read than they hold.
    const int nNos = std::min<int>(NumNos, Nos.Tamanho());
    for (int i = 1; i <= nNos; ++i) {
        xs.push_back(Nos[i].XPlanta);
        ys.push_back(Nos[i].YPlanta);
    }
    indiceNos.Monta(std::move(xs), std::move(ys));
    xs.clear();
    ys.clear();
    const int nBacias = std::min<int>(NumBacias, Bacias.Tamanho());
    for (int i = 1; i <= nBacias; ++i) {
        xs.push_back(Bacias[i].XRotulo);
        ys.push_back(Bacias[i].YRotulo);
    }
    indiceBacias.Monta(std::move(xs), std::move(ys));
    montado = true;
}

// The boxes exactly as the plain hit tests compute them.
int16_t ProcuraNoIndexado(float x, float y, float fatorZoom)
{
    if (!(fatorZoom > 0)) return 0;
    GaranteIndice();
    // A box 240 twips square on screen, taken to zoom 1. Example: zoom 2 and x=1000 give 440..560.
    return indiceNos.Procura((x - 120.0f) / fatorZoom, (x + 120.0f) / fatorZoom, (y - 120.0f) / fatorZoom,
                             (y + 120.0f) / fatorZoom);
}

int16_t ProcuraBaciaIndexada(float x, float y, float fatorZoom)
{
    if (!(fatorZoom > 0)) return 0;
    GaranteIndice();
    // Labels use a flatter box: 120 twips each side across, 60 up and down.
    return indiceBacias.Procura((x - 120.0f) / fatorZoom, (x + 120.0f) / fatorZoom, (y - 60.0f) / fatorZoom,
                                (y + 60.0f) / fatorZoom);
}
