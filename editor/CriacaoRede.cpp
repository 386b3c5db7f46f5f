/*
 * Builds the drawn network click by click: each river click either creates a node, opening a new
 * river or extending the one being drawn with a reach from its previous node, or joins an existing
 * node of another river. A join onto another river's first node merges the two rivers; a join onto
 * any other node turns it into a junction. Every value whose conversion can fail is worked out
 * before a table grows, so a failed click leaves the tables unchanged. UltimoNoDoRio, RioEmTracado
 * and ElasticoAtivo carry the drawing from one click to the next, and each accepted click redraws
 * the plan and records a network change.
 */
#include "editor/CriacaoRede.h"
#include "model/GeometriaTrecho.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "base/TransicoesMenus.h"
#include "editor/AlteracaoRede.h"
#include "editor/GlobaisEditor.h"
#include "editor/PontoCotadoDoNo.h"
#include "model/Rios.h"
#include "model/TabelasRede.h"

#include <cmath>
#include <exception>
#include <new>

namespace {

const std::string RioVazio(LarguraId, ' ');

// The index is checked against both the count and the table's real size, so a count ahead of the
// table never indexes past it.
bool NoValido(int16_t no) { return no >= 1 && no <= NumNos && no <= Nos.Tamanho(); }
bool TrechoValido(int16_t t) { return t >= 1 && t <= NumBacias && t <= Bacias.Tamanho(); }

// First empty reach slot of the node's four; 0 when all are taken, which every caller treats as a
// refusal.
int SlotLivre(const TipoNo& no)
{
    for (int i = 1; i <= 4; ++i)
        if (no.TrechosNo[i] == 0) return i;
    return 0;
}

// The reach leaving `no`, 0 when none.
int16_t TrechoQueSai(int16_t no)
{
    if (!NoValido(no)) return 0;
    // A node may hold several reaches, but only one whose start node is this node can leave it;
    // finding one means the river already goes on downstream.
    for (int i = 1; i <= 4; ++i) {
        const int16_t t = Nos[no].TrechosNo[i];
        if (TrechoValido(t) && Bacias[t].NoInicial == no) return t;
    }
    return 0;
}

// The reach record from node a to node b, computed before any table changes
// (the transforms may fail on a point beyond the work area's range).
TipoBacia PreparaTrecho(const TipoNo& a, const TipoNo& b)
{
    // The label sits at the plan midpoint of the two nodes, and the world midpoint is converted
    // from it; that conversion may throw for a point beyond the work area. Calculation length
    // starts equal to plan length.
    TipoBacia t;
    t.XRotulo = (a.XPlanta + b.XPlanta) / 2;
    t.YRotulo = (a.YPlanta + b.YPlanta) / 2;
    t.MeioE = ConverteTelaParaX(t.XRotulo);
    t.MeioN = ConverteTelaParaY(t.YRotulo);
    t.ComprimentoPlanta = ComprimentoEntreNos(a, b);
    t.ComprimentoCalculo = t.ComprimentoPlanta;
    t.CotaNoInicial = a.CotaTerreno;
    t.CotaNoFinal = b.CotaTerreno;
    t.PorcentagemChuva = 100;
    t.Marcado = 0;
    return t;
}

// Appends the prepared reach from UltimoNoDoRio to `no`: slots of both
// nodes, ids, the start node's count and class. The end node's count is the
// caller's.
void GravaTrecho(TipoBacia t, int16_t no)
{
    // The start node is read before the table grows. Its free slot must exist, since callers check
    // SlotLivre first. Its count becomes the slot index: with slots 1 and 2 in use, the reach goes
    // in slot 3 and the count becomes 3.
    const int16_t inicio = UltimoNoDoRio;
    AbreEspacoNaTabela(Bacias, NumBacias);
    ++NumBacias;
    t.NoInicial = inicio;
    t.NoFinal = no;
    t.IdNoInicial = Nos[inicio].IdNo.str();
    t.IdNoFinal = Nos[no].IdNo.str();
    Bacias[NumBacias] = std::move(t);
    Bacias[NumBacias].IdBacia = GeraNomeUnico(ElementoTrecho);
    TipoNo& a = Nos[inicio];
    const int i = SlotLivre(a);
    a.TrechosNo[i] = NumBacias;
    a.NumTrechosNo = static_cast<int16_t>(i);
    // A class 4 node whose fourth slot is filled becomes class 5.
    if (i == 4 && a.ClasseNo == 4) a.ClasseNo = 5;
    TipoNo& b = Nos[no];
    b.TrechosNo[SlotLivre(b)] = NumBacias;
    UltimoNoDoRio = no;
    // Any change to the network discards the previous results and observations.
    ExistemObservacoes = 0;
    InvalidaResultados();
    RegistraAlteracaoRede();
}

// A single rubber line, anchored at the node's plan position, running to the pointer.
void LinhaElasticaDe(const TipoNo& no, float x, float y)
{
    NumLinhasElastico = 1;
    ElasticoX.assign(1, no.XPlanta);
    ElasticoY.assign(1, no.YPlanta);
    ElasticoXAtual = x;
    ElasticoYAtual = y;
}

void Classe(TipoNo& no, int16_t classe, int16_t numTrechos)
{
    no.ClasseNo = classe;
    no.NumTrechosNo = numTrechos;
    // Class 1, a river's first node, gets code "TL"; every other class gets "NN".
    no.CodigoNo = TextoCampo(classe == 1 ? "TL" : "NN", LarguraCodigoNo);
}

// Plan and world position and elevation of a new node at the click.
TipoNo PreparaNo(float x, float y, int16_t classe)
{
    TipoNo no;
    const EscolhaPontoCotado escolha = PontoCotadoDoNo();
    // When a spot height is chosen, the node snaps to it; otherwise the click is unscaled from the
    // present zoom.
    if (escolha.posiciona) {
        no.XPlanta = ConverteXParaTela(escolha.ponto->e);
        no.YPlanta = ConverteYParaTela(escolha.ponto->n);
    } else {
        no.XPlanta = x / FatorZoom;
        no.YPlanta = y / FatorZoom;
    }
    no.CoordE = ConverteTelaParaX(no.XPlanta);
    no.CoordN = ConverteTelaParaY(no.YPlanta);
    DaCotaAutomaticaAoNo(no, escolha);
    Classe(no, classe, classe);
    return no;
}

bool CriaNoNovo(float x, float y, int16_t classe)
{
    // A reach is made only when the river has a previous node and this click does not start a new
    // river.
    const bool comTrecho = UltimoNoDoRio != 0 && classe != 1;
    if (NumNos >= INT16_MAX || (comTrecho && NumBacias >= INT16_MAX)) return false;
    // Refused when the previous node has no free slot or already has a reach leaving it, which
    // would make a fork.
    if (comTrecho && (!NoValido(UltimoNoDoRio) || SlotLivre(Nos[UltimoNoDoRio]) == 0 || TrechoQueSai(UltimoNoDoRio)))
        return false;
    TipoNo no = PreparaNo(x, y, classe);
    TipoBacia trecho;
    if (comTrecho) trecho = PreparaTrecho(Nos[UltimoNoDoRio], no);

    if (classe == 1) {
        // A new river: the network's first, or one more.
        NumRios = NumNos == 0 ? 1 : static_cast<int16_t>(NumRios + 1);
        CriaRio();
        RioEmTracado = NumRios;
        ElasticoAtivo = -1;
    }
    PonteiroDaPlanta = PonteiroPlanta::Cruz;
    AbreEspacoNaTabela(Nos, NumNos);
    ++NumNos;
    // The node's first river slot names the river being drawn, set before the record moves into
    // the table.
    no.RiosNo[1] = RiosDaRede[RioEmTracado].NomeRio.str();
    Nos[NumNos] = std::move(no);
    Nos[NumNos].IdNo = GeraNomeUnico(ElementoNo);
    Nos[NumNos].NomeNo = TextoCampo(Nos[NumNos].IdNo.str(), LarguraNomeNo);
    LinhaElasticaDe(Nos[NumNos], x, y);
    // GravaTrecho also advances UltimoNoDoRio to the new node.
    if (comTrecho)
        GravaTrecho(std::move(trecho), NumNos);
    else
        UltimoNoDoRio = NumNos;
    AcrescentaNoAoRio(RioEmTracado, NumNos);
    RegistraAlteracaoRede();
    SolicitaRedesenho(1);
    return true;
}

// Puts river `c`'s name where the node names the drawn river (slot 1 when it
// names it nowhere).
void RenomeiaRioNoNo(TipoNo& no, const std::string& desenhado, const std::string& c)
{
    for (int s = 1; s <= 4; ++s)
        if (no.RiosNo[s] == desenhado) {
            no.RiosNo[s] = c;
            return;
        }
    no.RiosNo[1] = c;
}

bool FundeComRio(int16_t no, int16_t c, TipoBacia trecho)
{
    const std::string desenhado = RiosDaRede[RioEmTracado].NomeRio.str();
    for (const int16_t k : RiosDaRede[c].IndicesNosRio)
        if (NoValido(k) && Nos[k].ClasseNo == 5 && Nos[k].RiosNo[2] == desenhado) return false;
    GravaTrecho(std::move(trecho), no);
    const std::string nomeC = RiosDaRede[c].NomeRio.str();
    TipoRio& drawn = RiosDaRede[RioEmTracado];
    for (const int16_t k : drawn.IndicesNosRio)
        if (NoValido(k)) RenomeiaRioNoNo(Nos[k], desenhado, nomeC);
    TipoRio& rio = RiosDaRede[c];
    // The drawn river's nodes come before c's, so the drawn river's first node becomes the merged
    // river's head (class 1). The joined node becomes a middle node (class 2).
    rio.IndicesNosRio.insert(rio.IndicesNosRio.begin(), drawn.IndicesNosRio.begin(), drawn.IndicesNosRio.end());
    rio.IdsNosRio = drawn.IdsNosRio + rio.IdsNosRio;
    rio.NumNosRio = static_cast<int16_t>(rio.IndicesNosRio.size());
    if (!rio.IndicesNosRio.empty() && NoValido(rio.IndicesNosRio.front())) Classe(Nos[rio.IndicesNosRio.front()], 1, 1);
    Classe(Nos[no], 2, 2);
    // Removing the drawn river shifts every later river record down one place.
    ApagaRio(RioEmTracado);
    return true;
}

bool JuntaNo(float x, float y, int16_t no)
{
    const int16_t u = UltimoNoDoRio;
    if (!NoValido(no) || !NoValido(u) || no == u) return false;
    if (ExisteTrechoEntreNos(u, no)) return false;
    TipoNo& alvo = Nos[no];
    // A class above 4 has no room for another incoming reach.
    if (alvo.ClasseNo > 4) return false;
    if (alvo.ClasseNo < 1) {
        // A node without a class belongs to no river: nothing is joined to it.
        Mostra(Msg::ConsistenciaRede);
        return false;
    }
    const int16_t c = RioDoNo(no);
    if (c == 0 || c == RioEmTracado) return false;
    if (NumBacias >= INT16_MAX || SlotLivre(Nos[u]) == 0 || SlotLivre(alvo) == 0) return false;
    // If u already lies downstream of no, a reach from u to no would close a ring.
    if (TrechoQueSai(u) != 0 || EstaAJusante(no, u)) return false;  // a fork or a loop
    TipoBacia trecho = PreparaTrecho(Nos[u], alvo);

    if (alvo.ClasseNo == 1) {
        if (!FundeComRio(no, c, std::move(trecho))) return false;
    } else {
        const int16_t classeAntes = alvo.ClasseNo;
        GravaTrecho(std::move(trecho), no);
        TipoNo& n = Nos[no];
        const std::string desenhado = RiosDaRede[RioEmTracado].NomeRio.str();
        // Junction classes: a class 2 node becomes class 4 with 3 reaches, class 3 gains one
        // reach, and class 4 becomes class 6 with 4 reaches, naming the drawn river in slot 3.
        if (classeAntes == 2) {
            n.RiosNo[2] = desenhado;
            n.ClasseNo = 4;
            n.NumTrechosNo = 3;
        } else if (classeAntes == 3) {
            n.RiosNo[2] = desenhado;
            ++n.NumTrechosNo;
        } else {
            n.RiosNo[3] = desenhado;
            n.ClasseNo = 6;
            n.NumTrechosNo = 4;
        }
        AcrescentaNoAoRio(RioEmTracado, no);
    }
    LinhaElasticaDe(Nos[no], x, y);
    RegistraAlteracaoRede();
    SolicitaRedesenho(1);
    return true;
}

} // namespace

