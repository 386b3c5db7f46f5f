#pragma once
// A number box's texts under the two locales the program's users run it in,
// and the locale a test of such a box runs under. Under pt_BR ("," decimal,
// "." grouping) a number in the locale's grouped form is read as the locale
// reads it ("5.000" is 5000); under C ("." decimal, "," grouping) likewise
// the other way round; either decimal symbol stands alone ("12,5" and "12.5"
// are 12,5 in both); a grouping gone wrong is refused in both.

#include "base/GlobaisApp.h"
#include "tests/support/LocaleDoProcesso.h"

#include <cstring>
#include <optional>

struct TextoDeNumero {
    const char* texto;
    std::optional<double> brasil;  // what pt_BR reads; nothing where refused
    std::optional<double> c;       // and C
};

inline constexpr TextoDeNumero TextosDeNumero[] = {
    {"5.000", 5000.0, 5.0},
    {"1.050,5", 1050.5, std::nullopt},
    {"1,050.5", std::nullopt, 1050.5},
    {"12,5", 12.5, 12.5},
    {"12.5", 12.5, 12.5},
    {"1.234.5", std::nullopt, std::nullopt},
    {"1,234,5", std::nullopt, std::nullopt},
};

// The process's C locale and the program's symbols as start-up takes them
// from it, for one test; the test main's "." and "," put back after.
class SimbolosDoLocale {
public:
    explicit SimbolosDoLocale(const char* nome) : locale_(nome), brasil_(std::strcmp(nome, "C") != 0)
    {
        SeparadorDecimal = brasil_ ? "," : ".";
        SeparadorMilhar = brasil_ ? "." : ",";
        SeparadorLista = brasil_ ? ";" : ",";
    }
    ~SimbolosDoLocale()
    {
        SeparadorDecimal = ".";
        SeparadorMilhar = ",";
        SeparadorLista = ",";
    }
    SimbolosDoLocale(const SimbolosDoLocale&) = delete;
    SimbolosDoLocale& operator=(const SimbolosDoLocale&) = delete;
    bool Definido() const { return locale_.Definido(); }
    // What the box reads from the text under this locale.
    std::optional<double> Lido(const TextoDeNumero& t) const { return brasil_ ? t.brasil : t.c; }

private:
    LocaleDoProcesso locale_;
    bool brasil_;
};
