#pragma once
// The "&Apaga marcados" command on the table work of model/ApagaTrechosDasTabelas.

// The whole erase: the table work, the consistency message
// "ApagaTrechos:  Erro de consistência na Rede." when it fails, the five
// "Trechos" menu entries off, a full redraw requested, results discarded and
// the network marked as changed.
void ApagaTrechos(bool apagaMarcados = true);
