#include "model/GanchosBancoSeries.h"

#include "base/Ganchos.h"
#include "model/ControleBancoSeries.h"
#include "model/GanchosArquivos.h"

void InstalaGanchosBancoSeries()
{
    // Hooks already in place (a test's stand-ins) are kept.
    if (!GanchosApp.ControlaBancoSeries)
        GanchosApp.ControlaBancoSeries = [](int16_t acao) { ControlaBancoSeries(acao); };
    if (!GanchosArquivos.CaminhoBancoSeries) GanchosArquivos.CaminhoBancoSeries = [] { return CaminhoBancoSeries(); };
}
