#pragma once
// The plan's DXF export as the user starts it: the save dialog, then the
// export, its failure reported. The options panel comes before (dxf/gui).

// Asks for the file ("Exporta Dados"; ".DXF" added to a name without an
// extension) and exports the plan with the pointer as an hourglass. A
// cancelled dialog puts back the export options and scale the panel found,
// undoing its "O&K"; the display settings stay. A failed export beeps and
// says "Erro na gravação do arquivo " with the file name (a failed write),
// that memory ran short, or "Erro de consistência na rede." (an index
// outside a table); any earlier file of that name is left as it was. While
// the results do not belong to the network (ResultadosDaRedeAtual) it beeps
// and says so: no dialog, no file.
void exportadxfplanta();
