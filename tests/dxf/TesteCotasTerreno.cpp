// Node elevations from the terrain: the three modes' commands and panels,
// the criteria of the elevation button, and the recalculation of a network.
#include "tests/dxf/BibliotecaFalsa.h"
#include "tests/dxf/EstadoDXF.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisRede.h"
#include "dxf/CotasTerreno.h"
#include "dxf/ModosCota.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

class Cotas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeraEstadoDXF();
        DXFTopografia.Leitor = reinterpret_cast<QuarnelDXF>(0x10);
    }
    void TearDown() override { ZeraEstadoDXF(); }

    // Which of panels 1..3 are inset, as "010".
    std::string Paineis()
    {
        std::string s;
        for (int p = 1; p <= 3; ++p) s += janela.paineisAfundados[p] ? '1' : '0';
        return s;
    }
    void SpotHeights(std::vector<TipoPontoDXF> pontos)
    {
        DXFPontosCotados.Contagem.NumPontos = static_cast<int32_t>(pontos.size());
        pontos.push_back({});
        DXFPontosCotados.Pontos = std::move(pontos);
        TemDXFPontosCotados = -1;
        InvalidaIndicePontosCotados();
    }

    BibliotecaFalsa lib;
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
};

TEST_F(Cotas, ModosAlternamComSeusPaineis)
{
    // Without drawings F6 and F7 only switch their own mode off; F8 does nothing.
    ComandoFixaCoordenadasECotas();
    ComandoInterpolaCurvasDeNivel();
    EXPECT_EQ(ModoCotaAutomatica, 0);

    TemDXFPontosCotados = -1;
    TemDXFTopografia = -1;
    struct Passo { void (*comando)(); int16_t modo, curvas, pontos; const char* paineis; } passos[] = {
        {ComandoFixaCoordenadasECotas, 1, 0, -1, "100"},
        {ComandoFixaCoordenadasECotas, 0, 0, -1, "000"},   // F6 twice: off, the flags stay
        {ComandoInterpolaCurvasDeNivel, 3, -1, 0, "001"},
        {ComandoFixaCoordenadasECotas, 1, 0, -1, "100"},   // F6 in mode 3
        {ComandoCotaDoPontoMaisProximo, 2, 0, -1, "010"},
        {ComandoCotaDoPontoMaisProximo, 0, 0, -1, "000"},
    };
    for (const Passo& p : passos) {
        p.comando();
        EXPECT_EQ(ModoCotaAutomatica, p.modo);
        EXPECT_EQ(UsaCurvasDeNivel, p.curvas);
        EXPECT_EQ(UsaPontosCotados, p.pontos);
        EXPECT_EQ(Paineis(), p.paineis);
    }
}

TEST_F(Cotas, F8AlternaPelaFlagLidaDoRegistro)
{
    TemDXFTopografia = -1;
    UsaCurvasDeNivel = -1;  // "Auto" on at start
    ComandoInterpolaCurvasDeNivel();
    EXPECT_EQ(UsaCurvasDeNivel, 0);
    EXPECT_EQ(ModoCotaAutomatica, 0);
    ComandoInterpolaCurvasDeNivel();
    EXPECT_EQ(ModoCotaAutomatica, 3);
    // The parameter dialog's mode 2: the flag takes 1, only panel 2 inset.
    AplicaModoEscolhido(2);
    EXPECT_EQ(UsaPontosCotados, 1);
    EXPECT_EQ(UsaCurvasDeNivel, 0);
    EXPECT_EQ(Paineis(), "010");
}

TEST_F(Cotas, CriteriosDoBotaoDeCota)
{
    TemDXFTopografia = -1;
    SpotHeights({{300, 0, 42.5f}});  // 3 m east of the origin
    lib.cota = [](int32_t, int32_t, float& z) { z = 701.25f; return true; };
    struct Caso { int16_t criterio; float precisao; bool achou; float cota; int buscas; bool bipe; } casos[] = {
        {CriterioPontos, 5, true, 42.5f, 0, false},
        {CriterioPontos, 0, false, 0, 0, false},          // precision 0: nothing, no beep
        {CriterioPontosECurvas, 5, true, 42.5f, 0, false}, // the contour search is not called
        {CriterioPontosECurvas, 2, true, 701.25f, 1, false},
        {CriterioCurvas, 5, true, 701.25f, 1, false},
        {3, 5, false, 0, 0, false},                          // the blank item computes nothing
    };
    for (const Caso& c : casos) {
        lib.buscas = 0;
        PrecisaoPontoCotado = c.precisao;
        const CotaCalculada r = CalculaCotaPorCriterio(c.criterio, 0, 0);
        EXPECT_EQ(r.achou, c.achou) << c.criterio << " " << c.precisao;
        if (c.achou) {
            EXPECT_EQ(r.cota, c.cota);
        }
        EXPECT_EQ(lib.buscas, c.buscas);
        EXPECT_EQ(r.bipe, c.bipe);
    }
}

TEST_F(Cotas, BotaoSemBibliotecaOuSemCurvaApitaEDeixaOTexto)
{
    TemDXFTopografia = -1;
    CriterioCalculoCota = CriterioCurvas;
    NoAtual = TipoNo{};
    NoAtual.CotaConfirmada = -1;
    std::string texto = "123.000";
    EXPECT_FALSE(CalculaCotaDoPonto(texto));
    EXPECT_EQ(texto, "123.000");
    EXPECT_EQ(NoAtual.CotaConfirmada, 0);
    EXPECT_EQ(dialogos.roteiro.bipes, 1);
    lib.cota = [](int32_t, int32_t, float& z) { z = 9.8765f; return true; };
    EXPECT_TRUE(CalculaCotaDoPonto(texto));
    EXPECT_EQ(texto, "9.877");
}

