/*
 * Writes files so that a failed save leaves the previous one as it was. GravacaoSegura checks the
 * target, creates a temporary file beside it from a mkstemp template and feeds its writer through
 * a DestinoDescritor on that descriptor. Conclui flushes, syncs and closes the temporary, moves
 * any old file to the backup name, then renames the temporary into place (or links it when
 * replacing is refused) and syncs the folder. AcrescimoMarcado appends to an existing file, and
 * its Marca rewrites a two-byte flag only after the appended bytes are durable. Failures travel as
 * ErroGravacao, carrying the step and the errno value.
 */
#include "model/GravacaoSegura.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ResultadoGravacao Falhou(EtapaGravacao etapa, int erro)
{
    return ResultadoGravacao{etapa, erro, std::strerror(erro)};
}

[[noreturn]] void Lanca(EtapaGravacao etapa, int erro) { throw ErroGravacao(Falhou(etapa, erro)); }

std::string PastaDe(const std::string& caminho)
{
    const std::string pasta = std::filesystem::path(caminho).parent_path().string();
    // A bare file name has no parent part, so the current folder "." is the one synced.
    return pasta.empty() ? std::string(".") : pasta;
}

// Makes the renames in the folder durable; a folder that refuses fsync is no
// error, nor one whose name cannot be made now: the file has its name already.
void SincronizaPasta(const std::string& caminho) noexcept
{
    // PastaDe allocates; a bad_alloc is swallowed because the function is noexcept and the file
    // already has its name.
    try {
        DescritorArquivo d{::open(PastaDe(caminho).c_str(), O_RDONLY | O_DIRECTORY)};
        if (d.Fd() >= 0) ::fsync(d.Fd());
    } catch (const std::bad_alloc&) {
    }
}

bool Existe(const std::string& caminho)
{
    struct stat st;
    // lstat, so a dangling symbolic link also counts as an existing name.
    return ::lstat(caminho.c_str(), &st) == 0;
}

// The refusal of an existing `caminho` that must not be replaced; `caminho` itself otherwise.
const std::string& ConfereDestino(const std::string& caminho, bool substituir)
{
    if (!substituir && Existe(caminho)) Lanca(EtapaGravacao::JaExiste, EEXIST);
    return caminho;
}

// The file made from the name template `nome` (its X's replaced in place,
// so nothing is allocated once the file exists), open for writing.
int CriaNoModelo(std::string& nome)
{
    // mkstemp replaces the template's trailing X's inside nome's own buffer, so nome_ afterwards
    // holds the real name used by the rename and by the unlink.
    const int fd = ::mkstemp(nome.data());
    if (fd < 0) Lanca(EtapaGravacao::Escrita, errno);
    ::fchmod(fd, 0644);
    return fd;
}

int AbreParaAcrescimo(const std::string& caminho)
{
    const int fd = ::open(caminho.c_str(), O_WRONLY);
    if (fd < 0) Lanca(EtapaGravacao::Escrita, errno);
    return fd;
}

std::size_t Fim(int fd)
{
    // Seeking to the end gives the current size, which is the offset where appended bytes start.
    const off_t fim = ::lseek(fd, 0, SEEK_END);
    if (fim < 0) Lanca(EtapaGravacao::Escrita, errno);
    return static_cast<std::size_t>(fim);
}

} // namespace

ArquivoTemporario::ArquivoTemporario(const std::string& caminho)
    : nome_(caminho + ".tmpXXXXXX"), descritor_(CriaNoModelo(nome_))
{
}

ArquivoTemporario::~ArquivoTemporario()
{
    // Until Renomeado is called, the temporary still exists under its own name and is removed, so
    // an abandoned or failed save leaves nothing behind.
    if (!renomeado_) ::unlink(nome_.c_str());
}

DescritorArquivo::~DescritorArquivo()
{
    if (fd_ >= 0) ::close(fd_);
}

int DescritorArquivo::Fecha()
{
    const int r = ::close(fd_);
    fd_ = -1;
    // Returns the errno of a failed close, or 0; the descriptor counts as closed either way, so
    // the destructor does not close it again.
    return r == 0 ? 0 : errno;
}

void DestinoDescritor::Recebe(std::string_view bytes)
{
    while (!bytes.empty()) {
        // pwrite at an explicit offset leaves the file position alone. Partial writes loop, EINTR
        // retries, and a write of zero bytes is raised as EIO so the loop cannot spin forever.
        const ssize_t r = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(proxima_));
        if (r < 0) {
            if (errno == EINTR) continue;
            Lanca(EtapaGravacao::Escrita, errno);
        }
        if (r == 0) Lanca(EtapaGravacao::Escrita, EIO);
        proxima_ += static_cast<std::size_t>(r);
        bytes.remove_prefix(static_cast<std::size_t>(r));
    }
}

