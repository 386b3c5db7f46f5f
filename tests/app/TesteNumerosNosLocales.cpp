// The program's number paths under the real C-library locales its users have:
// every number written and read back equals itself, in "C" and in pt_BR
// (whose C library writes "0,45"). Each path is one test of the table, run
// under both locales; the program's own symbols follow the locale as at
// start-up (",", ";" and "." under pt_BR).

#include "tests/sheets/RedePlanilhas.h"
#include "tests/dxf/PlantaExportada.h"
#include "tests/app/SaidaDoExemplo.h"
#include "tests/support/LocaleDoProcesso.h"
#include "tests/support/PastaTemporaria.h"

#include "app/ComandosDocumento.h"
#include "app/Configuracoes.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/PrefixoResultados.h"
#include "dialogs/ParesTexto.h"
#include "dxf/ExportaPlantaDXF.h"
#include "model/ArquivoResultados.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "platform/Registro.h"
#include "sheets/ExportacaoPlanilha.h"
#include "sheets/gui/EscreveXlsx.h"
#include "simulation/ArquivoIDF.h"
#include "simulation/RodadaCalculo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// What a helper script printed as JSON, or a failure with its error output.
QJsonObject ExecutaLeitor(const char* script, const std::vector<std::string>& argumentos)
{
    // python3 receives the script path first, followed by the caller's arguments unchanged.
    QStringList args{QString::fromUtf8(script)};
    for (const std::string& a : argumentos) args << QString::fromStdString(a);
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), args);
    // The wait is capped at 120 s. A timeout, crash or non-zero exit adds a failure and returns an
    // empty object, and output that is not a JSON object also parses to an empty one; callers then
    // fail on sizes or on isEmpty.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << script << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

class NumerosNosLocales : public TestePlanilhas, public ::testing::WithParamInterface<const char*> {
protected:
    // SetUp stops the test if the locale cannot be set. For any parameter other than "C", the
    // program's decimal, list and thousands symbols become ",", ";" and "."; under "C" they are
    // ".", "," and ",".
    void SetUp() override
    {
        TestePlanilhas::SetUp();
        locale_ = std::make_unique<LocaleDoProcesso>(GetParam());
        ASSERT_TRUE(locale_->Definido());
        const bool virgula = std::strcmp(GetParam(), "C") != 0;
        SeparadorDecimal = virgula ? "," : ".";
        SeparadorLista = virgula ? ";" : ",";
        SeparadorMilhar = virgula ? "." : ",";
    }
    // The steps run in the reverse order of SetUp: the separators first, then the locale object,
    // and the base fixture last.
    void TearDown() override
    {
        SeparadorLista = ",";
        SeparadorMilhar = ",";
        locale_.reset();
        TestePlanilhas::TearDown();
    }
    // The C library of this process writes numbers as the locale says.
    static std::string DecimalDoC() { return std::localeconv()->decimal_point; }

    std::unique_ptr<LocaleDoProcesso> locale_;
    PastaTemporaria pasta;
};

// Every cell of a sheet against the cells read back from an exported file.
void ComparaComLido(const QJsonObject& lido, const std::string& arquivo)
{
    const QJsonArray linhas = lido.value(QStringLiteral("celulas")).toArray();
    // The reader must return Linhas() + 1 rows, because row 0 is included. Columns run from 1 to
    // Colunas() and map to array index c - 1. An ASSERT inside this void helper returns only from
    // the helper.
    ASSERT_EQ(linhas.size(), PlanTrechoNo.Linhas() + 1) << arquivo;
    for (int l = 0; l <= PlanTrechoNo.Linhas(); ++l) {
        const QJsonArray celulas = linhas[l].toArray();
        ASSERT_EQ(celulas.size(), PlanTrechoNo.Colunas()) << arquivo << " linha " << l;
        for (int c = 1; c <= PlanTrechoNo.Colunas(); ++c)
            EXPECT_EQ(celulas[c - 1].toString().toStdString(), PlanTrechoNo.Texto(c, l))
                << arquivo << " linha " << l << " coluna " << c;
    }
}

