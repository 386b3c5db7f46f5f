#pragma once
// Erasing reaches on the table work of model/ApagaTrechosDasTabelas.

// The whole erase: the table work, the consistency message
// "ApagaTrechos:  Erro de consistência na Rede." when it fails, the five
// "Trechos" menu entries off, a full redraw requested, results discarded and
// the network marked as changed. Without `apagaMarcados` it is the clean-up
// after an abandoned river or a division: it drops the nodes no reach uses
// and rebuilds, and never drops a reach.
void ApagaTrechos(bool apagaMarcados = true);

// The command "&Apaga marcados" (asked first by the menu): in the rivers
// layer only, the marked reaches erased and "&Planilhas" on while reaches remain.
void ApagaTrechosMarcados();

// The clean-up alone: ApagaTrechos without dropping any reach.
void LimpaNosSemTrechos();
