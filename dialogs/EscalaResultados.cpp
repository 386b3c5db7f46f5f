/*
 * Fills and reads the result-chart scale dialog for the global records EscalaGrafVazao and
 * EscalaGrafPrecip. TextosDaEscalaResul formats the record of the chosen chart. AplicaEscalaResul
 * rebuilds those texts as the baseline and reads each row through LeEixo, the X row only for
 * discharge. It then runs ConfereEixo on each axis and writes the record only when every step
 * passes. A failure returns the message, its description and the box to focus.
 */
#include "dialogs/EscalaResultados.h"

#include "base/Formatacao.h"
#include "dialogs/TextosNumericos.h"
#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"

#include <optional>

namespace {

// One axis's values as read, or as the record holds them.
struct EixoLido {
    float minimo = 0;
    float maximo = 0;
    int16_t divisoes = 0;
};

// On failure descricao names the kind, and the caller turns it into ConversaoInvalida.
std::optional<int16_t> LeDivisoes(std::string_view texto, std::string_view decimal, std::string& descricao)
{
    const std::optional<double> v = LeNumeroEstrito(texto, decimal);
    if (!v) {
        descricao = "Tipos incompatíveis";
        return std::nullopt;
    }
    const std::optional<int16_t> inteiro = ArredondaInt16(*v);
    if (!inteiro) descricao = "Estouro";
    return inteiro;
}

// Reads one row; on failure `falha` names the box and the description. A
// box whose text is still `mostrados`' keeps the value of `atual`.
bool LeEixo(const std::array<std::string, 3>& t, const std::array<std::string, 3>& mostrados, const EixoLido& atual,
            std::string_view decimal, CaixaEscala primeira, EixoLido& eixo, ValidacaoEscalaResul& falha)
{
    // Filled by LeSingle or LeDivisoes only when a box fails to convert.
    std::string descricao;
    const auto limite = [&](std::size_t k, float valor) {
        return t[k] == mostrados[k] ? std::optional<float>(valor) : LeSingle(t[k], decimal, descricao);
    };
    const std::optional<float> minimo = limite(0, atual.minimo);
    std::optional<float> maximo;
    std::optional<int16_t> divisoes;
    // Counts the boxes that converted, so it is the offset of the failing box from the row's
    // minimum.
    int qual = 0;
    if (minimo) {
        qual = 1;
        maximo = limite(1, atual.maximo);
        if (maximo) {
            qual = 2;
            // An unchanged divisions box keeps the record's count, not its text reread.
            divisoes = t[2] == mostrados[2] ? std::optional<int16_t>(atual.divisoes)
                                            : LeDivisoes(t[2], decimal, descricao);
        }
    }
    if (!minimo || !maximo || !divisoes) {
        falha.mensagem = Msg::ConversaoInvalida;
        falha.descricao = descricao;
        // CaixaEscala lists each row as minimum, maximum, divisions. A failing Y maximum, with
        // qual 1, gives YMinimo + 1 = YMaximo.
        falha.caixa = static_cast<CaixaEscala>(static_cast<int>(primeira) + qual);
        return false;
    }
    eixo = {*minimo, *maximo, *divisoes};
    return true;
}

// Checks of one axis in their order; Msg::Nenhuma when it passes.
ValidacaoEscalaResul ConfereEixo(const EixoLido& e, Msg negativa, Msg semDivisoes, Msg minimoNaoMenor,
                                 CaixaEscala minimo, CaixaEscala divisoes)
{
    // Negativity is checked first and always focuses the minimum box. Minimum -1 with maximum 0
    // reports the negative limit, even though the minimum is below the maximum.
    if (e.minimo < 0 || e.maximo < 0) return {negativa, {}, minimo};
    if (e.divisoes < 1) return {semDivisoes, {}, divisoes};
    // Equal limits fail too: 5 to 5 is refused.
    if (e.minimo >= e.maximo) return {minimoNaoMenor, {}, minimo};
    return {};
}

std::string Limite(float v) { return FormataComPreenchimento(v, "0.000"); }
std::string Divisoes(int16_t v) { return FormataComPreenchimento(v, "0"); }

} // namespace

