/*
 * Turns the general calculation parameters, as typed in the dialog or as already held, into a
 * ValidacaoDadosGerais naming the outcome, the box at fault and the catalogue message. Each rule
 * is one small predicate shared by the text check, the held-value check and the single-rule
 * checks. ValidaDadosGerais converts each box just before its rule, stops at the first conversion
 * error, refusal or short-step question, and fills dados only when every box passes.
 */
#include "simulation/ValidacaoDadosGerais.h"

#include "simulation/DefinicoesGerais.h"

#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"

#include <optional>
#include <variant>

namespace {

constexpr Msg MensagemIntervalo = Msg::IntervaloNaoPositivo;
constexpr Msg MensagemPeriodo = Msg::PeriodoRetornoCurto;
constexpr Msg MensagemCN = Msg::CNGeralForaDosLimites;
constexpr Msg MensagemTc = Msg::TcGeralNaoPositivo;
constexpr Msg MensagemVelocidade = Msg::VelocidadeGeralNaoPositiva;
constexpr Msg MensagemDuracao = Msg::DuracaoGeralForaDosLimites;
// The runtime's descriptions of the two conversion errors.
const char* const TiposIncompativeis = "Tipos incompatíveis";
const char* const Estouro = "Estouro";

// Builds a result that is not accepted; dados stays default-constructed, and the dialog reads
// dados only on Aceita.
ValidacaoDadosGerais Falha(AvaliacaoDadosGerais avaliacao, CampoDadosGerais campo, MensagemCatalogo mensagem)
{
    ValidacaoDadosGerais v;
    v.avaliacao = avaliacao;
    v.campo = campo;
    v.mensagem = std::move(mensagem);
    return v;
}

ValidacaoDadosGerais Recusa(CampoDadosGerais campo, Msg mensagem)
{
    return Falha(AvaliacaoDadosGerais::Recusada, campo, {mensagem, {}});
}

// A box's value, or the description of the conversion error.
template <typename T>
using Convertido = std::variant<T, const char*>;

// Strict read with the locale's decimal symbol. Text that is no number gives the
// incompatible-types description, and a number ParaSingle cannot hold gives the overflow one.
Convertido<float> ComoSingle(const std::string& texto, std::string_view decimal)
{
    const std::optional<double> valor = LeNumeroEstrito(texto, decimal);
    if (!valor) return TiposIncompativeis;
    const std::optional<float> single = ParaSingle(*valor);
    if (!single) return Estouro;
    return *single;
}

// Works like ComoSingle, but ArredondaInt16 rounds the number; a value it rejects gives the
// overflow description.
Convertido<int16_t> ComoInteiro(const std::string& texto, std::string_view decimal)
{
    const std::optional<double> valor = LeNumeroEstrito(texto, decimal);
    if (!valor) return TiposIncompativeis;
    const std::optional<int16_t> inteiro = ArredondaInt16(*valor);
    if (!inteiro) return Estouro;
    return *inteiro;
}

// On a value it returns false; on an error it fills falha with ConversaoInvalida, carrying the
// description as its one argument.
template <typename T>
bool Falhou(const Convertido<T>& c, CampoDadosGerais campo, ValidacaoDadosGerais& falha)
{
    if (std::holds_alternative<T>(c)) return false;
    falha = Falha(AvaliacaoDadosGerais::ErroConversao, campo, {Msg::ConversaoInvalida, {std::get<const char*>(c)}});
    return true;
}

// The step is in hours: 0.15 h is 9 minutes and short, while 0.2 h is 12 minutes and not. It is
// asked only after IntervaloAceito has passed.
bool IntervaloCurto(float intervalo) { return intervalo * 60.0f < 10.0f; }

// Each rule written once: the dialog, the check of held values and the
// check before a run use them.
bool IntervaloAceito(float intervalo) { return intervalo > 0; }
// Bounds as written: a return period of 1 year is refused and 2 is accepted; CN 1 and 99 pass, 0
// and 100 do not.
bool PeriodoAceito(int16_t periodo) { return periodo > 1; }
bool CNAceito(int16_t cn) { return cn >= 1 && cn <= 99; }
bool TempoConcentracaoAceito(float tc) { return tc > 0; }
bool VelocidadeAceita(float velocidade) { return velocidade > 0; }
// Duration is in hours on (0, 48]: 48 passes, while 48.5 and 0 are refused.
bool DuracaoAceita(float duracao) { return duracao > 0 && duracao <= 48; }

// Checks 3 to 7 on values; Aceita when all pass.
ValidacaoDadosGerais VerificaDemais(int16_t periodo, int16_t cn, float tc, float velocidade, float duracao)
{
    if (!PeriodoAceito(periodo)) return Recusa(CampoDadosGerais::Periodo, MensagemPeriodo);
    if (!CNAceito(cn)) return Recusa(CampoDadosGerais::CN, MensagemCN);
    if (!TempoConcentracaoAceito(tc)) return Recusa(CampoDadosGerais::Tc, MensagemTc);
    if (!VelocidadeAceita(velocidade)) return Recusa(CampoDadosGerais::Velocidade, MensagemVelocidade);
    if (!DuracaoAceita(duracao)) return Recusa(CampoDadosGerais::Duracao, MensagemDuracao);
    return {};
}

} // namespace

