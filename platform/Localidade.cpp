/*
 * Reads the system's decimal and grouping symbols from QLocale. It also switches C-library number
 * formatting to "C", either for the whole process or, through a guard object, for the calling
 * thread only.
 */
#include "platform/Localidade.h"

#include <QLocale>
#include <QString>

#include <clocale>
#include <locale.h>

SimbolosLocale LeSimbolosLocale()
{
    const QLocale local = QLocale::system();
    SimbolosLocale s;
    s.decimal = local.decimalPoint().toStdString();
    s.milhar = local.groupSeparator().toStdString();
    if (s.decimal.empty()) s.decimal = ".";
    if (s.milhar.empty()) s.milhar = ",";
    s.monetario = s.decimal;
    // The list separator must differ from the decimal symbol: with "," as decimal, "1,5;2,5" keeps
    // the two items apart.
    s.lista = s.decimal == "," ? ";" : ",";
    return s;
}

void RepoeNumerosDoC() { std::setlocale(LC_NUMERIC, "C"); }

NumerosDoCNaThread::NumerosDoCNaThread()
{
    // A copy of the thread's locale with its numbers as in "C".
    const locale_t base = ::duplocale(::uselocale(nullptr));
    // If duplicating or making the locale fails, the guard stays inert: local_ stays null and the
    // destructor restores nothing.
    if (!base) return;
    const locale_t local = ::newlocale(LC_NUMERIC_MASK, "C", base);
    if (!local) {
        ::freelocale(base);
        return;
    }
    local_ = local;
    // uselocale returns the locale the thread used before, which the destructor reinstalls before
    // freeing the one made here.
    anterior_ = ::uselocale(local);
}

NumerosDoCNaThread::~NumerosDoCNaThread()
{
    if (!local_) return;
    ::uselocale(static_cast<locale_t>(anterior_));
    ::freelocale(static_cast<locale_t>(local_));
}
