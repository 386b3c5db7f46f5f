#include "simulation/DefinicoesGerais.h"

#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "base/TransicoesMenus.h"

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

bool GuardaDadosGerais(const TipoDadosGerais& dados)
{
    if (dados == DadosGerais) return false;
    DadosGerais = dados;
    Janela().DefineTextoStatus(9, TextoPeriodoRetorno(DadosGerais.PeriodoRetorno));
    RedeAlterada = -1;
    // Every field is read by a run: no flow of the loaded results belongs to these data.
    ExistemObservacoes = 0;
    DescartaResultados();
    return true;
}
