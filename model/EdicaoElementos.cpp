#include "model/EdicaoElementos.h"
#include "model/GeometriaTrecho.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/Menus.h"
#include "base/Redesenho.h"
#include "base/TransicoesMenus.h"
#include "platform/Conversoes.h"

#include <cmath>

namespace {

// Limit of a node's move on the plan that the label's repaint still covers.
constexpr float MovimentoSemRedesenho = 5;

// Lengths of every reach, and the label point and midpoint of those that touch `no`.
void AtualizaTrechos(int16_t no)
{
    for (int i = 1; i <= NumBacias; ++i) {
        TipoBacia& b = Bacias[i];
        if (b.NoInicial < 1 || b.NoInicial > NumNos || b.NoFinal < 1 || b.NoFinal > NumNos) continue;
        const TipoNo& a = Nos[b.NoInicial];
        const TipoNo& f = Nos[b.NoFinal];
        b.ComprimentoPlanta = ComprimentoEntreNos(a, f);
        if (OpcoesTracado.TracadoGeorreferenciado) b.ComprimentoCalculo = b.ComprimentoPlanta;
        if (b.NoInicial != no && b.NoFinal != no) continue;
        b.XRotulo = (a.XPlanta + f.XPlanta) / 2;
        b.YRotulo = (a.YPlanta + f.YPlanta) / 2;
        b.MeioN = MeioCentimetros(a.CoordN, f.CoordN);
        b.MeioE = MeioCentimetros(a.CoordE, f.CoordE);
    }
}

// What every applied edit does: the network is changed and its results stale.
void MarcaAlterada(OrigemEdicao origem)
{
    RedeAlterada = -1;
    ResultadosCarregados = 0;
    ExistemObservacoes = 0;
    if (origem == OrigemEdicao::Dialogo) {
        InvalidaResultados();
    } else {
        // The results entries of the invalidation, without hiding the sheet being edited.
        HabilitaMenu(Menu::mnarqSalvaDXF, false);
        HabilitaMenu(Menu::mnopObs, false);
        HabilitaMenu(Menu::mnTreProfile, false);
    }
    SolicitaRedesenho(NivelRedesenho);
}

} // namespace

bool CarregaNoAtual(int16_t indice)
{
    if (indice < 1 || indice > NumNos || indice > Nos.Tamanho()) return false;
    IndiceNoAtual = indice;
    NoAtual = Nos[indice];
    return true;
}

std::optional<std::string> ValidaNivelInicial(float nivel_m)
{
    if (nivel_m >= 0) return std::nullopt;
    return std::string("O nível d'água inicial no reservatório não pode ser negativo.");
}

void AplicaNoAtual(float cotaCarregada, OrigemEdicao origem)
{
    if (IndiceNoAtual < 1 || IndiceNoAtual > NumNos) return;
    TipoNo& no = Nos[IndiceNoAtual];
    const float xAntes = no.XPlanta, yAntes = no.YPlanta;
    no = NoAtual;
    AtualizaTrechos(IndiceNoAtual);
    if (std::fabs(no.CotaTerreno - cotaCarregada) > 0.0005f) no.CotaConfirmada = -1;
    if (std::fabs(no.XPlanta - xAntes) > MovimentoSemRedesenho || std::fabs(no.YPlanta - yAntes) > MovimentoSemRedesenho)
        NivelRedesenho = 2;
    MarcaAlterada(origem);
}

bool CarregaBaciaAtual(int16_t indice)
{
    if (indice < 1 || indice > NumBacias || indice > Bacias.Tamanho()) return false;
    IndiceBaciaAtual = indice;
    BaciaAtual = Bacias[indice];
    return true;
}

void AplicaBaciaAtual(OrigemEdicao origem)
{
    if (IndiceBaciaAtual < 1 || IndiceBaciaAtual > NumBacias) return;
    Bacias[IndiceBaciaAtual] = BaciaAtual;
    MarcaAlterada(origem);
}
