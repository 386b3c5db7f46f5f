/*
 * Draws a basin's outline polygon vertex by vertex on the plan and records its area on the chosen
 * basin. Vertices, edges and polygons live in their own 1-based tables with counters, and
 * CriaVerticeArea is the entry point. With no open outline a click starts a new polygon with a
 * class 1 vertex. While an outline is open it appends a class 2 vertex joined by an edge to
 * UltimoVerticeArea. Clicking a class 1 vertex closes the outline and stores the shoelace area on
 * Bacias[BaciaDaArea]. The state before each new polygon is kept in antesDoContorno so
 * DesfazContornoAberto can roll back an abandoned outline.
 */
#include "editor/ContornoBacia.h"
#include "model/GeometriaTrecho.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "base/RegraMenus.h"
#include "base/TransicoesMenus.h"
#include "editor/AlteracaoRede.h"
#include "editor/GlobaisEditor.h"
#include "editor/MarcasTrechos.h"
#include "model/TabelasRede.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <vector>

namespace {

bool AreaDoPoligono(double& area);

// A valid index lies within both the counter and the table size.
bool VerticeValido(int16_t v) { return v >= 1 && v <= NumVerticesArea && v <= VerticesArea.Tamanho(); }

// Returns the first empty edge slot of the four (1 to 4), or 0 when all are taken.
int SlotLivre(const TipoNo& no)
{
    for (int i = 1; i <= 4; ++i)
        if (no.TrechosNo[i] == 0) return i;
    return 0;
}

// The first vertex of a polygon (class 1) gets code "TL" and the others get "NN"; NumTrechosNo is
// set to the class number.
void Classe(TipoNo& v, int16_t classe)
{
    v.ClasseNo = classe;
    v.NumTrechosNo = classe;
    v.CodigoNo = TextoCampo(classe == 1 ? "TL" : "NN", LarguraCodigoNo);
}

// The outline tables and the network's flags as they stood before the open
// outline's first vertex: giving it up puts them back.
struct TipoAntesDoContorno {
    int16_t vertices = 0, arestas = 0, poligonos = 0, poligonoAtual = 0, ultimoVertice = 0;
    std::vector<TipoRio> poligonosTrocados;  // those the first vertex of all replaces
    // The flags are kept so an abandoned outline leaves the change and result flags as they were.
    int16_t redeAlterada = 0, resultados = 0, observacoes = 0;
};
// Empty when no outline has been started since the last close or undo.
std::optional<TipoAntesDoContorno> antesDoContorno;

// Each new polygon's first vertex calls this, replacing any earlier snapshot.
void GuardaAntesDoContorno()
{
    TipoAntesDoContorno a{NumVerticesArea, NumArestasArea, NumPoligonosArea, PoligonoAtual, UltimoVerticeArea,
                          {}, RedeAlterada, ResultadosCarregados, ExistemObservacoes};
    // With no vertex in the tables the new polygon takes the first place, whatever stood there.
    if (NumVerticesArea == 0)
        for (int i = 1; i <= NumPoligonosArea && i <= PoligonosArea.Tamanho(); ++i)
            a.poligonosTrocados.push_back(PoligonosArea[i]);
    antesDoContorno = std::move(a);
}

void CriaPoligono()
{
    // The caller has already raised NumPoligonosArea, so the new slot is the last one; it is reset
    // before being named.
    PoligonosArea.Redimensiona(NumPoligonosArea);
    PoligonosArea[NumPoligonosArea] = TipoRio{};
    PoligonosArea[NumPoligonosArea].NomeRio = GeraNomeUnicoArea(ElementoRio);
    PoligonosArea[NumPoligonosArea].RioAtivo = -1;
    // From here on, clicks add class 2 vertices to this polygon.
    AreaAberta = -1;
}

void AcrescentaVerticeAoPoligono(int16_t poligono, int16_t vertice)
{
    TipoRio& p = PoligonosArea[poligono];
    // The count and the concatenated id string are kept in step with the index list.
    p.IndicesNosRio.push_back(vertice);
    p.NumNosRio = static_cast<int16_t>(p.IndicesNosRio.size());
    p.IdsNosRio += VerticesArea[vertice].IdNo.str();
}

// The edge from two vertices, worked out before the tables change.
TipoBacia PreparaAresta(const TipoNo& a, const TipoNo& b)
{
    TipoBacia t;
    // The label sits at the midpoint in plan coordinates, and that point is converted to east and
    // north.
    t.XRotulo = (a.XPlanta + b.XPlanta) / 2;
    t.YRotulo = (a.YPlanta + b.YPlanta) / 2;
    t.MeioE = ConverteTelaParaX(t.XRotulo);
    t.MeioN = ConverteTelaParaY(t.YRotulo);
    t.ComprimentoPlanta = ComprimentoEntreNos(a, b);
    t.CotaNoInicial = a.CotaTerreno;
    t.CotaNoFinal = b.CotaTerreno;
    return t;
}

void GravaAresta(TipoBacia t, int16_t vertice)
{
    // The edge runs from the current last vertex to `vertice`, which then becomes the last vertex.
    const int16_t inicio = UltimoVerticeArea;
    AbreEspacoNaTabela(ArestasArea, NumArestasArea);
    ++NumArestasArea;
    t.NoInicial = inicio;
    t.NoFinal = vertice;
    t.IdNoInicial = VerticesArea[inicio].IdNo.str();
    t.IdNoFinal = VerticesArea[vertice].IdNo.str();
    ArestasArea[NumArestasArea] = std::move(t);
    // The id is made after the count includes the new edge; GeraNomeUnicoArea searches only below
    // the count, so this slot is not compared with itself.
    ArestasArea[NumArestasArea].IdBacia = GeraNomeUnicoArea(ElementoTrecho);
    // Each end links the edge in its first free slot; a vertex that already has four edges gets no
    // link.
    if (const int s = SlotLivre(VerticesArea[inicio])) VerticesArea[inicio].TrechosNo[s] = NumArestasArea;
    if (const int s = SlotLivre(VerticesArea[vertice])) VerticesArea[vertice].TrechosNo[s] = NumArestasArea;
    UltimoVerticeArea = vertice;
    // Any new edge drops loaded results and observations.
    ResultadosCarregados = 0;
    ExistemObservacoes = 0;
    InvalidaResultados();
    RegistraAlteracaoRede();
}

// The rubber band runs from the vertex's plan position to the current screen point x, y.
void LinhaElasticaDe(const TipoNo& v, float x, float y)
{
    NumLinhasElasticoArea = 1;
    ElasticoAreaX = v.XPlanta;
    ElasticoAreaY = v.YPlanta;
    ElasticoAreaXAtual = x;
    ElasticoAreaYAtual = y;
}

bool CriaVerticeNovo(float x, float y, int16_t classe)
{
    // Decided before any table change: a class 1 vertex never gets an edge, and a class 2 vertex
    // gets one only if the last vertex is valid.
    const bool comAresta = classe != 1 && VerticeValido(UltimoVerticeArea);
    // The counts are int16_t, so at INT16_MAX the call returns false with nothing changed.
    if (NumVerticesArea >= INT16_MAX || NumArestasArea >= INT16_MAX) return false;
    if (classe == 1 && NumPoligonosArea >= INT16_MAX) return false;
    TipoNo v;
    // Screen to plan by dividing by the zoom: x = 300 at zoom 2 gives 150.
    v.XPlanta = x / FatorZoom;
    v.YPlanta = y / FatorZoom;
    v.CoordE = ConverteTelaParaX(v.XPlanta);
    v.CoordN = ConverteTelaParaY(v.YPlanta);
    Classe(v, classe);
    TipoBacia aresta;
    if (comAresta) aresta = PreparaAresta(VerticesArea[UltimoVerticeArea], v);

    if (classe == 1) {
        GuardaAntesDoContorno();
        // With an empty vertex table the count restarts at 1 and polygon 1 is replaced (saved in
        // poligonosTrocados); otherwise the new polygon is appended.
        NumPoligonosArea = NumVerticesArea == 0 ? 1 : static_cast<int16_t>(NumPoligonosArea + 1);
        CriaPoligono();
        PoligonoAtual = NumPoligonosArea;
    }
    // A class 2 vertex with no valid current polygon is refused here, before the vertex table
    // changes.
    if (PoligonoAtual < 1 || PoligonoAtual > NumPoligonosArea) return false;
    PonteiroDaPlanta = PonteiroPlanta::Cruz;
    AbreEspacoNaTabela(VerticesArea, NumVerticesArea);
    ++NumVerticesArea;
    // The vertex records its polygon name in RiosNo[1], which PoligonoDoVertice looks up.
    v.RiosNo[1] = PoligonosArea[PoligonoAtual].NomeRio.str();
    VerticesArea[NumVerticesArea] = std::move(v);
    VerticesArea[NumVerticesArea].IdNo = GeraNomeUnicoArea(ElementoNo);
    VerticesArea[NumVerticesArea].NomeNo = TextoCampo(VerticesArea[NumVerticesArea].IdNo.str(), LarguraNomeNo);
    LinhaElasticaDe(VerticesArea[NumVerticesArea], x, y);
    if (comAresta)
        GravaAresta(std::move(aresta), NumVerticesArea);
    else
        UltimoVerticeArea = NumVerticesArea;
    AcrescentaVerticeAoPoligono(PoligonoAtual, NumVerticesArea);
    RegistraAlteracaoRede();
    return true;
}

// Closes the outline only if all of these hold: both ends are valid and different, no edge already
// joins them, the target is class 1 and belongs to a polygon, and the basin index is in range. Any
// failing test returns false before the tables change.
bool FechaContorno(float x, float y, int16_t vertice)
{
    if (!VerticeValido(vertice) || !VerticeValido(UltimoVerticeArea) || vertice == UltimoVerticeArea) return false;
    if (ExisteArestaEntreVertices(UltimoVerticeArea, vertice)) return false;
    if (VerticesArea[vertice].ClasseNo != 1) return false;
    if (PoligonoDoVertice(vertice) == 0) return false;
    if (BaciaDaArea < 1 || BaciaDaArea > NumBacias) {
        // The chosen basin was forgotten while the outline was open.
        Mostra(Msg::SemTrechoMarcado);
        return false;
    }
    if (NumArestasArea >= INT16_MAX) return false;
    double area = 0;
    // The area depends only on the polygon's vertex list, so it can be computed before the closing
    // edge exists.
    if (!AreaDoPoligono(area)) {
        Mostra(Msg::ErroCalculandoArea, {" 9", "Subscrito fora do intervalo"});
        return false;
    }
    GravaAresta(PreparaAresta(VerticesArea[UltimoVerticeArea], VerticesArea[vertice]), vertice);
    Janela().DefineTextoStatus(4, TextoArea(area));
    TipoBacia& bacia = Bacias[BaciaDaArea];
    bacia.AreaPoligono = static_cast<float>(area);
    // Both area fields of the basin get the polygon's area.
    bacia.AreaCalculo = bacia.AreaPoligono;
    bacia.PoligonoBacia = PoligonoAtual;
    LimpaMarcasDosTrechos();
    // The basin choice and the snapshot are cleared, so DesfazContornoAberto can no longer undo a
    // closed outline.
    BaciaDaArea = 0;
    antesDoContorno.reset();
    LinhaElasticaDe(VerticesArea[vertice], x, y);
    SolicitaRedesenho(1);
    return true;
}

// Any type other than node or edge is treated as a polygon.
std::string ChaveDoTipo(int16_t tipo, int i)
{
    if (tipo == ElementoNo) return ChaveNome(VerticesArea[i].IdNo.str());
    if (tipo == ElementoTrecho) return ChaveNome(ArestasArea[i].IdBacia.str());
    return ChaveNome(PoligonosArea[i].NomeRio.str());
}

} // namespace