ValidacaoDadosGerais ValidaDadosGerais(const TextosDadosGerais& textos, const TipoDadosGerais& atuais,
                                       std::string_view decimal, bool intervaloCurtoAceito)
{
    using C = CampoDadosGerais;
    // A box still showing the text it opened with stands for the value held,
    // not for what its format rounded that value to.
    const TextosDadosGerais mostrados = TextosDeDadosGerais(atuais);
    // If the box still reads as the held value formats, the held float is used unrounded, so a Tc
    // held with more decimals than its text shows is kept rather than replaced by the rounded
    // text.
    const auto single = [&](const std::string& texto, const std::string& mostrado, float atual) {
        return texto == mostrado ? Convertido<float>(atual) : ComoSingle(texto, decimal);
    };
    const auto inteiro = [&](const std::string& texto, const std::string& mostrado, int16_t atual) {
        return texto == mostrado ? Convertido<int16_t>(atual) : ComoInteiro(texto, decimal);
    };
    ValidacaoDadosGerais falha;
    const auto intervalo = single(textos.Intervalo, mostrados.Intervalo, atuais.IntervaloCalculo);
    if (Falhou(intervalo, C::Intervalo, falha)) return falha;
    // Falhou returned false, so the variant holds a float and std::get cannot throw.
    const float dt = std::get<float>(intervalo);
    if (!IntervaloAceito(dt)) return Recusa(C::Intervalo, MensagemIntervalo);
    // The question comes before any later box is converted. After Yes the caller calls again with
    // intervaloCurtoAceito true, the same step passes here, and the remaining checks run.
    if (IntervaloCurto(dt) && !intervaloCurtoAceito)
        return Falha(AvaliacaoDadosGerais::Pergunta, C::Intervalo, {Msg::IntervaloCurto, {}});
    // Each box is converted only when its check comes, as the dialog does.
    const auto periodo = inteiro(textos.Periodo, mostrados.Periodo, atuais.PeriodoRetorno);
    if (Falhou(periodo, C::Periodo, falha)) return falha;
    if (!PeriodoAceito(std::get<int16_t>(periodo))) return Recusa(C::Periodo, MensagemPeriodo);
    const auto cn = inteiro(textos.CN, mostrados.CN, atuais.CNPadrao);
    if (Falhou(cn, C::CN, falha)) return falha;
    if (!CNAceito(std::get<int16_t>(cn))) return Recusa(C::CN, MensagemCN);
    const auto tc = single(textos.Tc, mostrados.Tc, atuais.TcPadrao);
    if (Falhou(tc, C::Tc, falha)) return falha;
    if (!TempoConcentracaoAceito(std::get<float>(tc))) return Recusa(C::Tc, MensagemTc);
    const auto velocidade = single(textos.Velocidade, mostrados.Velocidade, atuais.VelocidadePadrao);
    if (Falhou(velocidade, C::Velocidade, falha)) return falha;
    if (!VelocidadeAceita(std::get<float>(velocidade))) return Recusa(C::Velocidade, MensagemVelocidade);
    const auto duracao = single(textos.Duracao, mostrados.Duracao, atuais.DuracaoChuvaGeral);
    if (Falhou(duracao, C::Duracao, falha)) return falha;
    const float d = std::get<float>(duracao);
    if (!DuracaoAceita(d)) return Recusa(C::Duracao, MensagemDuracao);

    // An option left as shown keeps the code held (the dialog shows any code
    // but the first as its second option).
    const auto opcao = [](int16_t escolhida, int16_t mostrada, int16_t atual) -> int16_t {
        // Example: a held code 3 is shown as option 1. Left at 1, the 3 is kept; switched to
        // option 0, it becomes 0. A held 0 switched to option 1 becomes 1.
        return escolhida == mostrada ? atual : (escolhida == 0 ? 0 : 1);
    };
    ValidacaoDadosGerais aceita;
    // Starting from atuais keeps every field the dialog does not edit, such as the two method
    // codes.
    aceita.dados = atuais;
    aceita.dados.IntervaloCalculo = dt;
    aceita.dados.PeriodoRetorno = std::get<int16_t>(periodo);
    aceita.dados.ModeloDesagregacao =
        opcao(textos.ModeloDesagregacao, mostrados.ModeloDesagregacao, atuais.ModeloDesagregacao);
    aceita.dados.CNPadrao = std::get<int16_t>(cn);
    aceita.dados.TcPadrao = std::get<float>(tc);
    aceita.dados.VelocidadePadrao = std::get<float>(velocidade);
    aceita.dados.FormulaTempoPico = opcao(textos.FormulaTempoPico, mostrados.FormulaTempoPico, atuais.FormulaTempoPico);
    aceita.dados.DuracaoChuvaGeral = d;
    aceita.dados.AplicaDuracao = opcao(textos.AplicaDuracao, mostrados.AplicaDuracao, atuais.AplicaDuracao);
    return aceita;
}

ValidacaoDadosGerais VerificaDadosGerais(const TipoDadosGerais& dados)
{
    // Same order as the dialog but without the short-step question, so Pergunta and ErroConversao
    // never come from here.
    if (!IntervaloAceito(dados.IntervaloCalculo)) return Recusa(CampoDadosGerais::Intervalo, MensagemIntervalo);
    ValidacaoDadosGerais v = VerificaDemais(dados.PeriodoRetorno, dados.CNPadrao, dados.TcPadrao,
                                            dados.VelocidadePadrao, dados.DuracaoChuvaGeral);
    if (v.avaliacao == AvaliacaoDadosGerais::Aceita) v.dados = dados;
    return v;
}

std::optional<MensagemCatalogo> VerificaIntervaloCalculo(float intervalo)
{
    if (IntervaloAceito(intervalo)) return std::nullopt;
    return MensagemCatalogo{MensagemIntervalo, {}};
}

std::optional<MensagemCatalogo> VerificaPeriodoRetorno(int16_t periodo)
{
    if (PeriodoAceito(periodo)) return std::nullopt;
    return MensagemCatalogo{MensagemPeriodo, {}};
}
