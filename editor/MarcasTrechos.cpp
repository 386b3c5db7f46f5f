#include "editor/MarcasTrechos.h"

#include "base/GlobaisRede.h"
#include "base/Menus.h"
#include "base/NomesMenus.h"
#include "base/Redesenho.h"

void LimpaMarcasDosTrechos()
{
    if (NumTrechosMarcados == 0) return;
    for (int i = 1; i <= NumBacias && i <= Bacias.Tamanho(); ++i) Bacias[i].Marcado = 0;
    NumTrechosMarcados = 0;
    for (const Menu menu : {Menu::mnTreErase, Menu::mnTreMark, Menu::mnTreOffset, Menu::mnTreDivide,
                             Menu::mnTreProfile})
        HabilitaMenu(menu, false);
    SolicitaRedesenho(4);
}