bool CriaVerticeArea(float x, float y, int16_t vertice)
{
    try {
        // A click on an existing vertex only closes an open outline; with none open it is ignored.
        if (vertice != 0) return AreaAberta ? FechaContorno(x, y, vertice) : false;
        // A new polygon starts when the vertex table is empty or no outline is open; the very
        // first click, for example, makes a class 1 vertex.
        const bool novo = NumVerticesArea == 0 || !AreaAberta;
        return CriaVerticeNovo(x, y, novo ? 1 : 2);
    } catch (const std::bad_alloc&) {
        throw;  // no data error: the command guard tells it
    } catch (const std::exception& erro) {
        Mostra(Msg::ErroCriaNo, {erro.what()});
        return false;
    }
}

namespace {

// Uses the shoelace sum of (E[i-1] - E[i+1]) * N[i] over the closed vertex list, in metres
// (coordinates divided by 100), halved and made positive. For a square with corners (0,0),
// (100,0), (100,100), (0,100) the terms are 0, 0, 1 and 1, so the area is 1. An empty list gives
// 0.
bool AreaDoPoligono(double& area)
{
    if (PoligonoAtual < 1 || PoligonoAtual > NumPoligonosArea) return false;
    const auto& lista = PoligonosArea[PoligonoAtual].IndicesNosRio;
    const std::size_t n = lista.size();
    for (const int16_t v : lista)
        if (!VerticeValido(v)) return false;
    double soma = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TipoNo& anterior = VerticesArea[lista[(i + n - 1) % n]];
        const TipoNo& seguinte = VerticesArea[lista[(i + 1) % n]];
        soma += (anterior.CoordE / 100.0 - seguinte.CoordE / 100.0) * (VerticesArea[lista[i]].CoordN / 100.0);
    }
    area = std::fabs(soma / 2);
    return true;
}

} // namespace

