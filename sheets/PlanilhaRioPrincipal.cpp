/*
 * Builds and checks the "BR" sheet. Each reach's row shows its lengths in km (stored in metres),
 * velocity, the ground elevations of both nodes and their difference, the damping box with
 * Muskingum X, and the rain percentage. Validation loads the row's reach into BaciaAtual, checks
 * the edited value against its range and applies it. The X cell follows the damping flag: locked
 * and yellow when the reach is not damped. Column 4 is editable only when the layout is not
 * georeferenced.
 */
#include "sheets/PlanilhaRioPrincipal.h"

#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/TextosRede.h"
#include "platform/Conversoes.h"
#include "platform/Win1252.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/Planilha.h"

namespace {

const std::vector<DefinicaoColuna> Colunas = {
    {"Nome da bacia", 700, true}, {"Nó Inicial", 700, true}, {"Nó Final", 700, true}, {"Compr.\n(km)", 800},
    {"Compr. no mapa\n(km)", 800}, {"Veloc.\n(m/s)", 850}, {"Cota Inicial\n(m)", 800}, {"Cota Final\n(m)", 800},
    {"Dif. de cotas\n(m)", 800}, {"Amortece?", 600}, {"Coef. X", 850}, {"% Redução\nda Chuva", 600},
};

constexpr int ColunaAmortece = 10;
constexpr int ColunaX = 11;

// A node outside 1..NumNos gives elevation 0.
float Cota(int16_t no) { return no >= 1 && no <= NumNos ? Nos[no].CotaTerreno : 0.0f; }

// The X cell follows the damping box: open on white when damped, locked on
// light yellow otherwise.
void MarcaCelulaX(int linha, bool amortece)
{
    TipoCelula& c = PlanTrechoNo.Celula(ColunaX, linha);
    c.Travada = !amortece;
    c.Fundo = amortece ? CorBranca : CorAmareloClaro;
}

void EscreveLinha(int k, int16_t b)
{
    const TipoBacia& r = Bacias[b];
    const float cotaIni = Cota(r.NoInicial);
    const float cotaFim = Cota(r.NoFinal);
    EscreveCelula(PlanTrechoNo, 1, k, SemBrancos(r.IdBacia.str()));
    EscreveCelula(PlanTrechoNo, 2, k, NomeNoAparado(r.NoInicial));
    EscreveCelula(PlanTrechoNo, 3, k, NomeNoAparado(r.NoFinal));
    // Lengths are stored in metres: 2,500 m shows as 2.500 km.
    EscreveCelula(PlanTrechoNo, 4, k, FormataCelula(r.ComprimentoCalculo / 1000.0f, "0.000"));
    EscreveCelula(PlanTrechoNo, 5, k, FormataCelula(r.ComprimentoPlanta / 1000.0f, "0.000"));
    EscreveCelula(PlanTrechoNo, 6, k, FormataCelula(r.Velocidade, "0.00"));
    EscreveCelula(PlanTrechoNo, 7, k, FormataCelula(cotaIni, "0.000"));
    EscreveCelula(PlanTrechoNo, 8, k, FormataCelula(cotaFim, "0.000"));
    // The drop is initial minus final: 105.2 and 98.7 give 6.500, and a rise shows as negative.
    EscreveCelula(PlanTrechoNo, 9, k, FormataCelula(cotaIni - cotaFim, "0.000"));
    EscreveCelula(PlanTrechoNo, ColunaAmortece, k, r.Amortece != 0 ? "1" : "0");
    EscreveCelula(PlanTrechoNo, ColunaX, k, FormataCelula(r.XMuskingum, "0.00"));
    // Only undamped rows are marked here; a damped row keeps what the sheet set up.
    if (r.Amortece == 0) MarcaCelulaX(k, false);
    EscreveCelula(PlanTrechoNo, 12, k, FormataCelula(r.PorcentagemChuva, "0.0"));
}

void ValidaAmortece(int linha)
{
    TipoBacia& r = BaciaAtual;
    const std::string antigo = r.Amortece != 0 ? "1" : "0";
    const std::optional<float> v = NumeroDigitado(ColunaAmortece, linha, antigo);
    if (!v) return;
    const std::optional<int16_t> flag = ArredondaInt16(*v);
    if (!flag) {
        RestauraCelula(ColunaAmortece, linha, antigo);
        return;
    }
    r.Amortece = *flag;
    // Turning damping off sets X to 0, so a later switch back on starts from 0.00.
    if (r.Amortece == 0) {
        r.XMuskingum = 0;
        EscreveCelulaCentrada(PlanTrechoNo, ColunaX, linha, FormataCelula(0, "0.00"));
    }
    // The cell is marked both ways, so damping switched back on unlocks X again.
    MarcaCelulaX(linha, r.Amortece != 0);
    AplicaBaciaAtual(OrigemEdicao::Planilha);
}

} // namespace

