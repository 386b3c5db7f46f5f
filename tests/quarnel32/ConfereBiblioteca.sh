#!/bin/sh
# The library loads no Qt, neither itself nor through what it loads, and shows
# only its own functions.
set -eu
# The tools' words and order as in "C", whatever the locale.
export LC_ALL=C
so="$1"
deps=$(ldd "$so")
if echo "$deps" | grep 'not found'; then
  echo "unresolved libraries: the check cannot see the whole closure" >&2
  exit 1
fi
if echo "$deps" | grep -i 'qt'; then
  echo "libquarnel32.so depends on Qt" >&2
  exit 1
fi
esperado="Angulo_Inclinacao Atribui_Campo Atribui_Inundacao Atribui_Rede CalculaGrid2 CalculaInundacao Cancela_Campo CelToCoord2 ChecaCotaD2 ChecaCotaD3 Conta_Blocks Conta_Layers CoordtoCel2 CopiaBlocks CopiaLayers Define_Bits_Tela Define_Processa_Mensagens Define_Separador_Lista Desenha2 Destroi Distancia_Cm Distancia_PontoReta Entidades_Ignoradas Escreve2 Estado_Leitura ExportaInundacao ExportaInundacaoTXT GetColorsCount Identifica2 Inclinacao Intersecao_Retas LUDCMP1 Le_Campo Le_DXF2 Le_DXF3 Le_DXF4 Le_DXFBlock Le_Entidades Le_Inundacao Le_Layers2 Letra_Coord Limpa Limpa_Campo Limpa_Inundacao Maior_Valor Menor_Valor Mensagem_Leitura PosicionaLayers Quadrante Sinal cor_campo cria cria_campo cria_rede destroi_campo destroi_rede le_string soma transposta"
visiveis=$(nm -D --defined-only "$so" | awk '{print $3}' | sort | tr '\n' ' ' | sed 's/ $//')
if [ "$visiveis" != "$esperado" ]; then
  echo "exports differ:" >&2
  echo "  got:      $visiveis" >&2
  echo "  expected: $esperado" >&2
  exit 1
fi
