/*
 * Moves a whole network between the program's globals and a TipoConteudoRede. CapturaRede copies
 * the 1-based global tables into vectors for a save. Loading runs in two steps. PreparaTabelasRede
 * builds every table and string copy away from the globals, and may throw. PoeRedePreparada then
 * swaps them in and cannot fail, so a failed load leaves the program's network whole.
 * RecalculaPosicoesPlanta recomputes screen positions afterwards, from the work area then in
 * force.
 */
#include "model/ConteudoDaRede.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/AreaDeTrabalho.h"
#include "base/GlobaisPlanta.h"
#include "base/ImagemDoDocumento.h"
#include "model/ControleBancoSeries.h"
#include "base/GlobaisRede.h"
#include "model/Rios.h"
#include "base/GlobaisCalculo.h"

namespace {

TipoReferenciaDXF Referencia(const std::string& caminho, const std::vector<TipoLayerDXF>& layers)
{
    TipoReferenciaDXF r;
    r.Caminho = caminho;
    r.Layers = layers;
    // The count is taken from the copied list, so it always matches the layers stored.
    r.NumLayers = static_cast<int32_t>(r.Layers.size());
    return r;
}

void AplicaReferencia(TipoReferenciaDXF& r, std::string& copia, std::string& caminho, TipoArquivoDXF& arquivo)
{
    // Each path has two copies: the swap moves the stored path into the global name, and the
    // prepared second copy goes to the drawing's own file name, with no allocation.
    caminho.swap(r.Caminho);
    arquivo.NomeArquivo.swap(copia);
    // A stored count of 0 is an empty choice: nothing of the drawing is read
    // again, rather than layers matched by name from the store's last drawing.
    if (r.NumLayers < 0) return;
    // Layers are moved only when the stored count is not negative; otherwise the drawing keeps the
    // layer list it has.
    arquivo.Layers = std::move(r.Layers);
}

template <typename T>
std::vector<T> Copia(const TabelaUm<T>& tabela, int n)
{
    std::vector<T> v;
    v.reserve(static_cast<std::size_t>(n));
    // Global tables are 1-based, so entries 1..n become vector positions 0..n-1.
    for (int i = 1; i <= n; ++i) v.push_back(tabela[i]);
    return v;
}

// count + 20 entries, the spare ones blank.
template <typename T>
void Substitui(TabelaUm<T>& tabela, int16_t& num, std::vector<T>&& itens, int folga)
{
    tabela.Limpa();
    // Table size is the item count plus folga. With folga 20, three nodes make a 23-entry table
    // with entries 1 to 3 filled and the rest default.
    tabela.Redimensiona(static_cast<int>(itens.size()) + folga);
    for (std::size_t i = 0; i < itens.size(); ++i) tabela[static_cast<int>(i) + 1] = std::move(itens[i]);
    // The count is held in int16_t, so the item count is taken to fit it.
    num = static_cast<int16_t>(itens.size());
}

} // namespace

TipoConteudoRede CapturaRede()
{
    TipoConteudoRede r;
    r.DadosGerais = DadosGerais;
    // A picture still waiting for its reference points is not written: the
    // file keeps the picture and work area the network lies on, with the
    // grid spacing the user has now.
    r.ImagemFundo = ImagemDoDocumento ? ImagemDoDocumento->Projeto : ImagemFundoProjeto;
    r.DXF[IndiceDXFTopografia] = Referencia(ArqDXFTopografia, LayersDXFTopografia);
    r.DXF[IndiceDXFRuas] = Referencia(ArqDXFRuas, LayersDXFRuas);
    r.DXF[IndiceDXFPontosCotados] = Referencia(ArqDXFPontosCotados, LayersDXFPontosCotados);
    // The work area is likewise taken from the document picture when there is one.
    r.AreaTrabalho = ImagemDoDocumento ? AreaDoDocumento(*ImagemDoDocumento, AreaTrabalho) : AreaTrabalho;
    r.TracadoGeorreferenciado = OpcoesTracado.TracadoGeorreferenciado;
    r.Nos = Copia(Nos, NumNos);
    r.Bacias = Copia(Bacias, NumBacias);
    r.Rios = Copia(RiosDaRede, NumRios);
    r.VerticesArea = Copia(VerticesArea, NumVerticesArea);
    r.ArestasArea = Copia(ArestasArea, NumArestasArea);
    r.PoligonosArea = Copia(PoligonosArea, NumPoligonosArea);
    // The series database path is taken from the data folder and the database file name; the
    // database's bytes are not read here.
    r.CaminhoBanco = DiretorioDados + NomeArquivoBancoSeries;
    return r;
}

