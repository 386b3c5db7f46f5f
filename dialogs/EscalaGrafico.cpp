/*
 * Computes the axes of the point-table editor's chart and moves the scale dialog's texts into the
 * table. AjustaEixosGrafico first overwrites the automatic limits in the table. It then builds
 * each axis through Eixo, or through EixoDosDados when SemLimites finds a manual axis with both
 * limits 0. Eixo writes a division count of 0 back into the table as 10. PreencheDialogoEscala
 * gives the texts the dialog opens with. AplicaEscalaDigitada rebuilds those texts so that an
 * untouched box keeps the table's exact value, and EixosDigitadosNaEscala compares the same texts
 * to tell which axis was edited.
 */
#include "dialogs/EscalaGrafico.h"

#include "dialogs/TextosNumericos.h"
#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"

#include <algorithm>
#include <cmath>

namespace {

// The whole part toward minus infinity, one lower for a negative value with a fraction.
double T(double a)
{
    const double piso = std::floor(a);
    // Because floor already goes down, -2.5 gives -4, while 2.5 gives 2 and a whole -3 stays -3.
    return (a < 0 && ParteFracionaria(a) != 0) ? piso - 1 : piso;
}

// log10 as the natural logarithm divided by that of 10: for 1000 it gives
// 2.9999999999999996, which the rounding depends on.
double Log10(double v) { return std::log(std::fabs(v)) / std::log(10.0); }

// The limits are taken only when minimo < maximo; otherwise the axis keeps EixoGrafico's 0 to 10.
EixoGrafico Eixo(float minimo, float maximo, float& divisoes)
{
    EixoGrafico e;
    if (minimo < maximo) {
        e.Minimo = minimo;
        e.Maximo = maximo;
    }
    // Written through the reference, so the table itself holds 10 from then on.
    if (divisoes == 0) divisoes = 10;
    const float faixa = maximo - minimo;
    // The range comes from the given limits even when they were refused above. For 2 to 7 with 0
    // divisions the step is 5 / 10 = 0.5; for 5 to 5 the axis is 0 to 10 with step 0.5.
    e.Passo = faixa > 0 ? faixa / divisoes : 0.5f;
    return e;
}

// An axis whose limits were never given (both 0, as a new or imported
// table has them) and that is not scaled automatically: the data's extent,
// to whole numbers, so that the chart shows the points. Limits that still
// do not grow give the axis 0 to 10 as any others.
EixoGrafico EixoDosDados(std::span<const float> v, float& divisoes)
{
    // The span is never empty here, because SemLimites requires values. For -1.5 and 3.2 the axis
    // runs from -2 to 4.
    const auto [menor, maior] = std::minmax_element(v.begin(), v.end());
    const float minimo = static_cast<float>(std::floor(static_cast<double>(*menor)));
    const float maximo = static_cast<float>(ArredondaParaCima(*maior));
    return Eixo(minimo, maximo, divisoes);
}

std::string TextoLimite(float valor, bool fora, std::string_view decimal)
{
    // A limit flagged as past 1e30 shows as "0" rather than its value.
    return fora ? "0" : FormaGeralSingle(valor, decimal);
}

} // namespace

bool SemLimites(int16_t automatica, float minimo, float maximo, std::span<const float> v)
{
    return automatica == 0 && minimo == 0 && maximo == 0 && !v.empty();
}

double ParteFracionaria(double x) { return x - std::trunc(x); }

double ElevaPotencia(double x, double y) { return std::pow(x, y); }

// The ceiling, as the negated floor of the negated value.
double ArredondaParaCima(float valor) { return -std::floor(-static_cast<double>(valor)); }

double ArredondaParaBaixo(double v)
{
    // Zero is answered first, since its logarithm would be minus infinity.
    if (v == 0) return -1;
    // p is the power of ten of the leading digit. For 37, Log10 is 1.568, so p is 10. For 1000,
    // the logarithm 2.9999999999999996 makes p 100, not 1000.
    const double p = ElevaPotencia(10, T(Log10(v)));
    const double q = v / p;
    // A fractional q keeps its leading digit floored: 37 gives q 3.7 and the result 30. A negative
    // q goes one step further down, so -3.7 becomes -5 and the result -50.
    if (ParteFracionaria(q) != 0) return q >= 0 ? std::floor(q) * p : (std::floor(q) - 1) * p;
    // An exact q drops one unit of that digit. For 5, w is 4; for 1000, q is 10 and w is 900.
    const double w = v - p;
    // For 1 or 10, w is 0 and the result is 0; this also avoids taking the logarithm of 0 below.
    if (w == 0) return 0;
    const double p2 = ElevaPotencia(10, T(Log10(w)));
    // The leading digit of w is kept: 4 gives 4, and 900 gives 9 × 100.
    return T(w / p2) * p2;
}

