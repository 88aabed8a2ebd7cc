#!/usr/bin/python3
"""What Orca, a real screen reader, speaks of the answer windows: the verdict with the
score, the answer shown by "?", a new question and a new card. Orca writes every
utterance to its debug file as a "SPEECH OUTPUT" line, with or without a synthesiser.
Runs inside the session run_a11y_test.sh sets up, with Orca started on it; the debug
file is the second argument."""

import os
import re
import subprocess
import sys
import tempfile
import time

import drills_a11y_test as bus

ORCA_WAIT = 10.0


def spoken(log):
    try:
        with open(log, errors="replace") as f:
            # An utterance may span lines (a label of several); it ends at Orca's voice.
            return [re.sub(r"\n\s*", " ", line) for line in re.findall(
                r"SPEECH OUTPUT: '(.*?)' ?(?:\{|\n|$)", f.read(), re.S)]
    except FileNotFoundError:  # Orca has not opened it yet
        return []


def hear(log, what, pattern, after, wait=ORCA_WAIT):
    """Waits for an utterance matching `pattern` among those after the first `after`."""
    end = time.monotonic() + wait
    while time.monotonic() < end:
        lines = spoken(log)[after:]
        for line in lines:
            if re.fullmatch(pattern, line):
                return line
        time.sleep(0.1)
    bus.fail("Orca did not speak %s (/%s/); it said %s" % (what, pattern, spoken(log)[after:]))


def main():
    program, log = sys.argv[1], sys.argv[2]
    # The program is started once Orca listens: what shows before, Orca never hears.
    hear(log, "that it is on", r"Screen reader on\.?", 0, wait=60.0)
    with tempfile.TemporaryDirectory() as folder:
        bus.write_settings(folder)
        with open(os.path.join(folder, "ll-vcab.lst"), "wb") as f:
            f.write(b"amicus,friend,from amo\r\naqua,water,aquarium\r\n")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        proc = subprocess.Popen([program, "--working-folder", folder], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            run(log)
        finally:
            proc.terminate()
            proc.wait(10)


def run(log):
    app = bus.wait_for("the program on the accessibility bus", bus.find_app)
    bus.wait_for("the main window", lambda: bus.top_window(app, "Verbarium"))
    hear(log, "the main window", r"Verbarium frame\.?", 0, wait=20.0)

    # The declension drill: a wrong answer, then "?" typed in the box.
    bus.key("alt+n")
    bus.wait_for("the chooser", lambda: bus.top_window(app, "Choose a Declension"))
    hear(log, "the chooser's selected row", r"1st Declension .*", 0)
    bus.key("Return")
    drill = bus.wait_for("the declension drill", lambda: bus.top_window(app, "Nouns"))
    box = bus.wait_for("the first box", lambda: bus.focused_box(drill))
    mark = len(spoken(log))
    bus.type_text("zz")
    bus.key("Return")
    hear(log, "the verdict", r"notification Wrong!\.?", mark)
    hear(log, "the score after the verdict", r"0%\.?", mark)
    bus.wait_for("the box emptied", lambda: bus.text_of(box) == "")
    mark = len(spoken(log))
    bus.type_text("?")
    answer = bus.wait_for("the shown answer", lambda: bus.text_of(box))
    hear(log, "the shown answer", r"notification %s\.?" % re.escape(answer), mark)
    bus.wait_for("the box asked again", lambda: bus.text_of(box) == "")
    bus.key("alt+q")
    bus.wait_for("the chooser again", lambda: bus.top_window(app, "Choose a Declension"))
    bus.key("Escape")
    bus.wait_for("the main window again", lambda: bus.top_window(app, "Verbarium"))

    # The verb quiz: its question as it opens, the answer of Alt+?, a verdict.
    mark = len(spoken(log))
    bus.key("alt+q")
    quiz = bus.wait_for("the verb quiz", lambda: bus.top_window(app, "Verb Quiz"))
    texts = bus.labels_by_description(quiz)
    question = "%s, %s" % (texts["Latin verb form"].name, texts["infinitive"].name)
    hear(log, "the question", r"notification %s\.?" % re.escape(question), mark)
    mark = len(spoken(log))
    bus.key("alt+question")
    hear(log, "the shown answer", r"notification .*Person.*", mark)
    bus.wait_for("the choice back", lambda: any(
        not o.description for o in bus.named(quiz, bus.pyatspi.ROLE_LABEL, "Your Answer")))
    mark = len(spoken(log))
    bus.key("alt+o")
    hear(log, "the verdict", r"notification (Right|Wrong)!\.?", mark)
    # After Wrong, what the identification was comes first, in the same utterance.
    hear(log, "the score after the verdict", r"(.*; it is .*\. )?\d+%\.?", mark)
    time.sleep(1.5)
    bus.key("alt+c")
    bus.wait_for("the main window after the quiz", lambda: bus.top_window(app, "Verbarium"))

    # The vocabulary test: the card as it opens, a right answer, the next card.
    mark = len(spoken(log))
    bus.key("alt+b")
    test = bus.wait_for("the vocabulary test",
                        lambda: bus.top_window(app, "Vocabulary Test - ll-vcab.lst"))
    hear(log, "the card", r"notification amicus\. from amo\.?", mark)
    bus.wait_for("the answer box", lambda: bus.focused_box(test))
    mark = len(spoken(log))
    bus.type_text("friend")
    bus.key("Return")
    hear(log, "the verdict", r"notification Right!\.?", mark)
    hear(log, "the score after the verdict", r"\d+%\.?", mark)
    hear(log, "the next card", r"notification aqua\. aquarium\.?", mark)
    bus.key("alt+c")
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