TEST_P(NumerosNosLocales, LocaleDoProcessoEscreveComOSeuSimbolo)
{
    // The table means something only when the C library really writes ",".
    EXPECT_EQ(DecimalDoC(), std::strcmp(GetParam(), "C") == 0 ? "." : ",");
}

TEST_P(NumerosNosLocales, PlanilhasExportadasEmXlsxEHtml)
{
    // Each of tabs 0 to 4 is built by Monta, written as xlsx and as HTML, and read back by the
    // script, which is given the current decimal symbol.
    for (int aba = 0; aba <= 4; ++aba) {
        SCOPED_TRACE("aba " + std::to_string(aba));
        Monta(aba);
        ASSERT_GT(PlanTrechoNo.Linhas(), 0);
        const std::string xlsx = pasta.Arquivo("aba" + std::to_string(aba) + ".xlsx");
        ASSERT_TRUE(EscreveXlsx(PlanTrechoNo, "BC", xlsx));
        const QJsonObject lidoXlsx = ExecutaLeitor(DROX_PASTA_TESTE_PLANILHAS "/le_planilha.py", {xlsx, SeparadorDecimal});
        ComparaComLido(lidoXlsx, xlsx);
        // The decimals are numbers, not texts that look like them.
        int numeros = 0;
        for (const QJsonValue& linha : lidoXlsx.value(QStringLiteral("tipos")).toArray())
            for (const QJsonValue& tipo : linha.toArray()) numeros += tipo.toString() == QStringLiteral("n");
        EXPECT_GT(numeros, 0);
        const std::string html = pasta.Arquivo("aba" + std::to_string(aba) + ".html");
        // The HTML is written to a file first because the reader takes a path.
        GravaArquivoInteiro(html, HtmlDaPlanilha(PlanTrechoNo, "BC"));
        ComparaComLido(ExecutaLeitor(DROX_PASTA_TESTE_PLANILHAS "/le_planilha.py", {html, SeparadorDecimal}), html);
    }
}

TEST_P(NumerosNosLocales, ParesDeTextoExportadosEImportados)
{
    // 0.45f and 0.001f are not exact in binary, so they test rounding in the text. -3.75f tests
    // the sign. 7392366.5f is exact but long enough that a thousands symbol or a short format
    // would alter it.
    const std::vector<std::pair<float, float>> pares = {
        {0, 0}, {0.25f, 0.45f}, {1.5f, 12.125f}, {-3.75f, 7392366.5f}, {48, 0.001f}};
    std::string texto;
    for (const auto& [x, y] : pares) texto += LinhaDePar(x, y, SeparadorLista, SeparadorDecimal);
    // Under pt_BR, "." is the thousands symbol and would be read as grouping, so it must not
    // appear; under C, ";" must not appear.
    EXPECT_EQ(texto.find(SeparadorDecimal == "," ? "." : ";"), std::string::npos) << texto;
    const LeituraPares lido = LeParesDeTexto(texto, {SeparadorLista, SeparadorDecimal, SeparadorMilhar});
    ASSERT_EQ(lido.Falha, FalhaPares::Nenhuma) << texto;
    ASSERT_EQ(lido.X.size(), pares.size());
    for (std::size_t i = 0; i < pares.size(); ++i) {
        // EXPECT_FLOAT_EQ allows 4 ULPs, so the text round trip need not be bit-exact.
        EXPECT_FLOAT_EQ(lido.X[i], pares[i].first) << i;
        EXPECT_FLOAT_EQ(lido.Y[i], pares[i].second) << i;
    }
}

