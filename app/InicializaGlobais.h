#pragma once
// The program's identity and the preparation of its state at start-up.

#include "base/Mensagens.h"

#include <cstdint>
#include <string>

// The maker's web page, opened from the about box.
inline constexpr const char* EnderecoFabricante = "https://drox2002.example.org/";

// The notice of the about box: five lines, each ending in CR LF.
inline std::string TextoAviso;

// Sets the program-wide state to its start values, builds `TextoAviso` and
// creates the empty series database.
void InicializaGlobais();

// "7.3.3r": major, minor and revision of the build, then "r".
std::string TextoVersao();

// The command line as one path: one leading and then one trailing double
// quote dropped.
std::string CaminhoDaLinhaDeComando(std::string texto);

// Start-up's read of the file named on the command line (an absolute path),
// under the same guard as "Lê...": a failure is told and start-up goes on.
// The data folder stays the one of the settings. False when interrupted.
bool AbreArquivoDoInicio(const std::string& caminho);

// The splash picture for a screen colour count: "SPLASH16_NELM" for exactly
// 16 or 256 colours, "SPLASH16M_NELM" otherwise.
const char* FiguraSplash(uint64_t cores);

// The data-folder chooser: on the present data folder (or the fallback folder
// when that cannot be used); accepting stores the folder with one trailing "/",
// Cancel keeps the data folder.
void EscolheDiretorioDados();
// True when `DiretorioDados` is an existing folder.
bool DiretorioDadosExiste();
