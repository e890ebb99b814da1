#!/bin/sh
# What a shared library exports, one symbol a line, demangled, with nm's type letter, in byte
# order; with --check FILE, the difference from the list in FILE, failing when there is one.
# Usage: exported_symbols.sh LIBRARY [--check FILE]
set -eu
library=$1
list() {
  nm -D --defined-only -C "$library" | sed 's/^[0-9a-f]* //' | LC_ALL=C sort
}
if [ "${2:-}" = --check ]; then
  if ! list | diff -u "$3" -; then
    echo "$library exports other symbols than $3 lists (above: - listed only, + exported only)."
    echo "A change of the ABI is a new SOVERSION; a new symbol is listed with 'make symbols'."
    exit 1
  fi
  echo "$library exports what $3 lists"
else
  list
fi
