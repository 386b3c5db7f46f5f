// Fuzz target: a results file's bytes, read and checked in memory as the
// results reader does before anything is put in place (header, directory,
// network block, status, reach records, the order they give).

#include "base/GlobaisPlanta.h"
#include "model/ArquivoResultados.h"
#include "model/FormatoResultados.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    VistaPlanta.LarguraMaxJanela = 1920 * 15;
    VistaPlanta.AlturaMaxJanela = 1080 * 15;
    auto conteudo =
        LeConteudoResultados(std::string_view(reinterpret_cast<const char*>(dados), tamanho), &ConfereLeituraRede);
    if (conteudo && conteudo->Status >= 0) OrdemPelasPosicoes(conteudo->Registros);
    return 0;
}
