/*
 * Fills and validates the reservoir sheet. Its rows are mapped to nodes as on the
 * node-characteristics sheet and show each node's kind, its in-line and off-line initial levels
 * and the names of its stage tables. Each row's background marks which column group the node's
 * kind uses. An edit loads the node into NoAtual, stores the field through GuardaCampo, applies it
 * and repeats the stored text on the node's other rows. A kind change also re-shades those rows.
 */
#include "sheets/PlanilhaNosReservatorios.h"

#include "base/GlobaisRede.h"
#include "base/Mensagens.h"
#include "base/TextosRede.h"
#include "model/EdicaoElementos.h"
#include "platform/Dialogos.h"
#include "platform/Win1252.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/LinhasNos.h"
#include "sheets/Planilha.h"

namespace {

// These column numbers are the ones that CampoTabela and SombreiaLinha rely on: 3 to 5 are the
// in-line group and 6 to 9 the off-line group.
const std::vector<DefinicaoColuna> Colunas = {
    {"Nome do nó", 720, true}, {"Tipo do nó", 1440, true}, {"Res InLine\nNAini\n(m)", 960},
    {"Res InLine\nCota x Vol", 990, true}, {"Res InLine\nCota x Desc", 990, true}, {"Res OffLine\nNAini\n(m)", 960},
    {"Res OffLine\nCota x Vol", 990, true}, {"Res OffLine\nCota x Desc\n(captação)", 990, true},
    {"Res OffLine\nCota x Desc\n(controle)", 990, true},
};

std::string NomeDoTipo(int16_t tipo)
{
    // A kind outside 0..2 shows as an empty cell.
    return tipo >= 0 && tipo <= 2 ? NomesTiposNo[static_cast<std::size_t>(tipo)] : std::string();
}

// The stage-table name field of a column, with the series table it names.
std::string* CampoTabela(TipoNo& n, int coluna, const char*& tabela)
{
    // Columns 4 and 7 search "CotaVol" and the other table columns search "CotaDesc". Columns with
    // no table field return nullptr.
    tabela = coluna == 4 || coluna == 7 ? "CotaVol" : "CotaDesc";
    switch (coluna) {
    case 4: return &n.TabCotaVolInLine;
    case 5: return &n.TabCotaDescInLine;
    case 7: return &n.TabCotaVolOffLine;
    case 8: return &n.TabCotaDescCaptacao;
    case 9: return &n.TabCotaDescSoleira;
    default: return nullptr;
    }
}

std::string TextoDoCampo(const TipoNo& n, int coluna)
{
    const char* tabela = nullptr;
    switch (coluna) {
    case 1: return SemBrancos(n.NomeNo.str());
    case 2: return NomeDoTipo(n.TipoDoNo);
    case 3: return FormataCelula(n.NivelInicialInLine, "0.000");
    case 6: return FormataCelula(n.NivelInicialOffLine, "0.000");
    default:
        if (const std::string* campo = CampoTabela(const_cast<TipoNo&>(n), coluna, tabela)) return SemBrancos(*campo);
        return {};
    }
}

// In-line group light cyan unless the node is in-line, off-line group light
// green unless it is off-line.
void SombreiaLinha(int linha, int16_t tipo)
{
    // For example, an off-line node gets light cyan in 3 to 5 and white in 6 to 9; any other kind
    // shades both groups.
    for (int c = 3; c <= 5; ++c) PlanTrechoNo.Celula(c, linha).Fundo = tipo == NoReservatorioInLine ? CorBranca : CorCianoClaro;
    for (int c = 6; c <= 9; ++c) PlanTrechoNo.Celula(c, linha).Fundo = tipo == NoReservatorioOffLine ? CorBranca : CorVerdeClaro;
}

bool GuardaTipo(int linha)
{
    // Both sides are compared by ChaveNome. Text that matches no kind keeps the current kind, and
    // the cell is rewritten with that kind's name, so this column never refuses an edit.
    const std::string chave = ChaveNome(PlanTrechoNo.Texto(2, linha));
    for (int16_t i = 0; i <= 2; ++i) {
        if (ChaveNome(NomesTiposNo[static_cast<std::size_t>(i)]) != chave) continue;
        NoAtual.TipoDoNo = i;
        break;
    }
    EscreveCelulaCentrada(PlanTrechoNo, 2, linha, NomeDoTipo(NoAtual.TipoDoNo));
    SombreiaLinha(linha, NoAtual.TipoDoNo);
    return true;
}

bool GuardaNivel(int coluna, int linha)
{
    float& nivel = coluna == 3 ? NoAtual.NivelInicialInLine : NoAtual.NivelInicialOffLine;
    const std::string antigo = FormataCelula(nivel, "0.000");
    const std::optional<float> v = NumeroDigitado(coluna, linha, antigo);
    if (!v) return false;
    // Any result from ValidaNivelInicial refuses the level with the negative-level message and
    // puts the old text back.
    if (const auto recusa = ValidaNivelInicial(*v)) {
        Mostra(Msg::NivelInicialNegativo);
        RestauraCelula(coluna, linha, antigo);
        return false;
    }
    nivel = *v;
    return true;
}

bool GuardaTabela(int coluna, int linha)
{
    const char* tabela = nullptr;
    std::string* campo = CampoTabela(NoAtual, coluna, tabela);
    if (!campo) return false;
    const std::string texto = SemBrancos(PlanTrechoNo.Texto(coluna, linha));
    // An empty cell blanks the field, and a name that is not found keeps the stored one. The cell
    // then shows whatever was kept.
    if (texto.empty()) *campo = std::string(LarguraNomeTabela, ' ');
    else if (const auto nome = ProcuraNomeSerie(tabela, texto)) *campo = TextoCampo(*nome, LarguraNomeTabela);
    EscreveCelulaCentrada(PlanTrechoNo, coluna, linha, SemBrancos(*campo));
    return true;
}

bool GuardaCampo(int coluna, int linha)
{
    switch (coluna) {
    case 1:
        NoAtual.NomeNo = TextoCampo(PlanTrechoNo.Texto(1, linha), LarguraNomeNo);
        return true;
    case 2: return GuardaTipo(linha);
    case 3:
    case 6: return GuardaNivel(coluna, linha);
    // Columns 4, 5, 7, 8 and 9 reach GuardaTabela, which returns false for any column it does not
    // map.
    default: return GuardaTabela(coluna, linha);
    }
}

} // namespace

