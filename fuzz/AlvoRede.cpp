// Fuzz target: a network file's bytes. Parsed and checked in memory first: a
// network that reads, written back and read again, gives the same bytes once
// more. Then opened as the program opens it, from a file: the embedded series
// database staged and checked, the network put in place with everything that
// follows it (drawings and picture looked up, work area, menus), no window.

#include "app/ComandosDocumento.h"
#include "fuzz/AmbienteFuzz.h"
#include "model/FormatoRede.h"
#include "model/LeArquivoRede.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string Escreve(const TipoConteudoRede& rede)
{
    GravadorBinario g;
    EscreveBlocoRede(g, rede, rede.CaminhoCabecalho, "01/jan/02 00:00:00");
    return g.Extrai();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    // As File > "Lê..." opens it.
    LeDocumento(GravaEntradaFuzz("rede.PRJ", dados, tamanho));
    auto lida = ConfereLeituraRede(std::string_view(reinterpret_cast<const char*>(dados), tamanho), 0);
    if (!lida || lida->TextoAntigo) return 0;
    std::string escrito;
    try {
        escrito = Escreve(lida->Conteudo);
    } catch (const std::length_error&) {
        return 0;  // a count or the database that does not fit its field is refused on saving
    }
    auto relida = ConfereLeituraRede(escrito, 0);
    if (!relida || relida->TextoAntigo || Escreve(relida->Conteudo) != escrito) std::abort();
    return 0;
}
