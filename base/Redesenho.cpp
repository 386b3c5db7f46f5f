#include "base/Redesenho.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/JanelaPrincipal.h"

#include <array>

namespace {

std::array<CamadaPlanta*, NumCamadasPlanta> camadas{};

void Desenha(PosicaoCamada posicao)
{
    if (CamadaPlanta* camada = camadas[static_cast<std::size_t>(posicao)]) camada->Desenha();
}

} // namespace

void RegistraCamadaPlanta(PosicaoCamada posicao, CamadaPlanta* camada)
{
    camadas[static_cast<std::size_t>(posicao)] = camada;
}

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
    if (desenhos) Desenha(PosicaoCamada::Grade);
    if (desenhos && TemDXFTopografia && ExibeDXFTopografia) Desenha(PosicaoCamada::DXFTopografia);
    if (desenhos && TemDXFRuas && ExibeDXFRuas) Desenha(PosicaoCamada::DXFRuas);
    if (desenhos && TemDXFPontosCotados && ExibeDXFPontosCotados) Desenha(PosicaoCamada::DXFPontosCotados);
    if (OpcoesTracado.CamadaBacias) Desenha(PosicaoCamada::Bacias);
    if (OpcoesTracado.CamadaHidrografia) Desenha(PosicaoCamada::Rede);
    if (TimerP1P2) Desenha(PosicaoCamada::PontosReferencia);
    if (!janela.TimerAtivo(TimerJanela::Timerd) && !janela.TimerAtivo(TimerJanela::Timerg))
        janela.IniciaTimer(TimerJanela::Timerd);
    janela.RestauraCursor();
}
