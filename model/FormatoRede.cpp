#include "model/FormatoRede.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <stdexcept>

#include "platform/Win1252.h"

// Each record of the block is described once, as a template over the file:
// on a GravadorBinario the fields are written, on a LeitorBinario the same
// calls read into them. What only a read does (check a value, trim a path,
// size a table to its count) stands under `if constexpr (Arquivo::Lendo)`.

namespace {

// What a version of the block stores beyond the oldest layout.
struct TipoCamposVersao {
    bool FormulaTempoPico;   // "5.00" and later
    bool Tracado;            // "5.01" and later: the layout flag
    bool PorcentagemChuva;   // "5.02"
};

bool VersaoModerna(const std::string& v) { return v == "5.00" || v == "5.01" || v == "5.02"; }

TipoCamposVersao CamposDaVersao(const std::string& v)
{
    return {VersaoModerna(v), v == "5.01" || v == "5.02", v == "5.02"};
}

// The block's first layout: a version text "d.dd" below "5.00", read
// without the fields "5.00" and later store; any other text is no network
// file of this program.
bool VersaoAntigaAceita(const std::string& v)
{
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    return v.size() == 4 && digito(v[0]) && v[1] == '.' && digito(v[2]) && digito(v[3]) && v < "5.00";
}

int16_t Contagem16(std::size_t n, const char* oque)
{
    if (n > 32767) throw std::length_error(std::string("Número de ") + oque + " acima de 32767");
    return static_cast<int16_t>(n);
}

// The int16 count of a table: written from the table's size; read, checked,
// and the table sized to it with blank records.
template <class Arquivo, class Tabela>
void Contagem(Arquivo& a, Tabela& tabela, const char* oque)
{
    if constexpr (Arquivo::Lendo) {
        const int16_t n = a.LeInt16();
        if (n < 0 || n >= LimiteContagemTabela)
            a.Falha(std::string("Número de ") + oque + " inválido: " + std::to_string(n));
        tabela.assign(static_cast<std::size_t>(n), typename Tabela::value_type{});
    } else {
        a.Int16(Contagem16(tabela.size(), oque));
    }
}

// ---- the records -----------------------------------------------------------

template <class Arquivo, class Dados>
void CamposDadosGerais(Arquivo& a, Dados& d, const TipoCamposVersao& versao)
{
    a.Int16(d.CNPadrao);
    a.Int16(d.ModeloDesagregacao);
    a.Int16(d.MetodoChuvaExcedente);
    a.Int16(d.MetodoHidrograma);
    if (versao.FormulaTempoPico) a.Int16(d.FormulaTempoPico);
    a.Int16(d.PeriodoRetorno);
    a.Single(d.TcPadrao);
    a.Single(d.IntervaloCalculo);
    a.Single(d.VelocidadePadrao);
}

// The library's layer record without its two alignment bytes; the names are
// length-prefixed, 51 bytes each.
constexpr std::size_t TamanhoLayerGravado = 114;
template <class Arquivo, class Layer>
void CamposLayer(Arquivo& a, Layer& layer)
{
    a.Bytes(layer.Nome);
    a.Int16(layer.Congelado);
    a.Int16(layer.Desligado);
    a.Int16(layer.Travado);
    a.Int16(layer.Excluido);
    a.Int32(layer.Cor);
    a.Bytes(layer.TipoLinha);
    if constexpr (Arquivo::Lendo)
        if (layer.Nome[0] > 50 || layer.TipoLinha[0] > 50) a.Falha("Texto de layer com mais de 50 caracteres");
}

// One drawing: its path, its layer count (int32) and its layers.
template <class Arquivo, class Referencia>
void CamposReferenciaDXF(Arquivo& a, Referencia& r)
{
    a.Texto(r.Caminho, LarguraCaminhoArquivo);
    if constexpr (Arquivo::Lendo) {
        r.Caminho = SemBrancos(SemBrancosFinais(r.Caminho));
        a.Int32(r.NumLayers);
        // A count below 0, beyond the record loops or beyond the file's end is a damaged file.
        const bool cabe = r.NumLayers >= 0
            && static_cast<std::size_t>(r.NumLayers) * TamanhoLayerGravado <= a.Tamanho() - a.Posicao();
        if (r.NumLayers > 32767 || !cabe) a.Falha("Número de layers inválido: " + std::to_string(r.NumLayers));
        r.Layers.assign(static_cast<std::size_t>(r.NumLayers), TipoLayerDXF{});
    } else {
        a.Int32(Contagem16(r.Layers.size(), "layers"));
    }
    for (auto& layer : r.Layers) CamposLayer(a, layer);
}

template <class Arquivo, class Area>
void CamposAreaTrabalho(Arquivo& a, Area& area)
{
    a.Int32(area.OrigemE);
    a.Int32(area.OrigemN);
    a.Single(area.PassoGrid);
    a.Int32(area.EspacamentoGrid);
    a.Single(area.ComprimentoE);
    a.Single(area.ComprimentoN);
}

// A node, or an outline vertex (`vertice`: no kind, levels or table names).
// The reservoir fields are there when the kind read before them says so.
template <class Arquivo, class No>
void CamposNo(Arquivo& a, No& n, bool vertice)
{
    a.Int16(n.CotaConfirmada);
    a.Int16(n.NumTrechosNo);
    if (!vertice) {
        a.Int16(n.TipoDoNo);
        if constexpr (Arquivo::Lendo)
            if (n.TipoDoNo > NoReservatorioOffLine) a.Falha("Tipo de nó inválido: " + std::to_string(n.TipoDoNo));
    }
    const bool reservatorio = !vertice && n.TipoDoNo > 0;
    a.Int16(n.ClasseNo);
    for (int i = 1; i <= 4; ++i) a.Int16(n.TrechosNo[i]);
    a.Int32(n.CoordE);
    a.Int32(n.CoordN);
    a.Single(n.CotaTerreno);
    if (reservatorio) {
        a.Single(n.NivelInicialInLine);
        a.Single(n.NivelInicialOffLine);
    }
    a.Single(n.Auxiliar1);
    a.Single(n.Auxiliar2);
    a.Single(n.XPlanta);
    a.Single(n.YPlanta);
    a.Texto(n.IdNo, LarguraId);
    for (int i = 1; i <= 4; ++i) a.Texto(n.RiosNo[i], LarguraId);
    if (reservatorio) {
        a.Texto(n.TabCotaDescInLine, LarguraNomeTabela);
        a.Texto(n.TabCotaVolInLine, LarguraNomeTabela);
        a.Texto(n.TabCotaDescCaptacao, LarguraNomeTabela);
        a.Texto(n.TabCotaDescSoleira, LarguraNomeTabela);
        a.Texto(n.TabCotaVolOffLine, LarguraNomeTabela);
    }
    if (!vertice) a.Texto(n.TabQimport, LarguraNomeTabela);
    a.Texto(n.CodigoNo, LarguraCodigoNo);
    a.Texto(n.NomeNo, LarguraNomeNo);
}

template <class Arquivo, class Bacia>
void CamposBacia(Arquivo& a, Bacia& b, const TipoCamposVersao& versao)
{
    for (auto* campo : {&b.Amortece, &b.CN, &b.Visitado, &b.Marcado, &b.NoFinal, &b.NoInicial, &b.PoligonoBacia,
                        &b.FonteChuva})
        a.Int16(*campo);
    a.Int32(b.MeioE);
    a.Int32(b.MeioN);
    for (auto* campo : {&b.Adir, &b.Aimp, &b.AreaCalculo, &b.AreaPoligono, &b.ComprimentoPlanta,
                        &b.ComprimentoCalculo, &b.CotaNoFinal, &b.CotaNoInicial, &b.DuracaoChuva, &b.Tc,
                        &b.Velocidade, &b.XMuskingum})
        a.Single(*campo);
    if (versao.PorcentagemChuva) a.Single(b.PorcentagemChuva);
    else if constexpr (Arquivo::Lendo) b.PorcentagemChuva = 100.0f;
    a.Single(b.XRotulo);
    a.Single(b.YRotulo);
    a.Texto(b.IdBacia, LarguraId);
    a.Texto(b.IdNoFinal, LarguraId);
    a.Texto(b.IdNoInicial, LarguraId);
    a.Texto(b.TabPrecip, LarguraNomeTabela);
    a.Texto(b.NomeArquivoIDF, LarguraArquivoIDF);
}

// An outline edge: the reach record's ends, polygon, midpoint, length,
// elevations, label point and ids.
template <class Arquivo, class Aresta>
void CamposAresta(Arquivo& a, Aresta& e)
{
    for (auto* campo : {&e.Visitado, &e.Marcado, &e.NoFinal, &e.NoInicial, &e.PoligonoBacia}) a.Int16(*campo);
    a.Int32(e.MeioE);
    a.Int32(e.MeioN);
    for (auto* campo : {&e.ComprimentoPlanta, &e.CotaNoFinal, &e.CotaNoInicial, &e.XRotulo, &e.YRotulo})
        a.Single(*campo);
    a.Texto(e.IdBacia, LarguraId);
    a.Texto(e.IdNoFinal, LarguraId);
    a.Texto(e.IdNoInicial, LarguraId);
}

// L, the byte length of a packed index list (2 per element): written from
// the list; read, checked against the element count, and the list sized.
template <class Arquivo, class Rio>
void ComprimentoIndices(Arquivo& a, Rio& r, const char* oque)
{
    if constexpr (Arquivo::Lendo) {
        const int16_t comprimento = a.LeInt16();
        if (r.NumNosRio < 0 || comprimento != 2 * r.NumNosRio)
            a.Falha(std::string("Lista de índices inválida em ") + oque + " " + SemBrancosFinais(r.NomeRio));
        r.IndicesNosRio.resize(static_cast<std::size_t>(r.NumNosRio));
    } else {
        a.Int16(Contagem16(2 * r.IndicesNosRio.size(), "bytes de índices"));
    }
}

// Rivers, or outline polygons: name, element count, the packed indices (each
// 1..`maximo`), active flag.
template <class Arquivo, class Rios>
void CamposRios(Arquivo& a, Rios& rios, int maximo, const char* oque)
{
    Contagem(a, rios, oque);
    for (auto& r : rios) {
        a.Texto(r.NomeRio, LarguraId);
        a.Int16(r.NumNosRio);
        ComprimentoIndices(a, r, oque);
        for (auto& indice : r.IndicesNosRio) {
            a.Int16(indice);
            if constexpr (Arquivo::Lendo)
                if (indice < 1 || indice > maximo)
                    a.Falha(std::string("Índice fora da tabela em ") + oque + " " + SemBrancosFinais(r.NomeRio));
        }
        a.Int16(r.RioAtivo);
    }
}

// ---- checks of a read ------------------------------------------------------

// The slots of a node (or vertex) must name reaches (edges) that exist.
void ConfereLigacoes(LeitorBinario& l, const TipoNo& n, int numTrechos, const char* oque)
{
    if (n.NumTrechosNo < 0 || n.NumTrechosNo > 4)
        l.Falha(std::string("Número de trechos inválido no ") + oque + " " + SemBrancosFinais(n.IdNo));
    for (int i = 1; i <= 4; ++i)
        if (n.TrechosNo[i] < 0 || n.TrechosNo[i] > numTrechos)
            l.Falha(std::string("Trecho inexistente no ") + oque + " " + SemBrancosFinais(n.IdNo));
}

// The ends of a reach (edge) must be nodes (vertices) `minimo`..`maximo`.
void ConfereExtremos(LeitorBinario& l, const TipoBacia& b, int minimo, int maximo, const char* erro)
{
    if (b.NoInicial < minimo || b.NoInicial > maximo || b.NoFinal < minimo || b.NoFinal > maximo)
        l.Falha(erro + SemBrancosFinais(b.IdBacia));
}

void ConferePoligonos(LeitorBinario& l, const TipoConteudoRede& rede)
{
    const int numPoligonos = static_cast<int>(rede.PoligonosArea.size());
    for (const auto& b : rede.Bacias)
        if (b.PoligonoBacia < 0 || b.PoligonoBacia > numPoligonos)
            l.Falha("Polígono inexistente no trecho " + SemBrancosFinais(b.IdBacia));
    for (const auto& a : rede.ArestasArea)
        if (a.PoligonoBacia < 0 || a.PoligonoBacia > numPoligonos)
            l.Falha("Polígono inexistente na aresta " + SemBrancosFinais(a.IdBacia));
}

// ---- the series database ---------------------------------------------------

void EscreveBanco(GravadorBinario& g, const std::string& caminho, const std::string& banco)
{
    if (banco.size() / TamanhoBlocoBanco >= 32768)
        throw std::length_error("O banco de dados de séries é grande demais para o arquivo de rede");
    g.Texto(caminho, LarguraCaminhoArquivo);
    g.Int32(static_cast<int32_t>(banco.size()));
    g.Bruto(banco);
    if (const std::size_t resto = banco.size() % TamanhoBlocoBanco; resto > 0)
        g.Bruto(std::string(TamanhoBlocoBanco - resto, '\0'));
}

// The path is not read. A database in the Jet format is refused by name.
void LeBanco(LeitorBinario& l, std::string& banco)
{
    l.Pula(LarguraCaminhoArquivo);
    const int32_t n = l.LeInt32();
    if (n < 0) l.Falha("Tamanho inválido do banco de dados: " + std::to_string(n));
    if (n / TamanhoBlocoBanco >= 32768) l.Falha("Banco de dados grande demais: " + std::to_string(n) + " bytes");
    const std::size_t blocos = (static_cast<std::size_t>(n) + TamanhoBlocoBanco - 1) / TamanhoBlocoBanco;
    const std::size_t inicio = l.Posicao();
    banco.assign(l.LeBytes(blocos * TamanhoBlocoBanco).substr(0, static_cast<std::size_t>(n)));
    if (banco.size() >= 19 && banco.compare(4, 15, "Standard Jet DB") == 0)
        throw ErroLeituraBinaria(inicio, "O banco de dados de séries deste arquivo está no formato Jet "
                                         "(Microsoft Access), que este programa não lê");
}

// ---- the block -------------------------------------------------------------

// Nodes, reaches and rivers; a read checks each record's links as it comes.
template <class Arquivo, class Rede>
void CamposTabelasRede(Arquivo& a, Rede& rede, const TipoCamposVersao& versao)
{
    Contagem(a, rede.Nos, "nós");
    Contagem(a, rede.Bacias, "trechos");
    const int numNos = static_cast<int>(rede.Nos.size());
    const int numBacias = static_cast<int>(rede.Bacias.size());
    for (auto& n : rede.Nos) {
        CamposNo(a, n, false);
        if constexpr (Arquivo::Lendo) ConfereLigacoes(a, n, numBacias, "nó");
    }
    for (auto& b : rede.Bacias) {
        CamposBacia(a, b, versao);
        if constexpr (Arquivo::Lendo) ConfereExtremos(a, b, 1, numNos, "Nó inexistente no trecho ");
    }
    CamposRios(a, rede.Rios, numNos, "rio");
}

// The basin outlines: vertices, edges and polygons.
template <class Arquivo, class Rede>
void CamposContornos(Arquivo& a, Rede& rede)
{
    Contagem(a, rede.VerticesArea, "vértices");
    Contagem(a, rede.ArestasArea, "arestas");
    const int numVertices = static_cast<int>(rede.VerticesArea.size());
    const int numArestas = static_cast<int>(rede.ArestasArea.size());
    for (auto& v : rede.VerticesArea) {
        CamposNo(a, v, true);
        if constexpr (Arquivo::Lendo) ConfereLigacoes(a, v, numArestas, "vértice");
    }
    for (auto& e : rede.ArestasArea) {
        CamposAresta(a, e);
        if constexpr (Arquivo::Lendo) ConfereExtremos(a, e, 0, numVertices, "Vértice inexistente na aresta ");
    }
    CamposRios(a, rede.PoligonosArea, numVertices, "polígono");
    if constexpr (Arquivo::Lendo) ConferePoligonos(a, rede);
}

// Everything after the header, in file order.
template <class Arquivo, class Rede>
void CamposBloco(Arquivo& a, Rede& rede, const TipoCamposVersao& versao)
{
    CamposDadosGerais(a, rede.DadosGerais, versao);
    a.Texto(rede.ImagemFundo, LarguraCaminhoArquivo);
    if constexpr (Arquivo::Lendo) rede.ImagemFundo = SemBrancosFinais(rede.ImagemFundo);
    std::string versaoDXF = "1.00";  // version of the DXF section, never used
    a.Texto(versaoDXF, 4);
    for (auto& r : rede.DXF) CamposReferenciaDXF(a, r);
    CamposAreaTrabalho(a, rede.AreaTrabalho);
    if (versao.Tracado) a.Int16(rede.TracadoGeorreferenciado);
    CamposTabelasRede(a, rede, versao);
    CamposContornos(a, rede);
    if constexpr (Arquivo::Lendo) LeBanco(a, rede.Banco);
    else EscreveBanco(a, rede.CaminhoBanco, rede.Banco);
}

std::string CaminhoDoCabecalho(std::string_view cabecalho)
{
    // "5.02" LF <label> <path> LF ...: the path runs from the label's ": " to the next line feed.
    const std::size_t inicio = cabecalho.find(": ");
    if (cabecalho.size() < 5 || cabecalho[4] != '\n' || inicio == std::string_view::npos) return {};
    std::string_view resto = cabecalho.substr(inicio + 2);
    resto = resto.substr(0, resto.find('\n'));
    return SemBrancosFinais(DeWin1252(resto));
}

} // namespace

