#pragma once
// The host's event processing, called during long loops so its window stays
// responsive. Set through Define_Processa_Mensagens; nothing when unset.

void DefineProcessaMensagens(void (*processa)(void* ctx), void* ctx);
void ProcessaMensagens();
