#pragma once
// One known locale for a test process, whatever the environment says: the C
// library's and Qt's (QLocale::system() reads the environment once, the
// first time it is asked, and keeps what it read). Called early in main,
// before the application object and before any test.
//
// The locale is C.UTF-8, or the one DROX_TESTE_LOCALE names: a test that
// means to see the program start under a locale (Qt's system locale
// included) runs a process of its own with that variable set. Within one
// process, LocaleDoProcesso switches the C library's locale for one test.

#include <clocale>
#include <cstdio>
#include <cstdlib>

inline void FixaLocaleDoTeste()
{
    const char* pedido = std::getenv("DROX_TESTE_LOCALE");
    const char* locale = pedido && *pedido ? pedido : "C.UTF-8";
    // LC_ALL wins over every LC_* category and LANG; LANGUAGE would still
    // choose the language of messages.
    ::setenv("LC_ALL", locale, 1);
    ::setenv("LANG", locale, 1);
    ::unsetenv("LANGUAGE");
    // A locale the C library lacks leaves it in "C"; Qt reads the name all
    // the same, from its own data.
    if (!std::setlocale(LC_ALL, locale)) std::fprintf(stderr, "locale %s ausente na biblioteca C\n", locale);
}
