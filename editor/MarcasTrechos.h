#pragma once
// Marks of reaches on the plan. Marks are a selection: toggling them does not
// mark the network as changed.

#include <cstdint>
#include <exception>

// Clears every reach's mark: the five "Trechos" entries go off and the
// outlines and network are redrawn over the present picture. Nothing when
// no reach is marked.
void LimpaMarcasDosTrechos();

// Toggles reach `trecho`'s mark and switches the "Trechos" entries by the
// number of marked reaches.
void MarcaTrecho(int16_t trecho);

// Toggles every reach of the river that holds `trecho`; a reach that no
// river holds is toggled alone.
void MarcaRio(int16_t trecho);

// The command "&Desmarca trechos": the marks cleared and the chosen basin forgotten.
void DesmarcaTrechos();

// Held by an edit that unmarks or changes the marked reaches before a step
// that can throw: when it ends, however it ends, the marks are counted again
// from the reaches and the "Trechos" entries follow the count.
class MenusSeguemMarcas {
public:
    MenusSeguemMarcas() = default;
    // Throws only when no exception is on its way out already.
    ~MenusSeguemMarcas() noexcept(false);
    MenusSeguemMarcas(const MenusSeguemMarcas&) = delete;
    MenusSeguemMarcas& operator=(const MenusSeguemMarcas&) = delete;

private:
    int excecoes_ = std::uncaught_exceptions();
};
