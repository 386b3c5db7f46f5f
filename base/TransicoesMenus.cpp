#include "base/TransicoesMenus.h"

#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "base/Menus.h"
#include "base/NomesMenus.h"
#include "base/VistaJanela.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"

#include <initializer_list>

namespace {

struct PassoMenu {
    Menu nome;
    bool ligado;
};

void Aplica(std::initializer_list<PassoMenu> passos)
{
    for (const PassoMenu& p : passos) HabilitaMenu(p.nome, p.ligado);
}

using N = Menu;

} // namespace

void AplicaMenusNovaRede()
{
    Aplica({{N::mnarqdxf, true}, {N::mnarqdxfpto, true}, {N::mnarqDXFruas, true},
            {N::mnarqImpimir, false}, {N::mnarqle, true},
            {N::mnarqSalva, false}, {N::mnarqSalvaDXF, false}, {N::mnarqSalvaXLS, false},
            {N::mnarqVisualizar, false}, {N::mndimen, false}, {N::mnopObs, false}, {N::mnplan, false},
            {N::mntracado, false}, {N::mnTreDivide, false}, {N::mnTreErase, false}, {N::mnTreMark, false},
            {N::mnTreOffset, false}, {N::mnTreProfile, false},
            {N::mnzoom, true}, {N::mnzoomjan, true}, {N::mnzoompan, false},
            {N::mnzoomredraw, true}, {N::mnzoomsem, true},
            {N::mnoposnap, false}, {N::mnopnearest, false}, {N::mnopinterp, false},
            {N::mntreselectodos, false}, {N::MNACRECALC, false}});
}

void AplicaMenusAntesDeAbrir()
{
    Aplica({{N::mnopinterp, false}, {N::mnoposnap, false}, {N::mnopnearest, false}});
}

void AplicaMenusResultadosLidos(bool existemObservacoes)
{
    Aplica({{N::mntracado, false}, {N::mnzoomredraw, true}, {N::mnarqImpimir, true},
            {N::mnarqVisualizar, false}, {N::mnarqSalvaDXF, true},
            {N::mnzoompan, FatorZoom != 1.0f}, {N::mnopObs, existemObservacoes}});
}

void AplicaMenusAposAbrir()
{
    Aplica({{N::mnopinterp, TemDXFTopografia != 0}, {N::mnoposnap, TemDXFPontosCotados != 0},
            {N::mnopnearest, TemDXFPontosCotados != 0}, {N::MNTRESELECTODOS, ResultadosCarregados != 0}});
}

void AplicaMenusRedeSalvaComo()
{
    Aplica({{N::mnarqSalva, true}});
}

void AplicaMenusFechaCalculo()
{
    Aplica({{N::mnarq, true}, {N::mnopgravares, true}, {N::mnopprefix, true}});
    MostraVista(VistaJanela::Planta);
}

void InvalidaResultados()
{
    HabilitaMenu(Menu::mnarqSalvaDXF, false);
    HabilitaMenu(Menu::mnopObs, false);
    HabilitaMenu(Menu::mnTreProfile, false);
    Janela().DefineTextoStatus(4, {});
    // A sheet would show the discarded values: the plan takes its place.
    if (VistaEmExibicao() == VistaJanela::Planilha) MostraVista(VistaJanela::Planta);
}

void DescartaResultados()
{
    ResultadosCarregados = 0;
    HabilitaMenu(Menu::mnarqSalvaDXF, false);
    HabilitaMenu(Menu::mnopObs, false);
    HabilitaMenu(Menu::mnTreProfile, false);
}
