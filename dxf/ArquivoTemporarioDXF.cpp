/*
 * Writes an export to a temporary file that mkstemp creates beside the target, then renames it
 * over the target once the writes, the close and fsync have all succeeded. The constructor checks
 * the target and copies its permission bits onto the temporary. The destructor deletes the
 * temporary unless Conclui has already renamed it, so Conclui must be the last step after writing
 * through Fluxo.
 */
#include "dxf/ArquivoTemporarioDXF.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 2^20 bytes (1 MiB) for the stream's own buffer, so a large export reaches the file in few write
// calls.
constexpr std::size_t kTamanhoBuffer = std::size_t{1} << 20;

// The message reads "what path: system error"; an erro of 0 leaves out the system part.
[[noreturn]] void Falha(const std::string& oque, const std::string& caminho, int erro)
{
    throw std::runtime_error(oque + " " + caminho + (erro ? ": " + std::string(std::strerror(erro)) : ""));
}

// The target may be replaced: absent, or a file that is not marked read-only
// (no write bit at all stops even a user who could rename over it).
mode_t ConfereDestino(const std::string& destino)
{
    if (destino.empty()) Falha("Arquivo sem nome:", destino, 0);
    struct stat st;
    // Only ENOENT means the target is absent, and a new file then gets 0644; any other stat
    // failure is an error.
    if (::stat(destino.c_str(), &st) != 0) {
        if (errno != ENOENT) Falha("Destino inacessível:", destino, errno);
        return 0644;
    }
    if (!S_ISREG(st.st_mode)) Falha("O destino não é um arquivo:", destino, 0);
    // Missing write bits and a failing access(W_OK) are both refused, and EACCES gives the message
    // its system text.
    if ((st.st_mode & 0222) == 0 || ::access(destino.c_str(), W_OK) != 0)
        Falha("Arquivo somente para leitura:", destino, EACCES);
    // Only the permission bits, including setuid, setgid and sticky, are passed on for fchmod.
    return st.st_mode & 07777;
}

// Makes the file's bytes durable before it takes the target's name.
int SincronizaArquivo(const std::string& caminho)
{
    const int fd = ::open(caminho.c_str(), O_RDONLY);
    if (fd < 0) return errno;
    const int erro = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return erro;
}

std::string PastaDe(const std::string& caminho)
{
    std::string pasta = std::filesystem::path(caminho).parent_path().string();
    // A bare file name has an empty parent, so "." makes the current folder the one that is
    // synced.
    if (pasta.empty()) pasta = ".";
    return pasta;
}

void SincronizaPasta(const std::string& pasta) noexcept
{
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

ArquivoTemporarioDXF::ArquivoTemporarioDXF(const std::string& destino) : destino_(destino)
{
    const mode_t modo = ConfereDestino(destino);
    // mkstemp replaces the six X's with a unique suffix and creates the file exclusively, so two
    // exports to the same target never share a temporary.
    std::string modelo = destino + ".tmpXXXXXX";
    const int fd = ::mkstemp(modelo.data());
    if (fd < 0) Falha("Não foi possível criar um arquivo ao lado de", destino, errno);
    temporario_ = modelo;
    ::fchmod(fd, modo);
    ::close(fd);
    buffer_.resize(kTamanhoBuffer);
    // The buffer is set before open, while the stream has done no I/O. buffer_ is declared before
    // fluxo_, so it is destroyed after the stream that uses it.
    fluxo_.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    fluxo_.open(temporario_, std::ios::binary | std::ios::trunc);
    // A constructor that throws runs no destructor, so the mkstemp file is removed here by hand.
    if (!fluxo_) {
        ::unlink(temporario_.c_str());
        Falha("Não foi possível abrir", temporario_, 0);
    }
}

ArquivoTemporarioDXF::~ArquivoTemporarioDXF()
{
    // After a successful rename the temporary path no longer names a file, so there is nothing to
    // remove.
    if (concluido_) return;
    fluxo_.close();
    ::unlink(temporario_.c_str());
}

void ArquivoTemporarioDXF::Conclui()
{
    fluxo_.flush();
    // The state is read before close because close can set failbit when its final flush fails; the
    // condition below checks both.
    const bool escrito = static_cast<bool>(fluxo_);
    fluxo_.close();
    if (!escrito || !fluxo_) Falha("Erro na gravação de", temporario_, 0);
    if (const int erro = SincronizaArquivo(temporario_); erro != 0) Falha("Erro na gravação de", temporario_, erro);
    // Made before the rename: once the file has its name, nothing may fail.
    const std::string pasta = PastaDe(destino_);
    // Because the temporary sits in the target's folder, the rename stays on one filesystem and
    // replaces the target in one step.
    if (::rename(temporario_.c_str(), destino_.c_str()) != 0) Falha("Não foi possível substituir", destino_, errno);
    concluido_ = true;
    // The folder's fsync makes the rename itself durable. Its failure is ignored because the
    // target already holds the new content.
    SincronizaPasta(pasta);
}
