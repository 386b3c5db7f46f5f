/*
 * Runs a DXF load of the given type: it opens the file, shows the summary only when the opening
 * asks for it, and then finishes the load. It also installs the Qt layer dialog as the layer
 * choice.
 */
#include "dxf/gui/ComandosDXF.h"

#include "base/GlobaisDXF.h"
#include "dxf/AbreArquivoDXF.h"
#include "dxf/LeArquivoDXF.h"
#include "dxf/gui/FrmLayer.h"
#include "dxf/gui/Resumodxf.h"

void ComandoLeDXF(int16_t tipo)
{
    const AberturaDXF abertura = AbreArquivoDXF(tipo);
    if (abertura == AberturaDXF::Nada) return;
    if (abertura == AberturaDXF::ConcluiResumo) MostraResumoDXF(ArquivoDXFDoTipo(tipo));
    ConcluiAberturaDXF(tipo);
}

void InstalaEscolhaLayersQt()
{
    // The object is static, so the pointer handed to InstalaEscolhaLayersDXF stays valid until the
    // program ends.
    static EscolhaLayersQt escolha;
    InstalaEscolhaLayersDXF(&escolha);
}
