/*
 * Proposes the PDF path for the print dialog from the document path, the data folder and the last
 * PDF folder, and remembers that folder after a choice.
 */
#include "mainwindow/ArquivoPDF.h"

#include "base/GlobaisApp.h"
#include "model/ArquivoResultados.h"

#include <filesystem>

namespace {

constexpr const char* NomeSemArquivo = "Rede";

std::filesystem::path Caminho(const std::string& texto) { return std::filesystem::path(texto); }

} // namespace

std::string ArquivoPDFProposto(const std::string& documento, const std::string& pastaDados,
                               const std::string& pastaUsada)
{
    const std::filesystem::path doc = Caminho(documento);
    // "/dados/rede.PRJ" gives "rede"; a path with no stem, such as "/dados/", still falls back to
    // "Rede".
    std::string nome = documento.empty() ? NomeSemArquivo : doc.stem().string();
    if (nome.empty()) nome = NomeSemArquivo;
    const std::filesystem::path pasta =
        !pastaUsada.empty() ? Caminho(pastaUsada) : documento.empty() ? Caminho(pastaDados) : doc.parent_path();
    return (pasta / (nome + ".pdf")).string();
}

std::string ArquivoPDFDaRede()
{
    // With no network file and a "RES" document, the results file names the PDF; otherwise an
    // empty ArquivoRede gives "Rede" in the data folder.
    const std::string& documento =
        !ArquivoRede.empty() ? ArquivoRede : TipoDocumento == "RES" ? ArquivoResultados : ArquivoRede;
    return ArquivoPDFProposto(documento, DiretorioDados, PastaUltimoPDF);
}

void LembraPastaDoPDF(const std::string& arquivoPDF)
{
    const std::filesystem::path pasta = Caminho(arquivoPDF).parent_path();
    // A bare file name has an empty parent, so the remembered folder is kept.
    if (!pasta.empty()) PastaUltimoPDF = pasta.string();
}