EixosGrafico AjustaEixosGrafico(TipoTabelaPontos& tabela, std::span<const float> x, std::span<const float> y)
{
    if (tabela.EscalaAutoX) {
        // Starting at 0, the X maximum is never below 0, and the X minimum is always 0.
        float maior = 0;
        for (float v : x) maior = std::max(maior, v);
        tabela.Xmin = 0;
        tabela.Xmax = static_cast<float>(ArredondaParaCima(maior));
    }
    if (tabela.EscalaAutoY) {
        // Starting at 9999, an empty y gives Ymin 9000 (9999 rounded down) and Ymax 0. Eixo then
        // refuses these limits and shows 0 to 10.
        float maior = 0, menor = 9999;
        for (float v : y) {
            maior = std::max(maior, v);
            menor = std::min(menor, v);
        }
        tabela.Ymin = static_cast<float>(ArredondaParaBaixo(menor));
        tabela.Ymax = static_cast<float>(ArredondaParaCima(maior));
    }
    EixosGrafico eixos;
    // The automatic limits were already written above, so SemLimites only fires for manual axes.
    // Xgrid and Ygrid are passed by reference and may become 10.
    eixos.X = SemLimites(tabela.EscalaAutoX, tabela.Xmin, tabela.Xmax, x) ? EixoDosDados(x, tabela.Xgrid)
                                                                            : Eixo(tabela.Xmin, tabela.Xmax, tabela.Xgrid);
    eixos.Y = SemLimites(tabela.EscalaAutoY, tabela.Ymin, tabela.Ymax, y) ? EixoDosDados(y, tabela.Ygrid)
                                                                            : Eixo(tabela.Ymin, tabela.Ymax, tabela.Ygrid);
    return eixos;
}

bool SaoOsExtremos(std::span<const float> v, float minimo, float maximo)
{
    if (v.empty()) return false;
    const auto [menor, maior] = std::minmax_element(v.begin(), v.end());
    // An exact float comparison: values rounded on the way in do not match.
    return *menor == minimo && *maior == maximo;
}

void TomaExtremos(std::span<const float> v, float& minimo, float& maximo)
{
    if (v.empty()) return;
    const auto [menor, maior] = std::minmax_element(v.begin(), v.end());
    minimo = *menor;
    maximo = *maior;
}

TextosEscala PreencheDialogoEscala(const TipoTabelaPontos& tabela, std::string_view decimal)
{
    TextosEscala t;
    t.EixoX = {TextoLimite(tabela.Xmin, tabela.Xmin > 1e30f, decimal),
               TextoLimite(tabela.Xmax, tabela.Xmax < -1e30f, decimal), FormaGeralSingle(tabela.Xgrid, decimal)};
    t.EixoY = {TextoLimite(tabela.Ymin, tabela.Ymin > 1e30f, decimal),
               TextoLimite(tabela.Ymax, tabela.Ymax < -1e30f, decimal), FormaGeralSingle(tabela.Ygrid, decimal)};
    t.AutoX = tabela.EscalaAutoX != 0;
    t.AutoY = tabela.EscalaAutoY != 0;
    return t;
}

EixosDigitados EixosDigitadosNaEscala(const TextosEscala& digitados, const TextosEscala& mostrados)
{
    // An axis counts as typed when any of its three boxes or its automatic box differs.
    return {digitados.EixoX != mostrados.EixoX || digitados.AutoX != mostrados.AutoX,
            digitados.EixoY != mostrados.EixoY || digitados.AutoY != mostrados.AutoY};
}

std::optional<std::string> AplicaEscalaDigitada(const TextosEscala& textos, TipoTabelaPontos& tabela,
                                                std::string_view decimal)
{
    // A box still showing what the table gives it keeps the table's value
    // (a limit past 1e30 shows as 0; seven digits may not give a single back).
    const TextosEscala mostrados = PreencheDialogoEscala(tabela, decimal);
    // Shared by both lambdas. It holds the description of the first failure, because the chain
    // below stops there.
    std::string descricao;
    const auto limite = [&](const std::string& texto, const std::string& mostrado, float& destino) {
        if (texto == mostrado) return true;
        const std::optional<float> v = LeSingle(texto, decimal, descricao);
        // LeSingle has already filled descricao when it gives nothing.
        if (v) destino = *v;
        return v.has_value();
    };
    const auto divisoes = [&](const std::string& texto, const std::string& mostrado, float& destino) {
        if (texto == mostrado) return true;
        const std::optional<double> v = LeNumeroEstrito(texto, decimal);
        if (!v) {
            descricao = "Tipos incompatíveis";
            return false;
        }
        // Half to even into 16 bits; a value outside that range is an overflow.
        const std::optional<int16_t> inteiro = ArredondaInt16(*v);
        if (!inteiro) {
            descricao = "Estouro";
            return false;
        }
        destino = *inteiro;
        return true;
    };
    // Work on a copy, so that a failure in any box leaves the table untouched, automatic flags
    // included.
    TipoTabelaPontos nova = tabela;
    nova.EscalaAutoX = FlagParaInt16(textos.AutoX);
    nova.EscalaAutoY = FlagParaInt16(textos.AutoY);
    const auto& x = textos.EixoX;
    const auto& y = textos.EixoY;
    const auto& mx = mostrados.EixoX;
    const auto& my = mostrados.EixoY;
    // Read in the order X minimum, maximum, divisions, then Y; the || chain stops at the first box
    // that does not convert.
    if (!limite(x[0], mx[0], nova.Xmin) || !limite(x[1], mx[1], nova.Xmax) || !divisoes(x[2], mx[2], nova.Xgrid) ||
        !limite(y[0], my[0], nova.Ymin) || !limite(y[1], my[1], nova.Ymax) || !divisoes(y[2], my[2], nova.Ygrid))
        return descricao;
    tabela = nova;
    return std::nullopt;
}
