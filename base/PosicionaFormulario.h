#pragma once
// Cascaded or centred placement of a form. Positions and sizes in twips
// (15 per pixel); the window layer converts at its boundary.

#include <cstdint>

class FormularioPosicionavel {
public:
    virtual ~FormularioPosicionavel() = default;
    virtual int Altura() const = 0;
    virtual int Largura() const = 0;
    virtual int AlturaTela() const = 0;
    virtual int LarguraTela() const = 0;
    virtual void DefineTopo(int topo) = 0;
    virtual void DefineEsquerda(int esquerda) = 0;
};

// n > 0 cascades (Top (n - 1) x 450 + 645, Left (n - 1) x 300 + 960; a value
// above 32767 is not applied); n = -1 centres on the screen; any other n
// leaves the form where it is.
void PosicionaFormulario(int16_t n, FormularioPosicionavel& formulario);
