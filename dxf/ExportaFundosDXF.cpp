#include "dxf/ExportaFundosDXF.h"

#include "base/GlobaisDXF.h"

// Placeholder bodies until the background export lands.
void ExportaTopografiaDXF(std::ostream&, const PosicionamentoFundoDXF&) {}
void ExportaRuasDXF(std::ostream&, const PosicionamentoFundoDXF&) {}

void AtualizaExtensaoDXF(double x, double y)
{
    if (x > XmaxExportaDXF) XmaxExportaDXF = x;
    if (x < XminExportaDXF) XminExportaDXF = x;
    if (y > YmaxExportaDXF) YmaxExportaDXF = y;
    if (y < YminExportaDXF) YminExportaDXF = y;
}

void EscreveMargemDXF(std::ostream&) {}
void EscreveMalhaDXF(std::ostream&) {}
void EscrevePontosCotadosDXF(std::ostream&) {}
