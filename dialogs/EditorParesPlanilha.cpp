// The point-table editor's sheet: its editing keys and menus, the maximum
// row count, and the text import and export of pairs.

#include "dialogs/EditorPares.h"

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/ParesTexto.h"
#include "platform/Dialogos.h"
#include "platform/NumeroEstrito.h"
#include "platform/Win1252.h"

#include <cmath>
#include <filesystem>

namespace {

// The filter holds pairs of description and pattern separated by '|', with patterns separated by
// ';'; both cases of the extension are listed.
const char* const FiltroPares = "Arquivos TXT|*.txt;*.TXT|Qualquer Arquivo|*";

// Tab and Outra are not editing keys, so TrataTeclaEditorDados returns false for them.
bool TeclaDeEdicao(TeclaEditor t)
{
    return t == TeclaEditor::Del || t == TeclaEditor::Ins || t == TeclaEditor::C || t == TeclaEditor::V ||
           t == TeclaEditor::X;
}

} // namespace

// Returns true, with a beep, to refuse. The current cell and, when there is a block, both its
// corners must lie in rows 1..MaximoLinhas and columns 1..Colunas; row 0 means no current cell and
// is refused.
bool EditorPares::RecusaForaDaPlanilha(const SelecaoPlanilha& selecao) const
{
    const auto dentro = [this](int linha, int coluna) {
        return linha >= 1 && linha <= planilha_.MaximoLinhas() && coluna >= 1 && coluna <= PlanilhaPares::Colunas;
    };
    bool aceita = dentro(selecao.Linha, selecao.Coluna);
    if (selecao.Bloco)
        aceita = aceita && dentro(selecao.Bloco->Linha1, selecao.Bloco->Coluna1) &&
                 dentro(selecao.Bloco->Linha2, selecao.Bloco->Coluna2);
    if (aceita) return false;
    Bipe();
    return true;
}

bool EditorPares::TeclaNaPlanilha(TeclaEditor tecla, int16_t shift, const SelecaoPlanilha& selecao)
{
    // An editing key with the selection outside the sheet is taken and does nothing.
    if (TeclaDeEdicao(tecla) && RecusaForaDaPlanilha(selecao)) return true;
    // Every key but Tab marks the data changed, including non-editing keys and a Ctrl+C copy.
    if (tecla != TeclaEditor::Tab) DadosAlterados = -1;
    return TrataTeclaEditorDados(tecla, shift, selecao);
}

bool EditorPares::TrataTeclaEditorDados(TeclaEditor tecla, int16_t shift, const SelecaoPlanilha& selecao)
{
    if (!TeclaDeEdicao(tecla)) return false;
    // With no block selected, the work block is the current cell alone.
    const BlocoPlanilha bloco = selecao.Trabalho();
    switch (tecla) {
    case TeclaEditor::Ins:
    case TeclaEditor::C:
    case TeclaEditor::V:
        // Shift+Ins, Shift+C, Shift+V and Ctrl+V paste, while Ctrl+Ins and Ctrl+C copy. Any other
        // shift state does nothing, but the key still counts as handled.
        if (shift == ComShift || (shift == ComCtrl && tecla == TeclaEditor::V)) {
            Cola(selecao, area_.Texto());
        } else if (shift == ComCtrl) {
            area_.DefineTexto(planilha_.TextoDoBloco(bloco));
            // Pasting into a block is later allowed only if this copy came from a block selection.
            blocoSelecionado_ = selecao.Bloco.has_value();
            colarHabilitado_ = true;
        }
        break;
    case TeclaEditor::Del:
        // Del with any shift state cuts, copying then clearing; plain Del only clears.
        if (shift != 0) {
            CortaBloco(bloco);
        } else {
            planilha_.LimpaBloco(bloco.Linha1, bloco.Coluna1, bloco.Linha2, bloco.Coluna2);
            DesabilitaMenusBloco();
        }
        AtualizaTudo();
        break;
    case TeclaEditor::X:
        // Only Ctrl+X cuts; X with any other shift state is taken and does nothing.
        if (shift == ComCtrl) {
            CortaBloco(bloco);
            AtualizaTudo();
        }
        break;
    default: break;
    }
    return true;
}

