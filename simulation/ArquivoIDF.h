#pragma once
// IDF equation files (".idf"): the reader and the IDF module state that the
// run and the basin and IDF dialogs share. Each read replaces the state item
// by item; a read that fails tells its caller, who builds no storm from it.

#include "simulation/HietogramasIDF.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// IDF module state: the last file read and the last storm built.
inline int16_t IDFAlterada = 0;                 // -1 after the IDF dialog stored a choice
inline int16_t TipoEquacao = 0;                 // equation type of the last file read
inline std::string LocalidadeIDF;               // locality of the last file read (UTF-8)
inline TipoCoeficientesIDF CoeficientesIDF;     // coefficients of the last file of each type
inline int16_t NumPassosIDF = 0;                // steps of the last storm built
inline std::vector<float> HietogramaIDF;        // mm per step; entry 0 is step 1

// The equation held in the module state.
TipoEquacaoIDF EquacaoIDFAtual();

// Modes of a read: the locality only, or the whole equation.
inline constexpr int16_t ModoIDFLocalidade = 1;
inline constexpr int16_t ModoIDFCompleto = 0;

// Interprets the bytes of an IDF file (Windows-1252), starting from the state
// `anterior`: each item read replaces its field at once, so a file that
// fails half-way leaves what it read so far beside the earlier values of the
// rest (the groups of the other types always stay). `Completa` is false on
// any error.
struct TipoLeituraIDF {
    std::string Localidade;  // UTF-8
    TipoEquacaoIDF Equacao;
    bool Completa = false;
};
TipoLeituraIDF InterpretaArquivoIDF(std::string_view bytes, int16_t modo, const TipoLeituraIDF& anterior);

// Reads `pasta` + `nome` into the module state (mode 1: the locality only).
// On failure shows the reader's message and gives false; the state keeps
// what the items read before the failure stored (nothing when the file
// cannot be read at all), so the dialogs show the locality that was read.
bool LeArquivoIDFNaPasta(const std::string& pasta, const std::string& nome, int16_t modo);
// The same in the IDF folder DiretorioIDF.
bool LeArquivoIDF(const std::string& nome, int16_t modo);

// Builds the design storm of duration D (h) of the equation in the module
// state into NumPassosIDF and HietogramaIDF, at the time step and return
// period of DadosGerais. False, with the storm left as it was, when the
// equation's type has no storm or D and the step are outside its limits.
bool MontaHietogramaHuff(float duracao_h);
bool MontaHietogramaBlocos(float duracao_h);