void DestinoDescritor::Reescreve(std::size_t posicao, std::string_view bytes)
{
    // posicao is relative to inicio_, the offset where this destination started.
    std::size_t onde = inicio_ + posicao;
    while (!bytes.empty()) {
        const ssize_t r = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(onde));
        if (r < 0) {
            if (errno == EINTR) continue;
            Lanca(EtapaGravacao::Escrita, errno);
        }
        if (r == 0) Lanca(EtapaGravacao::Escrita, EIO);
        onde += static_cast<std::size_t>(r);
        bytes.remove_prefix(static_cast<std::size_t>(r));
    }
}

// ConfereDestino runs inside temporario_'s initialiser, before mkstemp, so a refused target throws
// JaExiste with no temporary created.
GravacaoSegura::GravacaoSegura(std::string caminho, std::string caminhoBackup, bool substituir)
    : caminho_(std::move(caminho)), caminhoBackup_(std::move(caminhoBackup)), substituir_(substituir),
      temporario_(ConfereDestino(caminho_, substituir_)), destino_(temporario_.Descritor().Fd(), 0),
      gravador_(destino_)
{
}

GravacaoSegura::~GravacaoSegura() = default;

ResultadoGravacao GravacaoSegura::Conclui()
{
    try {
        // Buffered bytes reach the temporary first; a write failure here is returned rather than
        // thrown.
        gravador_.Descarrega();
    } catch (const ErroGravacao& e) {
        return e.Resultado();
    }
    DescritorArquivo& arquivo = temporario_.Descritor();
    int erro = ::fsync(arquivo.Fd()) == 0 ? 0 : errno;
    // An fsync error takes precedence; a close error counts only when fsync succeeded. Either one
    // stops the save before anything is renamed.
    if (const int e = arquivo.Fecha(); erro == 0) erro = e;
    if (erro != 0) return Falhou(EtapaGravacao::Escrita, erro);
    bool temBackup = false;
    if (!caminhoBackup_.empty() && substituir_) {
        // An old backup is removed first, and its absence is fine. The current file then moves to
        // the backup name; ENOENT there means there was no previous file, so a first save has no
        // backup.
        if (::unlink(caminhoBackup_.c_str()) != 0 && errno != ENOENT)
            return Falhou(EtapaGravacao::ApagaBackup, errno);
        if (::rename(caminho_.c_str(), caminhoBackup_.c_str()) == 0) temBackup = true;
        else if (errno != ENOENT) return Falhou(EtapaGravacao::RenomeiaParaBackup, errno);
    }
    if (!substituir_) {
        // link() refuses an existing name, so a file that appeared meanwhile survives.
        if (::link(temporario_.Nome().c_str(), caminho_.c_str()) != 0)
            return Falhou(errno == EEXIST ? EtapaGravacao::JaExiste : EtapaGravacao::Renomeia, errno);
    } else if (::rename(temporario_.Nome().c_str(), caminho_.c_str()) != 0) {
        const int e = errno;
        // The final rename failed, so the previous file is moved back from the backup name.
        if (temBackup) ::rename(caminhoBackup_.c_str(), caminho_.c_str());
        return Falhou(EtapaGravacao::Renomeia, e);
    } else {
        temporario_.Renomeado();
    }
    SincronizaPasta(caminho_);
    return {};
}

ResultadoGravacao GravaArquivoSeguro(const std::string& caminho, std::string_view bytes,
                                     const std::string& caminhoBackup, bool substituir)
{
    try {
        GravacaoSegura gravacao(caminho, caminhoBackup, substituir);
        gravacao.Gravador().Bruto(bytes);
        return gravacao.Conclui();
    } catch (const ErroGravacao& e) {
        return e.Resultado();
    }
}

AcrescimoMarcado::AcrescimoMarcado(const std::string& caminho)
    : arquivo_(AbreParaAcrescimo(caminho)), destino_(arquivo_.Fd(), Fim(arquivo_.Fd())), gravador_(destino_)
{
}

void AcrescimoMarcado::Marca(std::size_t posicaoInt16, int16_t valor)
{
    gravador_.Descarrega();
    // The appended records are made durable first, so the new flag value never reaches the disk
    // ahead of the bytes it describes.
    if (::fdatasync(arquivo_.Fd()) != 0) Lanca(EtapaGravacao::Escrita, errno);
    const auto v = static_cast<uint16_t>(valor);
    // Little-endian, low byte first: -1 becomes 0xFFFF, written as FF FF, and 0 is written as 00
    // 00.
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    // A destination starting at offset 0, so posicaoInt16 is an absolute position in the file.
    DestinoDescritor(arquivo_.Fd(), 0).Reescreve(posicaoInt16, std::string_view(b, 2));
    if (::fdatasync(arquivo_.Fd()) != 0) Lanca(EtapaGravacao::Escrita, errno);
    // Closing here lets a close error be thrown instead of being lost in the destructor.
    if (const int erro = arquivo_.Fecha(); erro != 0) Lanca(EtapaGravacao::Escrita, erro);
}