// Does nothing without a snapshot. Otherwise it blanks the entries past the saved counts, restores
// the counts, the polygon table size, any replaced polygons, the current and last vertex and the
// flags, then refreshes the menus.
void DesfazContornoAberto()
{
    if (!antesDoContorno) return;
    // The snapshot is taken out first, so a second call does nothing.
    const TipoAntesDoContorno a = std::move(*antesDoContorno);
    antesDoContorno.reset();
    for (int i = a.vertices + 1; i <= NumVerticesArea && i <= VerticesArea.Tamanho(); ++i) VerticesArea[i] = TipoNo{};
    for (int i = a.arestas + 1; i <= NumArestasArea && i <= ArestasArea.Tamanho(); ++i) ArestasArea[i] = TipoBacia{};
    NumVerticesArea = a.vertices;
    NumArestasArea = a.arestas;
    PoligonosArea.Redimensiona(a.poligonos);
    for (std::size_t i = 0; i < a.poligonosTrocados.size(); ++i)
        PoligonosArea[static_cast<int>(i) + 1] = a.poligonosTrocados[i];
    NumPoligonosArea = a.poligonos;
    PoligonoAtual = a.poligonoAtual;
    UltimoVerticeArea = a.ultimoVertice;
    RedeAlterada = a.redeAlterada;
    ResultadosCarregados = a.resultados;
    ExistemObservacoes = a.observacoes;
    AtualizaMenus();
}

