#pragma once
// Program-wide state of the start-up and application layer: folders, the
// document shown, the working state, the locale symbols and the settings
// that only this layer keeps. Flags are int16 holding -1 (true) or 0 (false);
// fixed-length texts are blank-padded to their width.

#include <array>
#include <cstdint>
#include <string>

// Widths of the fixed-length texts, in characters.
inline constexpr int LarguraTipoDocumento = 3;
inline constexpr int LarguraComandoPlanta = 2;
inline constexpr int LarguraPrefixoResultados = 200;
inline constexpr int NumArquivosRecentes = 4;
inline constexpr int NumBotoesBarra = 27;

// Folders; each ends with "/".
inline std::string DiretorioDados;       // data folder: dialogs, series database, run counters, results
inline std::string DiretorioIDF;         // IDF equation files
inline std::string DiretorioInstalacao;  // installation folder; help file
// Per-user fallback folder (PastaUsuario(), filled at the main window's
// load); no trailing "/".
inline std::string DiretorioWindows;

inline std::string ArquivoRede;          // path of the network file; empty for a network never saved
inline int16_t RedeAlterada = 0;         // flag: the network changed since it was created, read or saved
// An unforeseen failure may have left the network half-changed: "Salva" then
// asks for the file, so that no network is written over another's file.
inline bool RedeIncerta = false;
// The network came from an old text file: "Salva" never writes over that
// file, it asks for a network file.
inline bool RedeImportada = false;
inline std::string TipoDocumento = "PRJ";  // 3 chars: "PRJ" network shown, "RES" results file shown
inline std::string ComandoPlanta = std::string(LarguraComandoPlanta, ' ');  // 2 chars: code of the sheet shown, blanks for none
inline void LimpaComandoPlanta() { ComandoPlanta = std::string(LarguraComandoPlanta, ' '); }

// What plan clicks edit.
inline constexpr int16_t ModoRios = 4;     // nodes and reaches
inline constexpr int16_t ModoBacias = 0;   // basin outlines
inline int16_t ModoTrabalho = ModoRios;

inline int16_t EmCalculo = 0;              // flag: the run window is open
inline int16_t ResultadosCarregados = 0;   // flag: results present
inline int16_t RedesenhoSuspenso = 0;      // flag: redraw passes are skipped
// "Resultados > Grava arquivo" is ticked: its prefix can be set.
inline bool GravaArquivoResultados = true;
// A find in the sheet on show found its text: "Localizar próxima" goes on from it.
inline bool LocalizarProximaPossivel = false;

inline std::string QuebraLinha = "\n";     // 1 char: line break inside messages
inline std::string RetornoCarro = "\r";    // 1 char: carriage return

// Locale symbols (UTF-8), filled once at start-up.
inline std::string SeparadorDecimal = ".";
inline std::string SeparadorLista = ",";
inline std::string SeparadorMilhar = ",";

// 200 chars: prefix of results file names.
inline std::string PrefixoResultados = std::string(LarguraPrefixoResultados, ' ');
// The four most recent files: entry n (1 newest) at [n - 1]; empty for none.
inline std::array<std::string, NumArquivosRecentes> ArquivosRecentes;

// Settings key path inside both hives, and the installation stamp read.
inline std::string ChaveRegistro = "SOFTWARE\\NELM\\DROX2002\\7.3";
inline std::string CarimboInstalacao;
// Setting "Compr": nothing reads it; carried from the settings back to them.
inline float ComprimentoGuardado = 100;  // m

