#include "app/VerificaRedeSalva.h"
#include "base/Mensagens.h"

#include "app/ComandosDocumento.h"
#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "base/NomesMenus.h"
#include "platform/Dialogos.h"

bool VerificaRedeSalva()
{
    if (RedeAlterada == 0) return true;
    const Resposta r = Mostra(Msg::RedeNaoSalvaAntesDoCalculo);
    if (r == Resposta::Nao) return true;
    if (r != Resposta::Sim) return false;
    // With "&Salva" off the network goes through the save-as dialog.
    return SalvaRedeAtual(!ArquivoRede.empty() && Janela().MenuHabilitado(NomeDoMenu(Menu::mnarqSalva))) == 6;
}
