#!/bin/sh
# Installs the library of a build tree into a new prefix and builds the four examples against
# it twice, with CMake's find_package and with plain pkg-config, then runs them.
# Usage: check_installed_library.sh BUILD-DIR SOURCE-DIR [EXTRA-COMPILER-FLAGS]
set -eu
build=$1
source=$2
flags=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --component library --prefix "$work/prefix" > /dev/null
libdir=$(dirname "$(find "$work/prefix" -name 'libnongli.so' | head -n 1)")

# check NAME EXPECTED-LINE... : every expected line is in the output of both builds of NAME.
check() {
  name=$1
  shift
  for program in "$work/with-cmake/$name" "$work/with-pkg-config/$name"; do
    case $name in
      year_events) got=$(LD_LIBRARY_PATH="$libdir" "$program" 2025) ;;
      next_events) got=$(LD_LIBRARY_PATH="$libdir" "$program" 1735660800) ;;  # 2025-01-01 00:00 UTC
      *) got=$(LD_LIBRARY_PATH="$libdir" "$program") ;;
    esac
    for line in "$@"; do
      printf '%s\n' "$got" | grep -qxF "$line" || { echo "$program printed no line '$line':"; echo "$got"; exit 1; }
    done
  done
}

cmake -S "$source/examples" -B "$work/with-cmake" -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" > /dev/null
cmake --build "$work/with-cmake" > /dev/null

# As a user types it: no -std or include option but what pkg-config gives.
mkdir "$work/with-pkg-config"
pc=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs nongli)
for name in lunar_date civil_date year_events next_events; do
  # shellcheck disable=SC2086
  c++ $flags "$source/examples/$name.cpp" $pc -o "$work/with-pkg-config/$name"
done

check lunar_date "2024-02-10 甲辰年正月初一" "Month 1, Day 1, Jiachen 甲辰 (Year of the Dragon)"
check lunar_date "Spring Festival (springFestival)"
check civil_date "中秋 2025: 2025-10-06" "2025 has no leap 4th month; its leap month is the 6th" \
  "lunar year 2025: 13 months, 384 days from 2025-01-29" "闰六月 29" "腊月 29"
check year_events "2025-01-05 10:32 小寒" "2025-12-21 23:02 冬至" "2025-01-29 春節" "2025-10-06 中秋節" \
  "2025-10-01 國慶節"
[ "$(LD_LIBRARY_PATH="$libdir" "$work/with-cmake/year_events" 2025 | wc -l)" -gt 40 ]
# USNO, phases of the Moon 2025: first quarter 6 January 23:56, full moon 13 January 22:27 UT
# (the library's truncated series put it at 22:26, within the minute its headers state);
# 小寒 2025-01-05 10:32 UTC+8 (the solar-term table of the Purple Mountain Observatory).
check next_events "小寒 2025-01-05 10:32 UTC+8 (2025-01-05 02:32 UTC)" "上弦 2025-01-07 07:56 UTC+8 (2025-01-06 23:56 UTC)" \
  "望 2025-01-14 06:26 UTC+8 (2025-01-13 22:26 UTC)"
echo "the examples build both ways and print what they should"
