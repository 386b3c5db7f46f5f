// Fuzz target: a results file's bytes. Read and checked in memory first as the
// results reader does before anything is put in place (header, directory,
// network block, status, reach records, the order they give); then opened as
// the program opens it, from a file: its network and the series database
// staged, the results put in place, no window.

#include "app/ComandosDocumento.h"
#include "fuzz/AmbienteFuzz.h"
#include "model/ArquivoResultados.h"
#include "model/FormatoResultados.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    auto conteudo =
        LeConteudoResultados(std::string_view(reinterpret_cast<const char*>(dados), tamanho), &ConfereLeituraRede);
    if (conteudo && conteudo->Status >= 0) OrdemPelasPosicoes(conteudo->Registros);

    LeDocumento(GravaEntradaFuzz("rede.RES", dados, tamanho));
    return 0;
}