void EditorPares::Cola(const SelecaoPlanilha& selecao, const std::string& texto)
{
    // An empty clipboard changes nothing, not even the point count.
    if (texto.empty()) return;
    const SimbolosNumero simbolos{SeparadorDecimal, SeparadorMilhar};
    // A block selected since the last block command receives the text only if it is at least 2 by
    // 2. Any other block is filled by PreencheBloco, and with no block the text goes in at the
    // current cell.
    if (selecao.Bloco && blocoSelecionado_) {
        const BlocoPlanilha& b = *selecao.Bloco;
        if (b.Linhas() >= 2 && b.Colunas() >= 2) planilha_.ColaNoBloco(b, texto, simbolos);
        else Bipe();
    } else if (selecao.Bloco) {
        planilha_.PreencheBloco(*selecao.Bloco, texto, simbolos);
    } else if (!planilha_.ColaNaCelula(selecao.Linha, selecao.Coluna, texto, simbolos)) {
        Bipe();
    }
    AtualizaTudo();
}

void EditorPares::CortaBloco(const BlocoPlanilha& bloco)
{
    area_.DefineTexto(planilha_.TextoDoBloco(bloco));
    planilha_.LimpaBloco(bloco.Linha1, bloco.Coluna1, bloco.Linha2, bloco.Coluna2);
    colarHabilitado_ = true;
}

void EditorPares::AtualizaTudo()
{
    // The point count is the last row with data, so empty rows below it don't count and gaps above
    // it do.
    TabelaPontos.NumPontos = static_cast<int16_t>(planilha_.UltimaLinhaComDados());
    AtualizaPontosGrafico(1, TabelaPontos.NumPontos, TabelaPontos.NumPontos);
}

void EditorPares::DesabilitaMenusBloco() { blocoSelecionado_ = false; }

void EditorPares::SelecionaBloco() { blocoSelecionado_ = true; }

void EditorPares::FimEdicaoCelula(int linha, int coluna, bool alterada)
{
    if (!alterada) return;
    // Typing in a cell marks the table changed, whichever way the text came in.
    DadosAlterados = -1;
    const int n = planilha_.UltimaLinhaComDados();
    TabelaPontos.NumPontos = static_cast<int16_t>(n);
    // The chart is redrawn only when a changed cell in column 1 or 2 has a Y value in its row and
    // the table has two points or more. A visible chart rereads just that row; a hidden one is
    // built in full.
    if ((coluna != 1 && coluna != 2) || !planilha_.TemDado(linha, 2) || n <= 1) return;
    if (graficoVisivel_) AtualizaPontosGrafico(linha, linha, n);
    else AtualizaPontosGrafico(1, n, n);
}

void EditorPares::Corta(const SelecaoPlanilha& selecao)
{
    if (RecusaForaDaPlanilha(selecao)) return;
    DadosAlterados = -1;
    // A cut runs as Del with Shift.
    TrataTeclaEditorDados(TeclaEditor::Del, ComShift, selecao);
}

// A copy changes nothing in the table.
void EditorPares::Copia(const SelecaoPlanilha& selecao)
{
    // A copy runs as Ctrl+Ins and leaves DadosAlterados as it was.
    if (!RecusaForaDaPlanilha(selecao)) TrataTeclaEditorDados(TeclaEditor::Ins, ComCtrl, selecao);
}

void EditorPares::Cola(const SelecaoPlanilha& selecao)
{
    if (RecusaForaDaPlanilha(selecao)) return;
    DadosAlterados = -1;
    // A paste runs as Shift+Ins with the clipboard's text.
    TrataTeclaEditorDados(TeclaEditor::Ins, ComShift, selecao);
}

void EditorPares::LimpaBloco(const SelecaoPlanilha& selecao)
{
    // With no block selected there is nothing to clear.
    if (!selecao.Bloco || RecusaForaDaPlanilha(selecao)) return;
    const BlocoPlanilha& b = *selecao.Bloco;
    planilha_.LimpaBloco(b.Linha1, b.Coluna1, b.Linha2, b.Coluna2);
    DesabilitaMenusBloco();
    AtualizaTudo();
    DadosAlterados = -1;
}

