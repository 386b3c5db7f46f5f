#include "simulation/ValidacaoCalculo.h"

#include "base/GlobaisRede.h"
#include "platform/Win1252.h"
#include "model/ControleBancoSeries.h"
#include "model/EdicaoElementos.h"
#include "base/GlobaisCalculo.h"
#include "simulation/HidrogramaUnitarioSCS.h"
#include "simulation/LeiturasDaRodada.h"
#include "simulation/MensagensCalculo.h"
#include "simulation/Muskingum.h"
#include "simulation/OrdemCalculo.h"
#include "simulation/PropagacaoRede.h"
#include "simulation/TabelasPontos.h"
#include "simulation/ValidacaoDadosGerais.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using Falha = std::optional<MensagemCatalogo>;

std::string Id(const TipoBacia& b) { return SemBrancos(b.IdBacia); }

bool TemFonteDeChuva(const TipoBacia& b)
{
    return b.FonteChuva == 0 ? !SemBrancos(b.TabPrecip).empty() : !SemBrancos(b.NomeArquivoIDF).empty();
}

bool UsaIDF(const TipoBacia& b) { return b.FonteChuva != 0 && !SemBrancos(b.NomeArquivoIDF).empty(); }

// A value stored as infinity or NaN (a number that overflowed its unit, a
// damaged file) would run on to flows of 0 or NaN with no word.
struct ValorUsado {
    const char* nome;
    float valor;
};

std::optional<std::string> PrimeiroNaoFinito(std::initializer_list<ValorUsado> valores)
{
    for (const ValorUsado& v : valores)
        if (!std::isfinite(v.valor)) return std::string(v.nome);
    return std::nullopt;
}

Falha NaoFinitoGeral()
{
    const TipoDadosGerais& d = DadosGerais;
    auto campo = PrimeiroNaoFinito({{"intervalo de cálculo", d.IntervaloCalculo},
                                    {"tempo de concentração padrão", d.TcPadrao},
                                    {"velocidade padrão", d.VelocidadePadrao}});
    if (!campo && d.AplicaDuracao == 1) campo = PrimeiroNaoFinito({{"duração da chuva", d.DuracaoChuvaGeral}});
    if (!campo) return std::nullopt;
    return MensagemCatalogo{Msg::ValorForaDosLimitesGeral, {*campo}};
}

// The basin's values the run reads: the area always (it is summed
// downstream), the rest when the basin rains or the reach is routed.
Falha NaoFinitoBacia(const TipoBacia& b)
{
    std::optional<std::string> campo = PrimeiroNaoFinito({{"área", b.AreaCalculo}});
    if (!campo && TemFonteDeChuva(b))
        campo = PrimeiroNaoFinito({{"Aimp", b.Aimp}, {"Adir", b.Adir}, {"TC", b.Tc},
                                   {"porcentagem da chuva", b.PorcentagemChuva}});
    if (!campo && UsaIDF(b) && DadosGerais.AplicaDuracao != 1)
        campo = PrimeiroNaoFinito({{"duração da chuva", b.DuracaoChuva}});
    if (campo) return MensagemCatalogo{Msg::ValorForaDosLimitesBacia, {Id(b), *campo}};
    if (b.Amortece == 0) return std::nullopt;
    campo = PrimeiroNaoFinito(
        {{"comprimento", b.ComprimentoCalculo}, {"velocidade", b.Velocidade}, {"coeficiente X", b.XMuskingum}});
    if (campo) return MensagemCatalogo{Msg::ValorForaDosLimitesTrecho, {Id(b), *campo}};
    return std::nullopt;
}

Falha NaoFinitoNo(const TipoNo& no)
{
    std::optional<std::string> campo;
    if (no.TipoDoNo == NoReservatorioInLine) campo = PrimeiroNaoFinito({{"nível inicial", no.NivelInicialInLine}});
    if (no.TipoDoNo == NoReservatorioOffLine) campo = PrimeiroNaoFinito({{"nível inicial", no.NivelInicialOffLine}});
    if (!campo) return std::nullopt;
    return MensagemCatalogo{Msg::ValorForaDosLimitesNo, {NomeDoNoNaMensagem(no), *campo}};
}

