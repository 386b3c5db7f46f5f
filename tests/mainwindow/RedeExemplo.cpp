/*
 * Fills the program's global network tables with the example network and writes the reservoirs'
 * curves into the series database. Nodes come from NosExemplo, with node i taken from row i - 1,
 * placed at the work-area origin plus their offsets and stored in centimetres. Reaches from
 * TrechosExemplo then copy their ids, midpoints, lengths and end levels from those nodes, so the
 * nodes must be filled first. Nodes 7 and 26 name curve tables that GravaSeriesExemplo writes
 * under the same names, and that function needs the series database already open.
 */
#include "tests/mainwindow/RedeExemplo.h"

#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/TextosRede.h"
#include "base/TransformacoesPlanta.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "model/Rios.h"
#include "model/TabelasRede.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// World origin of the work area (UTM zone 23 S, metres).
constexpr double OrigemE_m = 330000;
constexpr double OrigemN_m = 7390000;

// Row k describes node k + 1, with its offsets measured in metres east and north of OrigemE_m and
// OrigemN_m.
struct TipoNoExemplo {
    const char* nome;
    double e_m, n_m;     // from the work area's origin
    float cota_m;
    int16_t tipo;
};

// Upstream nodes first along each stream; the main stream M1..M11.
const TipoNoExemplo NosExemplo[] = {
    {"M1 Nascente do Córrego Limoeiro", 300, 2700, 860, NoPassagem},        // 1
    {"M2 Confluência Córrego Ipê", 700, 2400, 846, NoPassagem},               // 2
    {"M3 Confluência Córrego Açude", 1100, 2150, 832, NoPassagem},           // 3
    {"M4 Confluência Córrego Bambu", 1500, 1900, 820, NoPassagem},            // 4
    {"M5 Confluência Ribeirão Cedro", 1900, 1650, 808, NoPassagem},           // 5
    {"M6 Confluência Córrego Engenho", 2300, 1350, 797, NoPassagem},          // 6
    {"M7 Reservatório Limoeiro (in-line)", 2700, 1050, 788, NoReservatorioInLine},  // 7
    {"M8 Confluência Córrego Figueira", 3100, 750, 780, NoPassagem},          // 8
    {"M9 Confluência Córrego Goiaba", 3400, 500, 774, NoPassagem},            // 9
    {"M10 Confluência Córrego Jatobá", 3700, 300, 768, NoPassagem},           // 10
    {"M11 Exutório - Av. Marginal", 3900, 150, 764, NoPassagem},              // 11
    {"I1 Nascente Córrego Ipê", 400, 2000, 858, NoPassagem},                  // 12
    {"A1 Nascente Córrego Açude", 600, 1500, 852, NoPassagem},                // 13
    {"A2 Rua das Acácias", 850, 1800, 840, NoPassagem},                       // 14
    {"B1 Nascente Córrego Bambu", 1400, 2850, 876, NoPassagem},               // 15
    {"B2 Praça do Bambu", 1450, 2400, 850, NoPassagem},                       // 16
    {"C0 Nascente Ribeirão Cedro", 800, 500, 861, NoPassagem},                // 17
    {"D0 Nascente Córrego Dourado", 1500, 250, 856, NoPassagem},              // 18
    {"C1 Confluência Córrego Dourado", 1300, 700, 842, NoPassagem},           // 19
    {"C2 Av. dos Cedros", 1650, 1100, 826, NoPassagem},                       // 20
    {"E1 Nascente Córrego Engenho", 2100, 2800, 881, NoPassagem},             // 21
    {"E2 Rua do Engenho", 2300, 2300, 852, NoPassagem},                       // 22
    {"E3 Travessa do Moinho", 2400, 1800, 821, NoPassagem},                   // 23
    {"F1 Nascente Córrego Figueira", 3000, 2500, 871, NoPassagem},            // 24
    {"F2 Rua das Figueiras", 3100, 1800, 836, NoPassagem},                    // 25
    {"F3 Reservatório Figueira (off-line)", 3150, 1200, 801, NoReservatorioOffLine},  // 26
    {"G1 Nascente Córrego Goiaba", 2900, 150, 792, NoPassagem},               // 27
    {"H1 Nascente Córrego Horto", 2200, 600, 821, NoPassagem},                // 28
    {"H2 Portão do Horto", 2500, 800, 801, NoPassagem},                       // 29
    {"J1 Nascente Córrego Jatobá", 3650, 1500, 811, NoPassagem},              // 30
    {"J2 Rua do Jatobá", 3550, 900, 786, NoPassagem},                         // 31
};

// de and para are node numbers in NosExemplo order, and reach k is row k - 1, flowing from de to
// para. area_km2 is converted to m² in Trecho, and aimp also sets Adir there.
struct TipoTrechoExemplo {
    int16_t de, para;
    float area_km2;
    int16_t cn;
    float tc_h;
    float aimp;   // %
};

