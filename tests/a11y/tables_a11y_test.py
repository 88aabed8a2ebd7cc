#!/usr/bin/python3
"""The Tables window as a screen reader meets it: a noun's table read cell by cell through
the AT-SPI table interface, then another word's, a word file's lesson heading, then the
form finder's lines. The forms
expected come from verbarium-lexicon table, run here on the same working folder. Runs
inside the session that run_a11y_test.sh sets up."""

import os
import subprocess
import sys
import time

import pyatspi

from drills_a11y_test import fail, find_app, key, states, top_window, type_text, wait_for, \
    walk, with_program

# The settings of the run ask for the case order N A G D Ab.
ROWS = ["Nominative", "Accusative", "Genitive", "Dative", "Ablative"]


def expected_cells(tool, folder, word):
    """The word's cells by row header, as verbarium-lexicon prints them in TSV."""
    out = subprocess.run([tool, "table", word, folder, "--format", "tsv"], check=True,
                         capture_output=True, text=True).stdout
    rows = {}
    for line in out.splitlines():
        fields = line.split("\t")
        if len(fields) == 3:
            rows[fields[0]] = fields[1:]
    return [rows[name] for name in ROWS]


def table_named(window, name):
    for obj in walk(window):
        if obj.getRole() == pyatspi.ROLE_TABLE and obj.name == name:
            return obj
    return None


def read_cells(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]


def read_word(window, tool, folder, word):
    key("alt+w", "ctrl+a")
    type_text(word)
    key("Return")
    table = wait_for("the table of " + word, lambda: table_named(window, "Paradigm: " + word))
    expected = expected_cells(tool, folder, word)
    wait_for("the cells of %s read as %s" % (word, expected),
             lambda: read_cells(table) == expected)
    print("%s: %d cells read through the table interface" % (word, 2 * len(expected)),
          flush=True)


def focused_item(window):
    for obj in walk(window):
        if (obj.getRole() == pyatspi.ROLE_LIST_ITEM
                and states(obj).contains(pyatspi.STATE_FOCUSED)):
            return obj.name
    return None


def hear_lesson_heading(window):
    """A word of core.words sits under its file and lesson: Up from it in the list reaches
    the heading, which is read, and Tab leaves the list from there."""
    key("alt+w", "ctrl+a")
    type_text("fama")
    key("Return")
    wait_for("the table of fama", lambda: table_named(window, "Paradigm: fama")
             or table_named(window, "Paradigm: fa:ma"))
    key("Tab")
    wait_for("fama focused in the list", lambda: focused_item(window) in ("fama", "fa:ma"))
    key("Up")
    heading = wait_for("the lesson's heading read", lambda: (
        focused_item(window) or "").startswith("core: ") and focused_item(window))
    print("heading: %s" % heading, flush=True)
    key("Tab")
    # The list's current item keeps its focused state; the table takes the focus.
    wait_for("Tab leaving the list for the table", lambda: any(
        o.getRole() == pyatspi.ROLE_TABLE and states(o).contains(pyatspi.STATE_FOCUSED)
        for o in walk(window)))


def open_tables(app):
    """File, Tables...; again when a busy machine opened the menu after the key meant for it."""
    for _ in range(3):
        key("alt+f")
        key("t")
        end = time.monotonic() + 5
        while time.monotonic() < end:
            try:
                window = top_window(app, "Tables")
            except Exception:  # windows come and go
                window = None
            if window:
                return window
            time.sleep(0.05)
        key("Escape", "Escape")
    fail("File, Tables... opened no Tables window")


def run(proc, tool, folder):
    app = wait_for("the program on the accessibility bus", find_app)
    wait_for("the main window", lambda: top_window(app, "Verbarium"))
    window = open_tables(app)
    read_word(window, tool, folder, "puella")
    # Another word: the screen reader must not hear the first word's cells.
    read_word(window, tool, folder, "rosa")
    hear_lesson_heading(window)
    key("alt+f")
    type_text("rosis")
    hits = wait_for("the finder's lines", lambda: [
        o.name for o in walk(window) if o.getRole() == pyatspi.ROLE_LIST_ITEM
        and o.name.startswith("rosis:")] or None)
    if hits != ["rosis: rosa, dative plural", "rosis: rosa, ablative plural"]:
        fail("the finder reads %s" % hits)
    print("finder: %s" % hits, flush=True)
    if proc.poll() is not None:
        fail("the program ended by itself")
    print("PASS", flush=True)


def main():
    program = sys.argv[1]
    tool = os.path.join(os.path.dirname(program), "verbarium-lexicon")
    with_program(program, lambda proc, folder: run(proc, tool, folder))


if __name__ == "__main__":
    main()