bool CalculaAreaDoPoligono(double& area)
{
    if (!AreaDoPoligono(area)) return false;
    // The status panel is updated only when the area could be computed.
    Janela().DefineTextoStatus(4, TextoArea(area));
    return true;
}

std::string TextoArea(double area)
{
    // "." and at most 15 significant digits whatever the locale: %.15g of the C locale.
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, area, std::chars_format::general, 15).ptr;
    // A non-negative value gets a leading space: 12.5 gives " 12.5".
    return (area >= 0 ? " " : "") + std::string(texto, fim);
}

// Tries prefix plus number, starting at count - 1 (or at count when count is 1 or less), padded to
// LarguraId. It returns the first candidate whose key matches no item from 1 to count - 1. For
// example, with 3 edges it tries "R2" first. Polygons have no prefix, so their names are bare
// numbers.
std::string GeraNomeUnicoArea(int16_t tipo)
{
    const int contagem = tipo == ElementoNo ? NumVerticesArea : tipo == ElementoTrecho ? NumArestasArea : NumPoligonosArea;
    const std::string prefixo = tipo == ElementoNo ? "N" : tipo == ElementoTrecho ? "R" : "";
    for (int64_t k = contagem > 1 ? contagem - 1 : contagem;; ++k) {
        const std::string candidato = TextoCampo(prefixo + std::to_string(k), LarguraId);
        const std::string chave = ChaveNome(candidato);
        bool usado = false;
        for (int i = 1; i < contagem && !usado; ++i) usado = ChaveDoTipo(tipo, i) == chave;
        if (!usado) return candidato;
    }
}

// Finds the polygon by the name stored in RiosNo[1]; when no polygon matches it shows NoSemCanal
// and returns 0.
int16_t PoligonoDoVertice(int16_t vertice)
{
    const std::string& nome = VerticesArea[vertice].RiosNo[1];
    for (int i = 1; i <= NumPoligonosArea; ++i)
        if (PoligonosArea[i].NomeRio == nome) return static_cast<int16_t>(i);
    Mostra(Msg::NoSemCanal);
    return 0;
}

// Searches the index lists and returns the first polygon containing the vertex, or 0, without any
// message.
int16_t PoligonoComVertice(int16_t vertice)
{
    for (int i = 1; i <= NumPoligonosArea; ++i)
        for (const int16_t v : PoligonosArea[i].IndicesNosRio)
            if (v == vertice) return static_cast<int16_t>(i);
    return 0;
}

// Hit test: returns the first vertex, in table order, strictly within 60 screen units of x and y,
// scaled to plan by the zoom. Only vertices of the current polygon count, and only while that
// polygon is active. For example, at zoom 2 a click at x = 200 searches plan x from 70 to 130.
int16_t ProcuraVerticeArea(float x, float y)
{
    if (!(FatorZoom > 0) || PoligonoAtual < 1 || PoligonoAtual > NumPoligonosArea) return 0;
    if (PoligonosArea[PoligonoAtual].RioAtivo == 0) return 0;
    const float x0 = (x - 60) / FatorZoom, x1 = (x + 60) / FatorZoom;
    const float y0 = (y - 60) / FatorZoom, y1 = (y + 60) / FatorZoom;
    for (int i = 1; i <= NumVerticesArea; ++i) {
        const TipoNo& v = VerticesArea[i];
        if (x0 < v.XPlanta && v.XPlanta < x1 && y0 < v.YPlanta && v.YPlanta < y1 &&
            PoligonoComVertice(static_cast<int16_t>(i)) == PoligonoAtual)
            return static_cast<int16_t>(i);
    }
    return 0;
}

// An edge counts in either direction.
bool ExisteArestaEntreVertices(int16_t a, int16_t b)
{
    for (int i = 1; i <= NumArestasArea; ++i) {
        const TipoBacia& t = ArestasArea[i];
        if ((t.NoInicial == a && t.NoFinal == b) || (t.NoInicial == b && t.NoFinal == a)) return true;
    }
    return false;
}
