/*
 * Places the editor's controls for a window size. The window is clamped to its minimum, the frame
 * is inset by 100 twips on each side, and the right-hand buttons, title, chart and sheet follow
 * the frame's width and height.
 */
#include "dialogs/LayoutEditorPares.h"

#include <algorithm>

LayoutEditorPares AjustaTamanhoEditor(int largura, int altura)
{
    LayoutEditorPares l;
    l.LarguraJanela = std::max(largura, LarguraMinimaEditor);
    l.AlturaJanela = std::max(altura, AlturaMinimaEditor);
    // For the minimum window, the frame is 6460 × 4680.
    l.Fundo = {100, 100, l.LarguraJanela - 200, l.AlturaJanela - 200};
    const int w = l.Fundo.Largura, h = l.Fundo.Altura;
    l.ListNome = {120, 240, 1650, 315};
    l.Butapaga = {1920, 255, 980, 300};
    // The two buttons end 100 and 1180 twips left of the frame's right edge.
    l.Ok = {w - 3240, 255, 980, 300};
    l.Cancela = {w - 2160, 255, 980, 300};
    l.Linhasep = {100, 720, w - 255, 30};
    l.Frame1 = {120, 780, 2895, 555};
    l.ButIO[0] = {60, 120, 1320, 360};
    l.ButIO[1] = {1515, 120, 1320, 360};
    l.Labtit = {3200, 975, w - 200 - 3200, 255};
    const int topoPlanilha = 1440;
    // The sheet's height is rounded down to whole rows: for the minimum frame, 4680 − 1440 − 120 =
    // 3120 is 13 rows.
    l.Tabdados = {120, topoPlanilha, 2895, std::max(h - topoPlanilha - 120, 0) / AlturaLinhaEditor * AlturaLinhaEditor};
    // The chart shares the title's width (w − 3400, so 3060 at the minimum) and the sheet's
    // height.
    l.Grafdados = {3200, 1290, l.Labtit.Largura, l.Tabdados.Altura};
    return l;
}
