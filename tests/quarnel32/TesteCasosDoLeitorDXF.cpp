// Edge cases of the reader on small drawings: valid files that a reader
// keeping stale state, or reading the formats too narrowly, gets wrong; and
// the limits it keeps (version lines, vertex counts, integer lines).

#include "tests/quarnel32/DesenhoQuarnel.h"
#include "tests/quarnel32/DxfDeTeste.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Counts in the order the expected vectors list them: polylines, arcs, lines, circles, texts,
// vertices, points.
std::vector<int32_t> Contagens(const TipoContagemDXF& k)
{
    return {k.NumPolilinhas, k.NumArcos, k.NumLinhas, k.NumCirculos, k.NumTextos, k.NumVertices, k.NumPontos};
}

class CasosDoLeitor : public ::testing::Test {
protected:
    // Numbers each file so every read in one test opens a fresh path.
    DesenhoLido Le(const std::string& conteudo)
    {
        return LeDesenho(GravaDXF(pasta_.Caminho().string(), "d" + std::to_string(n_++) + ".dxf", conteudo));
    }
    PastaTemporaria pasta_;
    int n_ = 0;
};

// A binary start with one-byte codes: a header holding AC1009 and an open ENTITIES section;
// callers append entities, ENDSEC and EOF.
BinarioDeTeste EntidadesR12()
{
    BinarioDeTeste b(false);
    b.Texto(0, "SECTION").Texto(2, "HEADER").Texto(9, "$ACADVER").Texto(1, "AC1009").Texto(0, "ENDSEC")
        .Texto(0, "SECTION").Texto(2, "ENTITIES");
    return b;
}

