#!/usr/bin/env bash
# Start-up time (to the first mapped window) and resident memory of Verbarium against a bare
# Qt window with one label, side by side under one Xvfb and window manager, in turns: from
# a folder used before, from a new folder (the first start: the shipped files copied), and
# from a folder whose store holds 1,000,000 verdicts (the store opens with the first
# exercise, so it should cost the start nothing). The main window opens maximized: the
# last case sets it against a maximized bare window, whose backing store is as large.
# Usage: benchmarks/startup.sh [RUNS]   (default 15 pairs per case)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD:-$root/build}"
runs=${1:-15}
cmake --build "$build" --target verbarium bare_window start_watch shipped_data fill_store >/dev/null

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

# A store of 1,000,000 verdicts beside a copy of the prepared folder.
cp -r "$work/home" "$work/large"
"$build/benchmarks/startup/fill_store" "$work/large" 1000000

for n in $(seq "$runs"); do
  "$build/benchmarks/startup/start_watch" "$build/benchmarks/startup/bare_window" >>"$work/bare" 2>/dev/null
  "$build/benchmarks/startup/start_watch" "$build/verbarium" --working-folder "$work/home" \
    >>"$work/verbarium" 2>/dev/null
  "$build/benchmarks/startup/start_watch" "$build/benchmarks/startup/bare_window" >>"$work/bare_first" 2>/dev/null
  "$build/benchmarks/startup/start_watch" "$build/verbarium" --working-folder "$work/first-$n" \
    >>"$work/first" 2>/dev/null
  "$build/benchmarks/startup/start_watch" "$build/benchmarks/startup/bare_window" >>"$work/bare_large" 2>/dev/null
  "$build/benchmarks/startup/start_watch" "$build/verbarium" --working-folder "$work/large" \
    >>"$work/large_runs" 2>/dev/null
  # The main window opens maximized: a bare window of that size holds as large a backing store.
  "$build/benchmarks/startup/start_watch" "$build/benchmarks/startup/bare_window" --maximized \
    >>"$work/bare_max" 2>/dev/null
  "$build/benchmarks/startup/start_watch" "$build/verbarium" --working-folder "$work/home" \
    >>"$work/verbarium_max" 2>/dev/null
done
python3 - "$work" <<'PY'
import statistics, sys
work = sys.argv[1]
def load(p):
    return [tuple(float(x) for x in line.split()) for line in open(f"{work}/{p}") if line.strip()]
def med(rows, i): return statistics.median(r[i] for r in rows)
for title, bare_file, prog_file in (("a folder used before", "bare", "verbarium"),
                                    ("the first start (a new folder)", "bare_first", "first"),
                                    ("a store of 1,000,000 verdicts", "bare_large", "large_runs"),
                                    ("a folder used before, against a maximized bare window",
                                     "bare_max", "verbarium_max")):
    bare, prog = load(bare_file), load(prog_file)
    ratios = [p[0] / b[0] for b, p in zip(bare, prog)]
    print(f"{title}: {len(prog)} pairs")
    print(f"  start-up to first window: Verbarium {med(prog,0):.1f} ms, bare window {med(bare,0):.1f} ms, "
          f"ratio of medians {med(prog,0)/med(bare,0):.2f}, median of pair ratios {statistics.median(ratios):.2f} "
          f"(min {min(ratios):.2f}, max {max(ratios):.2f})")
    print(f"  resident memory at the first window: Verbarium {med(prog,1)/1024:.1f} MiB, bare {med(bare,1)/1024:.1f} MiB, "
          f"ratio {med(prog,1)/med(bare,1):.2f}")
    print(f"  resident memory 1 s later: Verbarium {med(prog,2)/1024:.1f} MiB, bare {med(bare,2)/1024:.1f} MiB, "
          f"ratio {med(prog,2)/med(bare,2):.2f}")
PY
