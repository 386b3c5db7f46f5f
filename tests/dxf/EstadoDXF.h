#pragma once
// Puts the DXF globals back to a program just started, for each test.

#include "base/GlobaisDXF.h"
#include "dxf/BibliotecaQuarnel.h"
#include "dxf/PontosCotados.h"

#include <cstring>
#include <set>
#include <string>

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

// A text record of a drawing, its text as the library hands it (length byte first).
inline TipoTextoDXF Texto(int32_t x, int32_t y, const std::string& t)
{
    TipoTextoDXF r{};
    r.X = x;
    r.Y = y;
    r.Texto[0] = static_cast<uint8_t>(t.size());
    std::memcpy(r.Texto + 1, t.data(), t.size());
    return r;
}
