// Test entry. Every test binary runs in a private environment of its own: its
// own settings hives, runtime folder and home, and the offscreen platform, so
// no test touches the real home folder or needs a display, whoever starts it.
// It runs under one known locale too (see tests/support/LocaleFixo.h), so
// every verdict is the same whatever locale the user's environment sets.

#include "tests/support/LocaleFixo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#ifdef DROX_TESTE_GUI
#include <QApplication>
#endif

namespace {

class AmbientePrivado {
public:
    AmbientePrivado()
    {
        raiz_ = std::filesystem::temp_directory_path() / ("drox-ambiente-" + std::to_string(::getpid()));
        std::filesystem::remove_all(raiz_);
        Define("DROX2002_REGISTRO", "registro");
        Define("XDG_RUNTIME_DIR", "runtime");
        Define("XDG_DATA_HOME", "home/dados");
        Define("XDG_CONFIG_HOME", "home/config");
        Define("HOME", "home");
        std::filesystem::permissions(raiz_ / "runtime", std::filesystem::perms::owner_all);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    ~AmbientePrivado()
    {
        std::error_code erro;
        std::filesystem::remove_all(raiz_, erro);
    }

private:
    void Define(const char* variavel, const char* sub)
    {
        const auto p = raiz_ / sub;
        std::filesystem::create_directories(p);
        ::setenv(variavel, p.c_str(), 1);
    }
    std::filesystem::path raiz_;
};

} // namespace

int main(int argc, char** argv)
{
    AmbientePrivado ambiente;
    FixaLocaleDoTeste();
    ::testing::InitGoogleTest(&argc, argv);
#ifdef DROX_TESTE_GUI
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
