#include "simulation/DefinicoesGerais.h"

#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "base/TransicoesMenus.h"

#include <cmath>

TextosDadosGerais TextosDeDadosGerais(const TipoDadosGerais& dados)
{
    TextosDadosGerais t;
    t.Intervalo = FormataComPreenchimento(dados.IntervaloCalculo, "0.000");
    t.Periodo = FormataComPreenchimento(dados.PeriodoRetorno, "0");
    t.CN = FormataComPreenchimento(dados.CNPadrao, "0");
    t.Tc = FormataComPreenchimento(dados.TcPadrao, "0.000");
    t.Velocidade = FormataComPreenchimento(dados.VelocidadePadrao, "0.00");
    t.Duracao = FormataComPreenchimento(dados.DuracaoChuvaGeral, "0.0");
    t.ModeloDesagregacao = dados.ModeloDesagregacao == 0 ? 0 : 1;
    t.FormulaTempoPico = dados.FormulaTempoPico == 0 ? 0 : 1;
    t.AplicaDuracao = dados.AplicaDuracao == 1 ? 1 : 0;
    return t;
}

std::string TextoPeriodoRetorno(int16_t periodo_anos)
{
    return "TR = " + std::to_string(periodo_anos) + " anos";
}

namespace {

// The general data as a run reads them: a field the run does not read under
// the others' settings is blanked, so that data that read alike compare equal.
TipoDadosGerais LidosPelaRodada(TipoDadosGerais d)
{
    if (d.AplicaDuracao != 1) {
        d.AplicaDuracao = 0;
        d.DuracaoChuvaGeral = 0;
    }
    // Without the SCS excess no CN is looked at.
    if (d.MetodoChuvaExcedente != 0) d.CNPadrao = 0;
    // Without the SCS hydrograph no peak time is made: only the finiteness
    // check reads the default Tc.
    if (d.MetodoHidrograma != 0) {
        d.FormulaTempoPico = 0;
        if (std::isfinite(d.TcPadrao)) d.TcPadrao = 0;
    }
    return d;
}

} // namespace

bool GuardaDadosGerais(const TipoDadosGerais& dados)
{
    if (dados == DadosGerais) return false;
    const bool mesmaRodada = LidosPelaRodada(dados) == LidosPelaRodada(DadosGerais);
    DadosGerais = dados;
    Janela().DefineTextoStatus(9, TextoPeriodoRetorno(DadosGerais.PeriodoRetorno));
    RedeAlterada = -1;
    ExistemObservacoes = 0;
    // The loaded results stay only when a run would read what made them.
    if (!mesmaRodada) DescartaResultados();
    return true;
}
