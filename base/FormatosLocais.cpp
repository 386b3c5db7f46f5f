/*
 * Reads the system locale's symbols and applies the two consistency checks. One private check
 * serves both VerificaSimbolosLocale, which returns the message text, and AplicaSeparadoresLocale,
 * which stores the separators and shows the message.
 */
#include "base/FormatosLocais.h"

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "platform/Dialogos.h"

std::string LeSeparadorLista() { return LeSimbolosLocale().lista; }
std::string LeSeparadorDecimal() { return LeSimbolosLocale().decimal; }
std::string LeSeparadorMilhar() { return LeSimbolosLocale().milhar; }
std::string LeSeparadorDecimalMoeda() { return LeSimbolosLocale().monetario; }

namespace {

// The fault of the locale's symbols that ends the program, if any.
std::optional<Msg> FalhaSimbolosLocale(const SimbolosLocale& simbolos)
{
    // The monetary mismatch is tested first, so a locale with both faults reports only this one.
    if (simbolos.monetario != simbolos.decimal) return Msg::LocaleMoedaDifere;
    if (simbolos.decimal == simbolos.milhar) return Msg::LocaleMilharIgual;
    return std::nullopt;
}

} // namespace

std::optional<std::string> VerificaSimbolosLocale(const SimbolosLocale& simbolos)
{
    if (const auto falha = FalhaSimbolosLocale(simbolos)) return TextoMensagem(*falha);
    return std::nullopt;
}

bool AplicaSeparadoresLocale()
{
    const SimbolosLocale simbolos = LeSimbolosLocale();
    // The separators are stored before the check, so they hold the locale's symbols even when the
    // result is false.
    SeparadorLista = simbolos.lista;
    SeparadorDecimal = simbolos.decimal;
    SeparadorMilhar = simbolos.milhar;
    if (const auto falha = FalhaSimbolosLocale(simbolos)) {
        Mostra(*falha);
        return false;
    }
    return true;
}