TEST_P(NumerosNosLocales, PlantaDXFLidaPeloEzdxf)
{
    ZeraPlantaExportada();
    SeparadorDecimal = std::strcmp(GetParam(), "C") == 0 ? "." : ",";
    // Two passage nodes joined by one reach from node 1 to node 2, with coordinates given to two
    // decimals.
    MontaRedeExportada({{100.37, 200.51, NoPassagem, 12.25f}, {160.03, 100.99, NoPassagem, 11.5f}}, {{1, 2}});
    const std::string caminho = pasta.Arquivo("planta.dxf");
    ExportaPlantaDXF(caminho);
    const QJsonObject lido = ExecutaLeitor(DROX_PASTA_TESTE_DXF "/le_planta_dxf.py", {caminho});
    ASSERT_FALSE(lido.isEmpty());
    EXPECT_EQ(lido[QLatin1String("erros")].toInt(-1), 0);
    std::vector<std::pair<double, double>> centros;
    for (const QJsonValue& v : lido[QLatin1String("entidades")].toArray()) {
        const QJsonObject e = v.toObject();
        if (e[QLatin1String("tipo")].toString() != QStringLiteral("CIRCLE")) continue;
        const QJsonArray c = e[QLatin1String("centro")].toArray();
        centros.emplace_back(c[0].toDouble(), c[1].toDouble());
    }
    // The node symbols sit where the nodes are, to the centimetre.
    for (const auto& [e, n] : {std::pair{100.37, 200.51}, std::pair{160.03, 100.99}}) {
        bool achado = false;
        // Any CIRCLE within 1e-9 of the node counts, so other circles in the file do not affect
        // the result.
        for (const auto& [x, y] : centros) achado |= std::fabs(x - e) < 1e-9 && std::fabs(y - n) < 1e-9;
        EXPECT_TRUE(achado) << e << " " << n;
    }
    ZeraRede();
}

TEST_P(NumerosNosLocales, ArquivoIDFLido)
{
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    // The file name is relative to DiretorioIDF, which ends in a slash. Exact float equality
    // requires each coefficient to parse to the same nearest float in both locales.
    ASSERT_TRUE(LeArquivoIDF("pr_curitiba.idf", ModoIDFCompleto));
    EXPECT_EQ(TipoEquacao, 1);
    EXPECT_EQ(CoeficientesIDF.K[0], 99.1667f);
    EXPECT_EQ(CoeficientesIDF.m[0], 0.217f);
    EXPECT_EQ(CoeficientesIDF.b[0], 26.0f);
    EXPECT_EQ(CoeficientesIDF.n[0], 1.15f);
    DiretorioIDF.clear();
}

TEST_P(NumerosNosLocales, HiveDeConfiguracoes)
{
    {
        // The machine hive is kept in its own scope so the object is destroyed before
        // LeConfiguracoes reads the file.
        HiveRegistro maquina(CaminhoHive(RaizRegistro::Maquina));
        maquina.CriaChave(ChaveRegistro);
        maquina.GravaValor(ChaveRegistro, "InstKey", "K");
        ASSERT_TRUE(maquina.Salva());
    }
    ASSERT_TRUE(LeConfiguracoes());
    DiretorioDados = pasta.ComBarra();
    AreaTrabalho.ComprimentoN = 400.5f;
    RaioBuscaCota = 12.25f;
    PrecisaoPontoCotado = 0.45f;
    ComprimentoGuardado = 7392366.5f;
    IntervaloLegendas = 3;
    ASSERT_TRUE(GravaConfiguracoes());
    // Everything is zeroed after saving, so only the re-read can restore the values checked below.
    AreaTrabalho = {};
    RaioBuscaCota = PrecisaoPontoCotado = ComprimentoGuardado = 0;
    IntervaloLegendas = 0;
    ASSERT_TRUE(LeConfiguracoes());
    EXPECT_EQ(AreaTrabalho.ComprimentoN, 400.5f);
    EXPECT_EQ(RaioBuscaCota, 12.25f);
    EXPECT_EQ(PrecisaoPontoCotado, 0.45f);
    EXPECT_EQ(ComprimentoGuardado, 7392366.5f);
    EXPECT_EQ(IntervaloLegendas, 3);
    // Both hive files are removed so the other locale's run starts without them.
    std::filesystem::remove(CaminhoHive(RaizRegistro::Usuario));
    std::filesystem::remove(CaminhoHive(RaizRegistro::Maquina));
    DiretorioDados.clear();
}

