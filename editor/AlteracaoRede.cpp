#include "editor/AlteracaoRede.h"

#include "base/GlobaisApp.h"
#include "base/Menus.h"

void RegistraAlteracaoRede()
{
    RedeAlterada = -1;
    DescartaResultados();
}

void DescartaResultados()
{
    ResultadosCarregados = 0;
    HabilitaMenu(Menu::mnarqSalvaDXF, false);
}
