#pragma once
// The terrain grid object behind a grid handle: a regular elevation grid over
// an extent, built from the data of two reader objects or given by the caller,
// and the flood results computed on it.

#include "quarnel32/Quarnel32.h"
#include "quarnel32/TDXF.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// Cells along an axis: Round((max - min) / size / 100), half to even; 0 for a
// size that is not positive and finite or a count out of the 32-bit range.
int32_t NumCelulas(int32_t minimo, int32_t maximo, float tamanho);
// Centre of cell c (from 1) in cm: Round(((c - 1) * size + min_m + size / 2) * 100).
std::optional<int64_t> CentroCelula(double celula, double minimoMetros, float tamanho);
// Cell (from 1) holding a coordinate, the far edge in the last cell; -1 outside
// the grid's cells or for a size that is not positive.
int32_t CelulaDaCoordenada(int32_t coordenada, int32_t minimo, int32_t maximo, float tamanho);

// A grid of 4-byte values, cells (c, r) from 1, kept column after column.
template <typename T>
struct GradeCelulas {
    int32_t colunas = 0, linhas = 0;
    std::vector<T> valores;

    bool Existe() const { return !valores.empty(); }
    void Dimensiona(int32_t c, int32_t l, T inicial)
    {
        colunas = c;
        linhas = l;
        valores.assign(static_cast<size_t>(c) * static_cast<size_t>(l), inicial);
    }
    void Libera()
    {
        valores = {};
        colunas = linhas = 0;
    }
    T& operator()(int32_t c, int32_t r) { return valores[Indice(c, r)]; }
    const T& operator()(int32_t c, int32_t r) const { return valores[Indice(c, r)]; }
    size_t Indice(int32_t c, int32_t r) const
    {
        return static_cast<size_t>(c - 1) * static_cast<size_t>(linhas) + static_cast<size_t>(r - 1);
    }
    // Copies into a caller array, row after row from row 1, each from column 1.
    void CopiaPara(T* destino) const
    {
        for (int32_t r = 1; r <= linhas; ++r)
            for (int32_t c = 1; c <= colunas; ++c)
                destino[static_cast<size_t>(r - 1) * static_cast<size_t>(colunas) + static_cast<size_t>(c - 1)] =
                    (*this)(c, r);
    }
};

// Cell (c, r) of a caller array of that layout.
inline size_t IndiceChamador(int32_t c, int32_t r, int32_t colunas)
{
    return static_cast<size_t>(r - 1) * static_cast<size_t>(colunas) + static_cast<size_t>(c - 1);
}

class TCampo {
public:
    // The grid's geometry and value range.
    TipoDescricaoCampo descricao{};
    std::atomic<bool> cancelar{false};

    // Owned grids.
    GradeCelulas<float> cotas;  // m, kSemCota where no value
    GradeCelulas<float> nivelMaximo, nivelInicial;     // m
    GradeCelulas<int32_t> codigoMaximo, codigoInicial;  // 1 flooded, 0 not, -1 not reached
    float areaMaxima = 0, areaInicial = 0;              // m²

    // Caller arrays (columns x rows, row after row), kept, never owned.
    const float* cotasChamador = nullptr;
    float* nivelMaximoChamador = nullptr;
    float* nivelInicialChamador = nullptr;
    int32_t* codigoMaximoChamador = nullptr;
    int32_t* codigoInicialChamador = nullptr;

    int32_t Colunas() const { return descricao.Colunas; }
    int32_t Linhas() const { return descricao.Linhas; }
    bool TemCelulas() const { return descricao.Colunas > 0 && descricao.Linhas > 0; }

    void Atribui(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, float zmin, float zmax, float celulaX,
                 float celulaY, const float* cotasDoChamador);
    void Calcula(const TDXF* primeiro, const TDXF* segundo, float* progresso, int32_t xmin, int32_t xmax,
                 int32_t ymin, int32_t ymax, float celulaX, float celulaY);
    void LeCampo(float* destino);
    int32_t Cor(float valor) const;
    void LimpaInundacao();
    // No cells and no elevation grid, as after a cancelled computation.
    void SemCelulas();

private:
    // Extent and cells; a grid too large for 32-bit cell numbers has none.
    void Define(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, float celulaX, float celulaY);
};
