// Where the point-table editor's controls go as the window is resized.

#include "dialogs/LayoutEditorPares.h"

#include <gtest/gtest.h>

TEST(LayoutEditorPares, NuncaMenorQueOMinimoEPlanilhaDeLinhasInteiras)
{
    struct Caso {
        int largura, altura;
    };
    // The sizes include one far under the minimum (100 x 100) and odd ones such as 9000 x 6001, so
    // both the clamping and the rounding down to whole rows are exercised.
    const Caso casos[] = {{6600, 3960}, {100, 100}, {6660, 4880}, {9000, 6001}, {13500, 8400}, {7001, 5123}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.largura) + " x " + std::to_string(c.altura));
        const LayoutEditorPares l = AjustaTamanhoEditor(c.largura, c.altura);
        EXPECT_GE(l.LarguraJanela, LarguraMinimaEditor);
        EXPECT_GE(l.AlturaJanela, AlturaMinimaEditor);
        EXPECT_EQ(0, l.Tabdados.Altura % AlturaLinhaEditor);
        EXPECT_GT(l.Tabdados.Altura, 0);
        // Together with the next check, this means the sheet holds the most whole rows that end at
        // or above 120 short of the background's bottom.
        EXPECT_LE(l.Tabdados.Topo + l.Tabdados.Altura, l.Fundo.Altura - 120);
        EXPECT_GT(l.Tabdados.Topo + l.Tabdados.Altura + AlturaLinhaEditor, l.Fundo.Altura - 120);
        // OK and Cancel sit at fixed offsets from the background's right edge, 1080 apart.
        EXPECT_EQ(l.Fundo.Largura - 3240, l.Ok.Esquerda);
        EXPECT_EQ(l.Fundo.Largura - 2160, l.Cancela.Esquerda);
        EXPECT_EQ(l.Labtit.Largura, l.Grafdados.Largura);
        EXPECT_EQ(l.Tabdados.Altura, l.Grafdados.Altura);
        EXPECT_EQ(l.Fundo.Largura - 200, l.Labtit.Esquerda + l.Labtit.Largura);
    }
}
