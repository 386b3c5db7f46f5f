#include "dxf/ExportacaoPlantaDXF.h"

#include "base/JanelaPrincipal.h"
#include "base/Mensagens.h"
#include "dxf/ExportaPlantaDXF.h"
#include "dxf/OpcoesDXF.h"
#include "platform/Dialogos.h"

#include <filesystem>
#include <new>
#include <exception>
#include <stdexcept>
#include <optional>
#include <string>

namespace {

// The hourglass while the export runs, the arrow after whatever happens.
class PonteiroAmpulheta {
public:
    PonteiroAmpulheta() { Janela().DefineCursorTela(CursorPlanta::Ampulheta); }
    ~PonteiroAmpulheta()
    {
        try {
            Janela().DefineCursorTela(CursorPlanta::Seta);
        } catch (...) {
            // Short of memory even for that: the next pointer change puts the arrow back.
        }
    }
    PonteiroAmpulheta(const PonteiroAmpulheta&) = delete;
    PonteiroAmpulheta& operator=(const PonteiroAmpulheta&) = delete;
};

std::string ComExtensaoPadrao(std::string caminho)
{
    if (std::filesystem::path(caminho).extension().empty()) caminho += ".DXF";
    return caminho;
}

// The message for an export that failed, none when the file was written.
std::optional<MensagemCatalogo> Exporta(const std::string& caminho)
{
    PonteiroAmpulheta ampulheta;
    try {
        ExportaPlantaDXF(caminho);
        return std::nullopt;
    } catch (const std::bad_alloc& e) {
        // Short of memory: neither the disk's fault nor the network's.
        return MensagemCatalogo{Msg::PlantaNaoExportada, {DescricaoDaFalha(&e), caminho}};
    } catch (const std::runtime_error&) {
        return MensagemCatalogo{Msg::ErroGravacaoDXF, {caminho}};
    } catch (const std::exception&) {
        // An index outside a table is the network's fault, not the disk's.
        return MensagemCatalogo{Msg::ConsistenciaRede, {}};
    }
}

} // namespace

void exportadxfplanta()
{
    // The entry is off then; a way round it still writes no other network's
    // flows, and says why nothing was written.
    if (!ResultadosDaRedeAtual()) {
        Bipe();
        Mostra(Msg::PlantaSemResultados);
        return;
    }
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
    const std::optional<MensagemCatalogo> falha = Exporta(caminho);
    if (!falha) return;
    Bipe();
    Mostra(*falha);
}