void MontaPlanBaciasRioPrincipal()
{
    if (NumBacias < 1) return;
    LinhasTrechos.Redimensiona(NumBacias);
    LimpaPlanilha();
    PreparaPlanilha(Colunas, NumBacias, 3);
    for (int c : {2, 3, 5, 7, 8, 9}) PlanTrechoNo.TravaColuna(c, CorAmareloClaro);
    // With a georeferenced layout column 4 is locked too, and edits to it are ignored below.
    if (OpcoesTracado.TracadoGeorreferenciado != 0) PlanTrechoNo.TravaColuna(4, CorAmareloClaro);
    PlanTrechoNo.PintaColuna(5, CorAzul);
    PlanTrechoNo.ColunaDeCaixas(ColunaAmortece, CorPrata);
    PreparaOrdemCalculo();
    EscreveLinhasDosTrechos(EscreveLinha, true);
    ConcluiPlanilha("BR");
}

void ValidaPlanBaciasRioPrincipal(int linha, int coluna)
{
    if (linha < 1 || linha > LinhasTrechos.Tamanho() || !CarregaBaciaAtual(LinhasTrechos[linha])) return;
    TipoBacia& r = BaciaAtual;
    switch (coluna) {
    case 1:
        ValidaNomeDaBacia(linha, false);
        break;
    case 4:
        if (OpcoesTracado.TracadoGeorreferenciado != 0) break;
        // The cell shows kilometres of a value stored in metres, and 1000.0 is passed along with
        // that scale.
        ValidaNumeroDaBacia(linha, 4, [&] { return FormataCelula(r.ComprimentoCalculo / 1000.0f, "0.000"); }, Msg::ComprimentoNegativo,
                            [](float m) { return m >= 0; }, [&](float m) { r.ComprimentoCalculo = m; }, 1000.0);
        break;
    case 6:
        ValidaNumeroDaBacia(linha, 6, [&] { return FormataCelula(r.Velocidade, "0.00"); }, Msg::VelocidadeNegativa,
                            [](float v) { return v >= 0; }, [&](float v) { r.Velocidade = v; });
        break;
    case ColunaAmortece:
        ValidaAmortece(linha);
        break;
    case ColunaX:
        // X must lie in 0..0.5, both ends included; 0.6 is refused with its message.
        ValidaNumeroDaBacia(linha, ColunaX, [&] { return FormataCelula(r.XMuskingum, "0.00"); }, Msg::XMuskingumForaDosLimites,
                            [](float v) { return v >= 0 && v <= 0.5f; }, [&](float v) { r.XMuskingum = v; });
        break;
    case 12:
        // The accepted range is 0 to 100, both ends included.
        ValidaNumeroDaBacia(linha, 12, [&] { return FormataCelula(r.PorcentagemChuva, "0.00"); }, Msg::PorcentagemChuvaForaDosLimites,
                            [](float v) { return v >= 0 && v <= 100; }, [&](float v) { r.PorcentagemChuva = v; });
        break;
    default:
        break;
    }
}
