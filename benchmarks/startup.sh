#!/usr/bin/env bash
# Start-up time (to the first mapped window) and resident memory of Verbarium against a bare
# Qt window with one label, side by side under one Xvfb and window manager, in turns.
# Usage: benchmarks/startup.sh [RUNS]   (default 15 pairs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD:-$root/build}"
runs=${1:-15}
cmake --build "$build" --target verbarium bare_window start_watch shipped_data >/dev/null

work=$(mktemp -d)
display=:${STARTUP_DISPLAY:-77}
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display XDG_RUNTIME_DIR=$work
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# The working folder is prepared once, as after the first start.
"$build/verbarium" --working-folder "$work/home" >/dev/null 2>&1 &
first=$!
sleep 2
kill "$first" 2>/dev/null || true
wait "$first" 2>/dev/null || true

for _ in $(seq "$runs"); do
  "$build/benchmarks/startup/start_watch" "$build/benchmarks/startup/bare_window" >>"$work/bare" 2>/dev/null
  "$build/benchmarks/startup/start_watch" "$build/verbarium" --working-folder "$work/home" \
    >>"$work/verbarium" 2>/dev/null
done
python3 - "$work/bare" "$work/verbarium" <<'PY'
import statistics, sys
def load(p):
    return [tuple(float(x) for x in line.split()) for line in open(p) if line.strip()]
bare, prog = load(sys.argv[1]), load(sys.argv[2])
def med(rows, i): return statistics.median(r[i] for r in rows)
ratios = [p[0] / b[0] for b, p in zip(bare, prog)]
print(f"runs: {len(prog)} pairs")
print(f"start-up to first window: Verbarium {med(prog,0):.1f} ms, bare window {med(bare,0):.1f} ms, "
      f"ratio of medians {med(prog,0)/med(bare,0):.2f}, median of pair ratios {statistics.median(ratios):.2f} "
      f"(min {min(ratios):.2f}, max {max(ratios):.2f})")
print(f"resident memory at the first window: Verbarium {med(prog,1)/1024:.1f} MiB, bare {med(bare,1)/1024:.1f} MiB, "
      f"ratio {med(prog,1)/med(bare,1):.2f}")
print(f"resident memory 0.5 s later: Verbarium {med(prog,2)/1024:.1f} MiB, bare {med(bare,2)/1024:.1f} MiB, "
      f"ratio {med(prog,2)/med(bare,2):.2f}")
PY
