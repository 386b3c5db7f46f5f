#pragma once
// Axis scaling of the point-table editor's chart: automatic limits from the
// data with their own rounding, or limits typed in the scale dialog, and the
// small numeric helpers behind the rounding. Pure functions on values.

#include "dialogs/GlobaisTabelaPontos.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// x minus its whole part taken toward zero: -2.5 gives -0.5.
double ParteFracionaria(double x);
// x raised to the power y.
double ElevaPotencia(double x, double y);
// The smallest whole number not below the single (3.2 gives 4, -3.2 gives -3),
// in double precision so that no value is out of range.
double ArredondaParaCima(float valor);
// The automatic Y minimum for a smallest y: the leading digit kept and
// rounded down, an exact one-digit value one unit of that digit down (5 gives
// 4, 37 gives 30, 0 gives -1, 0.5 gives 0.49, -37 gives -50).
double ArredondaParaBaixo(double valor);

// One axis as the chart shows it.
struct EixoGrafico {
    float Minimo = 0;
    float Maximo = 10;
    float Passo = 1;  // between grid lines; may be negative when the divisions are
    bool operator==(const EixoGrafico&) const = default;
};

struct EixosGrafico {
    EixoGrafico X;
    EixoGrafico Y;
};

// Recomputes the automatic limits of `tabela` from the numeric values of the
// sheet's rows 1 to its last row holding data (x from 0 to the ceiling of the
// largest x; y from ArredondaParaBaixo of the smallest y, starting from 9999,
// to the ceiling of the largest, starting from 0), turns a division count of
// 0 into 10, and gives the axes to show: 0 to 10 for limits that do not
// grow, step = range / divisions, or 0.5 when the range is not positive. A
// manual axis whose limits are both 0 (never given) spans the data instead,
// from the floor of the smallest value to the ceiling of the largest.
EixosGrafico AjustaEixosGrafico(TipoTabelaPontos& tabela, std::span<const float> x, std::span<const float> y);

// An axis that is not scaled automatically and whose limits were never given
// (both 0, as a new or imported table has them) while there are values to span.
bool SemLimites(int16_t automatica, float minimo, float maximo, std::span<const float> v);

// True when `v` is not empty and `minimo` and `maximo` are exactly its
// smallest and largest values: the limits a row holds when they were taken
// from its data rather than typed in the scale dialog.
bool SaoOsExtremos(std::span<const float> v, float minimo, float maximo);
// Sets `minimo` and `maximo` to the smallest and largest values of `v`;
// nothing when `v` is empty.
void TomaExtremos(std::span<const float> v, float& minimo, float& maximo);

// The scale dialog's boxes: per axis minimum, maximum and divisions, and the
// two automatic boxes.
struct TextosEscala {
    std::array<std::string, 3> EixoX;
    std::array<std::string, 3> EixoY;
    bool AutoX = false;
    bool AutoY = false;
};

// Per axis, whether the user typed into the scale dialog: a box whose text
// is not the one it was filled with, or the automatic box ticked or cleared.
struct EixosDigitados {
    bool X = false;
    bool Y = false;
};
EixosDigitados EixosDigitadosNaEscala(const TextosEscala& digitados, const TextosEscala& mostrados);

// The dialog's boxes from `tabela`: a minimum above 1e30 or a maximum below
// -1e30 shows as 0.
TextosEscala PreencheDialogoEscala(const TipoTabelaPontos& tabela, std::string_view decimal);

// Takes the boxes into `tabela` when every one of them converts (limits as
// singles, divisions as 16-bit whole numbers rounded half to even; a box
// whose text is still the one PreencheDialogoEscala gives keeps its value);
// otherwise returns the first failure's description ("Tipos incompatíveis"
// or "Estouro") and changes nothing.
std::optional<std::string> AplicaEscalaDigitada(const TextosEscala& textos, TipoTabelaPontos& tabela,
                                                std::string_view decimal);
