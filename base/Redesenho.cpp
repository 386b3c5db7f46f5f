#include "base/Redesenho.h"

#include "base/Ganchos.h"
#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"

void SolicitaRedesenho(int16_t nivel)
{
    NivelRedesenho = nivel;
    if (!Janela().TimerAtivo(TimerJanela::DrawTimer)) Janela().IniciaTimer(TimerJanela::DrawTimer);
}

void RedesenhaPlanta()
{
    if (RedesenhoSuspenso) return;
    JanelaPrincipal& janela = Janela();
    janela.ParaTimer(TimerJanela::DrawTimer);
    janela.GuardaCursor();
    if (NivelRedesenho == 2) janela.LimpaPlanta();
    const bool desenhos = NivelRedesenho != 4;
    if (desenhos) Chama(GanchosApp.DesenhaGrade);
    if (desenhos && TemDXFTopografia && ExibeDXFTopografia) Chama(GanchosApp.DesenhaDXFTopografia);
    if (desenhos && TemDXFRuas && ExibeDXFRuas) Chama(GanchosApp.DesenhaDXFRuas);
    if (desenhos && TemDXFPontosCotados && ExibeDXFPontosCotados) Chama(GanchosApp.DesenhaDXFPontosCotados);
    if (OpcoesTracado.CamadaBacias) Chama(GanchosApp.RedesenhaAreas);
    if (OpcoesTracado.CamadaHidrografia) Chama(GanchosApp.DesenhaRede);
    if (!janela.TimerAtivo(TimerJanela::Timerd) && !janela.TimerAtivo(TimerJanela::Timerg))
        janela.IniciaTimer(TimerJanela::Timerd);
    janela.RestauraCursor();
}