// The example network opened, saved and read back, run (its IDF files read,
// its storms built), its results written and read back: the outlet's flow as
// reviewed, and every reach's numbers through both files.
TEST_P(NumerosNosLocales, RodadaDoExemploComRedeEResultadosEmArquivo)
{
    const std::string rede = pasta.Arquivo("rede-exemplo.PRJ");
    // The example is copied so that saving and writing results do not touch the examples folder.
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
    DiretorioDados = pasta.ComBarra();
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    ASSERT_TRUE(ControlaBancoSeries(0));
    PrefixoResultados = AlinhaPrefixo("SIM");
    ASSERT_TRUE(LeDocumento(rede));
    // Bacias is 1-based (Bacias[i] for i from 1) while Dados() starts at the first record, so
    // lidas[i - 1] pairs with Bacias[i].
    std::vector<TipoBacia> lidas(Bacias.Dados(), Bacias.Dados() + NumBacias);
    const std::string copia = pasta.Arquivo("copia.PRJ");
    int16_t status = 0;
    // A positive return counts as success; status is not checked here.
    ASSERT_GT(GravaArquivoRede(copia, status), 0);
    ASSERT_TRUE(LeDocumento(copia));
    ASSERT_EQ(NumBacias, static_cast<int16_t>(lidas.size()));
    for (int16_t i = 1; i <= NumBacias; ++i) {
        const TipoBacia &a = lidas[static_cast<std::size_t>(i - 1)], &b = Bacias[i];
        // Exact equality requires every basin value written to the PRJ to read back bit for bit
        // under this locale.
        EXPECT_EQ(a.AreaCalculo, b.AreaCalculo) << i;
        EXPECT_EQ(a.CN, b.CN) << i;
        EXPECT_EQ(a.Tc, b.Tc) << i;
        EXPECT_EQ(a.XMuskingum, b.XMuskingum) << i;
        EXPECT_EQ(a.DuracaoChuva, b.DuracaoChuva) << i;
    }

    CalculoParado = 0;
    // On failure, the last dialog text is printed with the message.
    ASSERT_EQ(ExecutaRodada(true).Desfecho, DesfechoCalculo::Concluido)
        << (dialogos.roteiro.Textos().empty() ? "" : dialogos.roteiro.Textos().back());
    const int16_t exutorio = TrechoDoExutorio();
    ASSERT_GT(exutorio, 0);
    const std::vector<float> calculado = HidrogramaEfluente(exutorio);
    // Reading the results file written by the run must reload the same outlet hydrograph, compared
    // as a whole vector.
    ASSERT_TRUE(LeDocumento(ArquivoResultados));
    EXPECT_EQ(HidrogramaEfluente(exutorio), calculado);
    const std::vector<float> revisado = {
#include "tests/app/HidrogramaExemplo.inc"
    };
    ASSERT_EQ(calculado.size(), revisado.size());
    // Step numbers in the messages are 1-based.
    for (std::size_t k = 0; k < revisado.size(); ++k) EXPECT_FLOAT_EQ(calculado[k], revisado[k]) << "passo " << k + 1;
    // A successful run must not have produced any dialog text.
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    ControlaBancoSeries(2);
    DiretorioDados.clear();
    DiretorioIDF.clear();
}

// Every test runs once per locale. The generator names the second run "ptBR" because gtest
// parameter names may not contain the "_", "." and "-" of "pt_BR.UTF-8".
INSTANTIATE_TEST_SUITE_P(Locales, NumerosNosLocales, ::testing::Values("C", "pt_BR.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::strcmp(i.param, "C") == 0 ? std::string("C") : std::string("ptBR");
                         });

} // namespace
