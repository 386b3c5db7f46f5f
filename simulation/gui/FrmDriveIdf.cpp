#include "simulation/gui/FrmDriveIdf.h"

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/TransicoesMenus.h"
#include "base/Mensagens.h"
#include "platform/Dialogos.h"
#include "simulation/EstadosIDF.h"

bool MostraFrmDriveIdf()
{
    std::string inicial = DiretorioIDF;
    for (;;) {
        const auto pasta = Dialogo().EscolhePasta("Escolha o diretório", inicial);
        if (!pasta || pasta->empty()) return false;
        const std::string escolhida = ComBarraFinal(*pasta);
        if (PastaTemArquivosIDF(escolhida)) {
            // A run reads its IDF files from this folder: results made from
            // another folder's files are no longer those of the network.
            if (escolhida != DiretorioIDF) {
                ExistemObservacoes = 0;
                DescartaResultados();
            }
            DiretorioIDF = escolhida;
            return true;
        }
        Mostra(Msg::PastaSemEquacoesIDF);
        inicial = escolhida;
    }
}
