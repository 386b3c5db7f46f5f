#pragma once
// The one owner of "a document is now in place": whatever follows a new
// network, a network read, an import and a results read, in one function.
// Readers only read into fresh state, swap it in and report.

#include "model/LeArquivoRede.h"

#include <cstdint>
#include <string>

inline constexpr const char* TituloJanelaRede = "Drox - Software para simulação hidrológica de bacias complexas";

enum class EntradaDocumento {
    RedeNova,          // an empty network
    Rede,              // a network read from its own file (or an old text file imported)
    Resultados,        // a results file with its network and results
    ResultadosSoRede,  // a results file whose records were never completed: its network only
};

struct TipoDocumentoNovo {
    EntradaDocumento Entrada = EntradaDocumento::RedeNova;
    std::string Caminho;           // the file read; empty for a new network
    TipoRedePosta Rede;            // what the reader put in place
    bool RefazOrdem = false;       // results whose stored order is unusable: compute it again
    int16_t MantemImagem = 0;      // new network: -1 keeps the background image
    bool ImagemEscolhida = false;  // a picture was chosen in place of a missing one: the network changed
    std::string Titulo;            // the caption it gives the main window
};

// Reads the network (".PRJ", or an old text network) or, with `resultados`,
// the results file at `caminho`, and replaces the open document by it whole.
// The new document is built apart: its tables and results, the picture it
// names (searched for, asked about, decoded), its series database staged.
// It is then put in place in one step, with the data folder `pastaDados`
// (empty: kept), its results (none for a network file), document type, file
// name and caption, its drawing and the grid step of its spacing on that
// drawing (never the step the file holds), and followed up by
// DocumentoEmLugar. False when nothing was replaced: any failure before that
// step (a read error, a question that failed, no memory, a database that
// cannot be replaced) leaves the open document exactly as it was, and is
// reported.
bool TrocaDocumentoPeloArquivo(const std::string& caminho, bool resultados, const std::string& pastaDados);

// Puts an empty network in place of the open document, built apart the same
// way: with `esvaziaBanco` an empty series database staged; with
// `ajustaArea` the work area fitted as AjustaAreaDeTrabalho does (its
// question included); with `mantemImagem` -1 the background image kept. The
// results, document type, file name and caption change with it in one step.
// False when nothing was replaced: a failure before that step (a question
// that failed, no memory, a database that cannot be made) leaves the open
// document exactly as it was, and is reported.
bool TrocaPorRedeNova(int16_t mantemImagem, bool esvaziaBanco, bool ajustaArea);

// How messages name the "Novo" command.
inline constexpr const char* NomeComandoNovo = "Novo";

// The name "Salva" proposes for a network read from a results file: the
// network file the results came from (its file name alone when it was
// written on Windows); empty otherwise.
inline std::string ArquivoRedeProposto;

// Everything that follows a document put in place (which already carries its
// tables, results, document type, file name and caption): plan positions,
// menus and status panels, the drawings named in the file, the computation
// order after a results file, recent files, the resets of the editor, and
// the redraw request.
void DocumentoEmLugar(const TipoDocumentoNovo& documento);

// Caption of the main window for the present document.
std::string TituloDoDocumento(const std::string& arquivo);
