#include "base/DadosGerais.h"

#include "base/GlobaisCalculo.h"

void DefineDadosGeraisPadrao()
{
    ExistemObservacoes = 0;
    DadosGerais = TipoDadosGerais{};
}