bool CriaNo(float x, float y, int16_t no)
{
    try {
        // A node under the click joins only while the rubber line is active; on the empty plan a
        // new river starts when the network is empty or no rubber line is active.
        if (no != 0 && ElasticoAtivo) return JuntaNo(x, y, no);
        if (no != 0) return false;
        const bool rioNovo = NumNos == 0 || !ElasticoAtivo;
        if (rioNovo && NumRios >= INT16_MAX) return false;
        if (!rioNovo && (RioEmTracado < 1 || RioEmTracado > NumRios)) return false;
        return CriaNoNovo(x, y, rioNovo ? 1 : 2);
    } catch (const std::bad_alloc&) {
        throw;  // no data error: the command guard tells it
    } catch (const std::exception& erro) {
        Mostra(Msg::ErroCriaNo, {erro.what()});
        return false;
    }
}

void AcrescentaNoAoRio(int16_t rio, int16_t no)
{
    TipoRio& r = RiosDaRede[rio];
    r.IndicesNosRio.push_back(no);
    // The count follows the index vector, and the id string grows in step with it.
    r.NumNosRio = static_cast<int16_t>(r.IndicesNosRio.size());
    r.IdsNosRio += Nos[no].IdNo.str();
}

int16_t RioDoNo(int16_t no)
{
    const std::string& nome = Nos[no].RiosNo[1];
    for (int i = 1; i <= NumRios && i <= RiosDaRede.Tamanho(); ++i)
        if (RiosDaRede[i].NomeRio == nome) return static_cast<int16_t>(i);
    Mostra(Msg::NoSemCanal);
    return 0;
}

