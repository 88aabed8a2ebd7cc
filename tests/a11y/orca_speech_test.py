#!/usr/bin/python3
"""What Orca, a real screen reader, speaks of the answer windows: the verdict with the
score, the answer shown by "?", a new question and a new card; of the Progress window
(its name, a tab change, a map cell, Tab out of the map), the Tables window (a found form
announced), My Weak Forms (another cell of the word named) and the vocabulary test after
File, Open... of a KVTML list (the card, then Tab). Orca writes every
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

KVTML = """<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <identifiers>
    <identifier id="0"><name>Latin</name><locale>la</locale></identifier>
    <identifier id="1"><name>English</name><locale>en</locale></identifier>
  </identifiers>
  <entries>
    <entry id="0"><translation id="0"><text>lupus</text></translation>
      <translation id="1"><text>wolf</text></translation></entry>
    <entry id="1"><translation id="0"><text>avis</text></translation>
      <translation id="1"><text>bird</text></translation></entry>
  </entries>
</kvtml>
"""


def spoken(log):
    try:
        with open(log, errors="replace") as f:
            # An utterance may span lines (a label of several); it ends at Orca's voice.
            return [re.sub(r"\n\s*", " ", line) for line in re.findall(
                r"SPEECH OUTPUT: '(.*?)' ?(?:\{|\n|$)", f.read(), re.S)]
    except FileNotFoundError:  # Orca has not opened it yet
        return []


STUCK_AFTER = 3.0  # seconds without a line after a speech call


def stuck_in_speech(log):
    """How long Orca's debug file has ended in a call to its speech server, if it has: a
    server that cannot open a sound device blocks Orca in its first utterance."""
    try:
        with open(log, errors="replace") as f:
            tail = f.read()[-4000:]
        quiet = time.time() - os.path.getmtime(log)
    except FileNotFoundError:
        return None
    last = [line for line in tail.splitlines() if line.strip()][-3:]
    if quiet >= STUCK_AFTER and any("SPEECH OUTPUT" in line or "SPEECH:" in line
                                    for line in last):
        return quiet
    return None


def hear(log, what, pattern, after, wait=ORCA_WAIT):
    """Waits for an utterance matching `pattern` among those after the first `after`."""
    end = time.monotonic() + wait
    while time.monotonic() < end:
        lines = spoken(log)[after:]
        for line in lines:
            if re.fullmatch(pattern, line):
                return line
        time.sleep(0.1)
    quiet = stuck_in_speech(log)
    if quiet is not None:
        bus.fail("Orca did not speak %s: its debug file has ended in a speech call for %.0f s, "
                 "so its speech server is stuck, not the program (a synthesiser without a "
                 "sound device?)" % (what, quiet))
    bus.fail("Orca did not speak %s (/%s/); it said %s" % (what, pattern, spoken(log)[after:]))


def main():
    program, log = sys.argv[1], sys.argv[2]
    # The program is started once Orca listens: what shows before, Orca never hears.
    hear(log, "that it is on", r"Screen reader on\.?", 0, wait=60.0)
    with tempfile.TemporaryDirectory() as folder:
        bus.write_settings(folder)
        with open(os.path.join(folder, "ll-vcab.lst"), "wb") as f:
            f.write(b"amicus,friend,from amo\r\naqua,water,aquarium\r\n")
        with open(os.path.join(folder, "animals.kvtml"), "w", encoding="utf-8") as f:
            f.write(KVTML)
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

    # File, Open... of a KVTML list: the test is active again, its card spoken, Tab heard.
    time.sleep(1.5)
    mark = len(spoken(log))
    bus.key("alt+f")
    bus.key("o")
    hear(log, "the file window", r".*File name: text\.?", mark)
    bus.type_text("animals.kvtml")
    mark = len(spoken(log))
    bus.key("Return")
    hear(log, "the KVTML list's card", r"notification lupus\.\s*", mark)
    hear(log, "the answer box again", r"Translate! text\.?", mark)
    mark = len(spoken(log))
    bus.key("Tab")
    hear(log, "Tab after the open", r"Omit this card.*check box.*", mark)
    bus.key("alt+c")
    bus.wait_for("the main window after the test", lambda: bus.top_window(app, "Verbarium"))
    print("vocabulary test: a KVTML list opened, its card and Tab spoken", flush=True)

    progress_window(app, log)
    tables_window(app, log)
    weak_forms(app, log)
    print("PASS", flush=True)


def open_from_file_menu(app, letter, title):
    return open_by_keys(app, ["alt+f", letter], title)


def open_by_keys(app, keys, title):
    """The keys again when a busy machine took them before the window was ready."""
    for _ in range(3):
        for k in keys:
            bus.key(k)
        end = time.monotonic() + 5
        while time.monotonic() < end:
            try:
                window = bus.top_window(app, title)
            except Exception:  # windows come and go
                window = None
            if window:
                return window
            time.sleep(0.05)
        bus.key("Escape", "Escape")
    bus.fail("File opened no %s window" % title)


def progress_window(app, log):
    """Its name as it opens, a tab change, a cell of a map, and Tab out of the map."""
    mark = len(spoken(log))
    open_from_file_menu(app, "r", "Progress")
    hear(log, "the window's name", r"Progress dialog\.?", mark)
    hear(log, "the first tab", r"Nouns page tab list\.?", mark)
    mark = len(spoken(log))
    bus.key("Right")
    hear(log, "the tab change", r"Verbs page tab\.?", mark)
    bus.key("Left")
    # The grids, the words, then the map: a table is one stop.
    for _ in range(3):
        bus.key("Tab")
        time.sleep(0.4)
    mark = len(spoken(log))
    bus.key("Down")
    hear(log, "a map cell", r".*(singular|plural), first declension.*", mark)
    mark = len(spoken(log))
    bus.key("Tab")
    hear(log, "Tab out of the map", r"Most frequent confusions:.*", mark)
    bus.key("alt+c")
    bus.wait_for("the main window after Progress", lambda: bus.top_window(app, "Verbarium"))
    print("Progress: its name, a tab change, a map cell and Tab out of the map spoken",
          flush=True)


def tables_window(app, log):
    """A form typed into the finder: how many were found and the first."""
    open_from_file_menu(app, "t", "Tables")
    mark = len(spoken(log))
    bus.key("alt+f")
    hear(log, "the finder's box", r"Find a form: text\.?", mark)
    mark = len(spoken(log))
    bus.type_text("rosis")
    hear(log, "the forms found", r"notification 2 found\. The first: rosa, dative plural\.?",
         mark)
    bus.key("alt+c")
    bus.wait_for("the main window after Tables", lambda: bus.top_window(app, "Verbarium"))
    print("Tables: the forms found announced", flush=True)


def weak_forms(app, log):
    """The declension's wrong answer ("zz" for the first nominative) comes back in My Weak
    Forms; its accusative given instead is named as that cell."""
    open_by_keys(app, ["alt+n"], "Choose a Declension")
    bus.key("End")
    time.sleep(0.5)
    mark = len(spoken(log))
    bus.key("Return")
    hear(log, "the window", r"My Weak Forms dialog.*", mark)
    hear(log, "the box asked", r"nominative singular text\.?", mark)
    window = bus.wait_for("My Weak Forms", lambda: bus.top_window(app, "My Weak Forms"))
    word = bus.wait_for("the word asked", lambda: next(
        (o.name for o in bus.walk(window) if o.getRole() == bus.pyatspi.ROLE_LABEL
         and o.name.endswith("a")), None))
    bus.wait_for("the answer box", lambda: bus.focused_box(window))
    mark = len(spoken(log))
    # A first-declension nominative singular in -a: its accusative is in -am.
    bus.type_text(word + "m")
    bus.key("Return")
    hear(log, "the verdict", r"notification Wrong!\.?", mark)
    hear(log, "the other cell named", r"That is the accusative singular\..* \d+%\.?", mark)
    print("My Weak Forms: %sm named as the accusative singular" % word, flush=True)


if __name__ == "__main__":
    main()
