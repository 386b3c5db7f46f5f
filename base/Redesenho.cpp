#include "base/Redesenho.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/JanelaPrincipal.h"

#include <array>

namespace {

std::array<CamadaPlanta*, NumCamadasPlanta> camadas{};

// A pass is waiting: the timer runs, or a clear was asked for by setting the
// level alone. Either way what it will draw must not shrink.
bool PassePendente()
{
    return Janela().TimerAtivo(TimerJanela::DrawTimer) || NivelRedesenho == 2;
}

void Desenha(PosicaoCamada posicao)
{
    if (CamadaPlanta* camada = camadas[static_cast<std::size_t>(posicao)]) camada->Desenha();
}

} // namespace

void RegistraCamadaPlanta(PosicaoCamada posicao, CamadaPlanta* camada)
{
    camadas[static_cast<std::size_t>(posicao)] = camada;
}

int16_t NivelCombinado(int16_t pendente, int16_t novo)
{
    const auto desenha = [](int16_t n) { return n >= 1 && n <= 4; };
    if (!desenha(pendente)) return novo;
    if (!desenha(novo) || pendente == novo) return pendente;
    if (pendente == 2 || novo == 2) return 2;
    return 1;
}

void SolicitaRedesenho(int16_t nivel)
{
    NivelRedesenho = PassePendente() ? NivelCombinado(NivelRedesenho, nivel) : nivel;
    if (!Janela().TimerAtivo(TimerJanela::DrawTimer)) Janela().IniciaTimer(TimerJanela::DrawTimer);
}

void VoltaNivelRedesenhoNormal()
{
    NivelRedesenho = PassePendente() ? NivelCombinado(NivelRedesenho, 1) : int16_t{1};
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
    // Drawn: the next pass starts from the usual level, even when the
    // network layer (which resets it) is switched off. A hidden plan drew
    // nothing, and what was asked for still waits.
    if (janela.PlantaVisivel()) NivelRedesenho = 1;
    janela.RestauraCursor();
}
