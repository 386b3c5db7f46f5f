#pragma once
// The library's exports beyond those the program binds (geometry, drawing,
// terrain grid, flood), resolved by name from the built libquarnel32.so, so
// that tests and tools reach them through the C interface as any caller does.

#include "quarnel32/Quarnel32.h"

#define QUARNEL_FUNCOES_EXTRAS(X)                                                                        \
    X(Distancia_Cm) X(Distancia_PontoReta) X(Intersecao_Retas) X(Sinal) X(Inclinacao) X(Angulo_Inclinacao) \
    X(Quadrante) X(Menor_Valor) X(Maior_Valor) X(Desenha2) X(Escreve2) X(Letra_Coord) X(GetColorsCount)   \
    X(Define_Bits_Tela) X(cria_campo) X(destroi_campo) X(Atribui_Campo) X(CalculaGrid2) X(Le_Campo)       \
    X(Limpa_Campo) X(cor_campo) X(CoordtoCel2) X(CelToCoord2) X(Cancela_Campo) X(cria_rede)               \
    X(destroi_rede) X(Atribui_Rede) X(CalculaInundacao) X(Le_Inundacao) X(Atribui_Inundacao)              \
    X(Limpa_Inundacao) X(ExportaInundacao) X(ExportaInundacaoTXT) X(Define_Separador_Lista)

struct FuncoesQuarnel {
#define QUARNEL_DECLARA(nome) decltype(&::nome) nome = nullptr;
    QUARNEL_FUNCOES_EXTRAS(QUARNEL_DECLARA)
#undef QUARNEL_DECLARA
};

// Opens the library beside the running binary on the first call; aborts with
// a message when it or one of the functions is missing.
const FuncoesQuarnel& Q();
