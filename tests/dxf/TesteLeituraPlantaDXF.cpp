// An exported plan read back by independent readers: ezdxf (audit clean,
// entities per layer, coordinates, colours, texts, alignments), GDAL's
// ogrinfo, and our own library through its C interface.

#include "tests/dxf/BibliotecaFalsa.h"
#include "tests/dxf/EstadoDXF.h"
#include "tests/dxf/PlantaExportada.h"

#include "app/ComandosDocumento.h"
#include "model/ControleBancoSeries.h"
#include "base/GlobaisPlanta.h"
#include "dxf/LeArquivoDXF.h"
#include "dxf/TextosDXF.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>

namespace {

// The program's output, or a failure with its error output.
std::string Executa(const QString& programa, const QStringList& argumentos)
{
    // Runs the program and waits up to 120 s. A timeout, a crash or a non-zero exit code records a
    // non-fatal failure with the program's error output and returns an empty string, so a caller's
    // JSON parse gives an empty object and its isEmpty check stops the test.
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput().toStdString();
}

// Each test starts from a freshly exported plan of a four-node, three-reach network. SetUp clears
// both global states before building it, and TearDown clears them again so the next test starts
// from empty globals.
class LeituraPlantaDXF : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing first keeps leftovers from an earlier test from adding entities to the exact
        // counts in esperadas.
        ZeraPlantaExportada();
        ZeraEstadoDXF();
        // A reservoir at the top, a passage, an off-line reservoir, the outlet.
        MontaRedeExportada({{100, 100, NoReservatorioInLine, 12}, {160, 100, NoPassagem, 11},
                            {160, 40, NoReservatorioOffLine, 10}, {220, 40, NoPassagem, 9}},
                           {{1, 2}, {2, 3}, {3, 4}});
        // An accented name on node 1 lets the ezdxf test check that the label's encoding survives
        // the round trip.
        Nos[1].NomeNo = TextoCampo("Açude", LarguraNomeNo);
        // Basin i gets 1.5·i, so the third reach's QMAXFIM text is 1.5·3 = 4.5, written as
        // "4.500m3/s".
        for (int16_t i = 1; i <= NumBacias; ++i) ResultadosBacias[i].QmaxFinal = 1.5f * i;
        // The arrays are indexed from 1, as the loops below show, so only entries 1 to 4 of the 20
        // are used.
        VerticesArea.Redimensiona(20);
        NumVerticesArea = 4;
        // Corners are in hundredths of a drawing unit. Corner 4 (9000, 11000) comes out as (90,
        // 110) in the file, and corner 1 as (90, 30).
        const int32_t cantos[][2] = {{9000, 3000}, {23000, 3000}, {23000, 11000}, {9000, 11000}};
        for (int i = 1; i <= 4; ++i) {
            VerticesArea[i].CoordE = cantos[i - 1][0];
            VerticesArea[i].CoordN = cantos[i - 1][1];
        }
        PoligonosArea.Redimensiona(20);
        NumPoligonosArea = 1;
        PoligonosArea[1].IndicesNosRio = {1, 2, 3, 4};
        PoligonosArea[1].NumNosRio = 4;
        PoligonosArea[1].RioAtivo = -1;
        // The plan is exported here, so every fixture test reads the file at caminho. The
        // background test exports again to the same path.
        caminho = pasta.Arquivo("planta.dxf");
        ExportaPlantaDXF(caminho);
    }
    void TearDown() override
    {
        // Puts the grid spacing back to 50, the value the background test sets before its own
        // export.
        AreaTrabalho.EspacamentoGrid = 50;
        ZeraEstadoDXF();
        ZeraPlantaExportada();
    }

    // Entities per "layer/KIND", as written.
    const std::map<std::string, int> esperadas = {
        {"Rios/LINE", 3}, {"Rios/POLYLINE", 3}, {"NOME/TEXT", 3 + 4}, {"AREABACIA/TEXT", 3},
        {"COMPRIMENTO/TEXT", 3}, {"DECLIVIDADE/TEXT", 3}, {"QMAXINI/TEXT", 3}, {"QSAIDA/TEXT", 2},
        {"QMAXFIM/TEXT", 3}, {"AACUM/TEXT", 3}, {"NoPas/CIRCLE", 2}, {"ResIn/CIRCLE", 1},
        {"ResOff/CIRCLE", 1}, {"Bacia/LINE", 4}};
    // Sums esperadas: 41 entities, 27 of them texts.
    int Total() const
    {
        int n = 0;
        for (const auto& [chave, quantas] : esperadas) n += quantas;
        return n;
    }

    DialogosRoteiroInstalado dialogos;
    PastaTemporaria pasta;
    std::string caminho;
};

