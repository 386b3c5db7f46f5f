#pragma once
// The example network copied into a test's private folder, with the folders
// and settings a run of it reads: data folder, IDF folder, results prefix and
// the plan export's options. The caller opens the series database.

#include "tests/support/PastaTemporaria.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/PrefixoResultados.h"

#include <filesystem>
#include <string>

// Returns the copy's path.
inline std::string PreparaExemploParaRodada(const PastaTemporaria& pasta)
{
    const std::string rede = pasta.Arquivo("rede-exemplo.PRJ");
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
    DiretorioDados = pasta.ComBarra();
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    PrefixoResultados = AlinhaPrefixo("SIM");
    PadraoOpcoesExportaDXF();
    return rede;
}
