/*
 * Checks the binary network block. LeBlocoRede reads fixtures that MontaFixtureRede builds for
 * each file version, and EscreveBlocoRede must write the 5.02 form back byte for byte. The helpers
 * for the 128-byte header and the timestamp are checked too. The embedded database is written in
 * 2048-byte blocks and must come back exactly. Every truncation and each corrupted field must end
 * in ErroLeituraBinaria, whose message names the field, rather than a read past the end.
 */
#include "model/FormatoRede.h"
#include "tests/model/FixturesRede.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

std::string BancoDeTeste(std::size_t n)
{
    // Starts with the 16-byte SQLite header and fills the rest with a repeating pattern. Resize
    // then trims it, so n = 10 keeps only the first 10 header bytes and n = 0 gives an empty
    // string.
    std::string b = std::string("SQLite format 3\0", 16);
    for (std::size_t i = b.size(); i < n; ++i) b += static_cast<char>(i * 7 + 3);
    b.resize(n);
    return b;
}

// First differing offset, so a mismatch never prints kilobytes.
std::size_t PrimeiraDiferenca(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // Returns npos only when both strings have equal length and content; when one is a prefix of
    // the other, the shorter length comes back.
    return i == a.size() && i == b.size() ? std::string::npos : i;
}

// Reads one block with formulaAtual as the value already in memory, and requires the whole input
// to be consumed.
TipoConteudoRede Le(const std::string& bytes, int16_t formulaAtual = 7)
{
    TipoConteudoRede rede;
    LeitorBinario l(bytes);
    EXPECT_EQ(LeBlocoRede(l, rede, formulaAtual), TipoBlocoLido::Rede);
    EXPECT_EQ(l.Restante(), 0u);
    return rede;
}

} // namespace

struct CasoVersao {
    std::string versao;
    int16_t formula;       // FormulaTempoPico after the read (7 = the value in memory)
    // Expected TracadoGeorreferenciado after the read.
    int16_t tracado;
    // Expected rain percentage of the second reach.
    float porcentagem;
};

class VersoesRede : public testing::TestWithParam<CasoVersao> {};

