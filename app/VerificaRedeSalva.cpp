#include "app/VerificaRedeSalva.h"

#include "app/ComandosDocumento.h"
#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "base/NomesMenus.h"
#include "platform/Dialogos.h"

bool VerificaRedeSalva()
{
    if (RedeAlterada == 0) return true;
    const Resposta r = MsgBox("O arquivo de rede não está salvo." + QuebraLinha
                                  + "Salva a rede antes de iniciar a simulação?",
                              Botoes::SimNaoCancela, Icone::Pergunta, "Aviso");
    if (r == Resposta::Nao) return true;
    if (r != Resposta::Sim) return false;
    // With "&Salva" off the network goes through the save-as dialog.
    return SalvaRedeAtual(!ArquivoRede.empty() && Janela().MenuHabilitado(NomeDoMenu(Menu::mnarqSalva))) == 6;
}
