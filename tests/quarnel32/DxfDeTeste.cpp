/*
 * Builds small DXF files. ASCII ones join groups of a code line and a value line each. Binary ones
 * append group codes and raw values after the signature, and GravaDXF writes either kind into a
 * folder.
 */
#include "tests/quarnel32/DxfDeTeste.h"

#include "tests/support/PastaTemporaria.h"

#include <cstring>
#include <iomanip>
#include <sstream>

std::string G(int codigo, const std::string& valor) { return std::to_string(codigo) + "\n" + valor + "\n"; }

std::string G(int codigo, double valor)
{
    std::ostringstream s;
    // Seventeen significant digits let the reader get back the same double that was written.
    s << std::setprecision(17) << valor;
    return G(codigo, s.str());
}

std::string SoEntidades(const std::string& grupos)
{
    return G(0, "SECTION") + G(2, "ENTITIES") + grupos + G(0, "ENDSEC") + G(0, "EOF");
}

std::string ComTabela(const std::string& layers, const std::string& grupos)
{
    // The header declares version AC1009, and the LAYER table's 70 group is fixed at 3 whatever
    // layers are given.
    return G(0, "SECTION") + G(2, "HEADER") + G(9, "$ACADVER") + G(1, "AC1009") + G(0, "ENDSEC") +
           G(0, "SECTION") + G(2, "TABLES") + G(0, "TABLE") + G(2, "LAYER") + G(70, "3") + layers +
           G(0, "ENDTAB") + G(0, "ENDSEC") + SoEntidades(grupos);
}

std::string Linha(const std::string& layer, double x1, double y1, double x2, double y2, double z)
{
    return G(0, "LINE") + G(8, layer) + G(10, x1) + G(20, y1) + G(30, z) + G(11, x2) + G(21, y2) + G(31, z);
}

BinarioDeTeste& BinarioDeTeste::Codigo(int codigo)
{
    // With two-byte codes every code takes two bytes, low first. Otherwise a code below 255 is one
    // byte and a larger one is 0xFF then two bytes, so 1001 becomes FF E9 03.
    if (doisBytes_) {
        dados_ += static_cast<char>(codigo & 0xFF);
        dados_ += static_cast<char>((codigo >> 8) & 0xFF);
    } else if (codigo >= 255) {
        dados_ += '\xFF';
        dados_ += static_cast<char>(codigo & 0xFF);
        dados_ += static_cast<char>((codigo >> 8) & 0xFF);
    } else {
        dados_ += static_cast<char>(codigo);
    }
    return *this;
}

BinarioDeTeste& BinarioDeTeste::Texto(int codigo, const std::string& valor)
{
    Codigo(codigo);
    dados_ += valor;
    dados_ += '\0';
    return *this;
}

BinarioDeTeste& BinarioDeTeste::Real(int codigo, double valor)
{
    Codigo(codigo);
    char b[8];
    // memcpy copies the host's byte order, so the little-endian file layout holds on little-endian
    // hosts.
    std::memcpy(b, &valor, 8);
    dados_.append(b, 8);
    return *this;
}

BinarioDeTeste& BinarioDeTeste::Int16(int codigo, int16_t valor)
{
    Codigo(codigo);
    char b[2];
    std::memcpy(b, &valor, 2);
    dados_.append(b, 2);
    return *this;
}

BinarioDeTeste& BinarioDeTeste::Inteiro(int codigo, int32_t valor, int bytes)
{
    Codigo(codigo);
    char b[4];
    std::memcpy(b, &valor, 4);
    dados_.append(b, static_cast<size_t>(bytes));
    return *this;
}

BinarioDeTeste& BinarioDeTeste::Bytes(const std::string& bytes)
{
    dados_ += bytes;
    return *this;
}

std::string GravaDXF(const std::string& pasta, const std::string& nome, const std::string& conteudo)
{
    const std::string caminho = pasta + "/" + nome;
    GravaArquivoInteiro(caminho, conteudo);
    return caminho;
}