TEST_F(CasosDoLeitor, ArquivosValidosQueUmLeitorDeEstadoVelhoErraria)
{
    // Closed with two vertices; followed by the open one the total is 2 + 1 repeated first vertex
    // + 2 = 5.
    const std::string fechada = G(0, "POLYLINE") + G(8, "0") + G(66, "1") + G(70, "1") + G(0, "VERTEX") +
                                G(8, "0") + G(10, 1.0) + G(20, 1.0) + G(0, "VERTEX") + G(8, "0") + G(10, 2.0) +
                                G(20, 1.0) + G(0, "SEQEND") + G(8, "0");
    // Group 70 left out means 0: open polyline, ordinary vertex.
    const std::string abertaSem70 = G(0, "POLYLINE") + G(8, "0") + G(66, "1") + G(0, "VERTEX") + G(8, "0") +
                                    G(10, 5.0) + G(20, 5.0) + G(0, "VERTEX") + G(8, "0") + G(10, 6.0) +
                                    G(20, 5.0) + G(0, "SEQEND") + G(8, "0");
    // The first vertex carries 70 = 16 and is not counted; the second has no 70 and must count as
    // the only vertex, not keep that flag.
    const std::string controleEDepoisSem70 = G(0, "POLYLINE") + G(8, "0") + G(66, "1") + G(0, "VERTEX") +
                                             G(8, "0") + G(10, 1.0) + G(20, 1.0) + G(70, "16") + G(0, "VERTEX") +
                                             G(8, "0") + G(10, 2.0) + G(20, 2.0) + G(0, "SEQEND") + G(8, "0");
    BinarioDeTeste xdata = EntidadesR12();
    // After 1001, a real (1040), a 16-bit integer (1070) and a 4-byte one (1071) must be stepped
    // over so the second LINE is still read.
    xdata.Texto(0, "LINE").Texto(8, "0").Real(10, 1).Real(20, 1).Real(11, 2).Real(21, 2).Texto(1001, "APP")
        .Real(1040, 2.5).Int16(1070, 7).Inteiro(1071, 1000, 4).Texto(0, "LINE").Texto(8, "0").Real(10, 3).Real(20, 3).Real(11, 4)
        .Real(21, 4).Texto(0, "ENDSEC").Texto(0, "EOF");
    BinarioDeTeste textoVazio = EntidadesR12();
    // An empty string in group 1 of a binary file must not swallow the coordinates after it.
    textoVazio.Texto(0, "TEXT").Texto(8, "0").Texto(1, "").Real(10, 3).Real(20, 4).Real(40, 1).Texto(0, "LINE")
        .Texto(8, "0").Real(10, 1).Real(20, 1).Real(11, 2).Real(21, 2).Texto(0, "ENDSEC").Texto(0, "EOF");
    struct Caso { const char* nome; std::string conteudo; std::vector<int32_t> contagem; };
    // A closed LWPOLYLINE after another adds no vertex, so the total stays 1; in the last case 2 +
    // 1 + 2 = 5, the second one taking no closing from the first.
    const std::vector<Caso> casos = {
        {"polilinha sem 70 depois de uma fechada", SoEntidades(fechada + abertaSem70), {2, 0, 0, 0, 0, 5, 0}},
        {"vertice sem 70 depois de um ponto de controle", SoEntidades(controleEDepoisSem70),
         {1, 0, 0, 0, 0, 1, 0}},
        {"xdata de R12 com real e inteiros", xdata.Conteudo(), {0, 0, 2, 0, 0, 0, 0}},
        {"texto binario vazio e depois coordenadas", textoVazio.Conteudo(), {0, 0, 1, 0, 1, 0, 0}},
        {"lwpolyline com 90 = 0 e nenhum vertice",
         SoEntidades(G(0, "LWPOLYLINE") + G(8, "0") + G(90, "0") + G(70, "0") + G(38, 7.0)), {1, 0, 0, 0, 0, 0, 0}},
        // Closed with no vertex: there is no first vertex to repeat, so the
        // record holds 0 vertices (repeating one would copy the last polyline's).
        {"lwpolyline fechada sem vertice depois de outra",
         SoEntidades(G(0, "LWPOLYLINE") + G(8, "0") + G(90, "1") + G(10, 4.0) + G(20, 4.0) + G(0, "LWPOLYLINE") +
                     G(8, "0") + G(90, "0") + G(70, "1")),
         {2, 0, 0, 0, 0, 1, 0}},
        {"lwpolyline sem 70 depois de uma fechada",
         SoEntidades(G(0, "LWPOLYLINE") + G(8, "0") + G(90, "2") + G(70, "1") + G(10, 1.0) + G(20, 1.0) +
                     G(10, 2.0) + G(20, 1.0) + G(0, "LWPOLYLINE") + G(8, "0") + G(90, "2") + G(10, 5.0) +
                     G(20, 5.0) + G(10, 6.0) + G(20, 5.0)),
         {2, 0, 0, 0, 0, 5, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DesenhoLido d = Le(c.conteudo);
        EXPECT_EQ(d.estado, 0) << Quarnel().Mensagem_Leitura(d.h);
        EXPECT_EQ(Contagens(d.contagem), c.contagem);
        FechaDesenho(d);
    }
}

TEST_F(CasosDoLeitor, ArcoQuePassaPorZeroGrauEntraInteiroNasExtensoes)
{
    // 200 -> 190 degrees counter-clockwise: all but a tenth of a circle of 10 m.
    // The extents follow the angles passed (0, 90, 180, 270 degrees); tested
    // on the unwrapped angles only, they would be X -985..1000, Y -342..-174.
    DesenhoLido d = Le(SoEntidades(G(0, "ARC") + G(8, "0") + G(10, 0.0) + G(20, 0.0) + G(40, 10.0) +
                                   G(50, 200.0) + G(51, 190.0)));
    // Extents are in centimetres: the 10 m radius reaches 1000 each way on both axes.
    EXPECT_EQ(std::vector<int32_t>({d.xmin, d.xmax, d.ymin, d.ymax}), std::vector<int32_t>({-1000, 1000, -1000, 1000}));
    FechaDesenho(d);
}

TEST_F(CasosDoLeitor, NomesLongos)
{
    // A path longer than 255 characters is a readable file like any other.
    std::filesystem::path pasta = pasta_.Caminho();
    while (pasta.string().size() < 300) pasta /= std::string(40, 'p');
    std::filesystem::create_directories(pasta);
    DesenhoLido d = LeDesenho(GravaDXF(pasta.string(), "longo.dxf", SoEntidades(Linha("0", 0, 0, 1, 1, 0))));
    EXPECT_EQ(d.contagem.NumLinhas, 1);
    FechaDesenho(d);

    // Without a layer table, a 60-character layer is listed once, by its stored name.
    const std::string nome(60, 'L');
    // Three lines on one name give a single layer, found from the entities themselves.
    d = Le(SoEntidades(Linha(nome, 0, 0, 1, 1, 0) + Linha(nome, 1, 1, 2, 2, 0) + Linha(nome, 2, 2, 3, 3, 0)));
    ASSERT_EQ(d.numLayers, 1);
    // The stored name keeps the first 50 of the 60 characters.
    EXPECT_EQ(TextoCurto(d.layers[0].Nome), std::string(50, 'L'));
    EXPECT_EQ(d.contagem.NumLinhas, 3);
    FechaDesenho(d);
}

TEST_F(CasosDoLeitor, VersaoSoNas31PrimeirasLinhas)
{
    // "$ACADVER" on line 30 or 32: 14 or 15 groups before it.
    for (const auto& [antes, versao] : {std::pair{14, 12}, std::pair{15, 0}}) {
        // antes counts the groups before $ACADVER, the two opening ones included; each filler
        // group 70 moves it down two lines. Found in time, AC1009 gives Versao 12; one group
        // later, 0, while the line is read either way.
        std::string header = G(0, "SECTION") + G(2, "HEADER");
        for (int i = 2; i < antes; ++i) header += G(70, "0");
        const std::string c = header + G(9, "$ACADVER") + G(1, "AC1009") + G(0, "ENDSEC") +
                              SoEntidades(Linha("0", 0, 0, 1, 1, 0));
        DesenhoLido d = Le(c);
        EXPECT_EQ(d.id.Versao, versao) << antes;
        EXPECT_EQ(d.contagem.NumLinhas, 1);
        FechaDesenho(d);
    }
}

TEST_F(CasosDoLeitor, TextoSemGrupo1FicaComOTextoAnterior)
{
    const std::string t1 = G(0, "TEXT") + G(8, "0") + G(1, "PT12") + G(10, 1.0) + G(20, 1.0) + G(40, 1.0);
    const std::string t2 = G(0, "TEXT") + G(8, "0") + G(10, 2.0) + G(20, 2.0) + G(40, 1.0);
    DesenhoLido d = Le(SoEntidades(t1 + t2));
    ASSERT_EQ(d.contagem.NumTextos, 2);
    EXPECT_EQ(TextoCurto(d.textos[1].Texto), "PT12");
    FechaDesenho(d);
}

TEST_F(CasosDoLeitor, ArquivosForaDoFormatoSaoErroDeLeitura)
{
    BinarioDeTeste ac1018(true);
    ac1018.Texto(0, "SECTION").Texto(2, "HEADER").Texto(9, "$ACADVER").Texto(1, "AC1018").Texto(0, "ENDSEC")
        .Texto(0, "SECTION").Texto(2, "ENTITIES").Texto(0, "POINT").Texto(8, "0").Real(10, 7).Real(20, 8)
        .Real(30, 9).Texto(0, "ENDSEC").Texto(0, "EOF");
    // Two vertices follow, so group 90 must say exactly 2; 3, 1 or no 90 is a read error.
    auto lw = [](const std::string& grupo90) {
        return SoEntidades(G(0, "LWPOLYLINE") + G(8, "0") + grupo90 + G(10, 1.0) + G(20, 1.0) + G(10, 2.0) +
                           G(20, 2.0));
    };
    struct Caso { const char* nome; std::string conteudo; int32_t versao; };
    // Each case must end with estado -2, Versao 0 and every count zero: nothing read before the
    // error is kept.
    const std::vector<Caso> casos = {
        // A version the table does not know is read with one-byte codes.
        {"binario AC1018", ac1018.Conteudo(), 0},
        {"lwpolyline com 90 maior", lw(G(90, "3")), 0},
        {"lwpolyline com 90 menor", lw(G(90, "1")), 0},
        {"lwpolyline sem 90", lw(""), 0},
        {"inteiro com brancos depois", SoEntidades(G(0, "POLYLINE") + G(8, "0") + G(70, "1 ")), 0},
        {"codigo com brancos depois", SoEntidades(Linha("0", 0, 0, 1, 1, 0) + "0 \nLINE\n"), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DesenhoLido d = Le(c.conteudo);
        EXPECT_EQ(d.id.Versao, c.versao);
        EXPECT_EQ(d.estado, -2);
        EXPECT_EQ(Contagens(d.contagem), std::vector<int32_t>(7, 0));
        FechaDesenho(d);
    }
    // Blanks before an integer are fine.
    DesenhoLido d = Le(SoEntidades(G(0, "LWPOLYLINE") + G(8, "0") + G(90, "   1") + G(70, " 1") + G(10, 1.0) +
                                   G(20, 1.0)));
    EXPECT_EQ(d.estado, 0);
    EXPECT_EQ(d.contagem.NumVertices, 2);
    FechaDesenho(d);
}

} // namespace
