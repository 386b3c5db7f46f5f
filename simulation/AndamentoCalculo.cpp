#include "simulation/AndamentoCalculo.h"

#include "base/GlobaisCalculo.h"

#include <chrono>

namespace {

using Relogio = std::chrono::steady_clock;

// Often enough for a smooth light and a prompt cancel, seldom enough to cost nothing.
constexpr auto IntervaloCede = std::chrono::milliseconds(25);

AndamentoCalculo* instalado = nullptr;
Relogio::time_point ultimaVez;

} // namespace

void InstalaAndamentoCalculo(AndamentoCalculo* andamento)
{
    instalado = andamento;
    ultimaVez = Relogio::now() - IntervaloCede;
}

bool ProssegueCalculo()
{
    if (instalado && Relogio::now() - ultimaVez >= IntervaloCede) {
        instalado->Cede();
        ultimaVez = Relogio::now();
    }
    return CalculoParado == 0;
}
