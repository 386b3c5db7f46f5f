#pragma once
// Saving that never loses the old file: the bytes go in pieces to a
// temporary file in the same folder, are flushed to disk, the previous file
// becomes the backup (when one is asked for), and only then the temporary
// file takes the name. Any failure removes the temporary file and leaves the
// old file where it was.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/GravadorBinario.h"

// Which step failed; the callers turn it into their own message.
enum class EtapaGravacao { Nenhuma, Escrita, ApagaBackup, RenomeiaParaBackup, Renomeia, JaExiste };

struct ResultadoGravacao {
    EtapaGravacao etapa = EtapaGravacao::Nenhuma;
    int numeroErro = 0;           // errno of the failed step
    std::string descricaoErro;    // the system's text for it
    bool Ok() const { return etapa == EtapaGravacao::Nenhuma; }
};

// A step that failed while a file was written in pieces.
class ErroGravacao : public std::runtime_error {
public:
    explicit ErroGravacao(ResultadoGravacao resultado)
        : std::runtime_error(resultado.descricaoErro), resultado_(std::move(resultado)) {}
    const ResultadoGravacao& Resultado() const { return resultado_; }

private:
    ResultadoGravacao resultado_;
};

// An open file descriptor, closed with its owner.
class DescritorArquivo {
public:
    explicit DescritorArquivo(int fd = -1) noexcept : fd_(fd) {}
    ~DescritorArquivo();
    DescritorArquivo(const DescritorArquivo&) = delete;
    DescritorArquivo& operator=(const DescritorArquivo&) = delete;
    int Fd() const { return fd_; }
    // Closes now: 0, or the errno of the failure.
    int Fecha();

private:
    int fd_;
};

// A fresh temporary file beside a path, open for writing: its name and
// descriptor, the file removed with its owner unless its name was taken
// away (renamed). Made so that nothing is allocated once the file exists, so
// no failure can leave it behind.
class ArquivoTemporario {
public:
    // Throws ErroGravacao when no file can be made.
    explicit ArquivoTemporario(const std::string& caminho);
    ~ArquivoTemporario();
    ArquivoTemporario(const ArquivoTemporario&) = delete;
    ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;
    const std::string& Nome() const { return nome_; }
    DescritorArquivo& Descritor() { return descritor_; }
    // The file no longer has this name: nothing to remove.
    void Renomeado() noexcept { renomeado_ = true; }

private:
    std::string nome_;
    DescritorArquivo descritor_;
    bool renomeado_ = false;
};

// The pieces of a writer going to an open file from byte offset `inicio`;
// a failed write throws ErroGravacao (Escrita).
class DestinoDescritor : public DestinoBytes {
public:
    DestinoDescritor(int fd, std::size_t inicio) : fd_(fd), proxima_(inicio), inicio_(inicio) {}
    void Recebe(std::string_view bytes) override;
    void Reescreve(std::size_t posicao, std::string_view bytes) override;

private:
    int fd_;
    std::size_t proxima_;  // offset of the next byte received
    std::size_t inicio_;   // offset of the first byte received
};

// A save under way: what is written on Gravador() goes in pieces to a fresh
// temporary file beside `caminho`; Conclui makes it durable, keeps the backup
// and gives the file its name. Dropped without a Conclui that succeeded (an
// exception, a failure, even one while it is being made), it removes the
// temporary file.
class GravacaoSegura {
public:
    // With a non-empty `caminhoBackup` an existing file at `caminho` ends up
    // there (an older backup is replaced). With `substituir` false an
    // existing `caminho` is never replaced (JaExiste). Throws ErroGravacao
    // when the file exists so, or no temporary file can be made.
    explicit GravacaoSegura(std::string caminho, std::string caminhoBackup = {}, bool substituir = true);
    ~GravacaoSegura();
    GravacaoSegura(const GravacaoSegura&) = delete;
    GravacaoSegura& operator=(const GravacaoSegura&) = delete;

    GravadorBinario& Gravador() { return gravador_; }
    ResultadoGravacao Conclui();

private:
    std::string caminho_;
    std::string caminhoBackup_;
    bool substituir_;
    ArquivoTemporario temporario_;
    DestinoDescritor destino_;
    GravadorBinario gravador_;
};

// Writes `bytes` to `caminho` as GravacaoSegura does.
ResultadoGravacao GravaArquivoSeguro(const std::string& caminho, std::string_view bytes,
                                     const std::string& caminhoBackup = {}, bool substituir = true);

// Bytes appended in pieces to the end of an existing file, then an int16
// flag earlier in it rewritten: the flag reaches the disk only after all the
// bytes before it, so a file cut short by a crash or a full disk keeps the
// flag it had. Failures throw ErroGravacao (Escrita).
class AcrescimoMarcado {
public:
    explicit AcrescimoMarcado(const std::string& caminho);
    AcrescimoMarcado(const AcrescimoMarcado&) = delete;
    AcrescimoMarcado& operator=(const AcrescimoMarcado&) = delete;

    GravadorBinario& Gravador() { return gravador_; }
    // Everything appended made durable, then `valor` at byte offset
    // `posicaoInt16`, made durable too; the file is closed.
    void Marca(std::size_t posicaoInt16, int16_t valor);

private:
    DescritorArquivo arquivo_;
    DestinoDescritor destino_;
    GravadorBinario gravador_;
};