// Values the element dialogs and sheets refuse that a file can still hold:
// each would run on to flows nobody could have typed (a negative area or
// length, shares and coefficients out of their range), or leave a routed
// reach unrouted with no word. A basin's own Tc or a reach's own velocity of
// 0 or less is no fault: it stands for the default.
Falha ForaDaFaixaBacia(const TipoBacia& b)
{
    const char* campo = nullptr;
    if (b.AreaCalculo < 0) campo = "área";
    else if (TemFonteDeChuva(b) && (b.Adir < 0 || b.Adir > b.Aimp)) campo = "Adir";
    else if (TemFonteDeChuva(b) && b.Aimp > 100) campo = "Aimp";
    else if (TemFonteDeChuva(b) && (b.PorcentagemChuva < 0 || b.PorcentagemChuva > 100)) campo = "porcentagem da chuva";
    else if (UsaIDF(b) && DadosGerais.AplicaDuracao != 1 && b.DuracaoChuva < 0) campo = "duração da chuva";
    if (campo) return MensagemCatalogo{Msg::ValorForaDosLimitesBacia, {Id(b), campo}};
    if (b.Amortece == 0) return std::nullopt;
    if (b.ComprimentoCalculo < 0) campo = "comprimento";
    else if (b.XMuskingum < 0 || b.XMuskingum > 0.5f) campo = "coeficiente X";
    if (campo) return MensagemCatalogo{Msg::ValorForaDosLimitesTrecho, {Id(b), campo}};
    return std::nullopt;
}

Falha ForaDaFaixaNo(const TipoNo& no)
{
    const bool inLine = no.TipoDoNo == NoReservatorioInLine, offLine = no.TipoDoNo == NoReservatorioOffLine;
    if (!inLine && !offLine) return std::nullopt;
    if (!ValidaNivelInicial(inLine ? no.NivelInicialInLine : no.NivelInicialOffLine)) return std::nullopt;
    return MensagemCatalogo{Msg::ValorForaDosLimitesNo, {NomeDoNoNaMensagem(no), "nível inicial"}};
}

Falha VerificaGerais()
{
    const TipoDadosGerais& d = DadosGerais;
    if (auto f = NaoFinitoGeral()) return f;
    if (auto f = VerificaIntervaloCalculo(d.IntervaloCalculo)) return f;
    if (d.MetodoChuvaExcedente != 0 && d.MetodoHidrograma == 0) return MensagemCatalogo{Msg::MetodoNaoSuportado, {}};
    return std::nullopt;
}

// A value the element leaves to the general data is refused in the general
// data's words when the default is the bad one: the element's own value (0,
// "use the default") is one its dialog accepts.
Falha Geral(const char* campo) { return MensagemCatalogo{Msg::ValorForaDosLimitesGeral, {campo}}; }

bool CNNaFaixa(int cn) { return cn >= 1 && cn <= 100; }

Falha VerificaBacia(const TipoBacia& b)
{
    const TipoDadosGerais& d = DadosGerais;
    if (auto f = NaoFinitoBacia(b)) return f;
    if (auto f = ForaDaFaixaBacia(b)) return f;
    if (TemFonteDeChuva(b)) {
        if (d.MetodoChuvaExcedente == 0 && b.CN != 0 && !CNNaFaixa(b.CN))
            return MensagemCatalogo{Msg::CNDaBacia, {Id(b)}};
        if (d.MetodoChuvaExcedente == 0 && b.CN == 0 && !CNNaFaixa(d.CNPadrao)) return Geral("CN padrão");
        // The default's own rule comes first: the second peak-time formula
        // stays positive a little below a Tc of 0.
        if (d.MetodoHidrograma == 0 && !(b.Tc > 0.0f) && !(d.TcPadrao > 0.0f))
            return Geral("tempo de concentração padrão");
        const float tc = b.Tc > 0.0f ? b.Tc : d.TcPadrao;
        if (d.MetodoHidrograma == 0 && !(CalculaTempoPico(tc, d.IntervaloCalculo, d.FormulaTempoPico) > 0.0f))
            return MensagemCatalogo{Msg::TempoPicoDaBacia, {Id(b)}};
    }
    if (UsaIDF(b)) {
        if (auto f = VerificaPeriodoRetorno(d.PeriodoRetorno)) return f;
        // The run gives every basin the general duration first when told to.
        if (d.ModeloDesagregacao != 0 && d.AplicaDuracao == 1 && !(d.DuracaoChuvaGeral > 0.0f))
            return Geral("duração da chuva");
        if (d.ModeloDesagregacao != 0 && d.AplicaDuracao != 1 && !(b.DuracaoChuva > 0.0f))
            return MensagemCatalogo{Msg::DuracaoDaBacia, {Id(b)}};
    }
    return std::nullopt;
}