TEST_P(VersoesRede, FixtureLidaNasTabelasEsperadas)
{
    const CasoVersao& caso = GetParam();
    const std::string banco = BancoDeTeste(3000);
    const TipoConteudoRede r = Le(MontaFixtureRede(caso.versao, banco).bytes);

    EXPECT_EQ(r.CaminhoCabecalho, "/dados/rede.PRJ");
    EXPECT_EQ(r.DadosGerais.CNPadrao, 72);
    EXPECT_EQ(r.DadosGerais.ModeloDesagregacao, 1);
    EXPECT_EQ(r.DadosGerais.FormulaTempoPico, caso.formula);
    EXPECT_EQ(r.DadosGerais.PeriodoRetorno, 25);
    EXPECT_EQ(r.DadosGerais.TcPadrao, 0.75f);
    EXPECT_EQ(r.DadosGerais.IntervaloCalculo, 0.25f);
    EXPECT_EQ(r.DadosGerais.VelocidadePadrao, 1.25f);
    EXPECT_EQ(r.ImagemFundo, "/img/fundo.bmp");
    EXPECT_EQ(r.DXF[IndiceDXFTopografia].Caminho, "/dxf/topo.dxf");
    ASSERT_EQ(r.DXF[IndiceDXFTopografia].Layers.size(), 1u);
    const TipoLayerDXF& layer = r.DXF[IndiceDXFTopografia].Layers[0];
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(layer.Nome), 7), "\x06" "CURVAS");
    EXPECT_EQ(layer.Cor, 7);  // past the alignment byte the record has in memory
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(layer.TipoLinha), 11), "\x0a" "CONTINUOUS");
    EXPECT_EQ(r.DXF[IndiceDXFRuas].Caminho, "");
    EXPECT_EQ(r.AreaTrabalho.OrigemE, 100000);
    EXPECT_EQ(r.AreaTrabalho.OrigemN, 200000);
    EXPECT_EQ(r.AreaTrabalho.PassoGrid, 150.0f);
    EXPECT_EQ(r.AreaTrabalho.EspacamentoGrid, 50);
    EXPECT_EQ(r.AreaTrabalho.ComprimentoE, 600.0f);
    EXPECT_EQ(r.AreaTrabalho.ComprimentoN, 400.0f);
    EXPECT_EQ(r.TracadoGeorreferenciado, caso.tracado);

    ASSERT_EQ(r.Nos.size(), 3u);
    EXPECT_EQ(r.Nos[0].TipoDoNo, 0);
    EXPECT_EQ(r.Nos[1].TipoDoNo, 1);
    EXPECT_EQ(r.Nos[1].NivelInicialInLine, 98.25f);
    EXPECT_EQ(r.Nos[1].TabCotaVolInLine, "CV1     ");
    EXPECT_EQ(r.Nos[2].IdNo.str(), "N3    ");
    EXPECT_EQ(r.Nos[2].CoordN, 220000);
    EXPECT_EQ(r.Nos[2].TabQimport, "QI1     ");
    EXPECT_EQ(r.Nos[2].NomeNo.str(), "Nó N3" + std::string(35, ' '));
    ASSERT_EQ(r.Bacias.size(), 2u);
    EXPECT_EQ(r.Bacias[1].NoInicial, 2);
    EXPECT_EQ(r.Bacias[1].NoFinal, 3);
    EXPECT_EQ(r.Bacias[1].XMuskingum, 0.2f);
    EXPECT_EQ(r.Bacias[1].PorcentagemChuva, caso.porcentagem);
    EXPECT_EQ(r.Bacias[1].NomeArquivoIDF, "sp.idf" + std::string(14, ' '));
    ASSERT_EQ(r.Rios.size(), 1u);
    EXPECT_EQ(r.Rios[0].IndicesNosRio, (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(r.VerticesArea.size(), 3u);
    EXPECT_EQ(r.VerticesArea[1].CoordE, 1000);
    EXPECT_EQ(r.ArestasArea[2].NoInicial, 3);
    ASSERT_EQ(r.PoligonosArea.size(), 1u);
    EXPECT_EQ(r.PoligonosArea[0].RioAtivo, -1);
    EXPECT_EQ(r.Banco, banco);  // exactly N bytes, the filler dropped
}

// Per version, only 5.02 gives 80 percent and the others give 100. 5.00 and 4.10 read the layout
// flag as 0. Only 4.10 leaves the formula at the 7 given to Le.
INSTANTIATE_TEST_SUITE_P(Arquivos, VersoesRede,
                         testing::Values(CasoVersao{"5.02", 1, -1, 80.0f}, CasoVersao{"5.01", 1, -1, 100.0f},
                                         CasoVersao{"5.00", 1, 0, 100.0f}, CasoVersao{"4.10", 7, 0, 100.0f}),
                         [](const auto& info) { return "v" + info.param.versao.substr(0, 1) + info.param.versao.substr(2); });

TEST(FormatoRede, EscritorReproduzAFixtureByteAByte)
{
    const FixtureRede f = MontaFixtureRede("5.02", BancoDeTeste(4096));
    TipoConteudoRede r = Le(f.bytes);
    r.CaminhoBanco = "/dados/DroxBco.mdb";
    r.DXF[IndiceDXFTopografia].Caminho = "  /dxf/topo.dxf";  // the fixture's blanks, trimmed by the read
    GravadorBinario g;
    // A fixed timestamp makes the output comparable with the fixture.
    EscreveBlocoRede(g, r, "/dados/rede.PRJ", "14/dez/26 09:30:00");
    EXPECT_EQ(PrimeiraDiferenca(g.Bytes(), f.bytes), std::string::npos);
}

TEST(FormatoRede, TamanhosDaRedeVaziaEDosBlocosDoBanco)
{
    // An empty network takes 1485 bytes, and the database follows in 2048-byte blocks, rounded up.
    // 4096 bytes take two blocks, 4097 take three, 1 byte takes one full block, and none adds
    // nothing. Each read returns exactly the bytes that were given.
    for (const auto& [n, esperado] : std::vector<std::pair<std::size_t, std::size_t>>{
             {0, 1485}, {4096, 1485 + 4096}, {4097, 1485 + 3 * 2048}, {1, 1485 + 2048}}) {
        TipoConteudoRede r;
        r.Banco = BancoDeTeste(n);
        GravadorBinario g;
        EscreveBlocoRede(g, r, "", "x");
        EXPECT_EQ(g.Posicao(), esperado) << "banco de " << n;
        EXPECT_EQ(Le(g.Bytes()).Banco, r.Banco);
    }
}

TEST(FormatoRede, CabecalhoCortadoEm128)
{
    const std::string caminho = "/" + std::string(200, 'p') + ".PRJ";
    const std::string h = MontaCabecalho("5.02", "Rede: ", caminho, "14/dez/26 09:30:00");
    // Whatever the path's length, the header is cut to 128 bytes.
    EXPECT_EQ(h.size(), 128u);
    EXPECT_EQ(h.substr(0, 12), "5.02\nRede: /");
    // An empty path gives ".PRJ" alone, followed by the line with the time.
    EXPECT_EQ(MontaCabecalho("5.02", "Rede: ", "", "t").substr(0, 17), "5.02\nRede: .PRJ\nt");
}

TEST(FormatoRede, CarimboComOMesAbreviadoSemPonto)
{
    // Qt abbreviates the months of pt_BR as "jan.", "fev.", ...
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    EXPECT_EQ(FormataCarimbo(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0)), portugues), "14/dez/26 09:30:00");
    EXPECT_EQ(FormataCarimbo(QDateTime(QDate(2003, 5, 1), QTime(23, 5, 9)), portugues), "01/mai/03 23:05:09");
    // The dot is dropped. The C locale gives the English "Dec".
    EXPECT_EQ(FormataCarimbo(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0)), QLocale::c()), "14/Dec/26 09:30:00");
    // Every month yields the same 18 characters.
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(FormataCarimbo(QDateTime(QDate(2026, mes, 1), QTime(0, 0)), portugues).size(), 18u) << "mês " << mes;
}

