#include "model/EdicaoElementos.h"
#include "model/GeometriaTrecho.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/Redesenho.h"
#include "base/TransicoesMenus.h"
#include "platform/Conversoes.h"

#include <cmath>

namespace {

// Limit of a node's move on the plan that the label's repaint still covers.
constexpr float MovimentoSemRedesenho = 5;

bool TemNosValidos(const TipoBacia& b)
{
    return b.NoInicial >= 1 && b.NoInicial <= NumNos && b.NoFinal >= 1 && b.NoFinal <= NumNos;
}

// Plan length of a reach from its nodes; in the georeferenced layout the
// calculation length follows it.
void RefazComprimentos(TipoBacia& b)
{
    b.ComprimentoPlanta = ComprimentoEntreNos(Nos[b.NoInicial], Nos[b.NoFinal]);
    if (OpcoesTracado.TracadoGeorreferenciado) b.ComprimentoCalculo = b.ComprimentoPlanta;
}

// Label point and world midpoint of a reach between its nodes.
void RefazPontosMedios(TipoBacia& b)
{
    const TipoNo& a = Nos[b.NoInicial];
    const TipoNo& f = Nos[b.NoFinal];
    b.XRotulo = (a.XPlanta + f.XPlanta) / 2;
    b.YRotulo = (a.YPlanta + f.YPlanta) / 2;
    b.MeioN = MeioCentimetros(a.CoordN, f.CoordN);
    b.MeioE = MeioCentimetros(a.CoordE, f.CoordE);
}

// The node dialog's pass: lengths of every reach, and the label point and
// midpoint of those that touch `no`.
void AtualizaTrechos(int16_t no)
{
    for (int i = 1; i <= NumBacias; ++i) {
        TipoBacia& b = Bacias[i];
        if (!TemNosValidos(b)) continue;
        RefazComprimentos(b);
        if (b.NoInicial == no || b.NoFinal == no) RefazPontosMedios(b);
    }
}

// What every applied edit does: the network is changed and its results
// discarded, by the one rule every command that changes the run's data keeps.
void MarcaAlterada(OrigemEdicao origem)
{
    RedeAlterada = -1;
    DescartaResultados();
    ExistemObservacoes = 0;
    // A dialog's edit also hides the sheets; a sheet's edit keeps the one being edited.
    if (origem == OrigemEdicao::Dialogo) InvalidaResultados();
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

bool AplicaNoAtual(float cotaCarregada, OrigemEdicao origem)
{
    if (IndiceNoAtual < 1 || IndiceNoAtual > NumNos || NoAtual == Nos[IndiceNoAtual]) return false;
    TipoNo& no = Nos[IndiceNoAtual];
    const float xAntes = no.XPlanta, yAntes = no.YPlanta;
    // Copied apart, then moved in whole: the record is never left half-written.
    TipoNo copia = NoAtual;
    no = std::move(copia);
    // A sheet cell moves the node's own reaches itself (AtualizaTrechosDoNo),
    // and only when a coordinate was typed.
    if (origem == OrigemEdicao::Dialogo) AtualizaTrechos(IndiceNoAtual);
    if (std::fabs(no.CotaTerreno - cotaCarregada) > 0.0005f) no.CotaConfirmada = -1;
    if (std::fabs(no.XPlanta - xAntes) > MovimentoSemRedesenho || std::fabs(no.YPlanta - yAntes) > MovimentoSemRedesenho)
        NivelRedesenho = 2;
    MarcaAlterada(origem);
    return true;
}

void AtualizaTrechosDoNo(int16_t no, std::span<const int16_t> trechos)
{
    for (const int16_t t : trechos) {
        if (t < 1 || t > NumBacias) continue;
        TipoBacia& b = Bacias[t];
        if (!TemNosValidos(b) || (b.NoInicial != no && b.NoFinal != no)) continue;
        RefazComprimentos(b);
        RefazPontosMedios(b);
    }
}

bool CarregaBaciaAtual(int16_t indice)
{
    if (indice < 1 || indice > NumBacias || indice > Bacias.Tamanho()) return false;
    IndiceBaciaAtual = indice;
    BaciaAtual = Bacias[indice];
    return true;
}

bool AplicaBaciaAtual(OrigemEdicao origem)
{
    if (IndiceBaciaAtual < 1 || IndiceBaciaAtual > NumBacias) return false;
    TipoBacia comparada = Bacias[IndiceBaciaAtual];
    comparada.CotaNoInicial = BaciaAtual.CotaNoInicial;
    comparada.CotaNoFinal = BaciaAtual.CotaNoFinal;
    if (comparada == BaciaAtual) return false;
    Bacias[IndiceBaciaAtual] = BaciaAtual;
    MarcaAlterada(origem);
    return true;
}
