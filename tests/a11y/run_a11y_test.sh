#!/usr/bin/env bash
# Runs a test against the real program in a session of its own: a virtual X server, a
# window manager, a session bus and the accessibility bus. The second argument names the
# test: a script of this folder (drills_a11y_test.py by default), "quizzes" (that script's
# quizzes part) or "orca" (orca_speech_test.py under Orca). Skips (77) when the packages it
# needs are missing; scripts/setup installs them.
set -euo pipefail
program=$1
part=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

missing=()
for tool in Xvfb openbox xdotool dbus-run-session; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ "$part" = orca ]; then command -v orca >/dev/null 2>&1 || missing+=(orca); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: missing ${missing[*]} (scripts/setup installs them)"
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=
# A speech server started in the session (Orca runs without one, but a machine's own
# settings might start one) detaches from it and, stuck on a sound device, ignores
# SIGTERM: it is found by the pid file it writes under the session's private home and
# runtime folder, and ended.
end_speech_servers() {
  local file pid
  while IFS= read -r file; do
    pid=$(tr -dc '0-9' <"$file" 2>/dev/null) || continue
    [ -n "$pid" ] && [ -d "/proc/$pid" ] || continue
    kill "$pid" 2>/dev/null || continue
    for _ in 1 2 3 4 5 6 7 8 9 10; do [ -d "/proc/$pid" ] || break; sleep 0.1; done
    if [ -d "/proc/$pid" ]; then
      echo "speech server $pid did not end on SIGTERM: killed"
      kill -9 "$pid" 2>/dev/null
    fi
  done < <(find "$work" -name '*.pid' -path '*speech-dispatcher*' 2>/dev/null)
}
cleanup() {
  # KEEP_A11Y_LOG=file keeps Orca's debug file, to read what it said and why.
  [ -n "${KEEP_A11Y_LOG:-}" ] && cp "$work/orca.log" "$KEEP_A11Y_LOG" 2>/dev/null
  end_speech_servers
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to the pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 1 100); do
  if read -r -t 0.1 display <&3 && [ -n "$display" ]; then break; fi
done
exec 3<&-
[ -n "$display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work"
export HOME="$work"
unset VERBARIUM_HOME
# The session: a window manager, then the test with the accessibility bus started on it.
timeout "${A11Y_SESSION_SECONDS:-280}" dbus-run-session -- bash -c '
  openbox >"$1/openbox.log" 2>&1 &
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1/atspi.log" 2>&1 &
  sleep 0.5
  if [ "$4" = orca ]; then
    # Orca with its debug file, which logs every utterance; no braille, no sound needed.
    /usr/bin/python3 "$2/orca_line_buffered.py" "$1/orca.log" >"$1/orca.out" 2>&1 &
    PYTHONPATH="$2" /usr/bin/python3 "$2/orca_speech_test.py" "$3" "$1/orca.log" ||
      { echo "Orca said:"; tail -n 20 "$1/orca.out"; false; }
  elif [ "${4%.py}" != "$4" ]; then
    /usr/bin/python3 "$2/$4" "$3"
  else
    /usr/bin/python3 "$2/drills_a11y_test.py" "$3" $4
  fi
  status=$?
  # What the session started ends with it: asked first, then made to.
  pids=$(jobs -p)
  kill $pids 2>/dev/null
  for _ in $(seq 30); do
    alive=
    for pid in $pids; do [ -d "/proc/$pid" ] && alive=1; done
    [ -z "$alive" ] && break
    sleep 0.1
  done
  kill -9 $pids 2>/dev/null
  exit $status
' bash "$work" "$here" "$program" "$part" 2> >(grep -v "fd limit" >&2)
