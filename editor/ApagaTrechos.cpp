/*
 * Runs a reach erase together with its aftermath and gates the marked-reach command to the rivers
 * layer.
 */
#include "editor/ApagaTrechos.h"
#include "base/Mensagens.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisRede.h"
#include "base/Redesenho.h"
#include "editor/AlteracaoRede.h"
#include "editor/MarcasTrechos.h"
#include "model/ApagaTrechosDasTabelas.h"
#include "platform/Dialogos.h"

void ApagaTrechos(bool apagaMarcados)
{
    // The menu guard is held for the whole erase.
    const MenusSeguemMarcas menus;
    if (!ApagaTrechosDasTabelas(apagaMarcados))
        Mostra(Msg::RedeInconsistente);
    // The mark count is cleared whether or not the table work succeeded.
    NumTrechosMarcados = 0;
    SolicitaRedesenho(2);
    RedeAlterada = -1;
    DescartaResultados();
}

void ApagaTrechosMarcados()
{
    // Outside the rivers layer the command does nothing.
    if (ModoTrabalho != ModoRios) return;
    ApagaTrechos(true);
}

void LimpaNosSemTrechos() { ApagaTrechos(false); }