TextosEscalaResul TextosDaEscalaResul(int16_t grafico)
{
    TextosEscalaResul t;
    // Precipitation leaves the X row at its "0" texts with its box unticked.
    if (grafico != GraficoPrecipitacao) {
        const TipoEscalaGrafVazao& e = EscalaGrafVazao;
        t.EixoX = {Limite(e.Xmin), Limite(e.Xmax), Divisoes(e.DivisoesX)};
        t.AutoX = e.EscalaAutoX != 0;
        t.EixoY = {Limite(e.Ymin), Limite(e.Ymax), Divisoes(e.DivisoesY)};
        t.AutoY = e.EscalaAutoY != 0;
    } else {
        const TipoEscalaGrafPrecip& e = EscalaGrafPrecip;
        t.EixoY = {Limite(e.Ymin), Limite(e.Ymax), Divisoes(e.DivisoesY)};
        t.AutoY = e.EscalaAutoY != 0;
    }
    return t;
}

ValidacaoEscalaResul AplicaEscalaResul(int16_t grafico, const TextosEscalaResul& textos, std::string_view decimal)
{
    // Any value other than GraficoPrecipitacao is handled as the discharge chart.
    const bool vazao = grafico != GraficoPrecipitacao;
    // What the dialog opened with: the record has not changed since.
    const TextosEscalaResul mostrados = TextosDaEscalaResul(grafico);
    EixoLido atualX, atualY;
    if (vazao) {
        const TipoEscalaGrafVazao& e = EscalaGrafVazao;
        atualX = {e.Xmin, e.Xmax, e.DivisoesX};
        atualY = {e.Ymin, e.Ymax, e.DivisoesY};
    } else {
        const TipoEscalaGrafPrecip& e = EscalaGrafPrecip;
        atualY = {e.Ymin, e.Ymax, e.DivisoesY};
    }
    ValidacaoEscalaResul v;
    EixoLido x, y;
    // For precipitation, x stays at zeros and is never checked or stored.
    if (vazao && !LeEixo(textos.EixoX, mostrados.EixoX, atualX, decimal, CaixaEscala::XMinimo, x, v)) return v;
    if (!LeEixo(textos.EixoY, mostrados.EixoY, atualY, decimal, CaixaEscala::YMinimo, y, v)) return v;
    if (vazao) {
        v = ConfereEixo(x, Msg::EscalaXNegativa, Msg::EscalaXSemDivisoes, Msg::EscalaXMinimoNaoMenor,
                        CaixaEscala::XMinimo, CaixaEscala::XDivisoes);
        if (v.mensagem != Msg::Nenhuma) return v;
    }
    v = ConfereEixo(y, Msg::EscalaYNegativa, Msg::EscalaYSemDivisoes, Msg::EscalaYMinimoNaoMenor,
                    CaixaEscala::YMinimo, CaixaEscala::YDivisoes);
    if (v.mensagem != Msg::Nenhuma) return v;
    // Reached only when both axes passed. The automatic flags are stored here as well, never on a
    // failure.
    if (vazao) {
        TipoEscalaGrafVazao& e = EscalaGrafVazao;
        e.EscalaAutoX = FlagParaInt16(textos.AutoX);
        e.Xmin = x.minimo;
        e.Xmax = x.maximo;
        e.DivisoesX = x.divisoes;
        e.EscalaAutoY = FlagParaInt16(textos.AutoY);
        e.Ymin = y.minimo;
        e.Ymax = y.maximo;
        e.DivisoesY = y.divisoes;
    } else {
        TipoEscalaGrafPrecip& e = EscalaGrafPrecip;
        e.EscalaAutoY = FlagParaInt16(textos.AutoY);
        e.Ymin = y.minimo;
        e.Ymax = y.maximo;
        e.DivisoesY = y.divisoes;
    }
    // Here v is the default result of the last check, Msg::Nenhuma.
    return v;
}