// The hourglass shows while the button searches and the arrow comes back
// however the search ends, a failure included.
TEST_F(Cotas, BotaoMostraAAmpulhetaEnquantoBusca)
{
    TemDXFTopografia = -1;
    CriterioCalculoCota = CriterioCurvas;
    NoAtual = TipoNo{};
    std::vector<CursorPlanta> durante;
    bool falha = false;
    lib.cota = [&](int32_t, int32_t, float& z) {
        durante.push_back(janela.cursorTela);
        if (falha) throw std::runtime_error("falha na busca");
        z = 700;
        return true;
    };
    std::string texto;
    EXPECT_TRUE(CalculaCotaDoPonto(texto));
    falha = true;
    EXPECT_THROW(CalculaCotaDoPonto(texto), std::runtime_error);
    EXPECT_EQ(durante, (std::vector<CursorPlanta>{CursorPlanta::Ampulheta, CursorPlanta::Ampulheta}));
    EXPECT_EQ(janela.cursorTela, CursorPlanta::Seta);
    // Inside a longer work that shows it too, the hourglass stays until that work ends.
    falha = false;
    {
        AmpulhetaNaTela fora;
        CalculaCotaDoPonto(texto);
        EXPECT_EQ(janela.cursorTela, CursorPlanta::Ampulheta);
    }
    EXPECT_EQ(janela.cursorTela, CursorPlanta::Seta);
}

TEST_F(Cotas, CotaDoTerrenoSegueOModo)
{
    TemDXFTopografia = -1;
    SpotHeights({{10000, 0, 55.5f}});
    lib.cota = [](int32_t x, int32_t, float& z) { z = static_cast<float>(x) / 100; return true; };
    float cota = 0;
    EXPECT_FALSE(CotaDoTerreno(0, 0, cota));  // mode 0, interpolation off
    ModoCotaAutomatica = 1;
    EXPECT_TRUE(CotaDoTerreno(0, 0, cota));
    EXPECT_EQ(cota, 55.5f);
    EXPECT_EQ(PontoCotadoEncontrado, 1);
    ModoCotaAutomatica = 3;
    EXPECT_TRUE(CotaDoTerreno(5000, 0, cota));
    EXPECT_EQ(cota, 50.0f);
    ModoCotaAutomatica = 0;
    UsaCurvasDeNivel = -1;  // contours still follow the flag in mode 0
    EXPECT_TRUE(CotaDoTerreno(2500, 0, cota));
    EXPECT_EQ(cota, 25.0f);
}

TEST_F(Cotas, RecalculoSoDosNaoConfirmados)
{
    TemDXFTopografia = -1;
    lib.cota = [](int32_t x, int32_t, float& z) {
        if (x >= 100000) return false;
        z = 700.0f + static_cast<float>(x) / 100000.0f + 0.0004f;
        return true;
    };
    NumNos = 0;
    Nos.Limpa();
    Nos.Redimensiona(23);
    NumNos = 3;
    Nos[1].CoordE = 1000;  Nos[1].CotaTerreno = 1;  Nos[1].CotaConfirmada = -1;
    Nos[2].CoordE = 2000;  Nos[2].CotaTerreno = 2;  Nos[2].CotaConfirmada = 0;
    Nos[3].CoordE = 200000; Nos[3].CotaTerreno = 3; Nos[3].CotaConfirmada = -1;
    RedeAlterada = 0;
    ResultadosCarregados = -1;
    EXPECT_EQ(RecalculaCotasDosNos(false, CriterioCurvas), 1);
    EXPECT_EQ(Nos[1].CotaTerreno, 1.0f);                      // confirmed: untouched
    EXPECT_FLOAT_EQ(Nos[2].CotaTerreno, 700.020f);            // rounded to the mm
    EXPECT_EQ(Nos[2].CotaConfirmada, -1);
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(ResultadosCarregados, 0);

    // All nodes: the one the search misses keeps its elevation, no longer confirmed.
    EXPECT_EQ(RecalculaCotasDosNos(true, CriterioCurvas), 3);
    EXPECT_EQ(Nos[3].CotaTerreno, 3.0f);
    EXPECT_EQ(Nos[3].CotaConfirmada, 0);
    EXPECT_FALSE(PodeRecalcularCotaDoPonto(false, true));
    EXPECT_TRUE(PodeRecalcularCotaDoPonto(true, true));
    EXPECT_TRUE(PodeRecalcularCotaDoPonto(false, false));
    NumNos = 0;
    Nos.Limpa();
}

} // namespace

namespace {

TEST(CriteriosCota, ItemDoComboPelosDesenhosCarregados)
{
    struct Caso { int indice; bool topo, pontos; int16_t esperado; } casos[] = {
        {0, true, false, 0}, {1, true, false, 3}, {2, true, false, 4},
        {0, false, true, 1}, {1, false, true, 3}, {2, false, true, 5},
        {0, true, true, 0}, {2, true, true, 2}, {3, true, true, 3}, {5, true, true, 5},
        {0, false, false, 9},  // nothing loaded: unchanged
    };
    for (const Caso& c : casos) EXPECT_EQ(CriterioDoItem(c.indice, c.topo, c.pontos, 9), c.esperado) << c.indice;
    EXPECT_EQ(PosicaoDasDirecoes(8), 3);
    EXPECT_EQ(PosicaoDasDirecoes(6), 1);
    EXPECT_EQ(DirecoesDaPosicao(2), 4);
}

} // namespace
