#pragma once
// The guard around what the window hands to the core (menu commands, plan
// clicks): an exception the command did not foresee (no memory, a broken
// invariant) abandons it, the network tables go back to what they held before
// it, a message names the command and the failure, and the program goes on.

#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "base/Mensagens.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

// The network tables, their counts, the elements in edit and the flags a
// command may change, as they were when it was taken.
class FotoDaRede {
public:
    FotoDaRede();
    // Puts everything back; the tables are moved, not copied.
    void Restaura();

private:
    TabelaUm<TipoNo> nos_;
    TabelaUm<TipoBacia> bacias_;
    TabelaUm<TipoRio> rios_;
    TabelaUm<TipoNo> vertices_;
    TabelaUm<TipoBacia> arestas_;
    TabelaUm<TipoRio> poligonos_;
    TabelaUm<int16_t> ordem_;
    int16_t numNos_, numBacias_, numRios_, numVertices_, numArestas_, numPoligonos_, numMarcados_;
    TipoNo noAtual_;
    TipoBacia baciaAtual_;
    int16_t indiceNoAtual_, indiceBaciaAtual_;
    TipoDadosGerais dadosGerais_;
    int16_t redeAlterada_, resultadosCarregados_;
};

// The message: `oque` abandoned because of `falha`.
void ComunicaFalha(std::string_view oque, const std::exception* falha);

// Runs `comando` under the guard; false when it was abandoned. With
// `guardaRede` the tables are taken before and put back on a failure (for
// clicks and commands; not for every pointer move).
template <typename Comando>
bool ExecutaProtegido(std::string_view oque, Comando&& comando, bool guardaRede = true)
{
    std::optional<FotoDaRede> foto;
    try {
        if (guardaRede) foto.emplace();
        comando();
        return true;
    } catch (const std::exception& e) {
        if (foto) foto->Restaura();
        ComunicaFalha(oque, &e);
    } catch (...) {
        if (foto) foto->Restaura();
        ComunicaFalha(oque, nullptr);
    }
    return false;
}
