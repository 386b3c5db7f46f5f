#include "editor/ApagaTrechos.h"
#include "base/Mensagens.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisRede.h"
#include "base/Menus.h"
#include "base/Redesenho.h"
#include "editor/AlteracaoRede.h"
#include "editor/MarcasTrechos.h"
#include "model/ApagaTrechosDasTabelas.h"
#include "platform/Dialogos.h"

void ApagaTrechos(bool apagaMarcados)
{
    const MenusSeguemMarcas menus;
    if (!ApagaTrechosDasTabelas(apagaMarcados))
        Mostra(Msg::RedeInconsistente);
    NumTrechosMarcados = 0;
    for (const Menu menu : {Menu::mnTreErase, Menu::mnTreMark, Menu::mnTreOffset, Menu::mnTreDivide, Menu::mnTreProfile})
        HabilitaMenu(menu, false);
    SolicitaRedesenho(2);
    DescartaResultados();
    RedeAlterada = -1;
}

void ApagaTrechosMarcados()
{
    if (ModoTrabalho != ModoRios) return;
    ApagaTrechos(true);
    HabilitaMenu(Menu::mnplan, NumBacias > 0);
}

void LimpaNosSemTrechos() { ApagaTrechos(false); }
