/*
 * Keeps each reach's Marcado flag and the running count NumTrechosMarcados in step, and after
 * every change refreshes the menus and asks for a redraw. Single toggles, river toggles and
 * clearing all go through AlternaMarca, which moves the count by one. MenusSeguemMarcas instead
 * recounts from the table when it is destroyed, so an edit that throws midway still leaves the
 * count and the menus matching the flags.
 */
#include "editor/MarcasTrechos.h"

#include "base/GlobaisRede.h"
#include "base/RegraMenus.h"
#include "base/Redesenho.h"
#include "editor/GlobaisEditor.h"
#include "model/Rios.h"

namespace {

// The reach from node a to node b, 0 when none.
int16_t TrechoDosNos(int16_t a, int16_t b)
{
    // A node outside 1..NumNos gives no reach. Only a reach that starts at a and ends at b
    // matches, so the order of the two nodes matters.
    if (a < 1 || a > NumNos) return 0;
    for (int s = 1; s <= 4; ++s) {
        const int16_t t = Nos[a].TrechosNo[s];
        if (t >= 1 && t <= NumBacias && Bacias[t].NoInicial == a && Bacias[t].NoFinal == b) return t;
    }
    return 0;
}

void AlternaMarca(int16_t trecho)
{
    TipoBacia& b = Bacias[trecho];
    // The flag uses -1 for marked and 0 for unmarked, like the editor's other flags.
    b.Marcado = b.Marcado ? 0 : -1;
    NumTrechosMarcados = static_cast<int16_t>(NumTrechosMarcados + (b.Marcado ? 1 : -1));
}

void MenusPelasMarcas()
{
    AtualizaMenus();
    SolicitaRedesenho(4);
}

} // namespace

void LimpaMarcasDosTrechos()
{
    if (NumTrechosMarcados == 0) return;
    // The loop stops at the smaller of NumBacias and the table's size, so a count larger than the
    // table reads no slot beyond it.
    for (int i = 1; i <= NumBacias && i <= Bacias.Tamanho(); ++i) Bacias[i].Marcado = 0;
    NumTrechosMarcados = 0;
    MenusPelasMarcas();
}

void MarcaTrecho(int16_t trecho)
{
    if (trecho < 1 || trecho > NumBacias) return;
    AlternaMarca(trecho);
    MenusPelasMarcas();
}

void MarcaRio(int16_t trecho)
{
    if (trecho < 1 || trecho > NumBacias) return;
    const int16_t rio = RioDoTrecho(trecho);
    if (rio == 0) {
        AlternaMarca(trecho);
    } else {
        // Each pair of neighbouring nodes in the river's chain names one reach, and a pair with no
        // reach between them is skipped. Each reach is flipped, so on a partly marked river the
        // marked and unmarked reaches swap.
        const auto& cadeia = RiosDaRede[rio].IndicesNosRio;
        for (std::size_t j = 0; j + 1 < cadeia.size(); ++j)
            if (const int16_t t = TrechoDosNos(cadeia[j], cadeia[j + 1])) AlternaMarca(t);
    }
    MenusPelasMarcas();
}

void DesmarcaTrechos()
{
    LimpaMarcasDosTrechos();
    BaciaDaArea = 0;
}

MenusSeguemMarcas::~MenusSeguemMarcas() noexcept(false)
{
    int16_t marcados = 0;
    for (int i = 1; i <= NumBacias && i <= Bacias.Tamanho(); ++i)
        if (Bacias[i].Marcado) ++marcados;
    NumTrechosMarcados = marcados;
    // When no new exception is in flight since construction, a throw from the refresh propagates.
    // Otherwise it is swallowed, because throwing during unwinding would call std::terminate.
    if (std::uncaught_exceptions() == excecoes_) {
        MenusPelasMarcas();
        return;
    }
    try {
        MenusPelasMarcas();
    } catch (...) {
        // The failure on its way out is the one told; the count stays true for the next switch.
    }
}
