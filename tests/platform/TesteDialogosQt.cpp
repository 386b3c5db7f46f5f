#include "platform/gui/DialogosQt.h"

#include <gtest/gtest.h>

TEST(DialogosQt, FiltroGuardadoViraFiltroDoQt)
{
    EXPECT_EQ(FiltroParaQt("Rede (*.prj)|*.prj|Resultados|*.res;*.RES").toStdString(),
              "Rede (*.prj);;Resultados (*.res *.RES)");
    EXPECT_EQ(FiltroParaQt("").toStdString(), "");
}

TEST(DialogosQt, QuebrasDeLinhaDoWindowsViramLF)
{
    EXPECT_EQ(TextoParaRotulo("a\r\nb\rc\nd").toStdString(), "a\nb\nc\nd");
}
