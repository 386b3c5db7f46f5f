#pragma once
// Results files of a run: naming (never over an existing file), creation with
// the network block, the reach records, and reading back with the network,
// ResultadosBacias and OrdemCalculo as stored. A read that fails changes
// nothing; a file whose records were never completed gives the network only.

#include "base/Mensagens.h"
#include "model/FormatoResultados.h"
#include "model/LeArquivoRede.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// State of the results file written or read last.
inline std::string ArquivoResultados;                       // path; empty when none
inline std::vector<TipoEntradaResultados> DiretorioResultados;  // entry i at [i - 1]
inline int16_t NumEntradasResultados = 0;
inline int16_t NumBlocosRede = 0;
inline int16_t NumBlocosExtras = 0;
inline int32_t PosicaoStatusResultados = 0;                 // 1-based position of the status flag
inline int16_t StatusResultados = StatusIncompleto;         // -1 incomplete, 0 complete

// Name of the run counter of results files.
inline constexpr const char* NomeContadorResultados = NomeProduto;

// ArquivoResultados := DiretorioDados + prefix + run number + ".RES", taking
// the next number whose file does not exist. False (after a message) when
// the prefix is not a file name, the counter fails or no number is free.
bool DefineNomeArquivoResultados();

// One entry, the network block, at position 156 of length 0 so far.
void IniciaDiretorioResultados();

// Creates ArquivoResultados with the header, directory, network block and
// status -1. A failure shows its message: false.
bool CriaArquivoResultados();

// Appends the records of reaches 1..NumBacias and marks the file complete.
// A failure shows its message: false.
bool GravaResultadosBacias();

enum class LeituraResultados {
    Falhou,      // message shown, nothing changed
    ApenasRede,  // the records were never completed: the network was read, no results
    Completa,    // network and results
};

struct TipoResultadosLidos {
    LeituraResultados Leitura = LeituraResultados::Falhou;
    TipoRedePosta Rede;       // what was put in place of the network
    bool RefazOrdem = false;  // the stored order is unusable: the caller computes it again
};

// A results file's bytes read and checked, nothing put in place: header and
// directory, the network block (read by `preparaRede`: PreparaLeituraRede, or
// ConfereLeituraRede in memory alone), the status and the reach records.
// Nothing, after the reader's message, when they cannot be read.
struct TipoConteudoResultados {
    TipoCabecalhoResultados Cabecalho;
    TipoRedeLida Rede;
    int16_t Status = StatusIncompleto;
    std::vector<TipoResultadoBacia> Registros;  // empty when the status is incomplete
};
using PreparaRede = std::optional<TipoRedeLida> (*)(std::string_view dados, std::size_t inicio);
std::optional<TipoConteudoResultados> LeConteudoResultados(std::string_view dados, PreparaRede preparaRede);

// Reads a results file: its network is put in place as the network reader
// does, then ResultadosBacias and OrdemCalculo from its records.
TipoResultadosLidos LeArquivoResultados(const std::string& caminho);

// Always true; the reach-profile command asks it.
bool RetornaVerdadeiro(int16_t& a, int16_t& b);
