/*
 * Formats numbers through a mask of "0" digits and an optional point, and adds range-checked
 * integer steps and a guarded logarithm. FormataComPreenchimento counts the mask's digits, rounds
 * the absolute value to a digit string, pads it with leading zeros, splits off the decimals, then
 * adds the sign and SeparadorDecimal.
 */
#include "base/Formatacao.h"

#include "base/GlobaisApp.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

struct MascaraNumerica {
    int digitosInteiros = 0;
    int decimais = 0;
};

MascaraNumerica LeMascara(std::string_view mascara)
{
    MascaraNumerica m;
    const std::size_t ponto = mascara.find('.');
    const std::string_view inteira = mascara.substr(0, ponto);
    // Only "0" counts as a digit; any other character counts toward the padding width only.
    for (const char c : inteira) m.digitosInteiros += c == '0';
    if (ponto != std::string_view::npos)
        for (const char c : mascara.substr(ponto + 1)) m.decimais += c == '0';
    return m;
}

// Digits of |valor| rounded half away from zero to `decimais`, as text without a point.
std::string DigitosArredondados(double absoluto, int decimais)
{
    const double escalado = absoluto * std::pow(10.0, decimais);
    // Below 9e15 the scaled value fits a long long exactly: 1.25 with one decimal scales to 12.5,
    // and std::round gives 13.
    if (escalado < 9.0e15) return std::to_string(static_cast<long long>(std::round(escalado)));
    // Beyond the exact integers of a double: the digits as printed.
    QString texto = QString::number(absoluto, 'f', decimais);
    texto.remove(QLatin1Char('.'));
    return texto.toStdString();
}

std::string Preenchido(std::string texto, std::size_t largura)
{
    if (texto.size() < largura) texto.append(largura - texto.size(), ' ');
    return texto;
}

} // namespace

std::string FormataComPreenchimento(double valor, std::string_view mascara)
{
    if (!std::isfinite(valor)) return Preenchido(QLocale::system().toString(valor).toStdString(), mascara.size());
    const MascaraNumerica m = LeMascara(mascara);
    std::string digitos = DigitosArredondados(std::fabs(valor), m.decimais);
    const std::size_t minimo = static_cast<std::size_t>(std::max(m.digitosInteiros, 0) + m.decimais);
    // For 0.05 under mask "0.00", the digits "5" are padded to "005" and split into "0" and "05".
    if (digitos.size() < minimo) digitos.insert(0, minimo - digitos.size(), '0');
    std::string inteira = digitos.substr(0, digitos.size() - static_cast<std::size_t>(m.decimais));
    const std::string fracao = digitos.substr(inteira.size());
    const bool zero = digitos.find_first_not_of('0') == std::string::npos;
    // A value that rounds to all zeros loses its sign: -0.004 under "0.00" gives "0.00".
    std::string texto = (valor < 0 && !zero) ? "-" : "";
    texto += inteira;
    if (m.decimais > 0) texto += SeparadorDecimal + fracao;
    return Preenchido(std::move(texto), mascara.size());
}

namespace {

template <typename Inteiro>
void SomaInteira(Inteiro& valor, Inteiro passo)
{
    // Summed in long long, which is wide enough for two int32 values, so the range test sees the
    // true sum before anything is stored.
    const long long soma = static_cast<long long>(valor) + static_cast<long long>(passo);
    if (soma < std::numeric_limits<Inteiro>::min() || soma > std::numeric_limits<Inteiro>::max())
        throw std::overflow_error("Overflow");
    valor = static_cast<Inteiro>(soma);
}

} // namespace

void Incrementa(int16_t& valor, int16_t passo) { SomaInteira(valor, passo); }
void Incrementa(int32_t& valor, int32_t passo) { SomaInteira(valor, passo); }
void Incrementa(float& valor, float passo) { valor += passo; }
void Incrementa(double& valor, double passo) { valor += passo; }

double CalculaLog10(double valor)
{
    // NaN also fails this test.
    if (!(valor > 0)) throw std::domain_error("Invalid procedure call or argument");
    return std::log(valor) / std::log(10.0);
}
