#include "model/FormatoRede.h"

#include <QDateTime>
#include <QLocale>

#include <stdexcept>

#include "platform/Win1252.h"

namespace {

// ---- writing ---------------------------------------------------------------

int16_t Contagem16(std::size_t n, const char* oque)
{
    if (n > 32767) throw std::length_error(std::string("Número de ") + oque + " acima de 32767");
    return static_cast<int16_t>(n);
}

void EscreveDadosGerais(GravadorBinario& g, const TipoDadosGerais& d)
{
    g.Int16(d.CNPadrao);
    g.Int16(d.ModeloDesagregacao);
    g.Int16(d.MetodoChuvaExcedente);
    g.Int16(d.MetodoHidrograma);
    g.Int16(d.FormulaTempoPico);
    g.Int16(d.PeriodoRetorno);
    g.Single(d.TcPadrao);
    g.Single(d.IntervaloCalculo);
    g.Single(d.VelocidadePadrao);
}

void EscreveDXF(GravadorBinario& g, const std::array<TipoReferenciaDXF, 3>& dxf)
{
    g.Texto("1.00", 4);
    for (const auto& r : dxf) {
        g.Texto(r.Caminho, LarguraCaminhoArquivo);
        g.Int32(static_cast<int32_t>(Contagem16(r.Layers.size(), "layers")));
        for (const auto& layer : r.Layers) {
            std::string bytes = layer;
            bytes.resize(TamanhoLayerArquivo, '\0');
            g.Bruto(bytes);
        }
    }
}

void EscreveAreaTrabalho(GravadorBinario& g, const TipoAreaTrabalho& a)
{
    g.Int32(a.OrigemE);
    g.Int32(a.OrigemN);
    g.Single(a.PassoGrid);
    g.Int32(a.EspacamentoGrid);
    g.Single(a.ComprimentoE);
    g.Single(a.ComprimentoN);
}

// Node, or outline vertex (`vertice`: no kind, levels or table names).
void EscreveNo(GravadorBinario& g, const TipoNo& n, bool vertice)
{
    const bool reservatorio = !vertice && n.TipoDoNo > 0;
    g.Int16(n.CotaConfirmada);
    g.Int16(n.NumTrechosNo);
    if (!vertice) g.Int16(n.TipoDoNo);
    g.Int16(n.ClasseNo);
    for (int i = 1; i <= 4; ++i) g.Int16(n.TrechosNo[i]);
    g.Int32(n.CoordE);
    g.Int32(n.CoordN);
    g.Single(n.CotaTerreno);
    if (reservatorio) {
        g.Single(n.NivelInicialInLine);
        g.Single(n.NivelInicialOffLine);
    }
    g.Single(n.Auxiliar1);
    g.Single(n.Auxiliar2);
    g.Single(n.XPlanta);
    g.Single(n.YPlanta);
    g.Texto(n.IdNo, LarguraId);
    for (int i = 1; i <= 4; ++i) g.Texto(n.RiosNo[i], LarguraId);
    if (reservatorio) {
        g.Texto(n.TabCotaDescInLine, LarguraNomeTabela);
        g.Texto(n.TabCotaVolInLine, LarguraNomeTabela);
        g.Texto(n.TabCotaDescCaptacao, LarguraNomeTabela);
        g.Texto(n.TabCotaDescSoleira, LarguraNomeTabela);
        g.Texto(n.TabCotaVolOffLine, LarguraNomeTabela);
    }
    if (!vertice) g.Texto(n.TabQimport, LarguraNomeTabela);
    g.Texto(n.CodigoNo, LarguraCodigoNo);
    g.Texto(n.NomeNo, LarguraNomeNo);
}

void EscreveBacia(GravadorBinario& g, const TipoBacia& b)
{
    g.Int16(b.Amortece);
    g.Int16(b.CN);
    g.Int16(b.Visitado);
    g.Int16(b.Marcado);
    g.Int16(b.NoFinal);
    g.Int16(b.NoInicial);
    g.Int16(b.PoligonoBacia);
    g.Int16(b.FonteChuva);
    g.Int32(b.MeioE);
    g.Int32(b.MeioN);
    for (float v : {b.Adir, b.Aimp, b.AreaCalculo, b.AreaPoligono, b.ComprimentoPlanta, b.ComprimentoCalculo,
                    b.CotaNoFinal, b.CotaNoInicial, b.DuracaoChuva, b.Tc, b.Velocidade, b.XMuskingum,
                    b.PorcentagemChuva, b.XRotulo, b.YRotulo})
        g.Single(v);
    g.Texto(b.IdBacia, LarguraId);
    g.Texto(b.IdNoFinal, LarguraId);
    g.Texto(b.IdNoInicial, LarguraId);
    g.Texto(b.TabPrecip, LarguraNomeTabela);
    g.Texto(b.NomeArquivoIDF, LarguraArquivoIDF);
}

void EscreveAresta(GravadorBinario& g, const TipoBacia& a)
{
    g.Int16(a.Visitado);
    g.Int16(a.Marcado);
    g.Int16(a.NoFinal);
    g.Int16(a.NoInicial);
    g.Int16(a.PoligonoBacia);
    g.Int32(a.MeioE);
    g.Int32(a.MeioN);
    for (float v : {a.ComprimentoPlanta, a.CotaNoFinal, a.CotaNoInicial, a.XRotulo, a.YRotulo}) g.Single(v);
    g.Texto(a.IdBacia, LarguraId);
    g.Texto(a.IdNoFinal, LarguraId);
    g.Texto(a.IdNoInicial, LarguraId);
}

void EscreveRios(GravadorBinario& g, const std::vector<TipoRio>& rios)
{
    g.Int16(Contagem16(rios.size(), "rios"));
    for (const auto& r : rios) {
        g.Texto(r.NomeRio, LarguraId);
        g.Int16(r.NumNosRio);
        g.Int16(Contagem16(2 * r.IndicesNosRio.size(), "bytes de índices"));
        for (int16_t indice : r.IndicesNosRio) g.Int16(indice);
        g.Int16(r.RioAtivo);
    }
}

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

// ---- reading ---------------------------------------------------------------

bool VersaoModerna(const std::string& v) { return v == "5.00" || v == "5.01" || v == "5.02"; }

// Older releases wrote "d.dd" below "5.00"; anything else is not ours.
bool VersaoAntigaAceita(const std::string& v)
{
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    return v.size() == 4 && digito(v[0]) && v[1] == '.' && digito(v[2]) && digito(v[3]) && v < "5.00";
}

int16_t LeContagem(LeitorBinario& l, const char* oque)
{
    const int16_t n = l.LeInt16();
    if (n < 0 || n >= LimiteContagemTabela) l.Falha(std::string("Número de ") + oque + " inválido: " + std::to_string(n));
    return n;
}

void Confere(LeitorBinario& l, bool ok, const std::string& descricao)
{
    if (!ok) l.Falha(descricao);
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

void LeDadosGerais(LeitorBinario& l, TipoDadosGerais& d, bool comFormula)
{
    d.CNPadrao = l.LeInt16();
    d.ModeloDesagregacao = l.LeInt16();
    d.MetodoChuvaExcedente = l.LeInt16();
    d.MetodoHidrograma = l.LeInt16();
    if (comFormula) d.FormulaTempoPico = l.LeInt16();
    d.PeriodoRetorno = l.LeInt16();
    d.TcPadrao = l.LeSingle();
    d.IntervaloCalculo = l.LeSingle();
    d.VelocidadePadrao = l.LeSingle();
}

void LeReferenciaDXF(LeitorBinario& l, TipoReferenciaDXF& r)
{
    r.Caminho = SemBrancos(SemBrancosFinais(l.LeTexto(LarguraCaminhoArquivo)));
    r.NumLayers = l.LeInt32();
    Confere(l, r.NumLayers <= 32767, "Número de layers inválido: " + std::to_string(r.NumLayers));
    r.Layers.clear();
    for (int32_t i = 0; i < r.NumLayers; ++i) {
        const std::string_view bytes = l.LeBytes(TamanhoLayerArquivo);
        const auto comprimentoNome = static_cast<unsigned char>(bytes[0]);
        const auto comprimentoTipo = static_cast<unsigned char>(bytes[63]);
        Confere(l, comprimentoNome <= 50 && comprimentoTipo <= 50, "Texto de layer com mais de 50 caracteres");
        r.Layers.emplace_back(bytes);
    }
}

void LeAreaTrabalho(LeitorBinario& l, TipoAreaTrabalho& a)
{
    a.OrigemE = l.LeInt32();
    a.OrigemN = l.LeInt32();
    a.PassoGrid = l.LeSingle();
    a.EspacamentoGrid = l.LeInt32();
    a.ComprimentoE = l.LeSingle();
    a.ComprimentoN = l.LeSingle();
}

void LeNo(LeitorBinario& l, TipoNo& n, bool vertice)
{
    n.CotaConfirmada = l.LeInt16();
    n.NumTrechosNo = l.LeInt16();
    if (!vertice) {
        n.TipoDoNo = l.LeInt16();
        Confere(l, n.TipoDoNo <= NoReservatorioOffLine, "Tipo de nó inválido: " + std::to_string(n.TipoDoNo));
    }
    const bool reservatorio = !vertice && n.TipoDoNo > 0;
    n.ClasseNo = l.LeInt16();
    for (int i = 1; i <= 4; ++i) n.TrechosNo[i] = l.LeInt16();
    n.CoordE = l.LeInt32();
    n.CoordN = l.LeInt32();
    n.CotaTerreno = l.LeSingle();
    if (reservatorio) {
        n.NivelInicialInLine = l.LeSingle();
        n.NivelInicialOffLine = l.LeSingle();
    }
    n.Auxiliar1 = l.LeSingle();
    n.Auxiliar2 = l.LeSingle();
    n.XPlanta = l.LeSingle();
    n.YPlanta = l.LeSingle();
    n.IdNo = l.LeTexto(LarguraId);
    for (int i = 1; i <= 4; ++i) n.RiosNo[i] = l.LeTexto(LarguraId);
    if (reservatorio) {
        n.TabCotaDescInLine = l.LeTexto(LarguraNomeTabela);
        n.TabCotaVolInLine = l.LeTexto(LarguraNomeTabela);
        n.TabCotaDescCaptacao = l.LeTexto(LarguraNomeTabela);
        n.TabCotaDescSoleira = l.LeTexto(LarguraNomeTabela);
        n.TabCotaVolOffLine = l.LeTexto(LarguraNomeTabela);
    }
    if (!vertice) n.TabQimport = l.LeTexto(LarguraNomeTabela);
    n.CodigoNo = l.LeTexto(LarguraCodigoNo);
    n.NomeNo = l.LeTexto(LarguraNomeNo);
}

// The slots of a node (or vertex) must name reaches (edges) that exist.
void ConfereLigacoes(LeitorBinario& l, const TipoNo& n, int numTrechos, const char* oque)
{
    Confere(l, n.NumTrechosNo >= 0 && n.NumTrechosNo <= 4,
            std::string("Número de trechos inválido no ") + oque + " " + SemBrancosFinais(n.IdNo));
    for (int i = 1; i <= 4; ++i)
        Confere(l, n.TrechosNo[i] >= 0 && n.TrechosNo[i] <= numTrechos,
                std::string("Trecho inexistente no ") + oque + " " + SemBrancosFinais(n.IdNo));
}

void LeBacia(LeitorBinario& l, TipoBacia& b, bool comPorcentagem)
{
    b.Amortece = l.LeInt16();
    b.CN = l.LeInt16();
    b.Visitado = l.LeInt16();
    b.Marcado = l.LeInt16();
    b.NoFinal = l.LeInt16();
    b.NoInicial = l.LeInt16();
    b.PoligonoBacia = l.LeInt16();
    b.FonteChuva = l.LeInt16();
    b.MeioE = l.LeInt32();
    b.MeioN = l.LeInt32();
    for (float* v : {&b.Adir, &b.Aimp, &b.AreaCalculo, &b.AreaPoligono, &b.ComprimentoPlanta,
                     &b.ComprimentoCalculo, &b.CotaNoFinal, &b.CotaNoInicial, &b.DuracaoChuva, &b.Tc,
                     &b.Velocidade, &b.XMuskingum})
        *v = l.LeSingle();
    b.PorcentagemChuva = comPorcentagem ? l.LeSingle() : 100.0f;
    b.XRotulo = l.LeSingle();
    b.YRotulo = l.LeSingle();
    b.IdBacia = l.LeTexto(LarguraId);
    b.IdNoFinal = l.LeTexto(LarguraId);
    b.IdNoInicial = l.LeTexto(LarguraId);
    b.TabPrecip = l.LeTexto(LarguraNomeTabela);
    b.NomeArquivoIDF = l.LeTexto(LarguraArquivoIDF);
}

void LeAresta(LeitorBinario& l, TipoBacia& a)
{
    a.Visitado = l.LeInt16();
    a.Marcado = l.LeInt16();
    a.NoFinal = l.LeInt16();
    a.NoInicial = l.LeInt16();
    a.PoligonoBacia = l.LeInt16();
    a.MeioE = l.LeInt32();
    a.MeioN = l.LeInt32();
    for (float* v : {&a.ComprimentoPlanta, &a.CotaNoFinal, &a.CotaNoInicial, &a.XRotulo, &a.YRotulo})
        *v = l.LeSingle();
    a.IdBacia = l.LeTexto(LarguraId);
    a.IdNoFinal = l.LeTexto(LarguraId);
    a.IdNoInicial = l.LeTexto(LarguraId);
}

// Rivers and outline polygons: the packed index string holds 2 bytes per
// element, each index 1..`maximo`.
void LeRios(LeitorBinario& l, std::vector<TipoRio>& rios, int maximo, const char* oque)
{
    const int16_t n = LeContagem(l, oque);
    rios.assign(static_cast<std::size_t>(n), TipoRio{});
    for (auto& r : rios) {
        r.NomeRio = l.LeTexto(LarguraId);
        r.NumNosRio = l.LeInt16();
        const int16_t comprimento = l.LeInt16();
        Confere(l, r.NumNosRio >= 0 && comprimento == 2 * r.NumNosRio,
                std::string("Lista de índices inválida em ") + oque + " " + SemBrancosFinais(r.NomeRio));
        r.IndicesNosRio.resize(static_cast<std::size_t>(r.NumNosRio));
        for (auto& indice : r.IndicesNosRio) {
            indice = l.LeInt16();
            Confere(l, indice >= 1 && indice <= maximo,
                    std::string("Índice fora da tabela em ") + oque + " " + SemBrancosFinais(r.NomeRio));
        }
        r.RioAtivo = l.LeInt16();
    }
}

// The embedded database; a Jet file (the original engine) is named as such.
void LeBanco(LeitorBinario& l, std::string& banco)
{
    l.Pula(LarguraCaminhoArquivo);
    const int32_t n = l.LeInt32();
    Confere(l, n >= 0, "Tamanho inválido do banco de dados: " + std::to_string(n));
    Confere(l, n / TamanhoBlocoBanco < 32768, "Banco de dados grande demais: " + std::to_string(n) + " bytes");
    const std::size_t blocos = (static_cast<std::size_t>(n) + TamanhoBlocoBanco - 1) / TamanhoBlocoBanco;
    const std::size_t inicio = l.Posicao();
    banco.assign(l.LeBytes(blocos * TamanhoBlocoBanco).substr(0, static_cast<std::size_t>(n)));
    if (banco.size() >= 19 && banco.compare(4, 15, "Standard Jet DB") == 0)
        throw ErroLeituraBinaria(inicio, "O banco de dados de séries deste arquivo está no formato Jet "
                                         "(Microsoft Access), que este programa não lê");
}

} // namespace

std::string MontaCabecalho(const std::string& versao, const std::string& rotulo, const std::string& caminho,
                           const std::string& carimbo)
{
    const std::string texto = versao + "\n" + rotulo + (caminho.empty() ? std::string(".PRJ") : caminho) + "\n" +
                              carimbo + "\n";
    return TextoFixo(texto, TamanhoCabecalhoRede);
}

std::string CarimboAgora()
{
    const QLocale local = QLocale::system();
    return local.toString(QDateTime::currentDateTime(), QStringLiteral("dd/MMM/yy hh:mm:ss")).toStdString();
}

void EscreveBlocoRede(GravadorBinario& g, const TipoConteudoRede& rede, const std::string& caminhoCabecalho,
                      const std::string& carimbo)
{
    g.Bruto(MontaCabecalho(VersaoRedeGravada, "Rede: ", caminhoCabecalho, carimbo));
    EscreveDadosGerais(g, rede.DadosGerais);
    g.Texto(rede.ImagemFundo, LarguraCaminhoArquivo);
    EscreveDXF(g, rede.DXF);
    EscreveAreaTrabalho(g, rede.AreaTrabalho);
    g.Int16(rede.TracadoGeorreferenciado);
    g.Int16(Contagem16(rede.Nos.size(), "nós"));
    g.Int16(Contagem16(rede.Bacias.size(), "trechos"));
    for (const auto& n : rede.Nos) EscreveNo(g, n, false);
    for (const auto& b : rede.Bacias) EscreveBacia(g, b);
    EscreveRios(g, rede.Rios);
    g.Int16(Contagem16(rede.VerticesArea.size(), "vértices"));
    g.Int16(Contagem16(rede.ArestasArea.size(), "arestas"));
    for (const auto& v : rede.VerticesArea) EscreveNo(g, v, true);
    for (const auto& a : rede.ArestasArea) EscreveAresta(g, a);
    EscreveRios(g, rede.PoligonosArea);
    EscreveBanco(g, rede.CaminhoBanco, rede.Banco);
}

TipoBlocoLido LeBlocoRede(LeitorBinario& l, TipoConteudoRede& rede, int16_t formulaTempoPicoAtual)
{
    const std::string_view cabecalho = l.LeBytes(TamanhoCabecalhoRede);
    rede.Versao = std::string(cabecalho.substr(0, 4));
    if (rede.Versao == "Vers") return TipoBlocoLido::TextoAntigo;
    const bool moderna = VersaoModerna(rede.Versao);
    if (!moderna && !VersaoAntigaAceita(rede.Versao))
        throw ErroLeituraBinaria(0, "Versão desconhecida do arquivo de rede: \"" + DeWin1252(rede.Versao) + "\"");
    rede.CaminhoCabecalho = CaminhoDoCabecalho(cabecalho);

    rede.DadosGerais.FormulaTempoPico = formulaTempoPicoAtual;
    LeDadosGerais(l, rede.DadosGerais, moderna);
    rede.ImagemFundo = SemBrancosFinais(l.LeTexto(LarguraCaminhoArquivo));
    l.Pula(4);  // version of the DXF section, never used
    for (auto& r : rede.DXF) LeReferenciaDXF(l, r);
    LeAreaTrabalho(l, rede.AreaTrabalho);
    rede.TracadoGeorreferenciado = (rede.Versao == "5.01" || rede.Versao == "5.02") ? l.LeInt16() : int16_t{0};

    const int16_t numNos = LeContagem(l, "nós");
    const int16_t numBacias = LeContagem(l, "trechos");
    rede.Nos.assign(static_cast<std::size_t>(numNos), TipoNo{});
    for (auto& n : rede.Nos) {
        LeNo(l, n, false);
        ConfereLigacoes(l, n, numBacias, "nó");
    }
    rede.Bacias.assign(static_cast<std::size_t>(numBacias), TipoBacia{});
    for (auto& b : rede.Bacias) {
        LeBacia(l, b, rede.Versao == "5.02");
        Confere(l, b.NoInicial >= 1 && b.NoInicial <= numNos && b.NoFinal >= 1 && b.NoFinal <= numNos,
                "Nó inexistente no trecho " + SemBrancosFinais(b.IdBacia));
    }
    LeRios(l, rede.Rios, numNos, "rio");

    const int16_t numVertices = LeContagem(l, "vértices");
    const int16_t numArestas = LeContagem(l, "arestas");
    rede.VerticesArea.assign(static_cast<std::size_t>(numVertices), TipoNo{});
    for (auto& v : rede.VerticesArea) {
        LeNo(l, v, true);
        ConfereLigacoes(l, v, numArestas, "vértice");
    }
    rede.ArestasArea.assign(static_cast<std::size_t>(numArestas), TipoBacia{});
    for (auto& a : rede.ArestasArea) {
        LeAresta(l, a);
        Confere(l, a.NoInicial >= 0 && a.NoInicial <= numVertices && a.NoFinal >= 0 && a.NoFinal <= numVertices,
                "Vértice inexistente na aresta " + SemBrancosFinais(a.IdBacia));
    }
    LeRios(l, rede.PoligonosArea, numVertices, "polígono");
    const int numPoligonos = static_cast<int>(rede.PoligonosArea.size());
    for (const auto& b : rede.Bacias)
        Confere(l, b.PoligonoBacia >= 0 && b.PoligonoBacia <= numPoligonos,
                "Polígono inexistente no trecho " + SemBrancosFinais(b.IdBacia));
    for (const auto& a : rede.ArestasArea)
        Confere(l, a.PoligonoBacia >= 0 && a.PoligonoBacia <= numPoligonos,
                "Polígono inexistente na aresta " + SemBrancosFinais(a.IdBacia));
    LeBanco(l, rede.Banco);
    return TipoBlocoLido::Rede;
}
