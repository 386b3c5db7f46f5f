#pragma once
// Saving that never loses the old file: the bytes go to a temporary file in
// the same folder, are flushed to disk, the previous file becomes the backup
// (when one is asked for), and only then the temporary file takes the name.
// Any failure removes the temporary file and leaves the old file where it was.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Which step failed; the callers turn it into their own message.
enum class EtapaGravacao { Nenhuma, Escrita, ApagaBackup, RenomeiaParaBackup, Renomeia, JaExiste };

struct ResultadoGravacao {
    EtapaGravacao etapa = EtapaGravacao::Nenhuma;
    int numeroErro = 0;           // errno of the failed step
    std::string descricaoErro;    // the system's text for it
    bool Ok() const { return etapa == EtapaGravacao::Nenhuma; }
};

// Writes `bytes` to `caminho`. With a non-empty `caminhoBackup` an existing file
// at `caminho` ends up there (an older backup is replaced). With
// `substituir` false an existing `caminho` is never replaced (JaExiste).
ResultadoGravacao GravaArquivoSeguro(const std::string& caminho, std::string_view bytes,
                                     const std::string& caminhoBackup = {}, bool substituir = true);

// Appends `bytes` to an existing file, then rewrites the int16 at byte offset
// `posicaoInt16` with `valor`, each step flushed to disk.
ResultadoGravacao AcrescentaEMarca(const std::string& caminho, std::string_view bytes,
                                   std::size_t posicaoInt16, int16_t valor);

