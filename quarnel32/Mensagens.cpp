/*
 * Holds one host callback and its context at file level; ProcessaMensagens calls it only when one
 * is set.
 */
#include "quarnel32/Mensagens.h"

namespace {
void (*g_processa)(void*) = nullptr;
void* g_ctx = nullptr;
}

void DefineProcessaMensagens(void (*processa)(void* ctx), void* ctx)
{
    g_processa = processa;
    g_ctx = ctx;
}

void ProcessaMensagens()
{
    if (g_processa) g_processa(g_ctx);
}
