#include "dxf/ExportaPlantaDXF.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisRede.h"
#include "dxf/ArquivoTemporarioDXF.h"
#include "dxf/EscritorDXF.h"
#include "dxf/ExportaBaciasDXF.h"
#include "dxf/ExportaFundosDXF.h"
#include "dxf/ExportaNosDXF.h"
#include "dxf/ExportaTrechosDXF.h"
#include "dxf/MedidasExportaDXF.h"
#include "platform/Dialogos.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

bool Ligada(int indice) { return OpcoesExportaDXF[indice] == 1; }

// A write that failed (a full disk) ends the export at the next section.
void ConfereGravacao(const std::ostream& arquivo)
{
    if (!arquivo) throw std::runtime_error("Erro na gravação do desenho DXF");
}

// The header's extents: the nodes of every river, active or not.
void ExtensaoDosRios()
{
    XminExportaDXF = YminExportaDXF = 1e13;
    XmaxExportaDXF = YmaxExportaDXF = -1e13;
    for (int r = 1; r <= NumRios; ++r) {
        const TipoRio& rio = RiosDaRede[r];
        const std::size_t n = std::min(static_cast<std::size_t>(std::max<int16_t>(rio.NumNosRio, 0)),
                                       rio.IndicesNosRio.size());
        for (std::size_t i = 0; i < n; ++i) {
            const int16_t j = rio.IndicesNosRio[i];
            if (j < 1 || j > NumNos) continue;
            const PontoMetrosDXF p = PontoDoNoDXF(Nos[j]);
            AtualizaExtensaoDXF(p.x, p.y);
        }
    }
}

void EscreveRede(std::ostream& arquivo)
{
    const PosicionamentoRedeDXF neutro;
    ExportaTrechosDXF(arquivo, neutro, 1, ResultadosDaRedeAtual());
    std::vector<int16_t> todos(static_cast<std::size_t>(std::max<int16_t>(NumNos, 0)));
    std::iota(todos.begin(), todos.end(), int16_t{1});
    ExportaNosDXF(arquivo, todos, neutro);
}

void EscreveContornos(std::ostream& arquivo)
{
    const int n = std::min<int>(NumPoligonosArea, PoligonosArea.Tamanho());
    for (int i = 1; i <= n; ++i)
        if (PoligonosArea[i].RioAtivo != 0) ExportaBaciasDXF(arquivo, PoligonosArea[i].IndicesNosRio);
}

} // namespace

void EscrevePlantaDXF(std::ostream& arquivo)
{
    ExtensaoDosRios();
    EscreveCabecalhoDXF(arquivo, XminExportaDXF, YminExportaDXF, XmaxExportaDXF, YmaxExportaDXF);
    EscreveTabelaLayersDXF(arquivo);
    for (const char* linha : {"  0", "SECTION", "  2", "ENTITIES"}) EscreveLinhaTextoDXF(arquivo, linha);
    ConfereGravacao(arquivo);

    if (Ligada(1)) EscreveRede(arquivo);
    ConfereGravacao(arquivo);
    // The backgrounds are placed nowhere else: nothing moves, nothing is cut.
    const PosicionamentoFundoDXF neutro;
    if (Ligada(3)) ExportaTopografiaDXF(arquivo, neutro);
    ConfereGravacao(arquivo);
    if (Ligada(2)) ExportaRuasDXF(arquivo, neutro);
    ConfereGravacao(arquivo);
    if (Ligada(5)) EscreveMargemDXF(arquivo);
    if (Ligada(4)) EscreveMalhaDXF(arquivo);
    if (Ligada(6)) EscrevePontosCotadosDXF(arquivo);
    if (OpcoesExportaDXF[7] != 0) EscreveContornos(arquivo);

    for (const char* linha : {"  0", "ENDSEC", "  0", "EOF"}) EscreveLinhaTextoDXF(arquivo, linha);
    ConfereGravacao(arquivo);
}

bool ResultadosDaRedeAtual()
{
    return ResultadosCarregados != 0 && NumBacias <= ResultadosBacias.Tamanho();
}

void ExportaPlantaDXF(const std::string& caminho)
{
    if (!ResultadosDaRedeAtual()) throw ExportacaoSemResultados();
    // A damaged table (an index outside it) ends the export before the
    // rename, as a failed write does, but it is no disk's fault: it comes out
    // as it is.
    ArquivoTemporarioDXF saida(caminho);
    EscrevePlantaDXF(saida.Fluxo());
    saida.Conclui();
    Bipe();
}