TEST(FormatoRede, ContagemAcimaDe32767NaoEGravada)
{
    TipoConteudoRede r;
    r.Nos.resize(32768);
    GravadorBinario g;
    // 32768 nodes is more than the largest 16-bit count, so the write throws instead of storing
    // it.
    EXPECT_THROW(EscreveBlocoRede(g, r, "", "x"), std::length_error);
}

TEST(FormatoRede, TextoAntigoEIdentificadoPelasQuatroPrimeirasLetras)
{
    std::string bytes = "Versão 3.12 do Drox\n";
    bytes.resize(200, ' ');
    TipoConteudoRede r;
    LeitorBinario l(bytes);
    // Text starting with these letters is reported as the old text format instead of being read as
    // a binary block.
    EXPECT_EQ(LeBlocoRede(l, r, 0), TipoBlocoLido::TextoAntigo);
}

TEST(FormatoRede, CadaTruncamentoFalhaSemLerAlemDoFim)
{
    const std::string bytes = MontaFixtureRede("5.02", BancoDeTeste(10)).bytes;
    // Every prefix, from empty up to one byte short, must throw.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const std::string cortado = bytes.substr(0, n);
        TipoConteudoRede r;
        LeitorBinario l(cortado);
        EXPECT_THROW(LeBlocoRede(l, r, 0), ErroLeituraBinaria) << "cortado em " << n;
    }
}

// Corruptions of the 5.02 fixture: (what, offset in the fixture, bytes put there).
struct CasoCorrupcao {
    const char* nome;
    std::function<void(std::string&, const FixtureRede&)> estraga;
    const char* trecho;  // part of the expected description
};

