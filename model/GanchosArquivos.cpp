/*
 * Routes the database path and life-cycle codes through hooks; with no hook, the path is
 * DiretorioDados plus the default name and a code is ignored.
 */
#include "model/GanchosArquivos.h"

#include "base/Ganchos.h"
#include "base/GlobaisApp.h"
#include "model/ControleBancoSeries.h"

std::string CaminhoDoBancoSeries()
{
    if (GanchosArquivos.CaminhoBancoSeries) return GanchosArquivos.CaminhoBancoSeries();
    return DiretorioDados + NomeArquivoBancoSeries;
}

void ExecutaControleBancoSeries(int16_t codigo)
{
    if (GanchosApp.ControlaBancoSeries) GanchosApp.ControlaBancoSeries(codigo);
}