TipoRedePreparada PreparaTabelasRede(TipoConteudoRede&& r)
{
    TipoRedePreparada p;
    Substitui(p.Nos, p.NumNos, std::move(r.Nos), TabelaUm<TipoNo>::Passo);
    Substitui(p.Bacias, p.NumBacias, std::move(r.Bacias), TabelaUm<TipoBacia>::Passo);
    // Marks are a selection of the session: a file saved with marks opens
    // with none, so the count always matches the marked reaches.
    for (int i = 1; i <= p.NumBacias; ++i) p.Bacias[i].Marcado = 0;
    // No rivers means no table is built. PoeRedePreparada then keeps the old river table but sets
    // its count to zero; polygons follow the same rule.
    if (!r.Rios.empty()) {
        p.Rios.emplace();
        Substitui(*p.Rios, p.NumRios, std::move(r.Rios), 0);
        // Node names are built for the rivers now, while allocating may still fail.
        MontaNomesNosDosRios(*p.Rios, p.NumRios, p.Nos);
    }
    Substitui(p.VerticesArea, p.NumVertices, std::move(r.VerticesArea), TabelaUm<TipoNo>::Passo);
    Substitui(p.ArestasArea, p.NumArestas, std::move(r.ArestasArea), TabelaUm<TipoBacia>::Passo);
    if (!r.PoligonosArea.empty()) {
        p.PoligonosArea.emplace();
        Substitui(*p.PoligonosArea, p.NumPoligonos, std::move(r.PoligonosArea), 0);
    }
    p.ImagemProjeto = r.ImagemFundo;
    // The second path copies are made here, so that putting the network in place needs only swaps.
    for (std::size_t k = 0; k < p.NomesDXF.size(); ++k) p.NomesDXF[k] = r.DXF[k].Caminho;
    p.Conteudo = std::move(r);
    return p;
}

void PoeRedePreparada(TipoRedePreparada&& p) noexcept
{
    TipoConteudoRede& r = p.Conteudo;
    // These two fields of the general data, and GridVisivel below, are settings of the session:
    // they are saved before the overwrite and restored after it.
    const int16_t aplicaDuracao = DadosGerais.AplicaDuracao;
    const float duracaoGeral = DadosGerais.DuracaoChuvaGeral;
    DadosGerais = r.DadosGerais;
    DadosGerais.AplicaDuracao = aplicaDuracao;
    DadosGerais.DuracaoChuvaGeral = duracaoGeral;
    // Moves and swaps only: nothing here allocates.
    ArquivoImagemFundo.swap(r.ImagemFundo);
    ImagemFundoProjeto.swap(p.ImagemProjeto);
    AplicaReferencia(r.DXF[IndiceDXFTopografia], p.NomesDXF[IndiceDXFTopografia], ArqDXFTopografia, DXFTopografia);
    AplicaReferencia(r.DXF[IndiceDXFRuas], p.NomesDXF[IndiceDXFRuas], ArqDXFRuas, DXFRuas);
    AplicaReferencia(r.DXF[IndiceDXFPontosCotados], p.NomesDXF[IndiceDXFPontosCotados], ArqDXFPontosCotados,
                     DXFPontosCotados);
    const int16_t gridVisivel = AreaTrabalho.GridVisivel;
    AreaTrabalho = r.AreaTrabalho;
    AreaTrabalho.GridVisivel = gridVisivel;
    OpcoesTracado.TracadoGeorreferenciado = r.TracadoGeorreferenciado;

    // The old tables land in `p` and are freed when it goes out of scope, after the globals
    // already point at the new ones.
    std::swap(Nos, p.Nos);
    NumNos = p.NumNos;
    std::swap(Bacias, p.Bacias);
    NumBacias = p.NumBacias;
    NumTrechosMarcados = 0;
    if (p.Rios) std::swap(RiosDaRede, *p.Rios);
    NumRios = p.NumRios;
    std::swap(VerticesArea, p.VerticesArea);
    NumVerticesArea = p.NumVertices;
    std::swap(ArestasArea, p.ArestasArea);
    NumArestasArea = p.NumArestas;
    if (p.PoligonosArea) std::swap(PoligonosArea, *p.PoligonosArea);
    NumPoligonosArea = p.NumPoligonos;
}

void AplicaRede(TipoConteudoRede&& r) { PoeRedePreparada(PreparaTabelasRede(std::move(r))); }

// All positions are computed into local vectors first. If a conversion throws ErroTransformacao,
// nothing has been written, the tables keep their old positions, and false is returned.
bool RecalculaPosicoesPlanta()
{
    struct Posicao { float x, y; };
    std::vector<Posicao> nos, bacias, vertices, arestas;
    try {
        for (int i = 1; i <= NumNos; ++i) nos.push_back({ConverteXParaTela(Nos[i].CoordE), ConverteYParaTela(Nos[i].CoordN)});
        for (int i = 1; i <= NumBacias; ++i)
            bacias.push_back({ConverteXParaTela(Bacias[i].MeioE), ConverteYParaTela(Bacias[i].MeioN)});
        for (int i = 1; i <= NumVerticesArea; ++i)
            vertices.push_back({ConverteXParaTela(VerticesArea[i].CoordE), ConverteYParaTela(VerticesArea[i].CoordN)});
        for (int i = 1; i <= NumArestasArea; ++i)
            arestas.push_back({ConverteXParaTela(ArestasArea[i].MeioE), ConverteYParaTela(ArestasArea[i].MeioN)});
    } catch (const ErroTransformacao&) {
        return false;
    }
    // Vectors are 0-based while the tables are 1-based, hence i - 1; the counts cannot change
    // between the two phases.
    for (int i = 1; i <= NumNos; ++i) { Nos[i].XPlanta = nos[i - 1].x; Nos[i].YPlanta = nos[i - 1].y; }
    for (int i = 1; i <= NumBacias; ++i) { Bacias[i].XRotulo = bacias[i - 1].x; Bacias[i].YRotulo = bacias[i - 1].y; }
    for (int i = 1; i <= NumVerticesArea; ++i) {
        VerticesArea[i].XPlanta = vertices[i - 1].x;
        VerticesArea[i].YPlanta = vertices[i - 1].y;
    }
    for (int i = 1; i <= NumArestasArea; ++i) {
        ArestasArea[i].XRotulo = arestas[i - 1].x;
        ArestasArea[i].YRotulo = arestas[i - 1].y;
    }
    return true;
}