namespace {
void PoeInt16(std::string& b, std::size_t pos, int v)
{
    // Lowest byte first, as the reader expects.
    b[pos] = static_cast<char>(v & 0xFF);
    b[pos + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void PoeInt32(std::string& b, std::size_t pos, int32_t v)
{
    for (int k = 0; k < 4; ++k) b[pos + k] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
}
// Section starts in the fixture, as MontaFixtureRede marks them.
enum { GERAIS, IMAGEM, DXF, AREA, TRACADO, NO1, NO2, NO3, BACIA1, BACIA2, RIOS, VERTICES, ARESTAS, POLIGONOS, BANCO };
} // namespace

TEST(FormatoRede, EntradasEstragadasSaoRecusadas)
{
    // Each case corrupts one field at an offset from its section start and expects the given
    // fragment in the message.
    const std::vector<CasoCorrupcao> casos = {
        {"versao desconhecida", [](std::string& b, const FixtureRede&) { b.replace(0, 4, "9.99"); }, "Versão"},
        {"trecho com no 99", [](std::string& b, const FixtureRede& f) { PoeInt16(b, f.limites[BACIA2] + 8, 99); }, "Nó inexistente"},
        {"no com tipo 3", [](std::string& b, const FixtureRede& f) { PoeInt16(b, f.limites[NO1] + 4, 3); }, "Tipo de nó"},
        {"no com 5 trechos", [](std::string& b, const FixtureRede& f) { PoeInt16(b, f.limites[NO1] + 2, 5); }, "Número de trechos"},
        {"slot de trecho 9", [](std::string& b, const FixtureRede& f) { PoeInt16(b, f.limites[NO1] + 8, 9); }, "Trecho inexistente"},
        {"contagem negativa", [](std::string& b, const FixtureRede& f) { PoeInt16(b, f.limites[TRACADO] + 2, -1); }, "Número de nós"},
        {"contagem 32748", [](std::string& b, const FixtureRede& f) { PoeInt16(b, f.limites[TRACADO] + 4, 32748); }, "Número de trechos"},
        {"L impar no rio", [](std::string& b, const FixtureRede& f) { PoeInt16(b, f.limites[RIOS] + 10, 5); }, "Lista de índices"},
        {"indice de rio 4", [](std::string& b, const FixtureRede& f) { PoeInt16(b, f.limites[RIOS] + 16, 4); }, "Índice fora"},
        {"layer de 51", [](std::string& b, const FixtureRede& f) { b[f.limites[DXF] + 263] = 51; }, "layer"},
        {"layers negativos", [](std::string& b, const FixtureRede& f) { PoeInt32(b, f.limites[DXF] + 259, 40000); }, "layers"},
        {"poligono 2", [](std::string& b, const FixtureRede& f) { PoeInt16(b, f.limites[BACIA1] + 12, 2); }, "Polígono"},
        {"banco negativo", [](std::string& b, const FixtureRede& f) { PoeInt32(b, f.limites[BANCO] + 255, -5); }, "Tamanho"},
        {"banco Jet", [](std::string& b, const FixtureRede& f) {
             // Replaces 19 bytes at the start of the embedded database with a Jet signature, which
             // the reader must refuse.
             b.replace(f.limites[BANCO] + 259, 19, std::string("\0\1\0\0Standard Jet DB", 19)); }, "Jet"},
    };
    // 100 bytes of database keep the fixture small for the 14 cases.
    const FixtureRede f = MontaFixtureRede("5.02", BancoDeTeste(100));
    for (const auto& caso : casos) {
        // Each case works on its own copy, so corruptions never add up.
        std::string bytes = f.bytes;
        caso.estraga(bytes, f);
        TipoConteudoRede r;
        LeitorBinario l(bytes);
        try {
            LeBlocoRede(l, r, 0);
            // Reaching this line means the corruption went unnoticed.
            ADD_FAILURE() << caso.nome << ": lido sem erro";
        } catch (const ErroLeituraBinaria& e) {
            // The message must contain the fragment that names the field.
            EXPECT_NE(std::string(e.what()).find(caso.trecho), std::string::npos) << caso.nome << ": " << e.what();
        }
    }
}
