#include "simulation/gui/FrmDriveIdf.h"

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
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
        MsgBox("O diretório indicado não contém as equações IDF. É necessário fornecer a localização correta.",
               Botoes::Ok, Icone::Informacao, "Drox 2002");
        inicial = escolhida;
    }
}
