/*
 * Lets a run start only once the network is saved or saving is declined: No proceeds and Cancel
 * stops. Yes saves to the named file when mnarqSalva is enabled, or else through Save As, and
 * proceeds only on status 6.
 */
#include "simulation/VerificaRedeSalva.h"

#include "app/ComandosArquivo.h"
#include "app/GlobaisApp.h"
#include "app/JanelaPrincipal.h"
#include "app/LigacaoArquivos.h"
#include "platform/Dialogos.h"

bool VerificaRedeSalva()
{
    if (RedeAlterada == 0) return true;
    const Resposta r = MsgBox("O arquivo de rede não está salvo." + QuebraLinha
                                  + "Salva a rede antes de iniciar a simulação?",
                              Botoes::SimNaoCancela, Icone::Pergunta, "Aviso");
    if (r == Resposta::Nao) return true;
    if (r != Resposta::Sim) return false;
    int16_t status = 2;
    if (!ArquivoRede.empty() && Janela().MenuHabilitado("mnarqSalva")) {
        status = GravaRedeNoArquivo(ArquivoRede);
        if (status == 6) RedeAlterada = 0;
    } else {
        SalvaRedeComo(status);
    }
    return status == 6;
}
