#pragma once
// The layer choice of one DXF load: what the layer dialog shows and what the
// user ticked. The program installs its dialog at start-up; tests install a
// scripted one. Until one is installed the choice is confirmed as pre-ticked.

#include <string>
#include <vector>

struct PedidoLayers {
    std::string titulo;            // caption, by kind
    std::string arquivo;           // the path as the label shows it
    std::string dica;              // the label's tooltip: the whole path when shortened, else empty
    std::string versao;            // status panel 1: "Versão: ..."
    std::string tipo;              // status panel 2: "Tipo: ..."
    std::vector<std::string> nomes;
    std::vector<bool> marcados;    // ticks in, the user's ticks out
    // What "Reset" puts back per entry: 1 ticked, 0 not ticked, -1 left as it is.
    std::vector<int> marcasReset;
};

class EscolhaLayersDXF {
public:
    virtual ~EscolhaLayersDXF() = default;
    // Shows the choice; true when confirmed ("Ok"), with `pedido.marcados` as ticked.
    virtual bool Escolhe(PedidoLayers& pedido) = 0;
};

// nullptr returns to the silent choice.
void InstalaEscolhaLayersDXF(EscolhaLayersDXF* escolha);
EscolhaLayersDXF& EscolhaLayers();
