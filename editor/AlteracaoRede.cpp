/*
 * Marks the network as changed and discards any loaded results.
 */
#include "editor/AlteracaoRede.h"

#include "base/GlobaisApp.h"

void RegistraAlteracaoRede()
{
    RedeAlterada = -1;
    DescartaResultados();
}
