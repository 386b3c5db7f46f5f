#include "model/GanchosArquivos.h"

#include "app/Ganchos.h"
#include "app/GlobaisApp.h"

std::string CaminhoDoBancoSeries()
{
    if (GanchosArquivos.CaminhoBancoSeries) return GanchosArquivos.CaminhoBancoSeries();
    return DiretorioDados + "DroxBco.mdb";
}

void ExecutaControleBancoSeries(int16_t codigo)
{
    if (GanchosApp.ControlaBancoSeries) GanchosApp.ControlaBancoSeries(codigo);
}
