#pragma once
// Test support: a DXF drawing read through the library in the program's order,
// and the values the fixtures' generator recorded for each fixture.

#include "dxf/BibliotecaQuarnel.h"

#include <map>
#include <string>
#include <vector>

struct DesenhoLido {
    QuarnelDXF h = nullptr;
    TipoIdentificacaoDXF id{};
    int32_t numLayers = 0;
    std::vector<TipoLayerDXF> layers;
    TipoContagemDXF contagem{};
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // cm
    float zmin = 0, zmax = 0;
    std::vector<TipoPolilinhaDXF> polilinhas;
    std::vector<TipoArcoDXF> arcos;
    std::vector<TipoLinhaDXF> linhas;
    std::vector<TipoCirculoDXF> circulos;
    std::vector<TipoTextoDXF> textos;
    std::vector<TipoVerticeDXF> vertices;
    std::vector<TipoPontoDXF> pontos;
    int32_t estado = 0;
};

// cria, Identifica2, Conta_Layers, CopiaLayers, Le_DXF3, Le_Entidades, Limpa.
// The handle stays open (for elevation queries) until FechaDesenho.
DesenhoLido LeDesenho(const std::string& caminho);
void FechaDesenho(DesenhoLido& d);

// Path of a committed fixture.
std::string Fixture(const std::string& nome);
// Text of a length-byte field.
std::string TextoCurto(const uint8_t* campo);

struct EsperadoDXF {
    int32_t versao = 0;
    int16_t binario = 0;
    std::vector<std::vector<std::string>> layers;  // frozen, off, locked, colour, name
    std::vector<std::vector<std::string>> blocos;  // x, y, z, name
    std::vector<long long> contagem, contagemB1;
    std::vector<std::vector<std::string>> polilinhas, arcos, linhas, circulos, textos, vertices, pontos;
};

// The generator's record of every fixture, by file name.
const std::map<std::string, EsperadoDXF>& Esperados();
