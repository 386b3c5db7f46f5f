#include "dxf/ReabreArquivosDXF.h"

#include "base/GlobaisDXF.h"

void ReabreArquivosDXF(bool)
{
    TemDXFTopografia = 0;
    TemDXFRuas = 0;
    TemDXFPontosCotados = 0;
}