// Returns the ordem-th entity, counting from 0 in file order, that matches both kind and layer;
// ordem is decremented only on matches. A miss records a failure and returns an empty object,
// whose fields then read as 0 or empty and fail the checks that follow.
QJsonObject Procura(const QJsonArray& entidades, const std::string& tipo, const std::string& layer, int ordem = 0)
{
    for (const QJsonValue& v : entidades) {
        const QJsonObject e = v.toObject();
        if (e[QLatin1String("tipo")].toString().toStdString() == tipo
            && e[QLatin1String("layer")].toString().toStdString() == layer && ordem-- == 0)
            return e;
    }
    ADD_FAILURE() << "sem " << tipo << " em " << layer;
    return {};
}

// Only the first two components are compared, each within 1e-6; any third component is ignored.
void EsperaPonto(const QJsonValue& p, double x, double y)
{
    EXPECT_NEAR(p.toArray()[0].toDouble(), x, 1e-6);
    EXPECT_NEAR(p.toArray()[1].toDouble(), y, 1e-6);
}

TEST_F(LeituraPlantaDXF, EzdxfLeSemErrosOQueFoiEscrito)
{
    const std::string json =
        Executa(QStringLiteral("/usr/bin/python3"), {QStringLiteral(DROX_PASTA_TESTE_DXF "/le_planta_dxf.py"), QString::fromStdString(caminho)});
    const QJsonObject lido = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    ASSERT_FALSE(lido.isEmpty()) << json;
    // The default of -1 makes a missing key fail instead of reading as 0 and passing.
    EXPECT_EQ(lido[QLatin1String("erros")].toInt(-1), 0);
    EXPECT_EQ(lido[QLatin1String("correcoes")].toInt(-1), 0);
    // AC1009 is the header version code of a DXF R12 file.
    EXPECT_EQ(lido[QLatin1String("versao")].toString().toStdString(), "AC1009");

    std::map<std::string, int> porLayer;
    const QJsonObject contagem = lido[QLatin1String("por_layer")].toObject();
    for (auto it = contagem.begin(); it != contagem.end(); ++it) porLayer[it.key().toStdString()] = it.value().toInt();
    // Whole-map equality: an extra or missing layer/kind pair fails as well as a wrong count.
    EXPECT_EQ(porLayer, esperadas);

    const QJsonArray es = lido[QLatin1String("entidades")].toArray();
    // The first reach: its line between the circle rims, in the reach colour.
    const QJsonObject linha = Procura(es, "LINE", "Rios");
    EXPECT_EQ(linha[QLatin1String("cor")].toInt(), 5);
    // Node centres are at x 100 and 160 and the circles have radius 2, so the line is trimmed to
    // 100 + 2 = 102 and 160 − 2 = 158.
    EsperaPonto(linha[QLatin1String("de")], 102, 100);
    EsperaPonto(linha[QLatin1String("ate")], 158, 100);
    // Its direction mark, closed, pointing downstream (east).
    const QJsonObject marca = Procura(es, "POLYLINE", "Rios");
    EXPECT_TRUE(marca[QLatin1String("fechada")].toBool());
    EXPECT_EQ(marca[QLatin1String("cor")].toInt(), 7);
    const QJsonArray v = marca[QLatin1String("vertices")].toArray();
    ASSERT_EQ(v.size(), 3);
    // The reach's midpoint is x 130. The tip lies 1.1 past it and the base 1.1 before it, with a
    // half-width of 0.91.
    EsperaPonto(v[0], 131.1, 100);
    EsperaPonto(v[1], 128.9, 100.91);
    EsperaPonto(v[2], 128.9, 99.09);
    // The second reach runs south: its mark points down, its texts read upwards.
    const QJsonArray sul = Procura(es, "POLYLINE", "Rios", 1)[QLatin1String("vertices")].toArray();
    ASSERT_EQ(sul.size(), 3);
    // This reach runs from y 100 down to y 40, so its midpoint is y 70. The tip is at 70 − 1.1 =
    // 68.9, south, and the base is at 71.1.
    EsperaPonto(sul[0], 160, 68.9);
    EsperaPonto(sul[1], 160.91, 71.1);
    EsperaPonto(sul[2], 159.09, 71.1);
    const QJsonObject linhaSul = Procura(es, "LINE", "Rios", 1);
    // The same radius-2 trimming as before: 100 − 2 = 98 and 40 + 2 = 42.
    EsperaPonto(linhaSul[QLatin1String("de")], 160, 98);
    EsperaPonto(linhaSul[QLatin1String("ate")], 160, 42);
    // The second NOME text is the name of reach 2. It sits 3.6 west of the line at the reach's mid
    // height, y 70.
    const QJsonObject nome2 = Procura(es, "TEXT", "NOME", 1);
    EXPECT_EQ(nome2[QLatin1String("texto")].toString().toStdString(), "R2");
    EXPECT_NEAR(nome2[QLatin1String("rotacao")].toDouble(), 90, 1e-4);
    EXPECT_EQ(nome2[QLatin1String("alinhamento")].toInt(), 1);
    EsperaPonto(nome2[QLatin1String("alinhado_em")], 160 - 3.6, 70);
    // Off-line reservoir: its circle, and the outflow text of the reach it starts.
    const QJsonObject circulo = Procura(es, "CIRCLE", "ResOff");
    EXPECT_EQ(circulo[QLatin1String("cor")].toInt(), 3);
    EXPECT_DOUBLE_EQ(circulo[QLatin1String("raio")].toDouble(), 2);
    EsperaPonto(circulo[QLatin1String("centro")], 160, 40);
    // QMAXFIM index 2 is the third reach's text, the one leaving the off-line reservoir at (160,
    // 40).
    const QJsonObject fim3 = Procura(es, "TEXT", "QMAXFIM", 2);
    EXPECT_EQ(fim3[QLatin1String("texto")].toString().toStdString(), "4.500m3/s");
    EXPECT_EQ(fim3[QLatin1String("alinhamento")].toInt(), 2);
    EXPECT_NEAR(fim3[QLatin1String("altura")].toDouble(), 1.5, 1e-7);
    // The first node's label, its accent read back through Windows-1252.
    const QJsonObject rotulo = Procura(es, "TEXT", "NOME", 3);
    EXPECT_EQ(rotulo[QLatin1String("texto")].toString().toStdString(), "Açude");
    EXPECT_EQ(rotulo[QLatin1String("cor")].toInt(), 2);
    // The outline, closed back to its first corner.
    const QJsonObject lado = Procura(es, "LINE", "Bacia", 3);
    EXPECT_EQ(lado[QLatin1String("cor")].toInt(), 3);
    EsperaPonto(lado[QLatin1String("de")], 90, 110);
    EsperaPonto(lado[QLatin1String("ate")], 90, 30);
}

