#include "base/FiltrosTecla.h"

#include "platform/Dialogos.h"
#include "base/GlobaisApp.h"

#include <QString>

#include <string_view>

bool FiltraTeclaTexto(int16_t tecla)
{
    return tecla == 8 || tecla == 13 || tecla == 32 || (tecla >= 47 && tecla <= 255);
}

namespace {

bool TeclaNumericaPermitida(int16_t tecla)
{
    if (tecla == 8 || tecla == 9) return true;
    if (tecla <= 0 || tecla > 127) return false;
    char c = static_cast<char>(tecla);
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return std::string_view(".,0123456789-+E").find(c) != std::string_view::npos;
}

int16_t CodigoSeparadorDecimal()
{
    const QString simbolo = QString::fromStdString(SeparadorDecimal);
    if (simbolo.isEmpty() || simbolo.at(0).unicode() > 0x7FFF) return '.';
    return static_cast<int16_t>(simbolo.at(0).unicode());
}

} // namespace

int16_t FiltraTeclaNumerica(int16_t& tecla)
{
    if (!TeclaNumericaPermitida(tecla)) {
        Bipe();
        tecla = 0;
    }
    if (tecla == '.' || tecla == ',') tecla = CodigoSeparadorDecimal();
    return tecla;
}
