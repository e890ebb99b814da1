#!/bin/sh
# make install and make uninstall, one installation per DESTDIR and PREFIX.
#   tools/install.sh install BUILD PREFIX     installs what is built in BUILD under DESTDIR/PREFIX
#   tools/install.sh uninstall PREFIX         removes what was installed there, and nothing else
# DESTDIR and SUDO come from the environment. Each installation keeps its own list in its own
# tree, PREFIX/share/nongli/installed-files, so that installations under other prefixes, or a
# clean build folder, do not matter to it. The list names, as paths on the installed system
# (without DESTDIR), each file installed and each folder the installation made; uninstall
# removes those files, then those folders that are left empty.
set -u

action=${1:-}
DESTDIR=${DESTDIR:-}
SUDO=${SUDO:-}

# The user's own sudo only where the folder to write in is not the user's.
as_for() {
  dir=$1
  while [ ! -d "$dir" ]; do dir=$(dirname -- "$dir"); done
  if [ -w "$dir" ]; then echo ""; else echo "$SUDO"; fi
}

# An icon theme folder with a cache of its icons (the system's has one) needs the cache
# renewed for icons added or removed. Reads the list's file lines on standard input.
renew_icon_caches() {
  sed -n 's|^file \(.*/icons/hicolor/\).*|\1|p' | sort -u | while IFS= read -r theme; do
    theme="$DESTDIR$theme"
    if [ -f "$theme/icon-theme.cache" ]; then
      $(as_for "$theme") gtk-update-icon-cache -q -f -t "$theme" || echo "The icon cache of $theme wants renewing."
    fi
  done
}

case "$action" in
install)
  build=$2
  prefix=$3
  list="$prefix/share/nongli/installed-files"
  # What the installation will put where, learnt from an installation into a scratch folder,
  # so that the folders it is going to make are known before it makes them.
  stage=$(mktemp -d) || exit 1
  trap 'rm -rf "$stage"' EXIT
  if ! DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" > "$stage.log" 2>&1; then
    cat "$stage.log" >&2
    rm -f "$stage.log"
    exit 1
  fi
  rm -f "$stage.log"
  files=$( (cd "$stage" && find . \( -type f -o -type l \) | sed 's|^\.||'; echo "$list") | sort -u)
  made=$(printf '%s\n' "$files" | while IFS= read -r file; do
    dir=$(dirname -- "$file")
    while [ "$dir" != / ] && [ "$dir" != . ] && [ ! -d "$DESTDIR$dir" ]; do
      echo "$dir"
      dir=$(dirname -- "$dir")
    done
  done | sort -u)
  # An earlier installation under the same prefix keeps what it installed and made on the list.
  earlier=""
  [ -f "$DESTDIR$list" ] && earlier=$(cat -- "$DESTDIR$list")
  as=$(as_for "$DESTDIR$prefix")
  said=$($as env DESTDIR="$DESTDIR" cmake --install "$build" --prefix "$prefix")
  status=$?
  printf '%s\n' "$said"
  [ $status = 0 ] || exit $status
  {
    printf '%s\n' "$earlier"
    printf '%s\n' "$files" | sed 's/^/file /'
    [ -z "$made" ] || printf '%s\n' "$made" | sed 's/^/dir /'
  } | grep -v '^$' | sort -u > "$stage/list"
  $as mkdir -p -- "$DESTDIR$(dirname -- "$list")" && $as cp -- "$stage/list" "$DESTDIR$list" || exit 1
  renew_icon_caches < "$stage/list"
  echo "Installed under $DESTDIR$prefix; make uninstall PREFIX=$prefix${DESTDIR:+ DESTDIR=$DESTDIR} removes it again."
  ;;
uninstall)
  prefix=$2
  list="$prefix/share/nongli/installed-files"
  if [ ! -f "$DESTDIR$list" ]; then
    echo "Nothing to remove: no installation under $DESTDIR$prefix ($DESTDIR$list is written by make install)." >&2
    exit 1
  fi
  entries=$(cat -- "$DESTDIR$list")
  printf '%s\n' "$entries" | sed -n 's/^file //p' | while IFS= read -r file; do
    target="$DESTDIR$file"
    if [ -e "$target" ] || [ -L "$target" ]; then $(as_for "$(dirname -- "$target")") rm -f -- "$target"; fi
  done
  printf '%s\n' "$entries" | renew_icon_caches
  # Deepest first, so that a folder's folders are gone before it; one still holding anything
  # that was not installed stays.
  printf '%s\n' "$entries" | sed -n 's/^dir //p' | sort -r | while IFS= read -r dir; do
    target="$DESTDIR$dir"
    if [ -d "$target" ] && [ -z "$(ls -A -- "$target")" ]; then $(as_for "$(dirname -- "$target")") rmdir -- "$target"; fi
  done
  echo "Removed what was installed under $DESTDIR$prefix."
  ;;
*)
  echo "usage: tools/install.sh install BUILD PREFIX | uninstall PREFIX" >&2
  exit 2
  ;;
esac
