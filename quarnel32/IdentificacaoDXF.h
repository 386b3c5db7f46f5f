#pragma once
// Identification of a DXF file: size, ASCII or binary, version.

#include "quarnel32/FonteBytes.h"

#include <cstdint>
#include <string>

struct IdentificacaoArquivoDXF {
    bool legivel = false;          // could be opened and holds at least 50 bytes
    bool ehDXF = false;
    int64_t tamanho = 0;           // bytes
    int32_t versao = -1;           // 0 unknown, 10, 12, 13, 14, 2000; -1 not a DXF
    bool binario = false;
    bool codigosDoisBytes = false; // binary files: width of a group code
    bool textosUtf8 = false;       // AutoCAD 2007 (AC1021) and later store texts in UTF-8
    std::string descricao;         // Windows-1252 bytes
};

IdentificacaoArquivoDXF IdentificaArquivoDXF(const OrigemBytes& origem);