Falha VerificaTrecho(const TipoBacia& b)
{
    if (b.Amortece == 0) return std::nullopt;
    // A default of 0 or less (a file's; the dialog refuses it) would leave
    // the reach unrouted or divide by zero.
    if (!(b.Velocidade > 0.0f) && !(DadosGerais.VelocidadePadrao > 0.0f)) return Geral("velocidade padrão");
    const float V = b.Velocidade > 0.0f ? b.Velocidade : DadosGerais.VelocidadePadrao;
    const float K = TempoPercurso(b.ComprimentoCalculo, V);
    if (K >= DadosGerais.IntervaloCalculo &&
        CoeficientesMuskingum(K, b.XMuskingum, DadosGerais.IntervaloCalculo).n > MaximoSubtrechos)
        return MensagemCatalogo{Msg::PercursoLongo, {Id(b)}};
    return std::nullopt;
}

// Curves that a reservoir node names and the database holds with one point.
Falha VerificaCurvas(const TipoNo& no)
{
    struct Curva { const std::string* nome; int16_t tipo; };
    std::vector<Curva> curvas;
    if (no.TipoDoNo == NoReservatorioInLine)
        curvas = {{&no.TabCotaVolInLine, TabelaCotaVolumeInLine}, {&no.TabCotaDescInLine, TabelaCotaDescargaInLine}};
    else if (no.TipoDoNo == NoReservatorioOffLine)
        curvas = {{&no.TabCotaVolOffLine, TabelaCotaVolumeOffLine},
                  {&no.TabCotaDescCaptacao, TabelaCaptacao},
                  {&no.TabCotaDescSoleira, TabelaSoleira}};
    for (const Curva& c : curvas) {
        const std::string nome = SemBrancos(*c.nome);
        if (nome.empty()) continue;
        const TipoSerieLida& s = SerieDaRodada(NomeTabelaDoTipo(c.tipo), nome);
        if (s.Encontrada && s.X.size() == 1)
            return MensagemCurvaDeUmPonto(NomeDoNoNaMensagem(no), TituloTabelaDoTipo(c.tipo));
    }
    return std::nullopt;
}

Falha PrimeiraFalha()
{
    if (auto f = VerificaGerais()) return f;
    if (NumNos < 1) return std::nullopt;
    if (const ResultadoOrdemCalculo rede = ValidaRede(); !rede.Ok()) return rede.mensagem;
    for (int16_t i = 1; i <= NumBacias; ++i)
        if (auto f = VerificaBacia(Bacias[i])) return f;
    for (int16_t i = 1; i <= NumBacias; ++i)
        if (auto f = VerificaTrecho(Bacias[i])) return f;
    // Reservoirs matter only at the start node of a reach.
    std::vector<bool> visto(static_cast<std::size_t>(NumNos) + 1, false);
    for (int16_t i = 1; i <= NumBacias; ++i) {
        const int16_t s = Bacias[i].NoInicial;
        if (visto[static_cast<std::size_t>(s)]) continue;
        visto[static_cast<std::size_t>(s)] = true;
        if (auto f = NaoFinitoNo(Nos[s])) return f;
        if (auto f = ForaDaFaixaNo(Nos[s])) return f;
        if (auto f = VerificaCurvas(Nos[s])) return f;
    }
    return std::nullopt;
}

} // namespace

DesfechoCalculo ValidaDadosCalculo()
{
    const Falha falha = PrimeiraFalha();
    if (!falha) return DesfechoCalculo::Concluido;
    return FalhaCalculo(*falha);
}