// Headwater basins larger and steeper, the main stream's own strips smaller
// and more built up towards the outlet.
const TipoTrechoExemplo TrechosExemplo[] = {
    {1, 2, 0.42f, 68, 0.45f, 10},  {2, 3, 0.28f, 72, 0.30f, 20},  {3, 4, 0.26f, 74, 0.28f, 25},
    {4, 5, 0.30f, 76, 0.30f, 30},  {5, 6, 0.32f, 78, 0.32f, 35},  {6, 7, 0.28f, 80, 0.28f, 40},
    {7, 8, 0.30f, 82, 0.30f, 45},  {8, 9, 0.22f, 84, 0.22f, 50},  {9, 10, 0.24f, 85, 0.24f, 55},
    {10, 11, 0.18f, 86, 0.18f, 60}, {12, 2, 0.38f, 70, 0.40f, 15}, {13, 14, 0.36f, 68, 0.38f, 10},
    {14, 3, 0.22f, 74, 0.25f, 25}, {15, 16, 0.48f, 66, 0.48f, 5},  {16, 4, 0.30f, 72, 0.30f, 20},
    {17, 19, 0.44f, 67, 0.46f, 8}, {18, 19, 0.40f, 69, 0.42f, 10}, {19, 20, 0.26f, 75, 0.28f, 30},
    {20, 5, 0.24f, 78, 0.24f, 35}, {21, 22, 0.52f, 65, 0.50f, 5},  {22, 23, 0.34f, 72, 0.34f, 20},
    {23, 6, 0.26f, 78, 0.26f, 35}, {24, 25, 0.50f, 66, 0.50f, 5},  {25, 26, 0.36f, 74, 0.34f, 25},
    {26, 8, 0.20f, 80, 0.22f, 40}, {27, 9, 0.30f, 82, 0.30f, 50},  {28, 29, 0.34f, 76, 0.34f, 30},
    {29, 7, 0.22f, 80, 0.24f, 40}, {30, 31, 0.40f, 74, 0.40f, 25}, {31, 10, 0.26f, 82, 0.28f, 45},
};

// Converts metres to centimetres, rounded to the nearest value: the origin's northing of 7390000 m
// becomes 739000000 cm, well inside int32.
int32_t Cm(double m) { return static_cast<int32_t>(std::lround(m * 100)); }

std::string Id(const char* prefixo, int i) { return TextoCampo(prefixo + std::to_string(i), LarguraId); }

// For example, node 7 gets CoordE = Cm(330000 + 2700) = 33270000 and CoordN = Cm(7390000 + 1050) =
// 739105000.
void No(int i, const TipoNoExemplo& d)
{
    TipoNo& no = Nos[i];
    no.IdNo = Id("N", i);
    no.NomeNo = TextoCampo(d.nome, LarguraNomeNo);
    no.CoordE = Cm(OrigemE_m + d.e_m);
    no.CoordN = Cm(OrigemN_m + d.n_m);
    no.CotaTerreno = d.cota_m;
    no.CotaConfirmada = -1;
    no.TipoDoNo = d.tipo;
    no.CodigoNo = TextoCampo("NN", LarguraCodigoNo);
}

// Reads both end nodes from Nos, so they must already be filled. Reach 1 runs from M1 (300, 2700)
// to M2 (700, 2400): the centimetre differences 40000 and -30000 give a hypot of 50000, which
// divided by 100 is 500 m for both the plan and calculation lengths. The midpoint uses integer
// halves of the centimetre sums.
void Trecho(int k, const TipoTrechoExemplo& d)
{
    TipoBacia& b = Bacias[k];
    const TipoNo& de = Nos[d.de];
    const TipoNo& para = Nos[d.para];
    b.IdBacia = Id("R", k);
    b.NoInicial = d.de;
    b.NoFinal = d.para;
    b.IdNoInicial = static_cast<const std::string&>(de.IdNo);
    b.IdNoFinal = static_cast<const std::string&>(para.IdNo);
    b.MeioE = (de.CoordE + para.CoordE) / 2;
    b.MeioN = (de.CoordN + para.CoordN) / 2;
    const double comprimento_m = std::hypot(double(para.CoordE) - de.CoordE, double(para.CoordN) - de.CoordN) / 100;
    b.ComprimentoPlanta = static_cast<float>(comprimento_m);
    b.ComprimentoCalculo = static_cast<float>(comprimento_m);
    // For example, 0.42 km² becomes 420000 m².
    b.AreaCalculo = d.area_km2 * 1e6f;
    b.CN = d.cn;
    b.Tc = d.tc_h;
    b.Aimp = d.aimp;
    // Adir is half of Aimp, so 10 % impervious gives 5.
    b.Adir = d.aimp / 2;
    b.CotaNoInicial = de.CotaTerreno;
    b.CotaNoFinal = para.CotaTerreno;
    // Slow enough that every reach's Muskingum K keeps the coefficients
    // positive at the 0.1 h step (2K(1 - X) > dt on the shortest reach).
    b.Velocidade = 0.9f;
    b.Amortece = -1;
    b.XMuskingum = 0.2f;
    b.FonteChuva = 1;
    b.DuracaoChuva = 2;
    b.NomeArquivoIDF = TextoCampo("sp_sao_paulo.idf", LarguraArquivoIDF);
}

} // namespace

