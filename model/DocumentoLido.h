#pragma once
// A document read from a file and built apart from the open one: its tables
// at their final size, its series database staged in a file beside the
// working one, its results. Putting it in place is two steps: the database
// file takes the working one's place (the only step that can fail, and a
// failure leaves the working database as it was), then everything else is
// moved in, which cannot fail. The results are part of the document: a
// network file brings blank ones, which replace those of the document before.

#include "model/ConteudoDaRede.h"
#include "model/FormatoResultados.h"
#include "model/LeArquivoRede.h"

#include <exception>
#include <optional>
#include <string>

// The results of a document, ready to be put in place: a results file's, or
// blank ones (no file, status incomplete, a blank record and no order for
// each reach) for a network.
struct TipoResultadosPreparados {
    TipoCabecalhoResultados Cabecalho;
    int16_t Status = StatusIncompleto;
    TabelaUm<TipoResultadoBacia> Registros;  // 1..NumBacias
    TabelaUm<int16_t> Ordem;                  // the run's order; zeros when it must be computed again
    bool RefazOrdem = false;
    std::string Arquivo;                      // the results file
};

struct TipoDocumentoLido {
    TipoRedePreparada Rede;
    std::string CaminhoBancoNovo;  // staged series database; removed unless put in place
    TamanhoDesenho Desenho;        // drawing size fitted to the work area read
    bool Importada = false;        // an old text network
    std::string CaminhoRede;       // the network file the block's header names; empty when none
    TipoResultadosPreparados Resultados;
    // The database took the working one's place but could not be opened:
    // the document is in place without it. `FalhaDoBanco` holds the failure
    // when it was thrown (ComunicaBancoFechado tells it); otherwise it was told.
    bool BancoFechado = false;
    std::exception_ptr FalhaDoBanco;

    TipoDocumentoLido() = default;
    TipoDocumentoLido(TipoDocumentoLido&&) noexcept;
    TipoDocumentoLido& operator=(TipoDocumentoLido&&) = delete;
    ~TipoDocumentoLido();
};

// A network file (".PRJ", or an old text network to import), read and built
// apart; nothing, after the reader's message, when it cannot be.
std::optional<TipoDocumentoLido> PreparaArquivoRede(const std::string& caminho);
// An old text network, read, completed and its series written to a staged database.
std::optional<TipoDocumentoLido> PreparaImportacaoTexto(const std::string& caminho);
// A results file with its network; a file whose records were never
// completed says so and gives its network with fresh results.
std::optional<TipoDocumentoLido> PreparaArquivoResultados(const std::string& caminho);

// Blank results for a network of `numBacias` reaches. May throw (memory).
TipoResultadosPreparados ResultadosEmBranco(int numBacias);

// The staged database takes the working one's place and is opened. False,
// after its message, when it cannot take it: the working database as it
// was, open. Once it has, the document's database is the new one, whatever
// the open does: an open that fails sets BancoFechado (never throws).
bool TrocaBancoDoDocumento(TipoDocumentoLido& documento);

// Tells a failure to open the database that BancoFechado records and that
// was not told yet. May throw (the message itself).
void ComunicaBancoFechado(const TipoDocumentoLido& documento);

// Moves the tables, general data, work area, image and DXF references and
// results (blank ones for a network) of `documento` in place. Cannot fail.
TipoRedePosta PoeDocumentoLido(TipoDocumentoLido&& documento) noexcept;

// What follows in the tables themselves: an imported network drops the
// nodes no reach touches and builds its rivers.
void ConcluiDocumentoPosto(const TipoRedePosta& posta);

// TrocaBancoDoDocumento, PoeDocumentoLido and ConcluiDocumentoPosto; nothing
// when the database could not be replaced (nothing changed). A database that
// then could not be opened is told.
std::optional<TipoRedePosta> ColocaDocumentoLido(TipoDocumentoLido&& documento);
