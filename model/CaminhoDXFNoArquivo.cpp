/*
 * Decides what the network file stores for a drawing path. The path is kept as it is when it fits
 * the field. Otherwise the bare file name is used if the drawing lies in the network file's
 * folder. Failing both, the path is returned marked as not fitting.
 */
#include "model/CaminhoDXFNoArquivo.h"

#include "model/FormatoRede.h"
#include "platform/Win1252.h"

#include <filesystem>

namespace {

bool CabeNoCampo(const std::string& texto)
{
    const std::string bytes = ParaWin1252(texto);
    return bytes.size() <= static_cast<std::size_t>(LarguraCaminhoArquivo) && DeWin1252(bytes) == texto;
}

} // namespace

CaminhoDXFArmazenado CaminhoDXFParaArquivoRede(const std::string& caminho, const std::string& arquivoRede)
{
    if (CabeNoCampo(caminho)) return {caminho, true};
    const std::filesystem::path desenho(caminho);
    const std::filesystem::path rede(arquivoRede);
    const std::string nome = desenho.filename().string();
    const bool naPastaDaRede = !arquivoRede.empty()
        && desenho.parent_path().lexically_normal() == rede.parent_path().lexically_normal();
    if (naPastaDaRede && CabeNoCampo(nome)) return {nome, true};
    return {caminho, false};
}
