#!/bin/sh
# A core-only binary loads no Qt Widgets, Gui, Charts or PrintSupport library,
# neither itself nor through the libraries it loads (the sanitizer build links
# the core as a shared library, so the whole closure is what counts).
set -eu
# The tools' words and order as in "C", whatever the locale.
export LC_ALL=C
deps=$(ldd "$1")
if echo "$deps" | grep 'not found'; then
  echo "unresolved libraries: the check cannot see the whole closure" >&2
  exit 1
fi
if echo "$deps" | grep -E 'Qt6(Widgets|Gui|Charts|PrintSupport)'; then
  echo "$1 loads a widget library" >&2
  exit 1
fi
