#pragma once
// Moving a whole network between the program's globals and a plain
// TipoConteudoRede: taken for a save, put in place after a complete read.

#include "model/FormatoRede.h"

// The network, general data, work area, image and DXF references as they are
// in memory (without the series database bytes).
TipoConteudoRede CapturaRede();

#include "base/GlobaisRede.h"

#include <array>
#include <optional>
#include <string>

// A network made ready to be put in place: its tables already built at
// their final size, the rivers' node names made, so that putting it in place
// allocates nothing and cannot fail half-way.
struct TipoRedePreparada {
    TipoConteudoRede Conteudo;  // general data, image, DXF references, work area (the vectors emptied)
    TabelaUm<TipoNo> Nos, VerticesArea;
    TabelaUm<TipoBacia> Bacias, ArestasArea;
    std::optional<TabelaUm<TipoRio>> Rios, PoligonosArea;  // none stored: the tables in memory stay
    std::string ImagemProjeto;                   // second copy of the image path
    std::array<std::string, 3> NomesDXF;         // second copies of the DXF paths
    int16_t NumNos = 0, NumBacias = 0, NumRios = 0, NumVertices = 0, NumArestas = 0, NumPoligonos = 0;
};

// Builds the tables of `rede`: sized count + 20 (rivers and polygons
// exactly), marks cleared, the rivers' node names made. May throw (memory);
// touches nothing of the program.
TipoRedePreparada PreparaTabelasRede(TipoConteudoRede&& rede);

// Replaces the globals by `rede`: the tables, the general data but
// AplicaDuracao and DuracaoChuvaGeral, the work area but GridVisivel, the
// image and DXF paths, and the layer lists of the drawings the block lists
// layers for. Only moves and swaps: it cannot fail.
void PoeRedePreparada(TipoRedePreparada&& rede) noexcept;

// PreparaTabelasRede then PoeRedePreparada.
void AplicaRede(TipoConteudoRede&& rede);

// Plan positions of nodes, reaches, vertices and edges from their world
// positions on the present work area and drawing size; false (nothing
// changed) when a position does not fit.
bool RecalculaPosicoesPlanta();