void MontaPlanNosReservatorios()
{
    LimpaPlanilha();
    const int linhas = 2 * static_cast<int>(NumBacias);
    PreparaPlanilha(Colunas, linhas, 1);
    PreparaOrdemCalculo();
    MontaLinhasNos();
    for (int i = 1; i <= linhas; ++i) {
        const int16_t no = NoDaLinha(i);
        if (no == 0) continue;
        for (int c = 1; c <= 9; ++c) EscreveCelula(PlanTrechoNo, c, i, TextoDoCampo(Nos[no], c));
        // The shading follows the kind stored at fill time.
        SombreiaLinha(i, Nos[no].TipoDoNo);
    }
    ConcluiPlanilha("NR");
}

void ValidaPlanNosReservatorios(int linha, int coluna)
{
    // Columns beyond 9 are dropped before the node is loaded.
    if (coluna < 1 || coluna > 9 || !CarregaNoAtual(NoDaLinha(linha))) return;
    if (!GuardaCampo(coluna, linha)) return;
    // This sheet has no elevation column, so the node's own elevation is passed as the loaded one.
    AplicaNoAtual(NoAtual.CotaTerreno, OrigemEdicao::Planilha);
    const int16_t no = IndiceNoAtual;
    RepeteNasLinhasDoNo(no, coluna, 0, TextoDoCampo(Nos[no], coluna));
    // Only a kind change alters the shading, so edits to every other column stop here.
    if (coluna != 2) return;
    // Only the node's own rows: a kind pasted down the column re-shades each
    // row once, not the whole sheet per row.
    for (const int i : LinhasDoNo(no))
        if (i <= PlanTrechoNo.Linhas() && NoDaLinha(i) == no) SombreiaLinha(i, Nos[no].TipoDoNo);
}
