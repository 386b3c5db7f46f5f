/*
 * Finds the program's folders on Linux. The executable's folder comes from /proc/self/exe; the
 * per-user data and configuration folders come from the XDG variables, falling back to paths under
 * $HOME, or under /tmp when HOME is unset or empty.
 */
#include "platform/Pastas.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string VariavelOu(const char* nome, const std::string& padrao)
{
    const char* v = std::getenv(nome);
    // An empty variable counts as unset, so HOME="" also gives /tmp.
    return (v && *v) ? std::string(v) : padrao;
}

std::string Home()
{
    return VariavelOu("HOME", "/tmp");
}

} // namespace

std::string PastaDoPrograma()
{
    std::error_code erro;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", erro);
    // When the link cannot be read, the current directory is used instead.
    if (erro) return std::filesystem::current_path().string();
    return exe.parent_path().string();
}

std::string PastaUsuario()
{
    const std::string base = VariavelOu("XDG_DATA_HOME", Home() + "/.local/share");
    const std::string pasta = base + "/drox2002";
    std::error_code erro;
    // Errors are ignored: the path is returned even when the folder could not be made.
    std::filesystem::create_directories(pasta, erro);
    return pasta;
}

std::string PastaConfiguracaoUsuario()
{
    return VariavelOu("XDG_CONFIG_HOME", Home() + "/.config") + "/drox2002";
}

std::string ExpandeHome(const std::string& caminho)
{
    if (caminho == "~") return Home();
    // Only "~" alone or followed by "/" is expanded; "~name/x" comes back as it is.
    if (caminho.rfind("~/", 0) == 0) return Home() + caminho.substr(1);
    return caminho;
}
