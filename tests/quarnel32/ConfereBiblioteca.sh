#!/bin/sh
# The library links no Qt and shows only its own functions.
set -eu
so="$1"
if readelf -d "$so" | grep -i 'NEEDED.*qt'; then
  echo "libquarnel32.so depends on Qt" >&2
  exit 1
fi
esperado="ChecaCotaD2 ChecaCotaD3 Conta_Blocks Conta_Layers CopiaBlocks CopiaLayers Define_Processa_Mensagens Destroi Entidades_Ignoradas Estado_Leitura Identifica2 LUDCMP1 Le_DXF2 Le_DXF3 Le_DXF4 Le_DXFBlock Le_Entidades Le_Layers2 Limpa Mensagem_Leitura PosicionaLayers cria le_string soma transposta"
visiveis=$(nm -D --defined-only "$so" | awk '{print $3}' | sort | tr '\n' ' ' | sed 's/ $//')
if [ "$visiveis" != "$esperado" ]; then
  echo "exports differ:" >&2
  echo "  got:      $visiveis" >&2
  echo "  expected: $esperado" >&2
  exit 1
fi
