#pragma once
// Saving a network: the block is written in pieces (the series database
// closed while its bytes are copied, then opened again) to a temporary file
// beside the target, flushed, the previous file kept as the backup with the
// extension "BAK", and only then renamed into place. A failed save shows its
// message and leaves the previous file as it was.

#include <cstdint>
#include <optional>
#include <string>

#include "model/FormatoRede.h"

inline constexpr int16_t StatusGravacaoOk = 6;
inline constexpr int16_t StatusGravacaoFalhou = 2;

// The backup's name: the extension of the file name replaced by "BAK" (a name
// without a dot gets ".BAK").
std::string CaminhoBackup(const std::string& caminho);

// The network in memory with the series database's bytes, ready to write;
// nothing, with the system's description in `erro`, when the database cannot
// be copied.
std::optional<TipoConteudoRede> CapturaRedeComBanco(std::string& erro);

// The writer's message for a failure while writing.
void MostraErroGravacaoRede(const std::string& descricao);

// Saves the network to `caminho`. `status` becomes 6 on success, 2 on
// failure; the result is the length of the block written (0 on failure).
// Success clears RedeAlterada.
int32_t GravaArquivoRede(const std::string& caminho, int16_t& status);
