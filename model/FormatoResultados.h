#pragma once
// The results file (".RES"): a 128-byte header, the directory of blocks, the
// network block as it was run, a status flag and one record per reach. The
// layout lives here, on plain values; the procedures that name, write and
// read the file around the program's globals are in ArquivoResultados.h.

#include "model/FormatoRede.h"
#include "model/GravadorBinario.h"
#include "model/LeitorBinario.h"
#include "base/GlobaisCalculo.h"

#include <cstdint>
#include <string>
#include <optional>
#include <vector>

inline constexpr int TamanhoEntradaResultados = 17;
inline constexpr const char* NomeBlocoRede = "ARQREDE";
inline constexpr int16_t StatusIncompleto = -1;
inline constexpr int16_t StatusCompleto = 0;

// One directory entry, 17 bytes in the file.
struct TipoEntradaResultados {
    std::string NomeBloco = NomeBlocoRede;  // 7 chars: "ARQREDE" for the network block
    int16_t TipoBloco = 0;                  // 0 network block, 1 extra block
    int32_t InicioBloco = 0;                // 1-based position of the block's first byte
    int32_t TamanhoBloco = 0;               // block length, bytes
};

// The fixed part before the first block, as read.
struct TipoCabecalhoResultados {
    int32_t PosicaoStatusResultados = 0;    // 1-based position of the status flag
    int16_t NumBlocosRede = 0;              // network entries (kind 0), first in the directory
    int16_t NumBlocosExtras = 0;            // extra entries (kind 1)
    std::vector<TipoEntradaResultados> Diretorio;
};

// The whole file up to and including the status flag: header, directory with
// its single network entry, the network block and the status -1, from the
// writer's start. Its size minus 2 is the status flag's offset. Throws
// std::length_error when the network or the file does not fit its fields.
void EscreveInicioResultados(GravadorBinario& g, const TipoConteudoRede& rede, const std::string& caminhoResultados,
                             const std::string& caminhoRede, const std::string& carimbo);
// The same, in memory.
std::string MontaInicioResultados(const TipoConteudoRede& rede, const std::string& caminhoResultados,
                                  const std::string& caminhoRede, const std::string& carimbo);

// The record of one reach; `tipoNo` is TipoDoNo of its start node. Reservoir
// series go out only when NumPassosAfluente > 0, as NumPassosAfluente + 1
// values (zeros where the run made none), which is what the reader expects.
void EscreveResultadoBacia(GravadorBinario& g, const TipoResultadoBacia& r, int16_t tipoNo);
void LeResultadoBacia(LeitorBinario& l, TipoResultadoBacia& r, int16_t tipoNo);

// Header and directory from the start of the file; positions checked against
// the file's size.
TipoCabecalhoResultados LeCabecalhoResultados(LeitorBinario& l);

// OrdemCalculo from the stored positions: place k holds the lowest reach with
// PosicaoNaOrdem k. Nothing when the positions are not a permutation of 1..n.
std::optional<std::vector<int16_t>> OrdemPelasPosicoes(const std::vector<TipoResultadoBacia>& resultados);
