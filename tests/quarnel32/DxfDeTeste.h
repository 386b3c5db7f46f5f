#pragma once
// Small DXF drawings written by the tests themselves.

#include <cstdint>
#include <string>
#include <vector>

// One group of an ASCII DXF.
std::string G(int codigo, const std::string& valor);
std::string G(int codigo, double valor);
// ENTITIES section alone (no header, no tables) around the given groups.
std::string SoEntidades(const std::string& grupos);
// LAYER table with the given layer entries, then the entities.
std::string ComTabela(const std::string& layers, const std::string& grupos);
std::string Linha(const std::string& layer, double x1, double y1, double x2, double y2, double z);

// A binary DXF: the signature, then groups with one- or two-byte codes.
class BinarioDeTeste {
public:
    explicit BinarioDeTeste(bool doisBytes) : doisBytes_(doisBytes) {}
    BinarioDeTeste& Codigo(int codigo);
    BinarioDeTeste& Texto(int codigo, const std::string& valor);
    BinarioDeTeste& Real(int codigo, double valor);
    BinarioDeTeste& Int16(int codigo, int16_t valor);
    // An integer of 1, 2 or 4 bytes, little-endian.
    BinarioDeTeste& Inteiro(int codigo, int32_t valor, int bytes);
    BinarioDeTeste& Bytes(const std::string& bytes);
    const std::string& Conteudo() const { return dados_; }

private:
    bool doisBytes_;
    std::string dados_ = std::string("AutoCAD Binary DXF\r\n\x1a\0", 22);
};

// Writes a file into the folder and returns its path.
std::string GravaDXF(const std::string& pasta, const std::string& nome, const std::string& conteudo);
