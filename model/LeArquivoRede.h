#pragma once
// Reading a network: the whole block is parsed and checked into a fresh
// value, the embedded series database is written to a staging file beside
// the working one and checked, and only then are the program's tables, the
// general data, the work area, the image and DXF references and the database
// replaced. A failed read shows its message and changes nothing. What
// follows a new document (window, menus, drawings) is the roof's.

#include "base/TransformacoesPlanta.h"
#include "model/FormatoRede.h"

#include <optional>
#include <string>
#include <string_view>

// A network read and checked, ready to be put in place.
struct TipoRedeLida {
    TipoConteudoRede Conteudo;
    std::string CaminhoBancoLido;   // staging file of the embedded database (an empty one for a block without)
    TamanhoDesenho Desenho;         // drawing size fitted to the work area
    bool TextoAntigo = false;       // the file is an old text network: nothing was read
    TipoRedeLida() = default;
    TipoRedeLida(TipoRedeLida&&) noexcept;
    TipoRedeLida& operator=(TipoRedeLida&&) noexcept;
    ~TipoRedeLida();                // removes a staging file that was never put in place
};

// True when every plan position of `r` (nodes, reach midpoints, outline
// vertices and edges) fits on the drawing `d`; a read or import that fails
// this replaces nothing.
bool PosicoesCabem(const TipoConteudoRede& r, const TamanhoDesenho& d);

// The reader's message for a failure: "Erro durante leitura:" + number + " / " + description.
void MostraErroLeituraRede(int numero, const std::string& descricao);

// Parses and checks the block at byte `inicio` of `dados`; on failure shows
// the reader's message and gives nothing. `formulaTempoPicoAtual` stands in
// for versions without it.
std::optional<TipoRedeLida> PreparaLeituraRede(std::string_view dados, std::size_t inicio);
// The same in memory alone (tests and fuzzing): the embedded database is
// neither staged nor checked, its bytes stay in Conteudo.Banco.
std::optional<TipoRedeLida> ConfereLeituraRede(std::string_view dados, std::size_t inicio);

// What a read put in place, for the document's owner to follow up.
struct TipoRedePosta {
    TamanhoDesenho Desenho;    // drawing size fitted to the work area read
    bool Importada = false;    // an old text network was imported
    std::string CaminhoRede;   // the network file the block's header names; empty when it names none
};

struct TipoDocumentoLido;
// The document of a network read and checked: its tables built, its staged database taken over.
TipoDocumentoLido DocumentoDaRedeLida(TipoRedeLida&& lida);

// Reads the network file at `caminho` and puts it in place (PreparaArquivoRede
// and ColocaDocumentoLido), or imports it when it is an old text network;
// nothing after its message when it cannot be read (the open network as it was).
std::optional<TipoRedePosta> LeArquivoRede(const std::string& caminho);

// Whole file as bytes; nothing (with errno's number and text) when it cannot be read.
struct ErroArquivo {
    int numero = 0;
    std::string descricao;
};
std::optional<std::string> LeArquivoBinario(const std::string& caminho, ErroArquivo& erro);
