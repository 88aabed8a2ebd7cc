#!/usr/bin/python3
"""The real program gives verdicts in two exercises (the declension drill: a wrong answer,
then "?" and the right one; the pronoun drill: a wrong answer), is killed with SIGKILL the
moment the last verdict shows, and the checker's CSV then lists exactly those verdicts.
Runs inside the session that run_a11y_test.sh sets up; the checker is VERBARIUM_LEXICON."""

import csv
import io
import os
import signal
import subprocess
import sys

from drills_a11y_test import (alert, fail, find_app, focused_box, hear_verdict, key, text_of,
                              top_window, type_text, wait_for, with_program)


def answer_wrong(app, window, expected_box):
    box = wait_for("the %s box with the focus" % expected_box, lambda: (
        lambda b: b if b is not None and b.name == expected_box else None)(focused_box(window)))
    type_text("zz")
    key("Return")
    return box


def take(proc, folder):
    app = wait_for("the program on the accessibility bus", find_app)
    wait_for("the main window", lambda: top_window(app, "Verbarium"))

    key("alt+n")
    wait_for("the declension chooser", lambda: top_window(app, "Choose a Declension"))
    # The store opens with the first exercise.
    wait_for("the store opened", lambda: os.path.exists(os.path.join(folder, "progress.sqlite")))
    key("Return")
    drill = wait_for("the declension drill", lambda: top_window(app, "Nouns"))
    box = answer_wrong(app, drill, "nominative singular")
    hear_verdict(app, "Wrong!")
    wait_for("the box emptied", lambda: focused_box(drill) is not None and text_of(box) == "")
    type_text("?")
    nominative = wait_for("the shown answer", lambda: text_of(box))
    wait_for("the shown answer to go", lambda: text_of(box) == "" and focused_box(drill))
    type_text(nominative)
    key("Return")
    hear_verdict(app, "Right!")
    key("alt+q")
    wait_for("the declension chooser after Quit", lambda: top_window(app, "Choose a Declension"))
    key("Escape")
    wait_for("the main window again", lambda: top_window(app, "Verbarium"))

    key("alt+p")
    wait_for("the pronoun chooser", lambda: top_window(app, "Select a Pronoun:"))
    key("Return")
    drill = wait_for("the pronoun drill", lambda: top_window(app, "Pronouns"))
    answer_wrong(app, drill, "nominative singular, first person")
    wait_for("the alert Wrong!", lambda: alert(app, "Wrong!"))
    proc.send_signal(signal.SIGKILL)
    proc.wait(10)

    checker = os.environ["VERBARIUM_LEXICON"]
    out = subprocess.run([checker, "progress", folder, "--csv"], capture_output=True, check=True)
    rows = list(csv.DictReader(io.StringIO(out.stdout.decode("utf-8"))))
    got = [(r["exercise"], r["cell"], r["expected"], r["given"], r["right"], r["shown_first"])
           for r in rows]
    want = [("declension", "nom.sg", nominative, "zz", "0", "0"),
            ("declension", "nom.sg", nominative, nominative, "1", "1"),
            ("pronouns", "c1.nom.sg", "ego", "zz", "0", "0")]
    if got != want:
        fail("the store lists %r, the run gave %r" % (got, want))
    print("%d verdicts given, the program killed, %d listed" % (len(want), len(rows)), flush=True)
    print("PASS", flush=True)


if __name__ == "__main__":
    with_program(sys.argv[1], take)
