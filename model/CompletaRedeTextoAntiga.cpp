/*
 * Turns an old text network, as read, into the current model's records and lists its inline tables
 * as named series. Nodes are built first, then reaches that look their end nodes up by number,
 * then the outline polygons, and last the series. The series need the finished reaches and nodes,
 * because each series name is also written into its element's table field. Elements take ids from
 * a letter and their 1-based position. Node series are named by the position a node keeps once
 * nodes no reach touches are dropped.
 */
#include "model/CompletaRedeTextoAntiga.h"
#include "model/GeometriaTrecho.h"

#include "base/TextosRede.h"
#include "platform/Conversoes.h"

#include <cmath>

namespace {

// One row per TipoSerieAntiga, indexed by that value: the key that builds the series name, its
// short form, and the database table the series goes to.
struct TipoChaveSerie {
    const char* chave;
    const char* curta;  // where the number and the key do not fit in 8 characters
    const char* tabela;
};

constexpr TipoChaveSerie ChavesSeries[] = {
    {"Ptot", "P", "Precip"},     {"RiCV", "IV", "CotaVol"},   {"RiCD", "ID", "CotaDesc"},
    {"RoCV", "OV", "CotaVol"},   {"RoCD1", "O1", "CotaDesc"}, {"RoCD2", "O2", "CotaDesc"},
    {"Qimp", "Q", "Qimport"},
};

// Builds the letter and the number as text, such as "R3" for reach 3, then fits it to the id field
// through TextoCampo.
std::string Id(char letra, int numero) { return TextoCampo(letra + std::to_string(numero), LarguraId); }

// Mean of two world positions, to whole centimetres with halves to even (always fits).

TipoNo NoImportado(const TipoNoTextoAntigo& lido, int numero)
{
    TipoNo no;
    no.CoordE = lido.CoordE;
    no.CoordN = lido.CoordN;
    // A node of kind 0 in the file is one no reach uses; one that a reach
    // does use is taken as a passage, the only kind left for it.
    no.TipoDoNo = lido.TipoDoNo < 0 ? NoPassagem : lido.TipoDoNo;
    no.CotaTerreno = lido.CotaTerreno;
    // A positive ground elevation sets CotaConfirmada to -1; zero or below leaves the field at its
    // default.
    if (no.CotaTerreno > 0) no.CotaConfirmada = -1;
    no.NivelInicialInLine = lido.NivelInicialInLine;
    no.NivelInicialOffLine = lido.NivelInicialOffLine;
    no.IdNo = Id('N', numero);
    no.NomeNo = TextoCampo(no.IdNo.str(), LarguraNomeNo);
    return no;
}

// Midpoint, plan length, ids and end elevations of a reach or an outline edge.
void LigaAosNos(TipoBacia& b, const TipoNo& a, const TipoNo& f)
{
    b.MeioE = MeioCentimetros(a.CoordE, f.CoordE);
    b.MeioN = MeioCentimetros(a.CoordN, f.CoordN);
    b.ComprimentoPlanta = ComprimentoEntreNos(a, f);
    b.IdNoInicial = a.IdNo.str();
    b.IdNoFinal = f.IdNo.str();
}

TipoBacia TrechoImportado(const TipoTrechoTextoAntigo& t, int numero, const std::vector<TipoNo>& nos)
{
    TipoBacia b;
    b.NoInicial = t.NoInicial;
    b.NoFinal = t.NoFinal;
    // NoInicial and NoFinal are 1-based positions in `nos`, so every node must already be built
    // and each number must lie between 1 and nos.size().
    const TipoNo& a = nos[static_cast<std::size_t>(t.NoInicial - 1)];
    const TipoNo& f = nos[static_cast<std::size_t>(t.NoFinal - 1)];
    LigaAosNos(b, a, f);
    // End elevations are copied from the nodes' ground elevations, not read from the reach record.
    b.CotaNoInicial = a.CotaTerreno;
    b.CotaNoFinal = f.CotaTerreno;
    b.IdBacia = Id('R', numero);
    b.PorcentagemChuva = 100;  // the old format has no rain percentage
    b.PoligonoBacia = t.PoligonoBacia;
    b.AreaPoligono = t.AreaPoligono;
    b.AreaCalculo = t.AreaCalculo;
    b.Aimp = t.Aimp;
    b.Adir = t.Adir;
    b.Tc = t.Tc;
    b.ComprimentoCalculo = t.ComprimentoCalculo;
    b.Velocidade = t.Velocidade;
    b.Amortece = t.Amortece;
    b.XMuskingum = t.XMuskingum;
    b.FonteChuva = t.FonteChuva;
    // The IDF file name is fitted to its field width; the other hydrological values pass through
    // unchanged.
    b.NomeArquivoIDF = TextoCampo(t.NomeArquivoIDF, LarguraArquivoIDF);
    b.DuracaoChuva = t.DuracaoChuva;
    b.CN = t.CN;
    return b;
}

// Vertices and edges numbered on through all polygons; each polygon closes on its first vertex.
void ImportaContornos(const TipoRedeTextoAntiga& lida, TipoConteudoRede& rede)
{
    for (const TipoPoligonoTextoAntigo& p : lida.Poligonos) {
        const int c = static_cast<int>(p.VerticesE.size());
        // f is the 1-based number of this polygon's first vertex, following all earlier polygons.
        // With 4 vertices already stored, a 3-vertex polygon takes vertices 5, 6 and 7.
        const int f = static_cast<int>(rede.VerticesArea.size()) + 1;
        TipoRio poligono;
        poligono.NumNosRio = static_cast<int16_t>(c);
        poligono.RioAtivo = -1;
        for (int k = 0; k < c; ++k) {
            const int t = f + k;
            poligono.IndicesNosRio.push_back(static_cast<int16_t>(t));
            TipoNo v;
            v.CoordE = p.VerticesE[static_cast<std::size_t>(k)];
            v.CoordN = p.VerticesN[static_cast<std::size_t>(k)];
            v.IdNo = Id('N', t);
            v.NomeNo = TextoCampo(v.IdNo.str(), LarguraNomeNo);
            // In that example, vertex 5 lists edges 5 and 7 (its own and the closing one), vertex
            // 6 lists edges 5 and 6, and vertex 7 lists edges 6 and 7.
            v.NumTrechosNo = k == 0 ? 1 : 2;
            v.ClasseNo = k == 0 ? 1 : 2;
            v.TrechosNo[1] = static_cast<int16_t>(k == 0 ? f : t - 1);
            v.TrechosNo[2] = static_cast<int16_t>(k == 0 ? f + c - 1 : t);
            rede.VerticesArea.push_back(std::move(v));
        }
        for (int k = 0; k < c; ++k) {
            const int t = f + k;
            TipoBacia e;
            e.NoInicial = static_cast<int16_t>(t);
            // The last edge returns to the first vertex, so the example's edges run 5→6, 6→7 and
            // 7→5, each numbered like its start vertex.
            e.NoFinal = static_cast<int16_t>(k == c - 1 ? f : t + 1);
            // Both vertices of an edge are already in VerticesArea because every vertex of the
            // polygon is pushed before any edge.
            LigaAosNos(e, rede.VerticesArea[static_cast<std::size_t>(e.NoInicial - 1)],
                       rede.VerticesArea[static_cast<std::size_t>(e.NoFinal - 1)]);
            e.IdBacia = Id('R', t);
            rede.ArestasArea.push_back(std::move(e));
        }
        rede.PoligonosArea.push_back(std::move(poligono));
    }
}

TipoDadosGerais DadosImportados(const TipoRedeTextoAntiga& lida, const TipoDadosGerais& padrao)
{
    TipoDadosGerais d = padrao;
    // A time step of zero becomes 1, and the return period and disaggregation model replace the
    // defaults only when the file gives them.
    d.IntervaloCalculo = lida.IntervaloCalculo == 0.0f ? 1.0f : lida.IntervaloCalculo;
    if (lida.PeriodoRetorno) d.PeriodoRetorno = *lida.PeriodoRetorno;
    if (lida.ModeloDesagregacao) d.ModeloDesagregacao = *lida.ModeloDesagregacao;
    return d;
}

void AcrescentaSerie(std::vector<TipoSerieImportada>& series, TipoSerieAntiga tipo, int numero,
                     std::string& campo, const std::vector<float>* x, const std::vector<float>& y)
{
    // An empty table makes no series and leaves the element's field as it is.
    if (y.empty()) return;
    // The element's table field gets the same name the series is stored under, which links the
    // two.
    campo = NomeSerieImportada(numero, tipo);
    // A null x (rainfall, imported flows) stores an empty X; the database writer builds those
    // abscissas from the time step.
    series.push_back({tipo, ChavesSeries[tipo].tabela, campo, x ? *x : std::vector<float>{}, y});
}

// Series of rainfall, then of each node table in the order of their tables.
// Node tables follow their own node: a node of kind 0 in the file has none.
void ImportaSeries(const TipoRedeTextoAntiga& lida, TipoConteudoRede& rede, std::vector<TipoSerieImportada>& series)
{
    // Rainfall series exist only for reaches whose FonteChuva is 0, numbered by the reach's
    // position, and they read the same position in lida.Trechos.
    for (std::size_t i = 0; i < rede.Bacias.size(); ++i)
        if (rede.Bacias[i].FonteChuva == 0)
            AcrescentaSerie(series, SeriePtot, static_cast<int>(i) + 1, rede.Bacias[i].TabPrecip, nullptr,
                            lida.Trechos[i].ValoresPtot);
    std::vector<bool> tocado(rede.Nos.size(), false);
    for (const TipoBacia& b : rede.Bacias) {
        // Reach end numbers are 1-based, so each must lie between 1 and the node count.
        tocado[static_cast<std::size_t>(b.NoInicial - 1)] = true;
        tocado[static_cast<std::size_t>(b.NoFinal - 1)] = true;
    }
    // Position each node keeps once the nodes no reach touches are dropped.
    std::vector<int> posicao(rede.Nos.size(), 0);
    int j = 0;
    for (std::size_t i = 0; i < rede.Nos.size(); ++i)
        if (tocado[i]) posicao[i] = ++j;
    auto porNo = [&](auto&& acao) {
        for (std::size_t i = 0; i < rede.Nos.size(); ++i)
            if (tocado[i] && lida.Nos[i].TipoDoNo >= 0) acao(rede.Nos[i], lida.Nos[i].Tabelas, posicao[i]);
    };
    // Three passes over the nodes fix the stored order: every node's inline level-volume table,
    // then each node's four remaining level tables together, then every node's imported flows.
    porNo([&](TipoNo& no, const TipoTabelasAntigasNo& t, int p) {
        AcrescentaSerie(series, SerieRiCV, p, no.TabCotaVolInLine, &t.XRiCV, t.YRiCV);
    });
    porNo([&](TipoNo& no, const TipoTabelasAntigasNo& t, int p) {
        AcrescentaSerie(series, SerieRiCD, p, no.TabCotaDescInLine, &t.XRiCD, t.YRiCD);
        AcrescentaSerie(series, SerieRoCV, p, no.TabCotaVolOffLine, &t.XRoCV, t.YRoCV);
        AcrescentaSerie(series, SerieRoCD1, p, no.TabCotaDescCaptacao, &t.XRoCD1, t.YRoCD1);
        AcrescentaSerie(series, SerieRoCD2, p, no.TabCotaDescSoleira, &t.XRoCD2, t.YRoCD2);
    });
    porNo([&](TipoNo& no, const TipoTabelasAntigasNo& t, int p) {
        AcrescentaSerie(series, SerieQimp, p, no.TabQimport, nullptr, t.VazoesQimp);
    });
}

} // namespace

