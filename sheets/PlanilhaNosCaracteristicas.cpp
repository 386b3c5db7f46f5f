/*
 * Fills and validates the node-characteristics sheet. The grid has two rows per basin, so one node
 * can appear on several rows. MontaLinhasNos maps rows to nodes, and each mapped row is written
 * from the node record. An edit loads the row's node into NoAtual, stores the single field through
 * GuardaCampo and applies it. It then rewrites that field's text on every row of the same node.
 */
#include "sheets/PlanilhaNosCaracteristicas.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisRede.h"
#include "base/TextosRede.h"
#include "model/EdicaoElementos.h"
#include "platform/Conversoes.h"
#include "platform/Win1252.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/LinhasNos.h"
#include "sheets/Planilha.h"

namespace {

const std::vector<DefinicaoColuna> Colunas = {
    {"Nome do nó", 720, true}, {"Coordenada N\n(m)", 2070}, {"Coordenada E\n(m)", 2070}, {"Cota do Terreno\n(m)", 2070},
    {"Nome da Vazão importada", 2160, true},
};

// The text of a node field as the sheet shows it.
std::string TextoDoCampo(const TipoNo& n, int coluna)
{
    switch (coluna) {
    case 1: return SemBrancos(n.NomeNo.str());
    // Coordinates are stored in centimetres and shown in metres, so 123456 shows as 1234.560.
    case 2: return FormataCelula(n.CoordN / 100.0, "0.000");
    case 3: return FormataCelula(n.CoordE / 100.0, "0.000");
    case 4: return FormataCelula(n.CotaTerreno, "0.000");
    case 5: return SemBrancos(n.TabQimport);
    default: return {};
    }
}

// A coordinate typed in metres, in centimetres; nothing (told why, and the
// stored value back in the cell) for a text that is no number or a value
// beyond 32 bits.
std::optional<int32_t> CoordenadaDigitada(int coluna, int linha, const std::string& antigo)
{
    const std::string texto = PlanTrechoNo.Texto(coluna, linha);
    const std::optional<double> metros = LeNumeroConfirmado(texto);
    // The metre value times 100 goes to ArredondaInt32: 1234.567 m gives 123456.7. A product it
    // rejects is refused in the same way as non-numeric text.
    const std::optional<int32_t> cm = metros ? ArredondaInt32(*metros * 100) : std::nullopt;
    if (cm) return cm;
    AvisaNumeroRecusado(texto, metros);
    RestauraCelula(coluna, linha, antigo);
    return std::nullopt;
}

// Stores the cell into NoAtual; false when it was refused.
bool GuardaCampo(int coluna, int linha)
{
    TipoNo& n = NoAtual;
    // The old text is taken before anything is stored, so a refused cell can be put back.
    const std::string antigo = TextoDoCampo(n, coluna);
    switch (coluna) {
    case 1:
        n.NomeNo = TextoCampo(PlanTrechoNo.Texto(1, linha), LarguraNomeNo);
        return true;
    case 2: {
        const auto cm = CoordenadaDigitada(2, linha, antigo);
        if (!cm) return false;
        n.CoordN = *cm;
        // The screen position follows the new coordinate.
        n.YPlanta = ConverteYParaTela(n.CoordN);
        return true;
    }
    case 3: {
        const auto cm = CoordenadaDigitada(3, linha, antigo);
        if (!cm) return false;
        n.CoordE = *cm;
        n.XPlanta = ConverteXParaTela(n.CoordE);
        return true;
    }
    case 4: {
        const auto cota = NumeroDigitado(4, linha, antigo);
        if (!cota) return false;
        n.CotaTerreno = *cota;
        return true;
    }
    case 5: {
        const std::string texto = SemBrancos(PlanTrechoNo.Texto(5, linha));
        // An empty cell clears the table name to blanks. A name that ProcuraNomeSerie does not
        // find leaves the stored name as it was. In both cases the cell is rewritten with the name
        // that was kept.
        if (texto.empty()) n.TabQimport = std::string(LarguraNomeTabela, ' ');
        else if (const auto nome = ProcuraNomeSerie("Qimport", texto)) n.TabQimport = TextoCampo(*nome, LarguraNomeTabela);
        EscreveCelulaCentrada(PlanTrechoNo, 5, linha, SemBrancos(n.TabQimport));
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void MontaPlanNosCaracteristicas()
{
    LimpaPlanilha();
    // Rows that MontaLinhasNos leaves without a node (NoDaLinha 0) stay empty.
    const int linhas = 2 * static_cast<int>(NumBacias);
    PreparaPlanilha(Colunas, linhas, 1);
    PreparaOrdemCalculo();
    MontaLinhasNos();
    for (int i = 1; i <= linhas; ++i) {
        const int16_t no = NoDaLinha(i);
        if (no == 0) continue;
        for (int c = 1; c <= 5; ++c) EscreveCelula(PlanTrechoNo, c, i, TextoDoCampo(Nos[no], c));
    }
    ConcluiPlanilha("NC");
}

void ValidaPlanNosCaracteristicas(int linha, int coluna)
{
    if (!CarregaNoAtual(NoDaLinha(linha))) return;
    // The elevation as loaded, before the edit, is passed to AplicaNoAtual together with the
    // edited node.
    const float cotaCarregada = NoAtual.CotaTerreno;
    if (!GuardaCampo(coluna, linha)) return;
    const bool aplicado = AplicaNoAtual(cotaCarregada, OrigemEdicao::Planilha);
    // Reaches are updated only for coordinate edits that AplicaNoAtual accepted.
    if (aplicado && (coluna == 2 || coluna == 3)) AtualizaTrechosDoNo(IndiceNoAtual, TrechosDoNo(IndiceNoAtual));
    // Runs even when AplicaNoAtual returns false, and writes the text of the stored record into
    // every row of the node.
    RepeteNasLinhasDoNo(IndiceNoAtual, coluna, 0, TextoDoCampo(Nos[IndiceNoAtual], coluna));
}
