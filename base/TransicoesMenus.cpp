#include "base/TransicoesMenus.h"

#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "base/ModosVista.h"
#include "base/RegraMenus.h"
#include "base/VistaJanela.h"

void InvalidaResultados()
{
    DevolvePainel4();
    // A sheet would show the discarded values: the plan takes its place.
    if (VistaEmExibicao() == VistaJanela::Planilha) MostraVista(VistaJanela::Planta);
    else AtualizaMenus();
}

void DescartaResultados()
{
    ResultadosCarregados = 0;
    AtualizaMenus();
}
