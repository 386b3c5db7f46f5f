#pragma once
// Loading one DXF drawing into its store through the computation library:
// identification, layer count and copy, layer choice (restored by name or
// by the user), parse with progress, entity copy. The store changes only
// when a choice was confirmed and the parse succeeded.

#include "dxf/EscolhaLayersDXF.h"
#include "quarnel32/Quarnel32.h"

#include <QElapsedTimer>

#include <cstdint>
#include <string>
#include <vector>

// Reads `caminho` into the store of `tipo` (1 streets, 2 topography, 3 spot
// heights). `automatico`: the layer choice is restored by name from the
// store's list, without the dialog. -1 when the choice was confirmed and the
// read produced an entity, else 0. Changes no path variable and no loaded or
// hidden flag: the callers do. Refused (0) while another load is under way.
int16_t LeArquivoDXF(int16_t tipo, const std::string& caminho, bool automatico);

// What the network file holds of the drawing of kind `tipo`: its path and
// its store's layer list.
struct ReferenciaDXFGravada {
    std::string Caminho;
    std::vector<TipoLayerDXF> Layers;
};
ReferenciaDXFGravada ReferenciaDXFDoTipo(int16_t tipo);
// A load or a new layer choice that changed that from `antes` marks the
// network changed.
void MarcaRedeSeReferenciaDXFMudou(int16_t tipo, const ReferenciaDXFGravada& antes);

// Marks the layers of DXFLido from the store of kind DestinoDXFLido: each
// layer takes the Excluido of the store's layer of the same name (exact
// case; the last of equal names), a layer the store does not list is excluded.
void RestauraSelecaoLayers();

// The layer dialog's content for the load under way: names of DXFLido,
// ticked by position from the store of the same kind (all when it has none).
PedidoLayers MontaPedidoLayers(int16_t tipo, const std::string& caminho);

// A long DXF step in the status bar's progress, as a load shows it: the
// window's progress timer runs while this lives, `FracaoLeituraDXF` tells how
// far the step has gone, and the window paints and runs its timers (user
// input waits) at most every 30 ms.
class AndamentoDXF {
public:
    AndamentoDXF();
    ~AndamentoDXF();
    AndamentoDXF(const AndamentoDXF&) = delete;
    AndamentoDXF& operator=(const AndamentoDXF&) = delete;
    void Avanca(float fracao);
    // The window's turn, when 30 ms have passed since the last one.
    void Turno();

private:
    QElapsedTimer relogio_;
};
