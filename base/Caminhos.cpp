/*
 * Splits slash-separated paths into folder, name and extension with plain string searches. None of
 * these functions touches the disk, except ExisteArquivo, which only queries a file's status, size
 * and read permission.
 */
#include "base/Caminhos.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

void SeparaCaminho(const std::string& caminho, std::string& drive, std::string& pasta,
                   std::string& nome, std::string& extensao)
{
    drive.clear();
    const std::size_t barra = caminho.rfind('/');
    const std::string parteNome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    pasta = barra == std::string::npos ? std::string() : caminho.substr(0, barra);
    const std::size_t inicio = pasta.find_first_not_of('/');
    // Leading slashes are dropped: "/home/u/a.PRJ" gives pasta "home/u".
    pasta = inicio == std::string::npos ? std::string() : pasta.substr(inicio);
    while (!pasta.empty() && pasta.back() == '/') pasta.pop_back();

    // The split is at the first dot, unlike ExtensaoDoArquivo, which splits at the last one.
    const std::size_t ponto = parteNome.find('.');
    // A dot at position 0 marks a hidden name: ".cfg" stays the whole name, with no extension.
    if (ponto == std::string::npos || ponto == 0) {
        nome = parteNome;
        extensao.clear();
    } else {
        nome = parteNome.substr(0, ponto);
        extensao = parteNome.substr(ponto + 1);
    }
}

std::string ExtensaoDoArquivo(const std::string& nome)
{
    const std::size_t ponto = nome.rfind('.');
    // For "a.b.RES" this gives "RES".
    return ponto == std::string::npos ? nome : nome.substr(ponto + 1);
}

std::string NomeDoArquivo(const std::string& caminho)
{
    const std::size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? std::string() : caminho.substr(barra + 1);
}

std::string PastaDoCaminho(const std::string& caminho)
{
    const std::size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? std::string() : caminho.substr(0, barra);
}

std::string ComBarraFinal(const std::string& pasta)
{
    return !pasta.empty() && pasta.back() == '/' ? pasta : pasta + "/";
}

std::string SemBarraFinal(const std::string& pasta)
{
    // The size check keeps the root "/" as it is, instead of making it empty.
    return pasta.size() > 1 && pasta.back() == '/' ? pasta.substr(0, pasta.size() - 1) : pasta;
}

bool ExisteArquivo(const std::string& caminho)
{
    if (caminho.empty()) return false;
    std::error_code erro;
    const auto estado = std::filesystem::status(caminho, erro);
    if (erro || !std::filesystem::is_regular_file(estado)) return false;
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    // A file of 0 bytes counts as missing, the same as a status error.
    if (erro || tamanho == 0) return false;
    // access checks read permission for the real user, not the effective one.
    return ::access(caminho.c_str(), R_OK) == 0;
}
