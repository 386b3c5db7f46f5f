// Every kernel of a run at a time step of 5 minutes, against values worked out
// by hand: tests/simulation/contas_a_mao.py writes each formula out again,
// rounding every single-precision operation to binary32 in the order the
// formula is written, and never calls the program. The comparisons are exact:
// a result one bit off is a result computed in another order or precision.

#include "simulation/ChuvaExcedenteSCS.h"
#include "simulation/HidrogramaUnitarioSCS.h"
#include "simulation/HietogramasIDF.h"
#include "simulation/Muskingum.h"
#include "simulation/Reservatorios.h"
#include "simulation/TabelasPontos.h"
#include "tests/simulation/EquacaoIDFTeste.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float dt = 5.0f / 60.0f;  // h

const std::vector<float> Chuva{2.0f, 6.5f, 14.0f, 9.0f, 4.0f, 1.5f};  // mm per step

// A small in-line reservoir, levels as depths (m): the half-step volumes are
// large against the stored ones, so their last bit reaches the levels.
const TipoCurvaReservatorio VolumeInLine{{0, 1, 2, 3}, {0, 500, 1500, 3000}};
const TipoCurvaReservatorio DescargaInLine{{0, 1, 2, 3}, {0, 1, 4, 9}};
const std::vector<float> EntradaInLine{2.0f, 5.0f, 3.0f, 1.0f};

// An off-line reservoir that fills through its intake (crest 1.2 m) and then
// joins the river for five steps.
const TipoCurvaReservatorio VolumeOffLine{{0, 1, 2, 3, 4}, {0, 400, 900, 1500, 2200}};
const TipoCurvaReservatorio Captacao{{1.2f, 2, 3, 4}, {0, 3, 9, 16}};
const TipoCurvaReservatorio Soleira{{0, 1, 2, 3, 4}, {0, 4, 10, 20, 32}};
const std::vector<float> EntradaOffLine{3.0f, 8.0f, 16.0f, 22.0f, 18.0f, 12.0f, 7.0f, 4.0f};

std::vector<float> ExcessoComImpermeavel() { return CalculaExcessoSCS(Chuva, 75, 30, 10); }

std::vector<float> MuskingumDoTrecho()
{
    const TipoMuskingum m = CoeficientesMuskingum(TempoPercurso(1500.0f, 1.2f), 0.25f, dt);
    return {m.K, static_cast<float>(m.n), m.Kp, m.D, m.C0, m.C1, m.C2};
}

struct Caso {
    const char* nucleo;
    std::function<std::vector<float>()> calcula;
    std::vector<float> esperado;
};

