#pragma once
// The system locale's symbols, all from QLocale::system() (never mixed with
// the C library's localeconv()). Empty symbols fall back to the C locale's.

#include <string>

struct SimbolosLocale {
    std::string decimal;    // decimal symbol
    std::string milhar;     // digit-grouping symbol
    std::string monetario;  // monetary decimal symbol (Qt has none of its own: the decimal symbol)
    std::string lista;      // list separator: ";" where the decimal symbol is ",", else ","
};

SimbolosLocale LeSimbolosLocale();

// The C library's numbers back to "C" (points, no grouping) for the whole
// process, once the application object has set the locale from the
// environment: numbers for people go through QLocale, and files, libraries
// and formats read and write theirs with the C library.
void RepoeNumerosDoC();

// While it lives, this thread's C-library numbers are "C" whatever the
// process's locale: for a library that formats with printf (libxlsxwriter)
// called where the host may not have reset LC_NUMERIC.
class NumerosDoCNaThread {
public:
    NumerosDoCNaThread();
    ~NumerosDoCNaThread();
    NumerosDoCNaThread(const NumerosDoCNaThread&) = delete;
    NumerosDoCNaThread& operator=(const NumerosDoCNaThread&) = delete;

private:
    void* local_ = nullptr;     // locale_t made for this guard
    void* anterior_ = nullptr;  // locale_t in use before
};
