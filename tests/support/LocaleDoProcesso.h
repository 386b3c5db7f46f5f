#pragma once
// The process's C-library locale set for a test and put back after it (to
// the test main's fixed one). A locale the machine lacks fails the test
// (scripts/setup.sh generates pt_BR.UTF-8): a test of a locale path never
// passes by running in "C". Qt's system locale is read once per process and
// does not follow: a test of what the program takes from it at start-up runs
// a process of its own (DROX_TESTE_LOCALE, tests/support/LocaleFixo.h).

#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <string>

// What a test that needs a locale the machine lacks says, whichever test it is.
inline std::string LocaleAusente(const char* nome)
{
    return std::string("locale ") + nome + " ausente: rode scripts/setup.sh";
}

// Whether the C library has the locale, without switching to it: for a test
// whose child process runs under it, which would otherwise pass in "C"
// without proving anything.
inline ::testing::AssertionResult LocaleInstalado(const char* nome)
{
    if (locale_t l = ::newlocale(LC_ALL_MASK, nome, static_cast<locale_t>(nullptr))) {
        ::freelocale(l);
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << LocaleAusente(nome);
}

class LocaleDoProcesso {
public:
    explicit LocaleDoProcesso(const char* nome)
    {
        const char* atual = std::setlocale(LC_ALL, nullptr);
        anterior_ = atual ? atual : "C";
        definido_ = std::setlocale(LC_ALL, nome) != nullptr;
        if (!definido_) ADD_FAILURE() << LocaleAusente(nome);
    }
    ~LocaleDoProcesso() { std::setlocale(LC_ALL, anterior_.c_str()); }
    LocaleDoProcesso(const LocaleDoProcesso&) = delete;
    LocaleDoProcesso& operator=(const LocaleDoProcesso&) = delete;
    bool Definido() const { return definido_; }

private:
    std::string anterior_;
    bool definido_ = false;
};