TEST_F(LeituraPlantaDXF, OgrinfoContaTodasAsEntidades)
{
    // The ogrinfo flags are: -ro read-only, -al all layers, -so summary only. The trailing newline
    // keeps a count of 41 from matching a line such as "Feature Count: 410".
    const std::string saida = Executa(QStringLiteral("/usr/bin/ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"), QString::fromStdString(caminho)});
    EXPECT_NE(saida.find("Feature Count: " + std::to_string(Total()) + "\n"), std::string::npos) << saida;
    // Only standard output is searched, since Executa returns nothing else on success.
    EXPECT_EQ(saida.find("ERROR"), std::string::npos) << saida;
}

TEST_F(LeituraPlantaDXF, NossaBibliotecaLeOsMesmosElementos)
{
    EscolhaRoteiro escolha;
    JanelaGravadora janela;
    // The test requires -1 from the read of the exported file.
    ASSERT_EQ(LeArquivoDXF(DXFTipoTopografia, caminho, false), -1);
    const TipoContagemDXF& c = DXFTopografia.Contagem;
    // The 3 reach lines plus the 4 outline sides.
    EXPECT_EQ(c.NumLinhas, 3 + 4);
    // Two passage nodes, one in-line and one off-line reservoir.
    EXPECT_EQ(c.NumCirculos, 4);
    EXPECT_EQ(c.NumPolilinhas, 3);
    EXPECT_EQ(c.NumVertices, 3 * 4);  // closed: the first vertex repeated
    // 41 − 3 reach lines − 4 sides − 4 circles − 3 marks = 27 texts.
    EXPECT_EQ(c.NumTextos, Total() - 3 - 4 - 4 - 3);
    EXPECT_EQ(c.NumArcos, 0);
    EXPECT_EQ(c.NumPontos, 0);
    const TipoLinhaDXF& l = DXFTopografia.Linhas[0];
    // The reader keeps hundredths: (102, 100)–(158, 100) reads as 10200, 10000, 15800, 10000.
    EXPECT_EQ(std::vector<int32_t>({l.X1, l.Y1, l.X2, l.Y2}), std::vector<int32_t>({10200, 10000, 15800, 10000}));
    const TipoCirculoDXF& ci = DXFTopografia.Circulos[0];
    // The first circle is node 1's reservoir: centre (100, 100) and radius 2, stored as 10000,
    // 10000, 200.
    EXPECT_EQ(std::vector<int32_t>({ci.X, ci.Y, ci.Raio}), std::vector<int32_t>({10000, 10000, 200}));
    std::vector<std::string> layers;
    for (const TipoLayerDXF& x : DXFTopografia.Layers) layers.push_back(ShortStringParaTexto(x.Nome));
    // These layers appear in the read file's layer table, even though the exact map match above
    // shows no entities on them.
    for (const char* nome : {"RUAS", "TOPOGR", "MARGEM"})
        EXPECT_NE(std::find(layers.begin(), layers.end(), nome), layers.end()) << nome;
}