void MontaRedeExemplo()
{
    ZeraRede();
    AreaTrabalho.OrigemE = Cm(OrigemE_m);
    AreaTrabalho.OrigemN = Cm(OrigemN_m);
    // 4000 m by 3000 m covers every node offset; the largest are 3900 m east and 2850 m north.
    AreaTrabalho.ComprimentoE = 4000;
    AreaTrabalho.ComprimentoN = 3000;
    AreaTrabalho.EspacamentoGrid = 500;
    // The grid step as a full-screen window keeps it.
    const TamanhoDesenho desenho = CalculaTamanhoDesenho(4000, 3000, 18000, 12000);
    AreaTrabalho.PassoGrid = CalculaPassoGrid(desenho.largura, 500, 4000);
    OpcoesTracado.TracadoGeorreferenciado = -1;
    DadosGerais.IntervaloCalculo = 0.1f;
    DadosGerais.PeriodoRetorno = 25;
    // Leaves room for 40 nodes while 31 are used; numbering starts at 1, so index 0 stays unused.
    Nos.Redimensiona(40);
    NumNos = NosRedeExemplo;
    for (int i = 1; i <= NumNos; ++i) No(i, NosExemplo[i - 1]);
    // The reservoirs' curves, their bottoms as initial levels.
    Nos[7].TabCotaVolInLine = TextoCampo("LIMOVOL", LarguraNomeTabela);
    Nos[7].TabCotaDescInLine = TextoCampo("LIMODESC", LarguraNomeTabela);
    // 782 m is the bottom of LIMOVOL, where the stored volume is 0; likewise, 796 m for node 26 is
    // the bottom of FIGVOL.
    Nos[7].NivelInicialInLine = 782;
    Nos[26].TabCotaVolOffLine = TextoCampo("FIGVOL", LarguraNomeTabela);
    Nos[26].TabCotaDescCaptacao = TextoCampo("FIGCAPT", LarguraNomeTabela);
    Nos[26].TabCotaDescSoleira = TextoCampo("FIGSOL", LarguraNomeTabela);
    Nos[26].NivelInicialOffLine = 796;
    Bacias.Redimensiona(40);
    NumBacias = TrechosRedeExemplo;
    // Runs after the nodes because Trecho copies each end node's id, coordinates and level.
    for (int k = 1; k <= NumBacias; ++k) Trecho(k, TrechosExemplo[k - 1]);
    MontaRios();
}

bool GravaSeriesExemplo(std::string& erro)
{
    // Needs the database opened beforehand, as GeraExemplo does with ControlaBancoSeries(0);
    // otherwise erro says why and nothing is written.
    if (!BancoSeriesAberto) {
        erro = "banco de séries fechado";
        return false;
    }
    // Both tables are created before any curve goes in; the first failure returns false with erro
    // as CriaTabelaSeries left it.
    for (const char* tabela : {"CotaVol", "CotaDesc"})
        if (!CriaTabelaSeries(*BancoSeriesAberto, tabela, "Nome", erro)) return false;
    // Each curve pairs levels in x, in metres, with volumes or discharges in y, one y per x. The
    // five names match those set on nodes 7 and 26.
    struct Curva {
        int16_t tipo;
        const char* tabela;
        const char* nome;
        std::vector<float> x, y;
    };
    // In-line detention basin on the main stream: 200,000 m³ to its
    // spillway crest at 787 m; a 1.2 m pipe below, the spillway above.
    // Off-line basin beside the Figueira stream: an intake crest at 798 m
    // diverts the flood peak into 60,000 m³ of storage.
    const Curva curvas[] = {
        {1, "CotaVol", "LIMOVOL", {782, 783, 784, 785, 786, 787, 788, 789},
         {0, 20000, 50000, 90000, 140000, 200000, 270000, 350000}},
        {1, "CotaDesc", "LIMODESC", {782, 783, 784, 785, 786, 787, 788, 789}, {0, 2.5f, 4.5f, 6, 7, 8, 30, 70}},
        {1, "CotaVol", "FIGVOL", {796, 797, 798, 799, 800, 801}, {0, 8000, 20000, 35000, 60000, 90000}},
        {1, "CotaDesc", "FIGCAPT", {798, 798.5f, 799, 799.5f, 800, 801}, {0, 2, 5, 9, 14, 25}},
        {1, "CotaDesc", "FIGSOL", {796, 796.5f, 797, 797.5f, 798, 799, 800, 801}, {0, 1.5f, 4, 7, 10, 16, 24, 40}},
    };
    for (const Curva& c : curvas) {
        // The point count passed is x.size(). A failing curve stops the loop, and curves written
        // before it are not removed here.
        if (!GravaSerieNoBanco(c.tipo, c.tabela, c.nome, static_cast<int16_t>(c.x.size()), c.x, c.y, 0, 0, erro))
            return false;
    }
    return true;
}
