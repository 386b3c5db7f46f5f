#pragma once
// Puts the DXF globals back to a program just started, for each test.

#include "base/GlobaisDXF.h"
#include "dxf/BibliotecaQuarnel.h"
#include "dxf/PontosCotados.h"

#include <set>

inline void ZeraEstadoDXF()
{
    // The reader objects the stores still hold go back to the library installed now.
    std::set<QuarnelDXF> leitores;
    for (TipoArquivoDXF* a : {&DXFRuas, &DXFTopografia, &DXFPontosCotados, &DXFLido})
        if (a->Leitor) leitores.insert(a->Leitor);
    for (QuarnelDXF h : leitores) Quarnel().Destroi(h);
    for (TipoArquivoDXF* a : {&DXFRuas, &DXFTopografia, &DXFPontosCotados, &DXFLido}) *a = TipoArquivoDXF{};
    EsqueceDesenhosDXF();
    OcultaDXFRuas = OcultaDXFTopografia = OcultaDXFPontosCotados = -1;
    ModoCotaAutomatica = 0;
    UsaCurvasDeNivel = 0;
    UsaPontosCotados = 0;
    CriterioCalculoCota = 0;
    PontoCotadoMarcado = -1;
    PontoCotadoEncontrado = -1;
    SelecaoLayersConfirmada = 0;
    LeituraDXFEmAndamento = false;
    RaioBuscaCota = 100;
    NumDirecoesBusca = 2;
    PrecisaoPontoCotado = 5;
    InvalidaIndicePontosCotados();
}
