// Identification, values, layer tables and the entity parser on small drawings
// written by the tests: the cases the fixtures do not reach.

#include "tests/support/LocaleDoProcesso.h"
#include "tests/quarnel32/DesenhoQuarnel.h"
#include "tests/quarnel32/DxfDeTeste.h"
#include "platform/Win1252.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class LeituraDXF : public ::testing::Test {
protected:
    DesenhoLido Le(const std::string& conteudo)
    {
        const std::string c = GravaDXF(pasta_.Caminho().string(), "d" + std::to_string(n_++) + ".dxf", conteudo);
        return LeDesenho(c);
    }
    std::string Grava(const std::string& conteudo)
    {
        return GravaDXF(pasta_.Caminho().string(), "d" + std::to_string(n_++) + ".dxf", conteudo);
    }
    PastaTemporaria pasta_;
    int n_ = 0;
};

TEST_F(LeituraDXF, IdentificacaoDeArquivosQueNaoSaoDXF)
{
    struct Caso { const char* nome; std::string conteudo; int32_t tamanho; int32_t versao; std::string descricao; };
    const std::string longo(60, 'x');
    const std::vector<Caso> casos = {
        {"curto", "0\nSECTION\n", 0, -1, ""},
        {"texto", longo, 60, -1, "Formato incompat\xEDvel"},
        {"zero antes de SECTION", std::string("\0", 1) + SoEntidades(Linha("0", 0, 0, 1, 1, 0)), -2, -1,
         "Formato incompat\xEDvel"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TipoIdentificacaoDXF id{};
        id.Binario = 7;
        QuarnelDXF h = Quarnel().cria(Grava(c.conteudo));
        Quarnel().Identifica2(&id, h);
        EXPECT_EQ(id.Tamanho, c.tamanho == -2 ? static_cast<int32_t>(c.conteudo.size()) : c.tamanho);
        EXPECT_EQ(id.Versao, c.versao);
        EXPECT_EQ(TextoCurto(id.Descricao), c.descricao);
        if (c.tamanho != 0) {
            EXPECT_EQ(id.Binario, 7);  // not written for a readable non-DXF
        }
        EXPECT_EQ(Quarnel().Conta_Layers(h), -1);
        Quarnel().Destroi(h);
    }
    TipoIdentificacaoDXF id{};
    QuarnelDXF h = Quarnel().cria(pasta_.Arquivo("nao-existe.dxf"));
    Quarnel().Identifica2(&id, h);
    EXPECT_EQ(id.Tamanho, 0);
    EXPECT_EQ(id.Versao, -1);
    Quarnel().Destroi(h);
}

TEST_F(LeituraDXF, VersaoProcuradaSoNasPrimeirasLinhasEComentariosIniciais)
{
    std::string header = G(0, "SECTION") + G(2, "HEADER");
    for (int i = 0; i < 13; ++i) header += G(9, "$X" + std::to_string(i)) + G(70, "0");
    const std::string tarde = header + G(9, "$ACADVER") + G(1, "AC1009") + G(0, "ENDSEC") +
                              SoEntidades(Linha("0", 0, 0, 1, 1, 0));
    DesenhoLido d = Le(tarde);
    EXPECT_EQ(d.id.Versao, 0);
    EXPECT_EQ(TextoCurto(d.id.Descricao), "Sem informa\xE7\xE3o");
    EXPECT_EQ(d.contagem.NumLinhas, 1);
    FechaDesenho(d);

    // Leading comments push the markers out of the first 50 bytes.
    const std::string comentado = G(999, std::string(80, 'c')) + G(0, "SECTION") + G(2, "HEADER") +
                                  G(9, "$ACADVER") + G(1, "AC1015") + G(0, "ENDSEC") +
                                  SoEntidades(Linha("0", 0, 0, 1, 1, 0));
    d = Le(comentado);
    EXPECT_EQ(d.id.Versao, 2000);
    EXPECT_EQ(d.id.Binario, 0);
    EXPECT_EQ(d.contagem.NumLinhas, 1);
    FechaDesenho(d);
}

// Read the same under a host whose C-library locale reads "," (a host need
// not put LC_NUMERIC back to "C").
TEST_F(LeituraDXF, NumerosAscii)
{
    for (const char* locale : {"C", "pt_BR.UTF-8"}) {
        SCOPED_TRACE(locale);
        LocaleDoProcesso l(locale);
        ASSERT_TRUE(l.Definido());
        const std::string grupos = G(0, "POINT") + G(8, "0") + G(10, "12,5") + G(20, "  3.25  ") + G(30, "+1e1") +
                                   G(0, "CIRCLE") + G(8, "0") + G(10, "0") + G(20, "0") + G(30, "0") + G(40, "1.5") +
                                   G(62, "$1F");
        DesenhoLido d = Le(SoEntidades(grupos));
        ASSERT_EQ(d.contagem.NumPontos, 1);
        EXPECT_EQ(d.pontos[0].X, 1250);
        EXPECT_EQ(d.pontos[0].Y, 325);
        EXPECT_EQ(d.pontos[0].Z, 10.0f);
        EXPECT_EQ(d.contagem.NumCirculos, 1);
        FechaDesenho(d);

        for (const char* ruim : {"abc", "", "1.5x", "nan", "inf", "1e400", "--1", "++1", "+-1", "1,2,3", "0x10"}) {
            SCOPED_TRACE(ruim);
            d = Le(SoEntidades(G(0, "POINT") + G(8, "0") + G(10, ruim) + G(20, "0")));
            EXPECT_EQ(d.contagem.NumPontos, 0);
            EXPECT_EQ(d.estado, -2);
            const std::string mensagem = Quarnel().Mensagem_Leitura(d.h);
            EXPECT_NE(mensagem.find("linha 10"), std::string::npos) << mensagem;
            FechaDesenho(d);
        }
    }
}

TEST_F(LeituraDXF, EntidadesDoParser)
{
    struct Caso { const char* nome; std::string grupos; std::vector<int32_t> contagem; };
    const std::vector<Caso> casos = {
        {"polilinha 2D: elevacao do cabecalho",
         G(0, "POLYLINE") + G(8, "0") + G(66, "1") + G(30, 120.0) + G(0, "VERTEX") + G(8, "0") + G(10, 1.0) +
             G(20, 1.0) + G(30, 0.0) + G(0, "VERTEX") + G(8, "0") + G(10, 2.0) + G(20, 2.0) + G(30, 0.0) +
             G(0, "SEQEND") + G(8, "0"),
         {1, 0, 0, 0, 0, 2, 0}},
        // Face records of a polyface (flag 128 without 64) are not vertices:
        // taken, they would put points at (0, 0) in the drawing.
        {"vertice 16 e face de polyface nao tomados",
         G(0, "POLYLINE") + G(8, "0") + G(70, "64") + G(0, "VERTEX") + G(8, "0") + G(10, 1.0) + G(20, 1.0) +
             G(70, "192") + G(0, "VERTEX") + G(8, "0") + G(10, 0.0) + G(20, 0.0) + G(70, "128") + G(0, "VERTEX") +
             G(8, "0") + G(10, 3.0) + G(20, 3.0) + G(70, "16") + G(0, "SEQEND") + G(8, "0"),
         {1, 0, 0, 0, 0, 1, 0}},
        // Ended as SEQEND would end it (closed: the first vertex again); left
        // open, its vertex count would stay 0 and the line would be lost.
        {"polilinha sem SEQEND e depois uma linha",
         G(0, "POLYLINE") + G(8, "0") + G(70, "1") + G(0, "VERTEX") + G(8, "0") + G(10, 1.0) + G(20, 1.0) +
             G(0, "VERTEX") + G(8, "0") + G(10, 2.0) + G(20, 1.0) + Linha("0", 0, 0, 1, 1, 0),
         {1, 0, 1, 0, 0, 3, 0}},
        // Nothing to draw: no record, rather than one holding a stale vertex.
        {"polilinha sem vertice", G(0, "POLYLINE") + G(8, "0") + G(0, "SEQEND") + G(8, "0"), {0, 0, 0, 0, 0, 0, 0}},
        // Skipped to its next code 0; searching on for a group 8 would swallow the next line.
        {"entidade sem layer entre duas linhas",
         Linha("0", 0, 0, 1, 1, 0) + G(0, "LINE") + G(10, 5.0) + G(20, 5.0) + Linha("0", 2, 2, 3, 3, 0),
         {0, 0, 2, 0, 0, 0, 0}},
        {"circulo de raio 0 e arco de angulos iguais",
         G(0, "CIRCLE") + G(8, "0") + G(10, 1.0) + G(20, 1.0) + G(40, 0.0) + G(0, "ARC") + G(8, "0") +
             G(10, 1.0) + G(20, 1.0) + G(40, 2.0) + G(50, 30.0) + G(51, 30.0),
         {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DesenhoLido d = Le(SoEntidades(c.grupos));
        const TipoContagemDXF& k = d.contagem;
        EXPECT_EQ(std::vector<int32_t>({k.NumPolilinhas, k.NumArcos, k.NumLinhas, k.NumCirculos, k.NumTextos,
                                        k.NumVertices, k.NumPontos}),
                  c.contagem);
        EXPECT_EQ(d.estado, 0);
        FechaDesenho(d);
    }
}

TEST_F(LeituraDXF, ElevacoesDasPolilinhas)
{
    // A 2D polyline's vertices written with 30 = 0.0 (as common writers do) keep
    // the header's elevation, 120; read as the vertices' own, every contour of
    // such a file would be at 0. A 3D polyline takes its vertices' elevation.
    const std::string poli2D = G(0, "POLYLINE") + G(8, "0") + G(30, 120.0) + G(0, "VERTEX") + G(8, "0") +
                               G(10, 1.0) + G(20, 1.0) + G(30, 0.0) + G(0, "SEQEND") + G(8, "0");
    const std::string poli3D = G(0, "POLYLINE") + G(8, "0") + G(70, "8") + G(30, 0.0) + G(0, "VERTEX") +
                               G(8, "0") + G(10, 1.0) + G(20, 1.0) + G(30, 5.0) + G(70, "32") + G(0, "SEQEND") +
                               G(8, "0");
    DesenhoLido d = Le(SoEntidades(poli2D + poli3D));
    ASSERT_EQ(d.contagem.NumPolilinhas, 2);
    EXPECT_EQ(d.polilinhas[0].Elevacao, 120.0f);
    EXPECT_EQ(d.polilinhas[1].Elevacao, 5.0f);
    EXPECT_EQ(d.zmin, 5.0f);
    EXPECT_EQ(d.zmax, 120.0f);
    FechaDesenho(d);
}

TEST_F(LeituraDXF, ExtrusaoEExtensoes)
{
    const std::string ponto = G(0, "POINT") + G(8, "0") + G(10, 5.0) + G(20, 0.0) + G(30, 0.0) + G(210, 0.0) +
                              G(220, 0.0) + G(230, -1.0);
    DesenhoLido d = Le(SoEntidades(ponto));
    ASSERT_EQ(d.contagem.NumPontos, 1);
    EXPECT_EQ(d.pontos[0].X, -500);
    FechaDesenho(d);

    // An arc wrapping through 0 degrees (300 -> 100) passes 90: Ymax is the full
    // radius, where a test on the unwrapped angles would give the end's 985.
    struct Arco { double a, b; int32_t xmin, xmax, ymin, ymax; };
    for (const Arco& a : {Arco{350, 10, 985, 1000, -174, 174}, Arco{300, 100, -174, 1000, -866, 1000},
                          Arco{10, 80, 174, 985, 174, 985}}) {
        SCOPED_TRACE(a.a);
        d = Le(SoEntidades(G(0, "ARC") + G(8, "0") + G(10, 0.0) + G(20, 0.0) + G(40, 10.0) + G(50, a.a) +
                           G(51, a.b)));
        EXPECT_EQ(std::vector<int32_t>({d.xmin, d.xmax, d.ymin, d.ymax}),
                  std::vector<int32_t>({a.xmin, a.xmax, a.ymin, a.ymax}));
        FechaDesenho(d);
    }

    // Nothing stored: the extents keep their start values.
    d = Le(SoEntidades(G(0, "MTEXT") + G(8, "0") + G(10, 1.0)));
    EXPECT_EQ(d.xmin, INT32_MAX);
    EXPECT_EQ(d.xmax, INT32_MIN);
    EXPECT_EQ(d.zmin, 2147483648.0f);
    FechaDesenho(d);
}

// A coordinate whose centimetres do not fit in 32 bits: the line is left out,
// never stored wrapped round, and a polyline keeps its other vertices in
// order, as it keeps them around a vertex not taken. The count the program
// warns with is of entities: three here, for five coordinates out of range.
TEST_F(LeituraDXF, CoordenadaForaDoLimiteIgnoradaEContada)
{
    const std::string leve = G(0, "LWPOLYLINE") + G(8, "0") + G(90, "4") + G(10, 1.0) + G(20, 1.0) + G(10, 1e300) +
                             G(20, 2.0) + G(10, 2.0) + G(20, -3e7) + G(10, 3.0) + G(20, 3.0);
    auto vertice = [](double x, double y) { return G(0, "VERTEX") + G(8, "0") + G(10, x) + G(20, y); };
    const std::string poli = G(0, "POLYLINE") + G(8, "0") + vertice(4, 4) + vertice(3e7, 0) + vertice(5, 5) +
                             vertice(0, 3e7) + G(0, "SEQEND") + G(8, "0");
    DesenhoLido d = Le(SoEntidades(Linha("0", 3e7, 0, 1, 1, 0) + Linha("0", 0, 0, 1, 1, 0) + leve + poli));
    EXPECT_EQ(d.contagem.NumLinhas, 1);
    ASSERT_EQ(d.contagem.NumPolilinhas, 2);
    EXPECT_EQ(d.polilinhas[0].NumVertices, 2);
    EXPECT_EQ(d.polilinhas[1].NumVertices, 2);
    ASSERT_EQ(d.contagem.NumVertices, 4);
    const std::vector<int32_t> xs = {d.vertices[0].X, d.vertices[1].X, d.vertices[2].X, d.vertices[3].X};
    EXPECT_EQ(xs, std::vector<int32_t>({100, 300, 400, 500}));
    EXPECT_EQ(Quarnel().Entidades_Ignoradas(d.h), 3);
    EXPECT_EQ(d.xmax, 500);
    FechaDesenho(d);
}

// Extents are 32-bit centimetres: a candidate beyond them stands at their
// edge (wrapped round, Xmax would turn negative); a text's far corner that is
// not a number (an absurd width factor) is left out.
TEST_F(LeituraDXF, ExtensoesNaBordaDos32Bits)
{
    const std::string circulo = G(0, "CIRCLE") + G(8, "0") + G(10, 21470000.0) + G(20, 0.0) + G(40, 10000.0);
    const std::string texto = G(0, "TEXT") + G(8, "0") + G(1, "ABCDE") + G(10, 21474000.0) + G(20, -21474000.0) +
                              G(40, 1000.0);
    const std::string infinito = G(0, "TEXT") + G(8, "0") + G(1, "AB") + G(10, -5.0) + G(20, 0.0) + G(40, 1.0) +
                                 G(41, 1e308);
    struct Caso { const char* nome; std::string grupos; int32_t xmin, xmax, ymin, ymax; };
    const std::vector<Caso> casos = {
        {"circulo", circulo, 2146000000, INT32_MAX, -1000000, 1000000},
        {"canto do texto", texto, 2147400000, INT32_MAX, -2147400000, -2147300000},
        {"largura infinita", infinito, -500, -500, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DesenhoLido d = Le(SoEntidades(c.grupos));
        EXPECT_EQ(d.estado, 0);
        EXPECT_EQ(std::vector<int32_t>({d.xmin, d.xmax, d.ymin, d.ymax}),
                  std::vector<int32_t>({c.xmin, c.xmax, c.ymin, c.ymax}));
        FechaDesenho(d);
    }
}

// A SEQEND on a layer the caller left out still ends its polyline: the
// vertices read stay one polyline, closed as its header says (left open,
// the next POLYLINE would leave it with no vertex count).
TEST_F(LeituraDXF, SeqendEmLayerExcluidoFechaAPolilinha)
{
    const std::string layers = G(0, "LAYER") + G(2, "CURVAS") + G(70, "0") + G(62, "1") + G(0, "LAYER") +
                               G(2, "FIM") + G(70, "1") + G(62, "2");
    auto vertice = [](double x) { return G(0, "VERTEX") + G(8, "CURVAS") + G(10, x) + G(20, 1.0); };
    const std::string fechada = G(0, "POLYLINE") + G(8, "CURVAS") + G(66, "1") + G(70, "1") + vertice(1) +
                                vertice(2) + vertice(3) + G(0, "SEQEND") + G(8, "FIM");
    const std::string aberta = G(0, "POLYLINE") + G(8, "CURVAS") + G(66, "1") + vertice(5) + vertice(6) +
                               G(0, "SEQEND") + G(8, "CURVAS");
    DesenhoLido d = Le(ComTabela(layers, fechada + aberta));
    ASSERT_EQ(d.contagem.NumPolilinhas, 2);
    EXPECT_EQ(d.polilinhas[0].NumVertices, 4);
    EXPECT_EQ(d.polilinhas[1].PrimeiroVertice, 5);
    EXPECT_EQ(d.polilinhas[1].NumVertices, 2);
    ASSERT_EQ(d.contagem.NumVertices, 6);
    EXPECT_EQ(d.vertices[3].X, 100);
    FechaDesenho(d);
}

TEST_F(LeituraDXF, SemSecaoDeEntidades)
{
    const std::string c = Grava(G(0, "SECTION") + G(2, "HEADER") + G(9, "$ACADVER") + G(1, "AC1009") +
                                G(0, "ENDSEC") + G(0, "EOF"));
    InterfaceQuarnel& q = Quarnel();
    QuarnelDXF h = q.cria(c);
    TipoContagemDXF k{};
    k.NumLayers = 77;
    int32_t x0 = 5, x1 = 5, y0 = 5, y1 = 5;
    float z0 = 5, z1 = 5;
    q.Le_DXF2(&k, h, nullptr, &x0, &x1, &y0, &y1, &z0, &z1);
    EXPECT_EQ(k.NumPolilinhas, -1);
    EXPECT_EQ(k.NumPontos, -1);
    EXPECT_EQ(k.NumLayers, 77);  // the eighth Long is left alone
    q.Le_DXF3(&k, h, nullptr, &x0, &x1, &y0, &y1, &z0, &z1);
    EXPECT_EQ(k.NumPolilinhas, 0);
    EXPECT_EQ(k.NumLayers, 0);
    EXPECT_EQ(q.Conta_Layers(h), 0);
    EXPECT_EQ(q.Conta_Blocks(h), 0);
    q.Destroi(h);
}

TEST_F(LeituraDXF, ProgressoDoLeDXF2)
{
    std::string grupos;
    for (int i = 0; i < 20000; ++i) grupos += Linha("0", i, 0, i, 1, 0);
    const std::string c = Grava(SoEntidades(grupos));
    struct Registro { std::vector<int32_t> valores; } registro;
    QuarnelProgresso p{&registro, [](void* ctx, int32_t pct) { static_cast<Registro*>(ctx)->valores.push_back(pct); }};
    InterfaceQuarnel& q = Quarnel();
    QuarnelDXF h = q.cria(c);
    TipoContagemDXF k{};
    q.Le_DXF2(&k, h, &p, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(k.NumLinhas, 20000);
    ASSERT_GT(registro.valores.size(), 10u);
    EXPECT_TRUE(std::is_sorted(registro.valores.begin(), registro.valores.end()));
    EXPECT_GE(registro.valores.back(), 90);
    q.Destroi(h);
}

TEST_F(LeituraDXF, LayersSemTabelaNaOrdemDeUso)
{
    const std::string grupos = Linha("B", 0, 0, 1, 1, 0) + Linha("A", 0, 0, 1, 1, 0) + Linha("B", 0, 0, 1, 1, 0);
    DesenhoLido d = Le(SoEntidades(grupos));
    ASSERT_EQ(d.numLayers, 2);
    EXPECT_EQ(TextoCurto(d.layers[0].Nome), "B");
    EXPECT_EQ(TextoCurto(d.layers[1].Nome), "A");
    EXPECT_EQ(d.layers[0].Cor, 0);
    EXPECT_EQ(d.layers[0].Excluido, 0);
    EXPECT_EQ(d.contagem.NumLinhas, 3);
    FechaDesenho(d);
}

TEST_F(LeituraDXF, LayerDeNomeLongoSegueSuasFlags)
{
    const std::string nome(60, 'L');
    const std::string layers = G(0, "LAYER") + G(2, nome) + G(70, "1") + G(62, "7") + G(0, "LAYER") +
                               G(2, "OFF") + G(70, "0") + G(62, "-7") + G(0, "LAYER") + G(2, "FL5") + G(70, "5") +
                               G(62, "1");
    DesenhoLido d = Le(ComTabela(layers, Linha(nome, 0, 0, 1, 1, 0) + Linha("OFF", 0, 0, 1, 1, 0) +
                                             Linha("FL5", 0, 0, 1, 1, 0) + Linha("LIVRE", 0, 0, 1, 1, 0)));
    ASSERT_EQ(d.numLayers, 3);
    // The entity's layer name is cut to 50 like the stored one, so the frozen
    // long layer is rejected; compared whole, it would match no record and be read.
    EXPECT_EQ(TextoCurto(d.layers[0].Nome), std::string(50, 'L'));
    EXPECT_EQ(d.layers[1].Desligado, -1);
    EXPECT_EQ(d.layers[1].Cor, 0);
    EXPECT_EQ(d.layers[1].Excluido, -1);
    EXPECT_EQ(d.layers[2].Congelado, -1);
    EXPECT_EQ(d.layers[2].Travado, -1);
    EXPECT_EQ(d.contagem.NumLinhas, 1);  // only the unlisted layer's
    FechaDesenho(d);
}

// AutoCAD 2007 and later write their texts in UTF-8; the records carry the
// Windows-1252 bytes every other version gives, so names and texts read the
// same whatever version wrote them. Older versions keep their bytes.
TEST_F(LeituraDXF, TextosEmUtf8DasVersoesDe2007EmDiante)
{
    const std::string nome = "EIXO_AVENIDAS_S\xC3\x83O_JO\xC3\x83O";  // "SÃO_JOÃO" in UTF-8
    const std::string layers = G(0, "LAYER") + G(2, nome) + G(70, "0") + G(62, "1") + G(0, "LAYER") +
                               G(2, "CONG\xC3\x89") + G(70, "1") + G(62, "2");
    const std::string texto = G(0, "TEXT") + G(8, nome) + G(10, 0.0) + G(20, 0.0) + G(40, 1.0) +
                              G(1, "\xC3\x80gua 12,5 \xE2\x82\xAC \xCE\xA9");  // "Àgua 12,5 € Ω"
    const std::string grupos = texto + Linha(nome, 0, 0, 1, 1, 0) + Linha("CONG\xC3\x89", 0, 0, 1, 1, 0);
    struct Caso { const char* versao; std::string layer, congelado, texto; } casos[] = {
        {"AC1021", "EIXO_AVENIDAS_S\xC3O_JO\xC3O", "CONG\xC9", "\xC0gua 12,5 \x80 ?"},
        {"AC1032", "EIXO_AVENIDAS_S\xC3O_JO\xC3O", "CONG\xC9", "\xC0gua 12,5 \x80 ?"},
        {"AC1018", nome, "CONG\xC3\x89", "\xC3\x80gua 12,5 \xE2\x82\xAC \xCE\xA9"},
        {"AC1015", nome, "CONG\xC3\x89", "\xC3\x80gua 12,5 \xE2\x82\xAC \xCE\xA9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        std::string conteudo = ComTabela(layers, grupos);
        conteudo.replace(conteudo.find("AC1009"), 6, c.versao);
        DesenhoLido d = Le(conteudo);
        ASSERT_EQ(d.numLayers, 2);
        EXPECT_EQ(TextoCurto(d.layers[0].Nome), c.layer);
        EXPECT_EQ(TextoCurto(d.layers[1].Nome), c.congelado);
        ASSERT_EQ(d.contagem.NumTextos, 1);
        EXPECT_EQ(TextoCurto(d.textos[0].Texto), c.texto);
        EXPECT_EQ(d.contagem.NumLinhas, 1);  // the frozen layer still matched by name
        FechaDesenho(d);
    }
    // A 2007 file whose bytes are not UTF-8 keeps them; an overlong form is no
    // UTF-8 either ("C0 80" read as NUL would cut the name).
    for (const std::string& nome : {std::string("S\xC3O"), std::string("A\xC0\x80" "B")}) {
        std::string latino = ComTabela(G(0, "LAYER") + G(2, nome) + G(70, "0"), Linha(nome, 0, 0, 1, 1, 0));
        latino.replace(latino.find("AC1009"), 6, "AC1021");
        DesenhoLido d = Le(latino);
        ASSERT_EQ(d.numLayers, 1);
        EXPECT_EQ(TextoCurto(d.layers[0].Nome), nome);
        EXPECT_EQ(d.contagem.NumLinhas, 1);
        FechaDesenho(d);
    }
    // The library and the program hold one table: every printable byte the
    // program writes as UTF-8 comes back from a 2007 file as that byte.
    std::string bytes;
    for (int b = 0x21; b < 0x100; ++b)
        if (b != 0x7F) bytes += static_cast<char>(b);
    for (std::size_t i = 0; i < bytes.size(); i += 40) {
        const std::string parte = bytes.substr(i, 40);
        std::string c = SoEntidades(G(0, "TEXT") + G(8, "0") + G(10, 0.0) + G(20, 0.0) + G(40, 1.0) +
                                    G(1, DeWin1252(parte)));
        c = G(0, "SECTION") + G(2, "HEADER") + G(9, "$ACADVER") + G(1, "AC1021") + G(0, "ENDSEC") + c;
        DesenhoLido d = Le(c);
        ASSERT_EQ(d.contagem.NumTextos, 1);
        EXPECT_EQ(TextoCurto(d.textos[0].Texto), parte) << i;
        FechaDesenho(d);
    }
}

TEST_F(LeituraDXF, EscolhaDoChamadorPeloEnderecoGuardado)
{
    const std::string layers = G(0, "LAYER") + G(2, "CONG") + G(70, "1") + G(62, "1") + G(0, "LAYER") +
                               G(2, "VIS") + G(70, "0") + G(62, "2");
    const std::string c = Grava(ComTabela(layers, Linha("CONG", 0, 0, 1, 1, 0) + Linha("VIS", 0, 0, 1, 1, 0)));
    InterfaceQuarnel& q = Quarnel();
    QuarnelDXF h = q.cria(c);
    ASSERT_EQ(q.Conta_Layers(h), 2);
    std::vector<TipoLayerDXF> layersDoChamador(2);
    q.CopiaLayers(h, layersDoChamador.data());
    TipoContagemDXF k{};
    auto Le3 = [&] {
        q.Le_DXF3(&k, h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        return k.NumLinhas;
    };
    EXPECT_EQ(Le3(), 1);
    layersDoChamador[0].Excluido = 0;  // frozen still wins
    EXPECT_EQ(Le3(), 1);
    layersDoChamador[1].Excluido = -1;
    EXPECT_EQ(Le3(), 0);
    EXPECT_EQ(k.NumLayers, 2);
    q.Destroi(h);
}

TEST_F(LeituraDXF, BinarioComValoresDoFormatoPublico)
{
    // R12 codes in one byte, an empty text, a 0xFF-escaped extended-data code,
    // a chunk and an int16 colour of -7.
    BinarioDeTeste b(false);
    b.Texto(0, "SECTION").Texto(2, "HEADER").Texto(9, "$ACADVER").Texto(1, "AC1009").Texto(9, "$VAZIO")
        .Texto(1, "").Texto(0, "ENDSEC").Texto(0, "SECTION").Texto(2, "TABLES").Texto(0, "TABLE")
        .Texto(2, "LAYER").Texto(0, "LAYER").Texto(2, "DESL").Int16(62, -7).Int16(70, 0).Texto(0, "ENDTAB")
        .Texto(0, "ENDSEC").Texto(0, "SECTION").Texto(2, "ENTITIES").Texto(0, "LINE").Texto(8, "X")
        .Real(10, 1).Real(20, 2).Real(30, 3).Real(11, 4).Real(21, 5).Real(31, 3).Texto(1001, "APP");
    b.Codigo(1004).Bytes(std::string("\x03\x01\x02\x03", 4)).Texto(0, "LINE").Texto(8, "DESL").Real(10, 1)
        .Texto(0, "ENDSEC").Texto(0, "EOF");
    DesenhoLido d = Le(b.Conteudo());
    EXPECT_EQ(d.id.Binario, -1);
    EXPECT_EQ(d.id.Versao, 12);
    ASSERT_EQ(d.numLayers, 1);
    EXPECT_EQ(d.layers[0].Desligado, -1);
    ASSERT_EQ(d.contagem.NumLinhas, 1);
    EXPECT_EQ(d.linhas[0].X2, 400);
    EXPECT_EQ(d.estado, 0);
    FechaDesenho(d);
}

} // namespace
