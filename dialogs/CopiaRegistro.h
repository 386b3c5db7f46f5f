#pragma once
// A row of a series table to and from the point-table editor: what a loaded
// row puts into the sheet and into TabelaPontos, and the row a save writes
// from the sheet, parsed whole before anything is written.

#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/PlanilhaPares.h"
#include "model/BancoSeries.h"

#include <optional>
#include <string>
#include <string_view>

// Loads `serie` into the editor: the sheet cleared and given the row's
// points (its maximum grown to the count when needed); TabelaPontos takes
// the count, extents and divisions; XTabela and YTabela the points. A count
// of 0 or less gives NumPontos 2 and two empty rows, with no point read; a
// count of 1 keeps its one point in row 1 and NumPontos 1.
void PoeSerieNoEditor(const TipoSerieBanco& serie, PlanilhaPares& planilha, std::string_view decimal);

// The row a save writes: rows 1 to tabela.NumPontos of the sheet as singles
// (a cell still showing the number it was given gives that number whole),
// the name without trailing blanks, the divisions of `tabela`; the extents
// are the data's for an axis scaled automatically and the limits of `tabela`
// for the other. Nothing when a cell does not convert; `erro` then says
// which ("Tipos incompatíveis na linha 3, coluna 2").
std::optional<TipoSerieBanco> SerieDaPlanilha(const PlanilhaPares& planilha, const TipoTabelaPontos& tabela,
                                              std::string_view nome, std::string_view decimal, std::string& erro);

// What the editor keeps of a row it wrote: TabelaPontos' count and extents,
// XTabela and YTabela.
void GuardaSerieGravada(const TipoSerieBanco& serie);

// The name without trailing blanks (NULs kept: they are the default row's name).
std::string SemBrancosNoFim(std::string_view nome);
