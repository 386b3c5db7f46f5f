#pragma once
// The document commands: new network, the save question, save and save as,
// opening by extension and through the open dialog, the recent files, help,
// and the may-exit check. Core code: the window is reached through
// JanelaPrincipal and the user through the dialog layer.

#include <cstdint>
#include <string>

// A new empty network; asks first about a changed network. With -1 the
// background image stays. False when the user cancelled.
bool NovaRede(int16_t mantemImagem);
// The question "Salva rede atual?": 6 saved, 7 not saved, 2 cancelled or the
// save failed. It never touches the series database: that is emptied only
// where the network is then replaced.
int16_t PerguntaSalvaRede();
// Saves the network in ArquivoRede when `noProprioArquivo` (a write that went
// through clears RedeAlterada), else through the save-as dialog: 6 saved, 2
// cancelled or failed.
int16_t SalvaRedeAtual(bool noProprioArquivo);
// The save-as dialog and the write; `status` 6 saved, 2 cancelled or failed.
void SalvaRedeComo(int16_t& status);
// Reads a network (".PRJ") or results (".RES") file by its extension and puts
// the document in place, the data folder becoming `pastaDados` (empty:
// kept); false when nothing was read (a failure has been reported, the open
// document as it was; another extension reads nothing).
bool LeDocumento(const std::string& caminho, const std::string& pastaDados = {});
// The one rule of every save ("Salva", "Salva rede atual?", the run's save
// question): the network is written to its own file only when it has one,
// that file is a network file (not an old text file it was imported from),
// and no interrupted command has left the network uncertain; otherwise the
// save dialog asks for the file.
bool SalvaNoProprioArquivo();
// Opens a network (".PRJ") or results (".RES") file by its extension.
void AbreArquivo(const std::string& caminho);
// File > "&Lê...": the open dialog for a network or results file.
void SelecionaArquivoParaLer();

// Menu commands.
void ComandoNovo();                 // File > "&Novo..."
void ComandoSalva();                // File > "&Salva"
void ComandoArquivoRecente(int k);  // File > recent entry k (1..4)

// "Drox": the product name up to its first blank.
std::string NomeCurtoProduto();
// Path of the help file in the installation folder.
std::string ArquivoAjuda();
// Opens the help file with the desktop's viewer.
void MostraAjuda();

// The may-exit check of the main window: refuses during a run, offers to save
// a changed network, then writes the settings. True when the program may end.
bool PodeSair();