// ---- with a background drawing ---------------------------------------------

// The counts of every reader, by entity kind, agree on a plan with the
// topography, the frame and the grid.
TEST_F(LeituraPlantaDXF, ComTopografiaMargemEMalhaOsTresLeitoresConcordam)
{
    EscolhaRoteiro escolha;
    JanelaGravadora janela;
    // Loads the sample R12 drawing as topography. The next two lines mark it as present and not
    // hidden, so the export takes it in.
    ASSERT_EQ(LeArquivoDXF(DXFTipoTopografia, std::string(DROX_DADOS_TESTE) + "/dxf/r12.dxf", false), -1);
    TemDXFTopografia = -1;
    OcultaDXFTopografia = 0;
    int32_t polilinhas = 0;
    // Only polylines with at least two vertices are counted, and TOPOGR/POLYLINE must match that
    // number.
    for (int32_t i = 0; i < DXFTopografia.Contagem.NumPolilinhas; ++i)
        polilinhas += DXFTopografia.Polilinhas[static_cast<std::size_t>(i)].NumVertices >= 2;
    const int32_t linhas = DXFTopografia.Contagem.NumLinhas;
    ASSERT_GT(polilinhas, 0);
    ASSERT_GT(linhas, 0);
    // These export options and the grid spacing are set before this test's own export, which is
    // checked for TOPOGR, MARGEM and MALHA entities below.
    for (const int i : {3, 4, 5}) OpcoesExportaDXF[i] = 1;
    AreaTrabalho.EspacamentoGrid = 50;
    ExportaPlantaDXF(caminho);

    const QJsonObject lido = QJsonDocument::fromJson(QByteArray::fromStdString(Executa(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral(DROX_PASTA_TESTE_DXF "/le_planta_dxf.py"),
                                             QString::fromStdString(caminho)}))).object();
    ASSERT_FALSE(lido.isEmpty());
    EXPECT_EQ(lido[QLatin1String("erros")].toInt(-1), 0);
    EXPECT_EQ(lido[QLatin1String("correcoes")].toInt(-1), 0);
    std::map<std::string, int> porTipo, porLayer;
    int total = 0;
    const QJsonObject contagem = lido[QLatin1String("por_layer")].toObject();
    for (auto it = contagem.begin(); it != contagem.end(); ++it) {
        const std::string chave = it.key().toStdString();
        porLayer[chave] = it.value().toInt();
        // Keys are "LAYER/KIND"; the part after the first '/' sums per kind across layers. For
        // example, Rios/LINE and Bacia/LINE both add to LINE.
        porTipo[chave.substr(chave.find('/') + 1)] += it.value().toInt();
        total += it.value().toInt();
    }
    // The network as before, the drawing's polylines and lines, the frame's
    // eight lines and two title texts, a label per grid line.
    for (const auto& [chave, quantas] : esperadas) EXPECT_EQ(porLayer[chave], quantas) << chave;
    EXPECT_EQ(porLayer["TOPOGR/POLYLINE"], polilinhas);
    EXPECT_EQ(porLayer["TOPOGR/LINE"], linhas);
    EXPECT_EQ(porLayer["MARGEM/LINE"], 8);
    EXPECT_EQ(porLayer["MARGEM/TEXT"], 2);
    EXPECT_GT(porLayer["MALHA/LINE"], 0);
    EXPECT_EQ(porLayer["MALHA/TEXT"], porLayer["MALHA/LINE"]);

    const std::string ogr = Executa(QStringLiteral("/usr/bin/ogrinfo"),
                                    {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"),
                                     QString::fromStdString(caminho)});
    // ogrinfo's single count must equal the sum over every layer that ezdxf reported.
    EXPECT_NE(ogr.find("Feature Count: " + std::to_string(total) + "\n"), std::string::npos) << ogr;

    // The file is read back into the streets store. Its per-kind counts must equal ezdxf's totals
    // over all layers.
    ZeraEstadoDXF();
    ASSERT_EQ(LeArquivoDXF(DXFTipoRuas, caminho, false), -1);
    const TipoContagemDXF& c = DXFRuas.Contagem;
    EXPECT_EQ(c.NumLinhas, porTipo["LINE"]);
    EXPECT_EQ(c.NumPolilinhas, porTipo["POLYLINE"]);
    EXPECT_EQ(c.NumTextos, porTipo["TEXT"]);
    EXPECT_EQ(c.NumCirculos, porTipo["CIRCLE"]);
}

