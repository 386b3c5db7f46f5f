// Fuzz target: an old text network file's bytes, read and completed into
// model records in memory as the import does before it writes the series
// database and puts the network in place.

#include "base/DadosGerais.h"
#include "base/GlobaisPlanta.h"
#include "model/CompletaRedeTextoAntiga.h"
#include "model/LeArquivoRede.h"
#include "model/LeRedeTextoAntiga.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    TipoRedeTextoAntiga lida;
    const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
    if (LeRedeTextoAntiga(TrocaVirgulaPorPonto(bytes), lida)) return 0;
    const TipoAreaTrabalho areaAtual;
    const TipoRedeImportada importada =
        CompletaRedeTextoAntiga(lida, DadosGeraisPadrao(), areaAtual, 1920 * 15, 1080 * 15);
    PosicoesCabem(importada.Rede, importada.Desenho.value_or(TamanhoDesenho{1920 * 15, 1080 * 15}));
    return 0;
}
