#include "dxf/ModosCota.h"

#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"

void MostraPaineisModoCota()
{
    JanelaPrincipal& janela = Janela();
    for (int painel = 1; painel <= 3; ++painel) {
        if (painel == ModoCotaAutomatica) janela.AfundaPainelStatus(painel);
        else janela.LevantaPainelStatus(painel);
    }
}

void LigaModoCota(int16_t modo)
{
    if (modo == 3) {
        UsaCurvasDeNivel = -1;
        UsaPontosCotados = 0;
    } else if (modo == 1 || modo == 2) {
        UsaCurvasDeNivel = 0;
        UsaPontosCotados = -1;
    }
    ModoCotaAutomatica = modo;
    // Nothing was searched for this mode yet: the next move or click searches
    // where the pointer is.
    PontoCotadoEncontrado = -1;
    MostraPaineisModoCota();
}

namespace {

void AlternaModoPontosCotados(int16_t modo)
{
    if (ModoCotaAutomatica == modo) {
        // Off; the two flags stay as they are.
        ModoCotaAutomatica = 0;
        Janela().LevantaPainelStatus(modo);
        return;
    }
    if (!TemDXFPontosCotados) return;
    LigaModoCota(modo);
}

} // namespace

void ComandoFixaCoordenadasECotas() { AlternaModoPontosCotados(1); }

void ComandoCotaDoPontoMaisProximo() { AlternaModoPontosCotados(2); }

void ComandoInterpolaCurvasDeNivel()
{
    if (!TemDXFTopografia) return;
    // It toggles on the flag, not on the mode: a flag read on at start-up goes off first.
    if (UsaCurvasDeNivel == 0) {
        LigaModoCota(3);
    } else {
        UsaCurvasDeNivel = 0;
        ModoCotaAutomatica = 0;
        Janela().LevantaPainelStatus(3);
    }
}

void AplicaModoEscolhido(int16_t modo)
{
    ModoCotaAutomatica = modo;
    UsaCurvasDeNivel = modo == 3 ? -1 : 0;
    UsaPontosCotados = modo == 1 || modo == 2 ? 1 : 0;
    PontoCotadoEncontrado = -1;
    MostraPaineisModoCota();
}
