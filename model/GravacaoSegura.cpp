#include "model/GravacaoSegura.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ResultadoGravacao Falhou(EtapaGravacao etapa, int erro)
{
    return ResultadoGravacao{etapa, erro, std::strerror(erro)};
}

// Closes the descriptor on every path out.
struct Descritor {
    int fd = -1;
    ~Descritor() { if (fd >= 0) ::close(fd); }
    int Fecha() { const int r = ::close(fd); fd = -1; return r; }
};

// Writes everything or gives the errno of the failure.
int EscreveTudo(int fd, std::string_view bytes)
{
    std::size_t feito = 0;
    while (feito < bytes.size()) {
        std::size_t n = bytes.size() - feito;
        const ssize_t r = ::write(fd, bytes.data() + feito, n);
        if (r < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        feito += static_cast<std::size_t>(r);
    }
    return 0;
}

std::string PastaDe(const std::string& caminho)
{
    const std::string pasta = std::filesystem::path(caminho).parent_path().string();
    return pasta.empty() ? std::string(".") : pasta;
}

// Makes the renames in the folder durable; a folder that refuses fsync is no error.
void SincronizaPasta(const std::string& caminho)
{
    Descritor d{::open(PastaDe(caminho).c_str(), O_RDONLY | O_DIRECTORY)};
    if (d.fd >= 0) ::fsync(d.fd);
}

bool Existe(const std::string& caminho)
{
    struct stat st;
    return ::lstat(caminho.c_str(), &st) == 0;
}

// The bytes in a fresh temporary file beside `caminho`; its name on success.
ResultadoGravacao EscreveTemporario(const std::string& caminho, std::string_view bytes, std::string& temporario)
{
    std::string modelo = caminho + ".tmpXXXXXX";
    std::vector<char> nome(modelo.begin(), modelo.end());
    nome.push_back('\0');
    Descritor d{::mkstemp(nome.data())};
    if (d.fd < 0) return Falhou(EtapaGravacao::Escrita, errno);
    temporario.assign(nome.data());
    ::fchmod(d.fd, 0644);
    int erro = EscreveTudo(d.fd, bytes);
    if (erro == 0 && ::fsync(d.fd) != 0) erro = errno;
    if (erro == 0 && d.Fecha() != 0) erro = errno;
    if (erro != 0) {
        ::unlink(temporario.c_str());
        return Falhou(EtapaGravacao::Escrita, erro);
    }
    return {};
}

} // namespace

ResultadoGravacao GravaArquivoSeguro(const std::string& caminho, std::string_view bytes,
                                     const std::string& caminhoBackup, bool substituir)
{
    if (!substituir && Existe(caminho)) return Falhou(EtapaGravacao::JaExiste, EEXIST);
    std::string temporario;
    if (auto r = EscreveTemporario(caminho, bytes, temporario); !r.Ok()) return r;
    auto desiste = [&](EtapaGravacao etapa, int erro) {
        ::unlink(temporario.c_str());
        return Falhou(etapa, erro);
    };
    bool temBackup = false;
    if (!caminhoBackup.empty() && substituir) {
        if (::unlink(caminhoBackup.c_str()) != 0 && errno != ENOENT)
            return desiste(EtapaGravacao::ApagaBackup, errno);
        if (::rename(caminho.c_str(), caminhoBackup.c_str()) == 0) temBackup = true;
        else if (errno != ENOENT) return desiste(EtapaGravacao::RenomeiaParaBackup, errno);
    }
    if (!substituir) {
        // link() refuses an existing name, so a file that appeared meanwhile survives.
        if (::link(temporario.c_str(), caminho.c_str()) != 0)
            return desiste(errno == EEXIST ? EtapaGravacao::JaExiste : EtapaGravacao::Renomeia, errno);
        ::unlink(temporario.c_str());
    } else if (::rename(temporario.c_str(), caminho.c_str()) != 0) {
        const int erro = errno;
        if (temBackup) ::rename(caminhoBackup.c_str(), caminho.c_str());
        return desiste(EtapaGravacao::Renomeia, erro);
    }
    SincronizaPasta(caminho);
    return {};
}

ResultadoGravacao AcrescentaEMarca(const std::string& caminho, std::string_view bytes,
                                   std::size_t posicaoInt16, int16_t valor)
{
    Descritor d{::open(caminho.c_str(), O_WRONLY | O_APPEND)};
    if (d.fd < 0) return Falhou(EtapaGravacao::Escrita, errno);
    int erro = EscreveTudo(d.fd, bytes);
    if (erro == 0 && ::fsync(d.fd) != 0) erro = errno;
    if (erro != 0) return Falhou(EtapaGravacao::Escrita, erro);
    Descritor m{::open(caminho.c_str(), O_WRONLY)};
    if (m.fd < 0) return Falhou(EtapaGravacao::Escrita, errno);
    const unsigned char b[2] = {static_cast<unsigned char>(static_cast<uint16_t>(valor) & 0xFF),
                                static_cast<unsigned char>(static_cast<uint16_t>(valor) >> 8)};
    if (::pwrite(m.fd, b, 2, static_cast<off_t>(posicaoInt16)) != 2) return Falhou(EtapaGravacao::Escrita, errno ? errno : EIO);
    if (::fsync(m.fd) != 0 || m.Fecha() != 0) return Falhou(EtapaGravacao::Escrita, errno);
    return {};
}
