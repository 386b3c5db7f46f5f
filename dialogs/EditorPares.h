#pragma once
// The point-table editor without its window: the open series table and its
// current row, the names box and its list, the sheet, the chart's points and
// axes, and every command of the window (names box, sheet keys and menus,
// import and export, scale, Remove, OK, Cancela, the close box). The window
// forwards user actions here and shows the state back; all questions and
// messages go through the dialog layer.

#include "dialogs/AreaTransferencia.h"
#include "dialogs/EscalaGrafico.h"
#include "dialogs/ConteudoGrafico.h"
#include "dialogs/PlanilhaPares.h"
#include "dialogs/RegistrosPares.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The texts a caller gives the editor: frame caption, axis titles, chart title.
struct TextosEditorPares {
    std::string Moldura;
    std::string TituloX;
    std::string TituloY;
    std::string TituloGrafico;
};

// Keys of the sheet that the editor acts on.
enum class TeclaEditor { Del, Ins, C, V, X, Tab, Outra };
// Shift state of a key: 1 Shift, 2 Ctrl, 3 both.
inline constexpr int16_t ComShift = 1;
inline constexpr int16_t ComCtrl = 2;

// Where the sheet's selection is: the current cell (row and column 0 when
// there is none), and the selected block when more than one cell is selected.
struct SelecaoPlanilha {
    int Linha = 1;
    int Coluna = 1;
    std::optional<BlocoPlanilha> Bloco;
    BlocoPlanilha Trabalho() const { return Bloco.value_or(BlocoPlanilha{Linha, Coluna, Linha, Coluna}); }
};

// Where the window should put the focus after a command.
enum class PedidoFoco { Nenhum, CaixaNomes, Planilha };

class EditorPares {
public:
    // Opens table `tabela` of the database at `caminho` on the row named in
    // TabelaPontos.Nome (asking to create it when missing), as the element
    // dialogs call the editor. The database the program has open is used
    // when it is that file. Nothing when the database or the table cannot be
    // opened or the row cannot be loaded: the message was shown and
    // TabelaPontos.Nome is as it came in.
    static std::unique_ptr<EditorPares> Abre(const std::string& caminho, std::string_view tabela,
                                             TextosEditorPares textos, AreaTransferencia& area);
    ~EditorPares();

    // ---- What the window shows ----
    const TextosEditorPares& Textos() const { return textos_; }
    const PlanilhaPares& Planilha() const { return planilha_; }
    const std::string& TextoNomes() const { return textoNomes_; }
    const std::vector<std::string>& ListaNomes() const { return listaNomes_; }
    bool RemoverHabilitado() const { return removerHabilitado_; }
    bool ColarHabilitado() const { return colarHabilitado_; }
    bool MenusBlocoHabilitados() const { return blocoSelecionado_; }
    // The chart and the menu "E&scala" are shown while the table has more than one point.
    bool GraficoVisivel() const { return graficoVisivel_; }
    const std::vector<std::pair<float, float>>& PontosGrafico() const { return pontos_; }
    const EixosGrafico& Eixos() const { return eixos_; }
    ConteudoGrafico Grafico() const;
    // The focus the last command asks for; asking clears it.
    PedidoFoco TomaPedidoFoco();

    // ---- Names box ----
    // A typed character: kept or dropped by FiltraTeclaNome; either way the
    // name counts as changed and Remove is disabled.
    bool TeclaNaCaixaNomes(int16_t tecla);
    // The Del key in the names box.
    void DelNaCaixaNomes();
    // The box's text as the user left it.
    void DefineTextoNomes(std::string texto) { textoNomes_ = std::move(texto); }
    // A name chosen from the list; with unsaved edits the user is asked to
    // save them first. False when the pick was refused: the box shows its former text.
    bool EscolheNaLista(const std::string& nome);
    // The names box lost the focus.
    void SaiDaCaixaNomes();