void EditorPares::InsereLinhas(const SelecaoPlanilha& selecao)
{
    if (RecusaForaDaPlanilha(selecao)) return;
    const BlocoPlanilha b = selecao.Trabalho();
    // A refused insertion beeps, and the chart and flags stay as they were.
    if (!planilha_.InsereLinhas(b.Linha1, b.Linhas())) {
        Bipe();
        return;
    }
    AtualizaTudo();
    DesabilitaMenusBloco();
    DadosAlterados = -1;
}

void EditorPares::DeletaLinhas(const SelecaoPlanilha& selecao)
{
    if (RecusaForaDaPlanilha(selecao)) return;
    const BlocoPlanilha b = selecao.Trabalho();
    planilha_.DeletaLinhas(b.Linha1, b.Linhas());
    AtualizaTudo();
    DesabilitaMenusBloco();
    DadosAlterados = -1;
}

void EditorPares::MaximoDados()
{
    const int atual = planilha_.MaximoLinhas();
    for (;;) {
        const std::optional<std::string> resposta =
            Dialogo().EntradaTexto("Forneça o novo número máximo de dados:", "Opções", std::to_string(atual));
        // Cancel or nothing typed keeps the maximum as it is.
        if (!resposta || SemBrancos(*resposta).empty()) return;
        // As the locale reads a number: "5.000" is 5000 where "." groups.
        const std::optional<double> valor = LeNumeroAgrupado(*resposta, SeparadorDecimal, SeparadorMilhar);
        // A text that is no number is refused by name; a number that does not
        // fit is asked for again.
        if (!valor) Mostra(Msg::NumeroNaoReconhecido, {SemBrancos(*resposta)});
        // A number with a fraction, such as 12.5, is asked for again without a message.
        if (!valor || *valor != std::floor(*valor)) continue;
        // The new maximum must be at most LimiteMaximo and at least both the point count and the
        // last row with data. For example, with data down to row 30, 25 is asked for again.
        if (*valor > PlanilhaPares::LimiteMaximo || *valor < TabelaPontos.NumPontos ||
            *valor < planilha_.UltimaLinhaComDados())
            continue;
        planilha_.DefineMaximoLinhas(static_cast<int>(*valor));
        return;
    }
}

void EditorPares::Importa()
{
    PedidoArquivo pedido;
    pedido.titulo = "Importa Dados";
    pedido.filtro = FiltroPares;
    pedido.extensaoPadrao = "TXT";
    const auto escolhido = Dialogo().ArquivoParaAbrir(pedido);
    // The focus goes back to the sheet whether or not a file was chosen.
    foco_ = PedidoFoco::Planilha;
    if (!escolhido || escolhido->caminho.empty()) return;
    const int16_t n = ImportaDadosTXT(escolhido->caminho, planilha_);
    // A count of 0 only clears the block menus; the flags, name and chart stay as they were.
    if (n == 0) {
        DesabilitaMenusBloco();
        return;
    }
    TabelaPontos.NumPontos = n;
    // Even one pair: OK must then save it under the file's name.
    DadosAlterados = -1;
    AtualizaPontosGrafico(1, n, n);
    DesabilitaMenusBloco();
    // The table takes the file's name, and the box shows it, so OK saves the pairs under that
    // name.
    TabelaPontos.Nome = NomeTabelaDoArquivo(escolhido->caminho);
    textoNomes_ = TabelaPontos.Nome;
    // The names box no longer shows a loaded row.
    removerHabilitado_ = false;
}

void EditorPares::Exporta()
{
    PedidoArquivo pedido;
    pedido.titulo = "Exporta Dados";
    pedido.filtro = FiltroPares;
    pedido.extensaoPadrao = "TXT";
    const auto escolhido = Dialogo().ArquivoParaSalvar(pedido);
    foco_ = PedidoFoco::Planilha;
    if (!escolhido || escolhido->caminho.empty()) return;
    std::string caminho = escolhido->caminho;
    // The dialog adds the extension; a layer that did not still gets it here.
    if (std::filesystem::path(caminho).extension().empty()) caminho += ".TXT";
    ExportaDadosTXT(caminho, planilha_, TabelaPontos.NumPontos);
}
