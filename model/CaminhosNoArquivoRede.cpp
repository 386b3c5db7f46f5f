/*
 * Fits the paths a network names to the network file's path field, and gathers those that cannot
 * fit. CaminhoParaArquivoRede decides for one path. AjustaCaminhosParaArquivoRede runs it over the
 * background image and each drawing, rewriting every path in place through AjustaCaminho and
 * listing a warning for each that fails.
 */
#include "model/CaminhosNoArquivoRede.h"

#include "platform/Win1252.h"

#include <filesystem>

namespace {

bool CabeNoCampo(const std::string& texto)
{
    const std::string bytes = ParaWin1252(texto);
    // A path fits only when its Windows-1252 bytes are within LarguraCaminhoArquivo and convert
    // back to the same text, so a character the code page lacks fails even in a short path.
    return bytes.size() <= static_cast<std::size_t>(LarguraCaminhoArquivo) && DeWin1252(bytes) == texto;
}

// The path replaced by what the file can hold; false when it cannot be held.
bool AjustaCaminho(std::string& caminho, const std::string& arquivoRede)
{
    CaminhoArmazenado a = CaminhoParaArquivoRede(caminho, arquivoRede);
    caminho = std::move(a.Caminho);
    return a.Cabe;
}

} // namespace

CaminhoArmazenado CaminhoParaArquivoRede(const std::string& caminho, const std::string& arquivoRede)
{
    if (CabeNoCampo(caminho)) return {caminho, true};
    const std::filesystem::path arquivo(caminho);
    const std::filesystem::path rede(arquivoRede);
    const std::string nome = arquivo.filename().string();
    // Folders are compared after lexical normalisation only, without looking at the disk; an empty
    // arquivoRede never counts as the same folder.
    const bool naPastaDaRede = !arquivoRede.empty()
        && arquivo.parent_path().lexically_normal() == rede.parent_path().lexically_normal();
    if (naPastaDaRede && CabeNoCampo(nome)) return {nome, true};
    return {caminho, false};
}

std::vector<CaminhoQueNaoCabe> AjustaCaminhosParaArquivoRede(TipoConteudoRede& rede, const std::string& arquivoRede)
{
    std::vector<CaminhoQueNaoCabe> naoCabem;
    // An empty path is skipped, so no warning is raised for an image or drawing the network does
    // not name; the warning carries the path as it will be stored.
    if (!rede.ImagemFundo.empty() && !AjustaCaminho(rede.ImagemFundo, arquivoRede))
        naoCabem.push_back({Msg::CaminhoImagemNaoCabe, rede.ImagemFundo});
    for (auto& r : rede.DXF)
        if (!r.Caminho.empty() && !AjustaCaminho(r.Caminho, arquivoRede))
            naoCabem.push_back({Msg::CaminhoDXFNaoCabe, r.Caminho});
    return naoCabem;
}
