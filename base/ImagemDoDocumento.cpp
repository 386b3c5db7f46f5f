/*
 * Snapshots the document's background-picture name and work-area geometry while a new picture is
 * being georeferenced, and puts them back afterwards. GuardaImagemDoDocumento takes the snapshot;
 * DevolveImagemDoDocumento restores it through AreaDoDocumento and then clears it.
 */
#include "base/ImagemDoDocumento.h"

#include "base/TransformacoesPlanta.h"

#include <utility>

void GuardaImagemDoDocumento(std::string projeto)
{
    const TipoAreaTrabalho& a = AreaTrabalho;
    TipoImagemDoDocumento d;
    // Replaces any snapshot already held.
    d.Projeto = std::move(projeto);
    d.OrigemE = a.OrigemE;
    d.OrigemN = a.OrigemN;
    d.ComprimentoE = a.ComprimentoE;
    d.ComprimentoN = a.ComprimentoN;
    d.PassoGrid = a.PassoGrid;
    d.EspacamentoDoPasso = a.EspacamentoGrid;
    d.LarguraDesenho = VistaPlanta.LarguraDesenho;
    ImagemDoDocumento = std::move(d);
}

TipoAreaTrabalho AreaDoDocumento(const TipoImagemDoDocumento& d, const TipoAreaTrabalho& atual)
{
    // Starting from `atual` keeps the fields the snapshot doesn't hold, such as GridVisivel and
    // EspacamentoGrid.
    TipoAreaTrabalho a = atual;
    a.OrigemE = d.OrigemE;
    a.OrigemN = d.OrigemN;
    a.ComprimentoE = d.ComprimentoE;
    a.ComprimentoN = d.ComprimentoN;
    // The step held is the one worked out on the document's drawing: it
    // stays as it is while its spacing does.
    a.PassoGrid = a.EspacamentoGrid == d.EspacamentoDoPasso
                      ? d.PassoGrid
                      : CalculaPassoGrid(d.LarguraDesenho, a.EspacamentoGrid, d.ComprimentoE);
    return a;
}

void DevolveImagemDoDocumento()
{
    if (!ImagemDoDocumento) return;
    // After the swap, the picture name that was in use sits in the snapshot and is discarded by
    // the reset below.
    ImagemFundoProjeto.swap(ImagemDoDocumento->Projeto);
    AreaTrabalho = AreaDoDocumento(*ImagemDoDocumento, AreaTrabalho);
    ImagemDoDocumento.reset();
}