    // ---- Sheet ----
    // A key pressed in the sheet with its shift state; true when it was an
    // editing key the editor handled (the window then removes the selection).
    bool TeclaNaPlanilha(TeclaEditor tecla, int16_t shift, const SelecaoPlanilha& selecao);
    // The user selected a block of cells.
    void SelecionaBloco();
    // A cell edit ended; `alterada` when its text changed (the table then counts as changed).
    void FimEdicaoCelula(int linha, int coluna, bool alterada);
    void DefineTextoCelula(int linha, int coluna, std::string texto) { planilha_.DefineTexto(linha, coluna, std::move(texto)); }
    // The menu "&Edição".
    void Corta(const SelecaoPlanilha& selecao);
    void Copia(const SelecaoPlanilha& selecao);
    void Cola(const SelecaoPlanilha& selecao);
    void LimpaBloco(const SelecaoPlanilha& selecao);
    void InsereLinhas(const SelecaoPlanilha& selecao);
    void DeletaLinhas(const SelecaoPlanilha& selecao);
    // The menu "nº máx. dados".
    void MaximoDados();

    // ---- Chart ----
    void AtualizaPontosGrafico(int primeira, int ultima, int contagem);
    void AjustaEixosGrafico();
    // The chart's visibility after a resize: shown with fresh points when the
    // table has more than one point, hidden otherwise.
    void AjustaVisibilidadeGrafico();
    // The scale dialog: its boxes, its "O&k" (false with the message shown
    // when a box does not convert), its "&Cancelar", and what follows its closing.
    TextosEscala PreencheDialogoEscala() const;
    bool ConfirmaEscala(const TextosEscala& textos);
    void CancelaEscala();
    void AposDialogoEscala();

    // ---- Buttons ----
    void Importa();
    void Exporta();
    void Remove();
    // OK: true when the editor may close.
    bool Ok();
    void Cancela();
    // The window's close box: true when the window may close.
    bool FechaPelaMoldura();

    // ---- Row operations ----
    // Loads the current row; false with `erro` set when it cannot be read
    // (the sheet and the state are then untouched).
    bool CarregaRegistroNoEditor(std::string& erro);
    // Writes the sheet under `nome`, asking before writing over an existing
    // table; true when written, with `nome` the name written under.
    bool SalvaTabelaPontos(std::string& nome, bool nomeNovo);
    bool ValidaNomeEPlanilha();

private:
    // A selection reaching outside the sheet (or with no current cell) is
    // refused with a beep: no command writes a cell other than those shown.
    bool RecusaForaDaPlanilha(const SelecaoPlanilha& selecao) const;
    // The sheet's editing keys, also run by the menu "&Edição"; true when the key was one.
    bool TrataTeclaEditorDados(TeclaEditor tecla, int16_t shift, const SelecaoPlanilha& selecao);
    EditorPares(std::unique_ptr<ConexaoSeries> propria, ConexaoSeries& banco, std::string caminho, std::string tabela,
                TextosEditorPares textos, AreaTransferencia& area);
    bool PreparaTabela(std::string& erro);
    bool CriaOuEsqueceNome(std::string& erro);
    void MostraErroTabela(const std::string& erro) const;
    bool CarregaComMensagem();
    void CarregaPadraoApesarDeTudo();
    void DesabilitaMenusBloco();
    void AtualizaTudo();
    void Cola(const SelecaoPlanilha& selecao, const std::string& texto);
    void CortaBloco(const BlocoPlanilha& bloco);
    bool GravaSerie(const TipoSerieBanco& serie, bool substitui);
    void Fecha();

    std::unique_ptr<ConexaoSeries> conexaoPropria_;  // when the file is not the open database
    RegistrosPares registros_;
    std::string caminho_;
    TextosEditorPares textos_;
    AreaTransferencia& area_;
    PlanilhaPares planilha_;
    std::string textoNomes_;
    std::vector<std::string> listaNomes_;
    bool removerHabilitado_ = false;
    bool colarHabilitado_ = false;
    bool blocoSelecionado_ = false;  // BlocoSelecionado: a block was selected since the last block command
    bool graficoVisivel_ = false;
    std::vector<std::pair<float, float>> pontos_;  // point i shows row i + 1
    EixosGrafico eixos_;
    // Per axis: the limits held are the data's own extents (as the row was
    // read, not a scale typed in the dialog), so they follow the data through
    // every change of the sheet: an import or an edit never leaves the points
    // outside the chart.
    struct { bool X = false, Y = false; } limitesDosDados_;
    // Per axis: limits never given (both 0), so that the axis spans the data.
    struct { bool X = false, Y = false; } semLimites_;
    PedidoFoco foco_ = PedidoFoco::Nenhum;
};
