/*
 * Compares two work areas over the six values the network file stores, and marks the network
 * changed (-1) when the present area differs from an earlier copy.
 */
#include "mainwindow/AreaTrabalhoAlterada.h"

#include "base/GlobaisApp.h"

bool AreaMudaNoArquivo(const TipoAreaTrabalho& a, const TipoAreaTrabalho& b)
{
    return a.OrigemE != b.OrigemE || a.OrigemN != b.OrigemN || a.PassoGrid != b.PassoGrid ||
           a.EspacamentoGrid != b.EspacamentoGrid || a.ComprimentoE != b.ComprimentoE ||
           a.ComprimentoN != b.ComprimentoN;
}

void MarcaRedeSeAreaMudou(const TipoAreaTrabalho& antes)
{
    if (AreaMudaNoArquivo(antes, AreaTrabalho)) RedeAlterada = -1;
}
