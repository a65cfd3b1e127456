#!/usr/bin/env bash
# Checks what a desktop and a Debian system see of the program, with their own tools: the menu
# entry, the catalogue entry, the book file type, an install into a scratch root run from another
# folder, and the Debian package. Argument: a configured and built build folder.
set -uo pipefail
build=$(cd "${1:?usage: check.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../tests/fixtures
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fails=0
ok() { echo "ok: $*"; }
bad() { echo "FAILED: $*"; fails=$((fails + 1)); }
run() {  # run DESCRIPTION COMMAND...: passes when the command succeeds
  local what=$1; shift
  if "$@" >"$scratch/out" 2>&1; then ok "$what"; else cat "$scratch/out"; bad "$what"; fi
}

run "desktop-file-validate" desktop-file-validate "$here/tormid.desktop"
run "appstreamcli validate" appstreamcli validate --no-net --pedantic \
  "$build/packaging/org.example.tormid.metainfo.xml"
run "xmllint on the book file type" xmllint --noout "$here/tormid-book.xml"

# Install into a scratch root and start the installed programs from another folder.
root=$scratch/root
run "cmake --install" env DESTDIR="$root" cmake --install "$build" --prefix /usr
prefix=$root/usr
cd "$scratch"
run "installed tormid-cli --version" "$prefix/bin/tormid-cli" --version
grep -q "^tormid-cli [0-9]" "$scratch/out" || bad "tormid-cli --version prints the version"
cp "$fixtures/lector/local.zuke" "$scratch/libro.zuke"
run "installed tormid-cli check on a book from another folder" "$prefix/bin/tormid-cli" check libro.zuke
grep -q "^pages: [0-9]" "$scratch/out" || bad "tormid-cli check prints the page count"
for f in applications/tormid.desktop mime/packages/tormid-book.xml metainfo/org.example.tormid.metainfo.xml \
         icons/hicolor/scalable/apps/tormid.svg icons/hicolor/48x48/apps/tormid.png \
         icons/hicolor/48x48/mimetypes/application-x-tormid-book.png man/man1/tormid-cli.1.gz \
         doc/tormid/copyright; do
  [ -f "$prefix/share/$f" ] || bad "installed share/$f"
done
if [ -x "$prefix/bin/tormid" ]; then
  run "installed tormid --version" "$prefix/bin/tormid" --version
  [ -f "$prefix/share/man/man1/tormid.1.gz" ] || bad "installed the manual page of tormid"
  [ -f "$prefix/share/tormid/manual/tormid_en.htm" ] || bad "installed the user manual"
  [ -f "$prefix/share/tormid/manual/img/en_inicio.png" ] || bad "installed the pictures of the user manual"
  # The installed editor, started from another folder, loads its audio module from the installed
  # tree (not from the build folder) once the main window has shown.
  mod=$(find "$prefix/lib" -name 'tormid_son.so' | head -1)
  if [ -z "$mod" ]; then
    bad "installed the audio module"
  else
    QT_QPA_PLATFORM=offscreen LD_DEBUG=files timeout 15 "$prefix/bin/tormid" >"$scratch/ld" 2>&1
    if grep -F "file=$prefix/" "$scratch/ld" | grep -q "tormid_son.so"; then
      ok "installed tormid finds its audio module from another folder"
    else
      grep tormid_son "$scratch/ld" | head -5
      bad "installed tormid finds its audio module from another folder"
    fi
  fi
fi

# The book file type, registered in a scratch data folder, recognised by name and by content.
data=$scratch/data
mkdir -p "$data/mime/packages"
cp "$here/tormid-book.xml" "$data/mime/packages/"
run "update-mime-database" update-mime-database "$data/mime"
cp "$fixtures/lector/local.zuke" "$scratch/book.zuke"
cp "$fixtures/lector/utf8maiusculas.zuk" "$scratch/book-without-extension"
printf '<?xml version="1.0"?>\n<other/>\n' >"$scratch/other-xml"
while read -r f want; do
  t=$(XDG_DATA_HOME=$data XDG_DATA_DIRS=$data:/usr/share XDG_CURRENT_DESKTOP= DE=generic \
      xdg-mime query filetype "$scratch/$f" 2>&1)
  if [ "$t" = "$want" ]; then ok "xdg-mime: $f is $want"; else bad "xdg-mime: $f is '$t', not $want"; fi
done <<'CASES'
book.zuke application/x-tormid-book
book-without-extension application/x-tormid-book
other-xml application/xml
CASES

# The Debian package: built by CPack, checked by lintian, unpacked and started.
rm -f "$build"/tormid_*.deb
run "cpack -G DEB" bash -c "cd '$build' && cpack -G DEB"
deb=$(ls "$build"/tormid_*.deb 2>/dev/null | head -1)
if [ -n "$deb" ]; then
  # Status 1 is lintian's own failure (then it reports nothing); 2, tags that fail (below).
  lintian --tag-display-limit 0 "$deb" >"$scratch/lintian" 2>&1
  status=$?
  if [ "$status" = 1 ]; then cat "$scratch/lintian"; bad "lintian ran (status $status)"
  elif grep -q '^E:' "$scratch/lintian"; then cat "$scratch/lintian"; bad "lintian: no errors"; else
    ok "lintian: no errors ($(grep -c '^W:' "$scratch/lintian") warnings)"; fi
  dpkg-deb -f "$deb" Depends | grep -q 'libc6' && ok "package dependencies computed" ||
    bad "package dependencies computed"
  dpkg-deb -x "$deb" "$scratch/deb"
  run "packaged tormid-cli check" "$scratch/deb/usr/bin/tormid-cli" check "$scratch/libro.zuke"
fi

# What lintian sees depends on how the package was built: scripts/package.sh builds it optimised,
# and an optimised link may drop libraries that this (often debug) build keeps. So the audio
# module, the package's shared object, is also built the package's way here, and must be linked
# against the C library as lintian requires of every shared object.
if [ -f "$build/src/son/tormid_son.so" ]; then
  launcher=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$build/CMakeCache.txt")
  release=$scratch/release
  run "the audio module built as the package builds it" bash -c "
    cmake -S '$here/..' -B '$release' -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORMID_TESTS=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher} &&
    cmake --build '$release' --target tormid_son"
  if readelf -d "$release/src/son/tormid_son.so" 2>/dev/null | grep -q 'NEEDED.*\[libc\.so\.6\]'; then
    ok "the optimised audio module is linked against libc"
  else
    readelf -d "$release/src/son/tormid_son.so" 2>&1 | grep -i 'needed\|error'
    bad "the optimised audio module is linked against libc"
  fi
fi

echo "package checks: $fails failed"
[ "$fails" = 0 ]
