#pragma once
// The sheet panel: entering sheet mode, which tabs are open, the dispatch
// from a tab to its filler, and the one path by which an edited cell reaches
// the validator of the sheet on show.

#include <cstdint>
#include <string>

// The "&Planilhas" command: the sheet view (base/VistaJanela).
void AcionaPlanilhas();
// The sheet view's fill, which the window does for the view owner: the panel
// with its tabs enabled by what the network holds and the last tab filled
// again (tab 0 when the results tab is no longer open).
void MostraPlanilhas();
// Fills the sheet of tab `aba` (0 to 5), the tab the strip now shows.
void MontaPlanDaAba(int aba);
void DesabilitaAbaResultados();

// A committed edit of (linha, coluna): the validator of the sheet on show;
// when it changed the row's reach or node, the network is marked changed
// and its results discarded (DescartaResultados, the results tab off).
void TrataAlteracaoDaCelula(int linha, int coluna);
// A click on a check-box cell: the validator of its sheet, then as above.
void TrataCliqueNaCaixa(int linha, int coluna);

// Where a cell's text came from: typed, or pasted from the clipboard (whose
// numbers are read as the locale writes them, grouping included).
enum class OrigemTexto { Digitado, Colado };

// What the grid sends: the text typed into a cell (written, then
// TrataAlteracaoDaCelula), or a check box set to `marcada`. Nothing for a
// locked cell or a cell outside the sheet; false then. A text or a box the
// cell holds already goes no further. CelulaRecusada tells
// whether the validator refused the text (the cell shows the old value
// again); a position the plan cannot hold is refused with the node dialog's
// message.
bool ConfirmaTextoDaCelula(int coluna, int linha, const std::string& texto,
                           OrigemTexto origem = OrigemTexto::Digitado);
bool ConfirmaCaixaDaCelula(int coluna, int linha, bool marcada);