std::string NomeSerieImportada(int numero, TipoSerieAntiga tipo)
{
    // With LarguraNomeTabela of 8: node 12 with RoCD1 gives "12RoCD1", 7 characters, which is
    // kept. Node 1000 gives "1000RoCD1", 9 characters, so "1000O1" is used instead.
    std::string nome = std::to_string(numero) + ChavesSeries[tipo].chave;
    if (nome.size() > static_cast<std::size_t>(LarguraNomeTabela))
        nome = std::to_string(numero) + ChavesSeries[tipo].curta;
    return TextoCampo(nome, LarguraNomeTabela);
}

TipoRedeImportada CompletaRedeTextoAntiga(const TipoRedeTextoAntiga& lida, const TipoDadosGerais& dadosPadrao,
                                          const TipoAreaTrabalho& areaAtual, int32_t larguraMaxJanela,
                                          int32_t alturaMaxJanela)
{
    TipoRedeImportada r;
    TipoConteudoRede& rede = r.Rede;
    // Only the topography and street drawings come from the file; the spot-height drawing keeps
    // its default path.
    rede.Versao = lida.Versao;
    rede.DadosGerais = DadosImportados(lida, dadosPadrao);
    rede.ImagemFundo = lida.ArquivoImagemFundo;
    rede.DXF[IndiceDXFTopografia].Caminho = lida.ArqDXFTopografia;
    rede.DXF[IndiceDXFRuas].Caminho = lida.ArqDXFRuas;
    // The current work area is the base. A work area in the file replaces only its origin and
    // lengths, and only then is a drawing size fitted, so Desenho stays empty otherwise.
    rede.AreaTrabalho = areaAtual;
    if (lida.AreaTrabalho) {
        rede.AreaTrabalho.OrigemE = lida.AreaTrabalho->OrigemE;
        rede.AreaTrabalho.OrigemN = lida.AreaTrabalho->OrigemN;
        rede.AreaTrabalho.ComprimentoE = lida.AreaTrabalho->ComprimentoE;
        rede.AreaTrabalho.ComprimentoN = lida.AreaTrabalho->ComprimentoN;
        r.Desenho = CalculaTamanhoDesenho(rede.AreaTrabalho.ComprimentoE, rede.AreaTrabalho.ComprimentoN,
                                          larguraMaxJanela, alturaMaxJanela);
    }
    rede.TracadoGeorreferenciado = 0;  // schematic: calculation lengths do not follow plan lengths
    // Nodes go in before reaches because TrechoImportado reads their coordinates, elevations and
    // ids from rede.Nos.
    for (std::size_t i = 0; i < lida.Nos.size(); ++i)
        rede.Nos.push_back(NoImportado(lida.Nos[i], static_cast<int>(i) + 1));
    for (std::size_t i = 0; i < lida.Trechos.size(); ++i)
        rede.Bacias.push_back(TrechoImportado(lida.Trechos[i], static_cast<int>(i) + 1, rede.Nos));
    ImportaContornos(lida, rede);
    // Series come last: they read the finished reaches and nodes and write the series names into
    // their table fields.
    ImportaSeries(lida, rede, r.Series);
    return r;
}