TEST(NucleosEmCincoMinutos, ConferemComAsContasFeitasAMao)
{
    const Caso casos[] = {
        {"Huff, type 1, D 0.5 h, T 25",
         [] { return MontaHietogramaHuff(EquacaoDeTeste(1), 0.5f, dt, 25); },
         {1.3999383f, 3.359153f, 15.956849f, 17.996462f, 3.5924737f, 1.5860735f}},
        // Set 1 up to 60 min, set 2 from the 13th step (65 min) on.
        {"alternating blocks, type 2, D 1.25 h, T 10",
         [] { return MontaHietogramaBlocos(EquacaoDeTeste(2), 1.25f, dt, 10); },
         {0.9866104f, 1.7654533f, 1.3646164f, 1.7014542f, 2.2462158f, 3.2497158f, 5.5582905f, 14.120422f,
          8.185896f, 4.1289883f, 2.6623917f, 1.9379044f, 1.5150108f, 1.2409935f, 1.080761f}},
        {"rain table every 10 min resampled",
         [] {
             const std::vector<float> x{0.0f, 0.16666667f, 0.33333334f, 0.5f}, y{0.0f, 3.0f, 5.0f, 2.0f};
             return PreparaTabelaPontos(x, y, TabelaChuva, dt).Y;
         },
         {1.5f, 1.5f, 2.5f, 2.5f, 1.0f, 1.0f}},
        // Cumulative excess in single precision: the same chain in double
        // changes the last bits of the 3rd and 4th steps.
        {"SCS excess, CN 75, pervious only",
         [] { return CalculaExcessoSCS(Chuva, 75, 0, 0); },
         {0.0f, 0.0f, 0.34341842f, 1.7948532f, 1.2009711f, 0.50548506f}},
        {"SCS excess, CN 75, Aimp 30, Adir 10",
         [] { return ExcessoComImpermeavel(); },
         {0.2f, 0.65000004f, 2.4419823f, 3.449993f, 1.8969741f, 0.75973094f}},
        // The final CN in double would read 83.42668.
        {"equivalent CN of that basin",
         [] { return std::vector<float>{CNEquivalenteDaBacia(Chuva, ExcessoComImpermeavel(), 75, 30)}; },
         {83.42669f}},
        // (2/3) × 0.3 in single is one bit above 0.2, which moves 11 of the 13 ordinates.
        {"time to peak, Tc 0.3 h, formulas 0 and 1",
         [] { return std::vector<float>{CalculaTempoPico(0.3f, dt, 0), CalculaTempoPico(0.3f, dt, 1)}; },
         {0.20000002f, 0.22166668f}},
        {"unit hydrograph, formula 0, Tc 0.3 h, 2.5 km²",
         [] { return CalculaOrdenadasHU(2.5e6f, CalculaTempoPico(0.3f, dt, 0), dt, 0); },
         {0.5054399f, 2.0051198f, 2.42216f, 1.5756001f, 0.87359995f, 0.4804793f, 0.25802493f, 0.1484079f,
          0.080536194f, 0.045177612f, 0.025625613f, 0.013312683f, 0.0f}},
        {"unit hydrograph, formula 1, Tc 0.3 h, 2.5 km²",
         [] { return CalculaOrdenadasHU(2.5e6f, CalculaTempoPico(0.3f, dt, 1), dt, 1); },
         {0.5989891f, 1.924138f, 2.2259257f, 1.5281632f, 0.89178133f, 0.5238511f, 0.29310963f, 0.17452879f,
          0.103976555f, 0.061415795f, 0.036510836f, 0.021680731f, 0.012029175f, 0.0032101097f}},
        {"basin runoff: that excess through formula 0",
         [] { return ConvoluiHidrograma(ExcessoComImpermeavel(), CalculaOrdenadasHU(2.5e6f, CalculaTempoPico(0.3f, dt, 0), dt, 0)); },
         {0.10108798f, 0.7295599f, 3.0220351f, 8.529756f, 14.990188f, 17.055618f, 14.051168f, 9.2136965f,
          5.2545433f, 2.8891354f, 1.5976665f, 0.88504684f, 0.49261814f, 0.26780412f, 0.12886262f, 0.044722386f,
          0.010114057f, 0.0f}},
        {"Muskingum K, n, K', D, C0, C1, C2 of 1500 m at 1.2 m/s, X 0.25",
         [] { return MuskingumDoTrecho(); },
         {0.3472222f, 5.0f, 0.06944444f, 0.09375f, 0.25925928f, 0.6296296f, 0.111111045f}},
        {"Muskingum routing of that reach",
         [] {
             const TipoMuskingum m = CoeficientesMuskingum(TempoPercurso(1500.0f, 1.2f), 0.25f, dt);
             return PropagaMuskingum(std::vector<float>{4.0f, 11.0f, 7.5f, 2.0f}, m, MaximoPassos).Saida;
         },
         {0.004685237f, 0.072379455f, 0.4812039f, 1.798491f, 4.147726f, 6.1220584f, 5.865344f, 3.7078402f,
          1.614547f, 0.51507455f, 0.13332155f, 0.029899158f, 0.0060490677f, 0.0011329821f, 0.0001998966f,
          3.362924e-05f, 5.4423876e-06f, 8.528765e-07f, 1.3007713e-07f, 1.9384334e-08f, 2.8314209e-09f,
          4.0641474e-10f, 5.7445403e-11f, 8.009721e-12f}},
        // Level, volume and outflow carried in double (the series stored in
        // single): carried in single, 21 of these 25 outflows differ in their
        // last bits. The volume carried from step to step is the storage
        // indication less half a step of the outflow, not the one read back
        // from the level. The pool passes 0.3 m³/s at time 0, which the next
        // reach does not read: the first row hands that half step too (0.15
        // m³/s more), and the pool's row shows the half of it the next step
        // reads (22.5 m³ more: 0.6230769 + 22.5 / 500 m).
        {"in-line reservoir outflow",
         [] { return PropagaReservatorioInLine(EntradaInLine, VolumeInLine, DescargaInLine, 0.3f, dt).Saida; },
         {0.3f, 0.77307695f, 2.27878f, 3.3471234f, 2.5109777f, 1.2627847f, 0.6125803f, 0.3298509f, 0.17761202f,
          0.09563724f, 0.051496975f, 0.02772914f, 0.014931075f, 0.00803981f, 0.004329128f, 0.002331069f,
          0.0012551909f, 0.000675872f, 0.0003639311f, 0.00019596289f, 0.00010551848f, 5.681764e-05f,
          3.0594114e-05f, 1.6473754e-05f, 8.870482e-06f}},
        {"in-line reservoir level",
         [] { return PropagaReservatorioInLine(EntradaInLine, VolumeInLine, DescargaInLine, 0.3f, dt).Nivel; },
         {0.3f, 0.66807693f, 1.42626f, 1.7823745f, 1.5036592f, 1.0875949f, 0.6125803f, 0.3298509f, 0.17761202f,
          0.09563724f, 0.051496975f, 0.02772914f, 0.014931075f, 0.00803981f, 0.004329128f, 0.002331069f,
          0.0012551909f, 0.000675872f, 0.0003639311f, 0.00019596289f, 0.00010551848f, 5.681764e-05f,
          3.0594114e-05f, 1.6473754e-05f, 8.870482e-06f}},
        // The other grouping changes 4 of the volumes below and 3 of these flows.
        // The step to 0.25 h: the intake fills the reservoir until it meets
        // the river, one pool from there; that pool cannot carry half a step
        // of its outflow, and a step is longer than twice its time constant,
        // so it and the steps after it are routed in shorter steps, each row handing downstream the water that left in it, under
        // the 22 m³/s that came in. The pool falls to the crest early in the
        // inflow's last step: the row before holds what it would otherwise
        // hand ahead of its leaving.
        {"off-line reservoir, river flow below it",
         [] { return PropagaReservatorioOffLine(EntradaOffLine, VolumeOffLine, Captacao, Soleira, 0.5f, dt).Jusante; },
         {0.0f, 3.0f, 6.923077f, 12.780399f, 21.210701f, 19.38984f, 13.322303f, 8.161917f, 4.211764f, 0.0f}},
        {"off-line reservoir, stored volume",
         [] { return PropagaReservatorioOffLine(EntradaOffLine, VolumeOffLine, Captacao, Soleira, 0.5f, dt).Volume; },
         {200.0f, 200.0f, 361.53845f, 1006.017f, 1607.3519f, 1517.271f, 1110.4496f, 737.8167f, 531.7646f, 500.00003f}},
        // Each level is the one of the volume stored with it.
        {"off-line reservoir, level",
         [] { return PropagaReservatorioOffLine(EntradaOffLine, VolumeOffLine, Captacao, Soleira, 0.5f, dt).NivelReserv; },
         {0.5f, 0.5f, 0.90384614f, 2.176695f, 3.15336f, 3.0246727f, 2.3507495f, 1.6756334f, 1.2635292f, 1.2f}},
        // The river's own level where it passes the node alone, the pool's where they are one.
        {"off-line reservoir, river level",
         [] { return PropagaReservatorioOffLine(EntradaOffLine, VolumeOffLine, Captacao, Soleira, 0.5f, dt).NivelRio; },
         {0.0f, 0.75f, 1.4871795f, 2.176695f, 3.15336f, 3.0246727f, 2.3507495f, 1.6756334f, 1.0352939f, 0.0f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nucleo);
        const std::vector<float> obtido = c.calcula();
        ASSERT_EQ(c.esperado.size(), obtido.size());
        for (std::size_t j = 0; j < obtido.size(); ++j) EXPECT_EQ(c.esperado[j], obtido[j]) << "entrada " << j;
    }
}

// Q × dt × 1800 from the left: at 5 min the flow times dt is rounded before
// the 1800, and that rounding shows in the last bit. Each row is a case where
// Q × (dt × 1800), whose dt × 1800 rounds to exactly 150, gives another value.
TEST(NucleosEmCincoMinutos, VolumeDeMeioPassoMultiplicaDaEsquerdaParaADireita)
{
    struct Linha { float vazao, volume; };
    for (const Linha& l : {Linha{2.5f, 375.00003f}, Linha{12.9f, 1935.0001f}}) {
        EXPECT_EQ(l.volume, VolumeMeioPasso(l.vazao, dt)) << l.vazao;
        EXPECT_NE(l.volume, l.vazao * (dt * 1800.0f)) << l.vazao;
    }
}

} // namespace