std::string MontaCabecalho(const std::string& versao, const std::string& rotulo, const std::string& caminho,
                           const std::string& carimbo)
{
    const std::string texto = versao + "\n" + rotulo + (caminho.empty() ? std::string(".PRJ") : caminho) + "\n" +
                              carimbo + "\n";
    return TextoFixo(texto, TamanhoCabecalhoRede);
}

std::string FormataCarimbo(const QDateTime& momento, const QLocale& local)
{
    // Qt's abbreviations end in a period in some locales ("dez."): the header
    // holds the abbreviation alone.
    QString mes = local.toString(momento, QStringLiteral("MMM"));
    if (mes.endsWith(u'.')) mes.chop(1);
    const QString texto = local.toString(momento, QStringLiteral("dd/")) + mes +
                          local.toString(momento, QStringLiteral("/yy hh:mm:ss"));
    return texto.toStdString();
}

std::string CarimboAgora() { return FormataCarimbo(QDateTime::currentDateTime(), QLocale::system()); }

void EscreveBlocoRede(GravadorBinario& g, const TipoConteudoRede& rede, const std::string& caminhoCabecalho,
                      const std::string& carimbo)
{
    g.Bruto(MontaCabecalho(VersaoRedeGravada, "Rede: ", caminhoCabecalho, carimbo));
    CamposBloco(g, rede, CamposDaVersao(VersaoRedeGravada));
}

TipoBlocoLido LeBlocoRede(LeitorBinario& l, TipoConteudoRede& rede, int16_t formulaTempoPicoAtual)
{
    const std::string_view cabecalho = l.LeBytes(TamanhoCabecalhoRede);
    rede.Versao = std::string(cabecalho.substr(0, 4));
    if (rede.Versao == "Vers") return TipoBlocoLido::TextoAntigo;
    if (!VersaoModerna(rede.Versao) && !VersaoAntigaAceita(rede.Versao))
        throw ErroLeituraBinaria(0, "Versão desconhecida do arquivo de rede: \"" + DeWin1252(rede.Versao) + "\"");
    rede.CaminhoCabecalho = CaminhoDoCabecalho(cabecalho);
    // What an older version lacks: the formula in memory, no layout flag.
    rede.DadosGerais.FormulaTempoPico = formulaTempoPicoAtual;
    rede.TracadoGeorreferenciado = 0;
    CamposBloco(l, rede, CamposDaVersao(rede.Versao));
    return TipoBlocoLido::Rede;
}
