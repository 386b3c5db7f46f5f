#include "dxf/ExportacaoPlantaDXF.h"

#include "base/JanelaPrincipal.h"
#include "base/Mensagens.h"
#include "dxf/ExportaPlantaDXF.h"
#include "dxf/OpcoesDXF.h"
#include "platform/Dialogos.h"

#include <filesystem>
#include <exception>
#include <optional>
#include <string>

namespace {

// The hourglass while the export runs, the arrow after whatever happens.
class PonteiroAmpulheta {
public:
    PonteiroAmpulheta() { Janela().DefineCursorTela(CursorPlanta::Ampulheta); }
    ~PonteiroAmpulheta() { Janela().DefineCursorTela(CursorPlanta::Seta); }
    PonteiroAmpulheta(const PonteiroAmpulheta&) = delete;
    PonteiroAmpulheta& operator=(const PonteiroAmpulheta&) = delete;
};

std::string ComExtensaoPadrao(std::string caminho)
{
    if (std::filesystem::path(caminho).extension().empty()) caminho += ".DXF";
    return caminho;
}

// True when the file was written.
bool Exporta(const std::string& caminho)
{
    PonteiroAmpulheta ampulheta;
    try {
        ExportaPlantaDXF(caminho);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void exportadxfplanta()
{
    PedidoArquivo pedido;
    pedido.titulo = "Exporta Dados";
    pedido.filtro = "Arquivos DXF |*.DXF|Qualquer Arquivo|*.*|";
    pedido.indiceFiltro = 1;
    pedido.extensaoPadrao = "DXF";
    const std::optional<ArquivoEscolhido> escolhido = Dialogo().ArquivoParaSalvar(pedido);
    if (!escolhido || escolhido->caminho.empty()) {
        RestauraOpcoesExportaDXF();
        return;
    }
    const std::string caminho = ComExtensaoPadrao(escolhido->caminho);
    if (Exporta(caminho)) return;
    Bipe();
    Mostra(Msg::ErroGravacaoDXF, {caminho});
}
