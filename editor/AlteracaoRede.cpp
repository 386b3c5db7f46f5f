#include "editor/AlteracaoRede.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/JanelaPrincipal.h"
#include "base/Redesenho.h"

void RegistraAlteracaoRede()
{
    RedeAlterada = -1;
    ResultadosCarregados = 0;
}

void PedeRedesenho(int16_t nivel)
{
    if (NivelRedesenho == 2 && Janela().TimerAtivo(TimerJanela::DrawTimer)) return;
    SolicitaRedesenho(nivel);
}
