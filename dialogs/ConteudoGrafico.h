#pragma once
// What a chart shows, as plain data: titles, two numeric axes and line
// or bar series. The chart layer of the window draws it; the rule that bounds an
// axis's grid lines lives here so that no axis setting can make it hang.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct EixoEspec {
    double Minimo = 0;
    double Maximo = 10;
    double Passo = 1;     // between grid lines, as the data give it (any value)
    std::string Titulo;
    // Limits and step the user typed: the grid lines fall on them. Otherwise
    // the limits stand but the grid lines fall on round values between them.
    bool Fixo = false;
};

enum class TipoSerieEspec { Linha, LinhaComPontos, LinhaTracejada, Barras };

struct SerieEspec {
    std::string Legenda;
    TipoSerieEspec Tipo = TipoSerieEspec::Linha;
    uint32_t Cor = 0x00FF0000;  // 0x00BBGGRR
    std::vector<std::pair<double, double>> Pontos;
    double LarguraBarra = 0;  // Barras: the bar of point (x, y) spans x to x + LarguraBarra
};

struct ConteudoGrafico {
    std::string Titulo;
    EixoEspec X;
    EixoEspec Y;
    std::vector<SerieEspec> Series;
    bool MostraLegenda = false;
};

// An axis the chart can draw: its limits and its number of grid lines.
struct MarcasEixo {
    double Minimo = 0;
    double Maximo = 1;
    int Marcas = 11;
    bool operator==(const MarcasEixo&) const = default;
};

inline constexpr int MaximoMarcasEixo = 101;
inline constexpr int MarcasPadraoEixo = 11;

// Limits that are not finite show 0 to 10; a maximum not above the minimum
// shows [minimo, minimo + 1]. The grid lines are (max - min) / passo + 1,
// rounded, when the step is positive and finite and that count is at most
// MaximoMarcasEixo; otherwise MarcasPadraoEixo.
MarcasEixo MarcasDoEixo(double minimo, double maximo, double passo);

// What a chart `colunas` pixels wide can show of a series, so that long runs
// draw fast without losing a peak: a line keeps, within each pixel column of
// the X axis (and beside it on either side), its first, lowest, highest and
// last point in their order; bars become one bar per column as tall as the
// tallest there. A line of no more than 4 points per column, and bars no
// more than one per column, come back whole.
SerieEspec SerieParaDesenho(const SerieEspec& serie, const EixoEspec& x, int colunas);

// One labelled grid line.
struct RotuloEixo {
    double Valor = 0;
    std::string Texto;
    bool operator==(const RotuloEixo&) const = default;
};

// The labelled grid lines of `eixo`, at most `maximoMarcas` (2 at least), in
// increasing order. A fixed axis keeps the lines of MarcasDoEixo, or every
// second, fifth... of them when they are too many. Any other axis puts its
// lines on the multiples of a round step (1, 2, 2.5 or 5 times a power of
// ten) near the asked one, the next round step up while they are too many.
// Each label reads the value of its line: the fewest decimals (up to six,
// more only to tell apart lines closer than that) that show every line to a
// millionth of the axis's largest magnitude, all labels of an axis with the
// same decimals, in the locale's decimal symbol; no label reads "-0".
std::vector<RotuloEixo> RotulosDoEixo(const EixoEspec& eixo, int maximoMarcas = MaximoMarcasEixo);
