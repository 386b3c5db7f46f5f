#include "app/VerificaRedeSalva.h"
#include "base/Mensagens.h"

#include "app/ComandosDocumento.h"
#include "base/GlobaisApp.h"

bool VerificaRedeSalva()
{
    if (RedeAlterada == 0) return true;
    const Resposta r = Mostra(Msg::RedeNaoSalvaAntesDoCalculo);
    if (r == Resposta::Nao) return true;
    if (r != Resposta::Sim) return false;
    // The same rule as "Salva": the network's own file, or the save dialog.
    return SalvaRedeAtual(SalvaNoProprioArquivo()) == 6;
}
