#!/usr/bin/python3
"""Measures, through the accessibility bus, how long after Enter each verdict window is
heard: the declension drill pass after pass (each pass's end opens the chooser, Enter
opens the next), then the conjugation drill tense after tense. Prints, per drill, the
count, the median, the 95th percentile, the worst, how many took over 200 ms and how
many were never heard, and where in the pass the late ones fell. Takes minutes: not a CI
test. Run: A11Y_SESSION_SECONDS=900 run_a11y_test.sh <program> verdict_latency.py
(VERDICTS=n verdicts per drill, 150 by default; DRILLS=declension or conjugation for
one; ORCA=1 with Orca on the bus, ORCA_SPEECH=1 with Orca speaking through
speech-dispatcher into a null sound device; SOUND=1 with the sound effects on; NEAR=1 with wrong
answers one letter off; the settings DELAY, VOWELS, CASE_ORDER, ORDER and WINDOW_MODE;
EVENT_LOG=file logs every Enter and every event heard, with its time)."""

import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drills_a11y_test import (alert, find_app, focused_box, key, press, states, text_of,  # noqa
                              top_window, type_text, wait_for, walk, with_program)
import drills_a11y_test  # noqa
import pyatspi  # noqa

VERDICTS = int(os.environ.get("VERDICTS", "150"))
# NEAR=1: the wrong answers are one letter off the form, as a student's are, not "zz".
NEAR_MISSES = os.environ.get("NEAR") == "1"
LATE = 0.200


def heard_times(path):
    times = []
    try:
        with open(path) as f:
            for line in f:
                parts = line.split(" ", 1)
                if len(parts) == 2:
                    times.append((float(parts[0]), parts[1].strip()))
    except OSError:
        pass
    return times


def question_of(window):
    for o in walk(window):
        if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Show the answer":
            return o
    return None


def take(app, chooser_name, drill_name, open_chooser, log):
    """Answers VERDICTS times; returns [(enter_time, verdict, step_in_window, polled)]."""
    open_chooser()
    wait_for("the chooser", lambda: top_window(app, chooser_name))
    key("Return")
    drill = wait_for("the drill", lambda: top_window(app, drill_name))
    question = question_of(drill)
    step = 0
    out = []
    while len(out) < VERDICTS:
        if top_window(app, chooser_name) is not None and top_window(app, drill_name) is None:
            key("Return")
            drill = wait_for("the next drill", lambda: top_window(app, drill_name))
            question = question_of(drill)
            step = 0
        box = wait_for("a focused box", lambda: focused_box(drill) if top_window(
            app, drill_name) is not None else None, timeout=5)
        if box is None:
            continue
        wrong = len(out) % 11 == 0
        if wrong and not NEAR_MISSES:
            answer = "zz"
        else:
            press(question)
            answer = ""
            end = time.monotonic() + 3.0
            while time.monotonic() < end and not answer:
                answer = text_of(box)
                time.sleep(0.02)
            wait_for("the shown answer to go", lambda: text_of(box) == "" and
                     states(box).contains(pyatspi.STATE_EDITABLE))
            if wrong:
                # One letter off the form just shown: a wrong answer the diagnosis names.
                answer = answer[:-1] + ("x" if answer[-1:] != "x" else "y") if answer else "zz"
        type_text(answer)
        name = "Wrong!" if wrong else "Right!"
        # Taken before xdotool starts: the event can come before it returns.
        entered = time.monotonic()
        key("Return")
        polled = None
        end = entered + 5.0
        while time.monotonic() < end:
            try:
                if alert(app, name) is not None:
                    polled = time.monotonic() - entered
                    break
            except Exception:
                pass
            time.sleep(0.005)
        out.append((entered, name, step, polled))
        if os.environ.get("EVENT_LOG"):
            print("enter %.4f %s step %d polled %s" % (entered, name, step, polled), flush=True)
        step += 1
        end = time.monotonic() + 8.0
        while time.monotonic() < end:
            try:
                if alert(app, name) is None:
                    break
            except Exception:
                pass
            time.sleep(0.02)
        if wrong:
            wait_for("the box emptied", lambda: text_of(box) == "" and
                     states(box).contains(pyatspi.STATE_EDITABLE), timeout=5)
    key("alt+q")
    time.sleep(1.0)
    return out