// ---- the example network -----------------------------------------------------

// The example's plan as a reader that takes a text's first point sees it:
// every text where it was placed, whatever its alignment, none at the origin,
// and the extents GDAL gives start at the network, not at (0, 0).
TEST(LeituraPlantaExemplo, NenhumTextoNaOrigem)
{
    PastaTemporaria pasta;
    const std::string rede = pasta.Arquivo("rede-exemplo.PRJ");
    // The example project is copied into the temporary folder that DiretorioDados points to, and
    // ControlaBancoSeries(0) below is paired with ControlaBancoSeries(2) at the end.
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
    DiretorioDados = pasta.ComBarra();
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    // The series database in this folder, whatever an earlier test left in use.
    ASSERT_TRUE(ControlaBancoSeries(0));
    ZeraEstadoDXF();
    ZeraPlantaExportada();
    // On failure, prints the first scripted dialog text, if any.
    ASSERT_TRUE(LeDocumento(rede)) << (dialogos.roteiro.Textos().empty() ? "" : dialogos.roteiro.Textos().front());
    // Results of this network, as a run leaves them (all zero here).
    RedimensionaResultadosBacias(NumBacias);
    ResultadosCarregados = -1;
    int32_t emin = INT32_MAX, nmin = INT32_MAX;
    for (int i = 1; i <= NumNos; ++i) {
        emin = std::min(emin, Nos[i].CoordE);
        nmin = std::min(nmin, Nos[i].CoordN);
    }
    // With every node above 100000 hundredths, a text at (0, 0) or an extent starting near the
    // origin cannot come from the network itself.
    ASSERT_GT(emin, 100000);  // the network lies well away from the origin
    ASSERT_GT(nmin, 100000);
    const std::string caminho = pasta.Arquivo("planta.dxf");
    ExportaPlantaDXF(caminho);

    const QJsonObject lido = QJsonDocument::fromJson(QByteArray::fromStdString(Executa(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral(DROX_PASTA_TESTE_DXF "/le_planta_dxf.py"),
                                             QString::fromStdString(caminho)}))).object();
    ASSERT_FALSE(lido.isEmpty());
    EXPECT_EQ(lido[QLatin1String("erros")].toInt(-1), 0);
    int textos = 0, alinhados = 0, naOrigem = 0, foraDoAlinhamento = 0;
    for (const QJsonValue v : lido[QLatin1String("entidades")].toArray()) {
        const QJsonObject e = v.toObject();
        if (e[QLatin1String("tipo")].toString() != QLatin1String("TEXT")) continue;
        ++textos;
        const QJsonArray p = e[QLatin1String("insercao")].toArray();
        // The comparison gives a bool, added as 0 or 1; only an insertion point exactly at (0, 0)
        // counts.
        naOrigem += p[0].toDouble() == 0 && p[1].toDouble() == 0;
        if (e[QLatin1String("alinhamento")].toInt() == 0) continue;
        ++alinhados;
        // For an aligned text, the alignment point must equal the insertion point, so readers that
        // take either point place it in the same spot.
        foraDoAlinhamento += e[QLatin1String("alinhado_em")].toArray() != p;
    }
    EXPECT_GT(alinhados, 0);
    // Requires both aligned and unaligned texts, so both checks are exercised.
    EXPECT_GT(textos, alinhados);
    EXPECT_EQ(naOrigem, 0) << "de " << textos;
    EXPECT_EQ(foraDoAlinhamento, 0) << "de " << alinhados;

    const std::string ogr = Executa(QStringLiteral("/usr/bin/ogrinfo"),
                                    {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"),
                                     QString::fromStdString(caminho)});
    // "Extent: (x0, y0) - (x1, y1)", in the C format.
    const std::string marca = "Extent: (";
    const std::size_t extensao = ogr.find(marca);
    ASSERT_NE(extensao, std::string::npos) << ogr;
    // y0 follows the first comma after the marker; x0 starts right after "Extent: (".
    const std::size_t virgula = ogr.find(',', extensao);
    ASSERT_NE(virgula, std::string::npos) << ogr;
    const auto x0 = LeRealEmC(std::string_view(ogr).substr(extensao + marca.size()));
    const auto y0 = LeRealEmC(std::string_view(ogr).substr(virgula + 1));
    ASSERT_TRUE(x0 && y0) << ogr;
    // Extents are in drawing units, hundredths divided by 100, with 100 units of slack for labels
    // and marks drawn west or south of the nodes. For example, emin 100000 requires x0 ≥ 900.
    EXPECT_GE(*x0, emin / 100.0 - 100) << ogr;
    EXPECT_GE(*y0, nmin / 100.0 - 100) << ogr;
    // Clears the exported plan, then makes the call paired with the 0 above.
    ZeraPlantaExportada();
    ControlaBancoSeries(2);
}

} // namespace