void ContinuaRio(float x, float y, int16_t no)
{
    if (!NoValido(no) || TrechoQueSai(no) != 0) return;
    const int16_t rio = IndiceDoRio(Nos[no].RiosNo[1]);
    if (rio == 0 || rio > NumRios) return;
    // The river's last node becomes a middle node, class 2, because the next click adds a reach
    // after it.
    Classe(Nos[no], 2, 2);
    RioEmTracado = rio;
    UltimoNoDoRio = no;
    LinhaElasticaDe(Nos[no], x, y);
    ElasticoAtivo = -1;
    ContinuandoRio = -1;
    RegistraAlteracaoRede();
}

void ApagaRio(int16_t rio)
{
    if (rio < 1 || rio > NumRios) return;
    for (int i = rio; i < NumRios; ++i) RiosDaRede[i] = RiosDaRede[i + 1];
    --NumRios;
    // The table shrinks only while rivers remain; removing the last one leaves its size as it was.
    if (NumRios > 0) RiosDaRede.Redimensiona(NumRios);
}

bool SaiTrechoDoNo(int16_t no) { return TrechoQueSai(no) != 0; }

bool EstaAJusante(int16_t origem, int16_t destino)
{
    int16_t no = origem;
    // Each step follows one reach; more steps than reaches means a ring already.
    for (int passos = 0; passos <= NumBacias; ++passos) {
        if (no == destino) return true;
        const int16_t t = TrechoQueSai(no);
        if (t == 0) return false;
        no = Bacias[t].NoFinal;
    }
    // Running out of steps means the path circles; reporting true makes JuntaNo refuse the join.
    return true;
}