def report(label, entries, heard):
    late_by_event = []
    never = 0
    lates = []
    for i, (entered, name, step, polled) in enumerate(entries):
        following = [t for t, n in heard if n == name and t >= entered - 0.001]
        nxt = entries[i + 1][0] if i + 1 < len(entries) else float("inf")
        following = [t for t in following if t < nxt]
        if not following:
            never += 1
            continue
        delay = following[0] - entered
        late_by_event.append(delay)
        if delay > LATE:
            lates.append((i, step, name, round(delay, 3)))
    polled = [p for _, _, _, p in entries if p is not None]
    d = sorted(late_by_event)
    print("%s: %d verdicts; heard as events: %d, never heard: %d" % (
        label, len(entries), len(d), never), flush=True)
    if d:
        print("  Enter to event: median %.0f ms, p95 %.0f ms, worst %.0f ms, over %d ms: %d"
              % (1000 * statistics.median(d), 1000 * d[int(len(d) * 0.95)], 1000 * d[-1],
                 1000 * LATE, len(lates)), flush=True)
    if polled:
        p = sorted(polled)
        print("  Enter to seen by polling: median %.0f ms, worst %.0f ms; not seen: %d" % (
            1000 * statistics.median(p), 1000 * p[-1], len(entries) - len(p)), flush=True)
    for late in lates:
        print("  late: verdict %d, step %d in its window, %s, %.3f s" % late, flush=True)


def keys_held(folder):
    """How many keys Qt held for the registry's reply until its timeout (it logs each)."""
    try:
        with open(os.path.join(folder, "program.log"), errors="replace") as f:
            return sum(1 for line in f if "keyEventError" in line)
    except OSError:
        return 0


def run(proc, folder):
    app = wait_for("the program on the accessibility bus", find_app)
    wait_for("the main window", lambda: top_window(app, "Verbarium"))
    events = os.path.join(folder, "heard.txt")
    debug_log = [os.environ["EVENT_LOG"]] if os.environ.get("EVENT_LOG") else []
    listener = subprocess.Popen([sys.executable, os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "verdict_listener.py"), events] + debug_log)
    try:
        wait_for("the listener", lambda: os.path.exists(events) and
                 open(events).read().startswith("ready"))
        time.sleep(0.5)
        drills = os.environ.get("DRILLS", "declension,conjugation").split(",")
        if "declension" in drills:
            held = keys_held(folder)
            decl = take(app, "Choose a Declension", "Nouns", lambda: key("alt+n"), None)
            time.sleep(0.5)
            report("declension", decl, heard_times(events))
            print("  keys held until the registry's reply timed out: %d" % (
                keys_held(folder) - held), flush=True)
            key("Escape")
            wait_for("the main window", lambda: top_window(app, "Verbarium"))
        if "conjugation" in drills:
            held = keys_held(folder)
            conj = take(app, "Choose a Conjugation", "First Conjugation",
                        lambda: (key("alt+f"), key("v")), None)
            time.sleep(0.5)
            report("conjugation", conj, heard_times(events))
            print("  keys held until the registry's reply timed out: %d" % (
                keys_held(folder) - held), flush=True)
    finally:
        listener.terminate()
        listener.wait(5)


def write_settings(folder, language="English"):
    """The test's settings, with the sound effects on when SOUND=1 (as a student has them)."""
    lines = ["6", os.environ.get("VOWELS", "0"), os.environ.get("SOUND", "0"),
             os.environ.get("DELAY", "1"), language, os.environ.get("CASE_ORDER", "NAGDAb"),
             os.environ.get("ORDER", "Sequential"), os.environ.get("WINDOW_MODE", "0"), "0"]
    lines += ["-1"] + ["0"] * 7 + ["-1"] + ["0"] * 20
    with open(os.path.join(folder, "grammix.ini"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def speaking_session(home):
    """Speech as a desktop has it (speech-dispatcher with its synthesiser) with no sound
    device: the session's ALSA output is a null device, so the server never blocks on one."""
    import shutil
    shutil.copytree("/etc/speech-dispatcher", os.path.join(home, ".config", "speech-dispatcher"))
    conf = os.path.join(home, ".config", "speech-dispatcher", "speechd.conf")
    with open(conf) as f:
        text = f.read()
    with open(conf, "w") as f:
        f.write(text + '\nAudioOutputMethod "alsa"\n')
    with open(os.path.join(home, ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\n")


if __name__ == "__main__":
    drills_a11y_test.write_settings = write_settings
    orca = None
    if os.environ.get("ORCA") == "1":
        if os.environ.get("ORCA_SPEECH") == "1":
            speaking_session(os.environ["HOME"])
        # A screen reader on the bus, as the student has: it queries every event.
        here = os.path.dirname(os.path.abspath(__file__))
        orca = subprocess.Popen([sys.executable, os.path.join(here, "orca_line_buffered.py"),
                                 os.path.join(os.environ["HOME"], "orca.log")],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The program starts once Orca listens, or Orca holds its keys unanswered.
        from orca_speech_test import hear
        hear(os.path.join(os.environ["HOME"], "orca.log"), "that it is on",
             r"Screen reader on\.?", 0, wait=60.0)
    try:
        with_program(sys.argv[1], run)
    finally:
        if orca is not None:
            orca.terminate()
            orca.wait(10)
