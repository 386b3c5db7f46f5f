#pragma once
// What the work-area dialog AreaTrab does without its window: the texts it
// opens with, the grid spacing it proposes, and its OK.

#include <cstdint>
#include <optional>
#include <string>

struct TextosAreaTrab {
    std::string DirN;     // north extent, m
    std::string DirE;     // east extent, m
    std::string Grid;     // grid spacing, m
    std::string CoordN;   // north of the lower-left corner, m
    std::string CoordE;   // east of the lower-left corner, m
};

// The boxes for the present work area.
TextosAreaTrab CarregaTextosAreaTrab();

// Leaving the east-extent box: an empty box becomes "0"; while the dialog's
// spacing (`espacamento`, m) is 0, a tenth of the extent is proposed and
// becomes the dialog's spacing. The text for the spacing box, or nothing.
std::optional<std::string> PropoeEspacamento(std::string& dirE, int32_t& espacamento);

// Every box still shows the text CarregaTextosAreaTrab gives: the OK has
// nothing to put in place (the plan and the network stay as they are).
bool AreaTrabIntocada(const TextosAreaTrab& textos);

// OK: checks the boxes and, when they hold a work area, puts it in place (a
// box whose text is still the one CarregaTextosAreaTrab gives keeps the value
// held; a changed one is read as typed, in whole metres)
// and fits the drawing (which may ask for a larger grid spacing); a work area
// that changed marks the network changed. False, after its message and with
// the work area unchanged, otherwise.
bool AplicaTextosAreaTrab(const TextosAreaTrab& textos);

// After the dialog's OK: the plan picture takes the drawing's size without
// a background image, the view goes back to zoom 1 and the network's plan
// positions follow the new work area.
void AreaDeTrabalhoDefinida();
