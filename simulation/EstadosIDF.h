#pragma once
// The states of the IDF dialog and the IDF files of a folder: each state
// code names the files of its equations ("sp*.idf").

#include <array>
#include <optional>
#include <string>
#include <vector>

struct TipoEstadoIDF {
    const char* Codigo;  // two letters, as the state's button shows them
    const char* Nome;    // the state's name (UTF-8)
};

inline constexpr int NumEstadosIDF = 28;
extern const std::array<TipoEstadoIDF, NumEstadosIDF> EstadosIDF;

// "sp*.idf" for the state of index `indice` (0-based).
std::string PadraoEstadoIDF(int indice);
// The pattern of every file of a folder.
inline const std::string PadraoTodosArquivos = "*";
// A pattern that lists nothing.
inline const std::string PadraoNenhumArquivo = "*.xxx";

// The first state whose code equals the first two characters of the file
// name, case ignored; nothing when none does.
std::optional<int> EstadoDoArquivoIDF(const std::string& nomeArquivo);

// The files of `pasta` matching `padrao` (case ignored), by name, with their
// real names; nothing when the folder does not exist.
std::optional<std::vector<std::string>> ListaArquivosIDF(const std::string& pasta, const std::string& padrao);

// True when `pasta` holds at least one "*.idf" file.
bool PastaTemArquivosIDF(const std::string& pasta);
