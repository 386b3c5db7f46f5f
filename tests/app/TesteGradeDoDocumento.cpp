// A network file holds the grid step worked out on the drawing of the screen
// it was saved on. Whatever puts a document in place from a file (a read, a
// recent file, a results file, an old text network imported) draws the grid
// at the spacing the document names, on round world values, on a plan of
// any size.

#include "app/ArquivosRecentes.h"
#include "app/ComandosDocumento.h"
#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/PrefixoResultados.h"
#include "base/SuperficiePlanta.h"
#include "mainwindow/GradePlanta.h"
#include "mainwindow/OpcoesTracado.h"
#include "model/ArquivoResultados.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "simulation/RodadaCalculo.h"
#include "tests/model/FixturasTextoAntigo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/ExemploParaRodada.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// A plan surface keeping the picture position of every grid line.
class SuperficieDaGrade final : public SuperficiePlanta {
public:
    SuperficieDaGrade() { InstalaSuperficiePlanta(this); }
    ~SuperficieDaGrade() override { InstalaSuperficiePlanta(nullptr); }
    std::vector<float> verticais, horizontais;
    double LarguraPicture() const override { return VistaPlanta.LarguraDesenho * FatorZoom; }
    double AlturaPicture() const override { return VistaPlanta.AlturaDesenho * FatorZoom; }
    Retangulo AreaVisivel() const override { return {0, 0, LarguraPicture(), AlturaPicture()}; }
    void Limpa() override {}
    void Linha(float x1, float y1, float x2, float, CorRGB) override
    {
        if (x1 == x2) verticais.push_back(x1);
        else horizontais.push_back(y1);
    }
    void Caixa(float, float, float, float, CorRGB, bool) override { ADD_FAILURE() << "a grid below one pixel"; }
    void Circulo(float, float, float, CorRGB) override {}
    void Texto(int, int, std::string_view) override {}
    float LarguraTexto(std::string_view) const override { return 0; }
    void CopiaBloco(const TipoFolhaSprites&, int, int, int, int, int, int) override {}
};

// The world values, in metres, of the grid lines the plan draws now: east of
// the vertical lines, north of the horizontal ones.
struct LinhasDaGrade {
    std::vector<double> E, N;
};

LinhasDaGrade GradeDesenhada()
{
    SuperficieDaGrade s;
    DesenhaGrade();
    LinhasDaGrade g;
    for (float x : s.verticais) g.E.push_back(ConverteTelaParaX(x / FatorZoom) / 100.0);
    for (float y : s.horizontais) g.N.push_back(ConverteTelaParaY(y / FatorZoom) / 100.0);
    return g;
}

// Vertical lines `espacamento` metres apart on whole multiples of it, to the
// centimetre the transforms round to; at least two of them.
::testing::AssertionResult NoEspacamentoE(const std::vector<double>& linhas, int32_t espacamento)
{
    std::string todas;
    for (double v : linhas) todas += " " + std::to_string(v);
    if (linhas.size() < 2) return ::testing::AssertionFailure() << "fewer than two lines:" << todas;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (std::fabs(linhas[i] - std::round(linhas[i] / espacamento) * espacamento) > 0.02)
            return ::testing::AssertionFailure() << "a line off a multiple of " << espacamento << " m:" << todas;
        if (i > 0 && std::fabs(std::fabs(linhas[i] - linhas[i - 1]) - espacamento) > 0.02)
            return ::testing::AssertionFailure() << "lines not " << espacamento << " m apart:" << todas;
    }
    return ::testing::AssertionSuccess();
}

// Horizontal lines: the first on a multiple of `espacamento`, the others at
// the same step, which the drawing's height, rounded to whole pixels, makes
// the spacing to within one pixel of that height.
::testing::AssertionResult NoEspacamentoN(const std::vector<double>& linhas, int32_t espacamento)
{
    std::string todas;
    for (double v : linhas) todas += " " + std::to_string(v);
    if (linhas.size() < 2) return ::testing::AssertionFailure() << "fewer than two lines:" << todas;
    if (std::fabs(linhas[0] - std::round(linhas[0] / espacamento) * espacamento) > 0.02)
        return ::testing::AssertionFailure() << "the first line off a multiple of " << espacamento << " m:" << todas;
    const double folga = espacamento * TwipsPorPixel / VistaPlanta.AlturaDesenho;
    for (std::size_t i = 1; i < linhas.size(); ++i)
        if (std::fabs(std::fabs(linhas[i] - linhas[i - 1]) - espacamento) > folga)
            return ::testing::AssertionFailure() << "lines not " << espacamento << " m apart:" << todas;
    return ::testing::AssertionSuccess();
}

