#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts it as a student would: from the
# installed tree, with a fresh home and no working folder yet.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.verbarium.Verbarium
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
for f in share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png share/man/man1/verbarium.1 \
         share/man/man1/verbarium-lexicon.1 lib/verbarium/verbarium-sound.so; do
  [ -s "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

"$prefix/bin/verbarium" --version | grep -qx "Verbarium [0-9.]*"
"$prefix/bin/verbarium-lexicon" --help | grep -q "^Usage: verbarium-lexicon"

home="$work/home"
mkdir -p "$home"
env -u VERBARIUM_HOME HOME="$home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
  "$prefix/bin/verbarium" >"$work/out.txt" 2>&1 &
pid=$!
shipped=("$prefix"/share/verbarium/*)
for _ in $(seq 1 200); do
  missing=0
  for f in "${shipped[@]}"; do [ -e "$home/Verbarium/$(basename "$f")" ] || missing=1; done
  [ $missing -eq 0 ] && break
  sleep 0.1
done
for f in "${shipped[@]}"; do
  cmp -s "$f" "$home/Verbarium/$(basename "$f")" || { echo "not copied whole: $(basename "$f")"; exit 1; }
done
kill -0 "$pid" || { echo "the program ended by itself"; cat "$work/out.txt"; exit 1; }
sleep 0.5
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ $status -eq 0 ] || { echo "exit status $status after SIGTERM"; cat "$work/out.txt"; exit 1; }
echo "installed tree: started, prepared $home/Verbarium with ${#shipped[@]} files, quit cleanly"
