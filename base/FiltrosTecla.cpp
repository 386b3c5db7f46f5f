/*
 * Keystroke filters for text and numeric boxes, and a filter for pasted text. The numeric filter
 * turns either decimal key into the locale's symbol. The paste filter reads the text both with and
 * without grouping to decide whether to strip the grouping symbols.
 */
#include "base/FiltrosTecla.h"

#include "platform/Dialogos.h"
#include "base/GlobaisApp.h"
#include "platform/NumeroEstrito.h"

#include <QString>

#include <string_view>

bool FiltraTeclaTexto(int16_t tecla)
{
    // Codes 33 to 46, "!" through ".", are refused.
    return tecla == 8 || tecla == 13 || tecla == 32 || (tecla >= 47 && tecla <= 255);
}

namespace {

bool TeclaNumericaPermitida(int16_t tecla)
{
    if (tecla == 8 || tecla == 9) return true;
    // Codes outside 1..127 are refused before the char cast, so no high byte can match the list.
    if (tecla <= 0 || tecla > 127) return false;
    char c = static_cast<char>(tecla);
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return std::string_view(".,0123456789-+E").find(c) != std::string_view::npos;
}

int16_t CodigoSeparadorDecimal()
{
    const QString simbolo = QString::fromStdString(SeparadorDecimal);
    // An empty separator, or a first UTF-16 unit too large for int16, falls back to ".".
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
    // Runs after the refusal, so a refused key is already 0 and stays 0.
    if (tecla == '.' || tecla == ',') tecla = CodigoSeparadorDecimal();
    return tecla;
}

std::optional<std::string> FiltraTextoColado(std::string_view texto, std::string_view decimal, std::string_view milhar)
{
    if (milhar.empty()) return std::string(texto);
    const std::optional<double> local = LeNumeroAgrupado(texto, decimal, milhar);
    const std::optional<double> digitado = LeNumeroEstrito(texto, decimal);
    if (!local) {
        if (digitado) return std::nullopt;
        return std::string(texto);
    }
    // Read alike both ways: not in the grouped form.
    if (digitado && *digitado == *local) return std::string(texto);
    std::string semGrupos(texto);
    // The search resumes at p, where the text after the removed symbol now begins, so neighbouring
    // symbols are removed too.
    for (std::size_t p = semGrupos.find(milhar); p != std::string::npos; p = semGrupos.find(milhar, p))
        semGrupos.erase(p, milhar.size());
    return semGrupos;
}