// The largest plan of a screen, in twips: smaller and larger than the one the
// example was saved on.
struct Tela {
    const char* nome;
    double largura, altura;
};
constexpr Tela Telas[] = {{"small screen", 9000, 6000}, {"large screen", 24000, 13500}};

class GradeDoDocumento : public ::testing::Test {
protected:
    void SetUp() override
    {
        exemplo = PreparaExemploParaRodada(pasta);
        ASSERT_TRUE(ControlaBancoSeries(0));
        VistaPlanta = {};
        FatorZoom = 1;
        AreaTrabalho = {};
        ArquivosRecentes = {};
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
        VistaPlanta = {};
        AreaTrabalho = {};
        ArquivosRecentes = {};
    }
    static void PoeTela(const Tela& t)
    {
        VistaPlanta.LarguraMaxJanela = t.largura;
        VistaPlanta.AlturaMaxJanela = t.altura;
    }

    PastaTemporaria pasta;
    std::string exemplo;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

// The example as it is shipped holds a step worked out for another drawing
// than either screen's.
TEST_F(GradeDoDocumento, ExemploLidoNumaTelaDeOutroTamanho)
{
    for (const Tela& t : Telas) {
        SCOPED_TRACE(t.nome);
        PoeTela(t);
        ASSERT_TRUE(LeDocumento(exemplo));
        ASSERT_EQ(AreaTrabalho.EspacamentoGrid, 500);
        const LinhasDaGrade g = GradeDesenhada();
        EXPECT_TRUE(NoEspacamentoE(g.E, 500));
        EXPECT_TRUE(NoEspacamentoN(g.N, 500));
        EXPECT_EQ(RedeAlterada, 0);
    }
}

// Each way a document comes in place from a file, the file written on one
// screen and put in place on the other.
TEST_F(GradeDoDocumento, CadaDocumentoPostoDeUmArquivo)
{
    struct Caso {
        const char* nome;
        // Writes the file on the screen the plan now has; gives the spacing it names.
        std::function<int32_t()> grava;
        std::function<bool()> abre;
    };
    const std::string rede = pasta.Arquivo("rede.PRJ");
    const std::string antiga = pasta.Arquivo("antiga.prj");
    std::string resultados;
    // The example with the spacing set through "Traçado da rede", saved.
    const auto gravaRede = [&](int32_t espacamento) {
        EXPECT_TRUE(LeDocumento(exemplo));
        TipoEstadoTracado tracado = CarregaEstadoTracado();
        tracado.TextoGrid = std::to_string(espacamento);
        EXPECT_TRUE(AplicaEstadoTracado(tracado));
        int16_t status = 0;
        GravaArquivoRede(rede, status);
        EXPECT_EQ(status, 6);
        return espacamento;
    };
    const std::vector<Caso> casos = {
        {"Lê", [&] { return gravaRede(250); }, [&] { return LeDocumento(rede); }},
        {"recent file",
         [&] { return gravaRede(1000); },
         [&] {
             IncluiArquivoRecente(rede);
             ComandoArquivoRecente(1);
             return ArquivoRede == rede;
         }},
        {"results file",
         [&] {
             const int32_t espacamento = gravaRede(200);
             ArquivoRede = rede;
             CalculoParado = 0;
             EXPECT_EQ(ExecutaRodada(true).Desfecho, DesfechoCalculo::Concluido);
             resultados = ArquivoResultados;
             return espacamento;
         },
         [&] { return LeDocumento(resultados); }},
        // The old text file names no spacing: the open network's stays, on
        // the work area the file gives (600 x 400 m).
        {"old text network imported",
         [&] {
             TipoPartesArquivo partes;
             partes.importados = partes.f11 = partes.desagregacao = partes.offLine = partes.topografia = false;
             GravaArquivoInteiro(antiga, ArquivoTextoAntigo("1.04", partes));
             return gravaRede(100);
         },
         [&] {
             // "Não" to the picture it names and finds nowhere.
             dialogos.roteiro.Responde(Resposta::Nao);
             return LeDocumento(antiga);
         }},
    };
    for (const Caso& c : casos) {
        for (const bool paraMaior : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (paraMaior ? ", small to large" : ", large to small"));
            PoeTela(Telas[paraMaior ? 0 : 1]);
            const int32_t espacamento = c.grava();
            PoeTela(Telas[paraMaior ? 1 : 0]);
            dialogos.roteiro.Limpa();
            ASSERT_TRUE(c.abre()) << ::testing::PrintToString(dialogos.roteiro.Textos());
            ASSERT_EQ(AreaTrabalho.EspacamentoGrid, espacamento);
            const LinhasDaGrade g = GradeDesenhada();
            EXPECT_TRUE(NoEspacamentoE(g.E, espacamento));
            EXPECT_TRUE(NoEspacamentoN(g.N, espacamento));
        }
    }
}

} // namespace
