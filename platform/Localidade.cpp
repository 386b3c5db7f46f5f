#include "platform/Localidade.h"

#include <QLocale>
#include <QString>

SimbolosLocale LeSimbolosLocale()
{
    const QLocale local = QLocale::system();
    SimbolosLocale s;
    s.decimal = local.decimalPoint().toStdString();
    s.milhar = local.groupSeparator().toStdString();
    if (s.decimal.empty()) s.decimal = ".";
    if (s.milhar.empty()) s.milhar = ",";
    s.monetario = s.decimal;
    s.lista = s.decimal == "," ? ";" : ",";
    return s;
}
