// Fuzz target: a settings hive's bytes. Whatever a hive holds, writing it
// back and reading that again gives the same hive, and a value of any bytes
// survives its escaping.

#include "platform/Registro.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    HiveRegistro lido("");
    lido.CarregaTexto(bytes);
    const std::string escrito = lido.Texto();
    HiveRegistro relido("");
    relido.CarregaTexto(escrito);
    if (relido.Texto() != escrito) std::abort();

    const std::string valor(bytes);
    const auto volta = DesescapaValorRegistro(EscapaValorRegistro(valor));
    if (!volta || *volta != valor) std::abort();
    return 0;
}
