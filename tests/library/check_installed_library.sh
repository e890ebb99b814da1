#!/bin/sh
# Installs the library of a build tree into a new prefix and builds the example against it
# twice, with CMake's find_package and with pkg-config, then runs both.
# Usage: check_installed_library.sh BUILD-DIR SOURCE-DIR [EXTRA-COMPILER-FLAGS]
set -eu
build=$1
source=$2
flags=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected="2024-02-10 甲辰年正月初一"

cmake --install "$build" --component library --prefix "$work/prefix" > /dev/null
libdir=$(dirname "$(find "$work/prefix" -name 'libnongli.so' | head -n 1)")

cmake -S "$source/examples" -B "$work/with-cmake" -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" > /dev/null
cmake --build "$work/with-cmake" > /dev/null
got=$(LD_LIBRARY_PATH="$libdir" "$work/with-cmake/lunar_date")
[ "$got" = "$expected" ] || { echo "find_package build printed '$got'"; exit 1; }

pc=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs nongli)
# shellcheck disable=SC2086
c++ -std=c++20 $flags "$source/examples/lunar_date.cpp" $pc -o "$work/with-pkg-config"
got=$(LD_LIBRARY_PATH="$libdir" "$work/with-pkg-config")
[ "$got" = "$expected" ] || { echo "pkg-config build printed '$got'"; exit 1; }
echo "both builds print: $got"
