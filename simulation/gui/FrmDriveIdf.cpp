#include "simulation/gui/FrmDriveIdf.h"

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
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
            DiretorioIDF = escolhida;
            return true;
        }
        Mostra(Msg::PastaSemEquacoesIDF);
        inicial = escolhida;
    }
}
