#!/usr/bin/python3
"""My Words from the keyboard, as a screen reader meets it: File, My Words..., the first
lesson of the shipped core.words, the declension of its nouns; each box named by its cell,
a wrong answer and a right one heard as verdicts, the answer shown by "?" read from the box.
Runs inside the session that run_a11y_test.sh sets up."""

import sys
import time

import pyatspi

from drills_a11y_test import fail, find_app, focused_box, hear_verdict, key, named, \
    states, text_of, top_window, type_text, wait_for, walk, with_program

# The run's case order is N A G D Ab; puella (A&G 40) is the lesson's first noun.
CELLS = ["nominative singular", "accusative singular", "genitive singular"]


def open_my_words(app):
    """File, My Words...; again when a busy machine opened the menu after the key meant for it."""
    for _ in range(3):
        key("alt+f")
        key("w")
        end = time.monotonic() + 5
        while time.monotonic() < end:
            try:
                window = top_window(app, "My Words")
            except Exception:  # windows come and go
                window = None
            if window:
                return window
            time.sleep(0.05)
        key("Escape", "Escape")
    fail("File, My Words... opened no My Words window")


def lesson_items(window):
    return [o for o in walk(window) if o.getRole() == pyatspi.ROLE_LIST_ITEM
            and o.name.startswith("1 First declension")]


def run(proc):
    app = wait_for("the program on the accessibility bus", find_app)
    wait_for("the main window", lambda: top_window(app, "Verbarium"))
    chooser = open_my_words(app)
    wait_for("the lessons of core.words", lambda: lesson_items(chooser))
    # The lessons list, its first lesson chosen; the drill list, its first drill.
    key("alt+e", "space")
    wait_for("the first lesson chosen", lambda: any(
        states(o).contains(pyatspi.STATE_SELECTED) for o in lesson_items(chooser)))
    key("alt+d", "Home")
    key("alt+s")
    drill = wait_for("the drill window", lambda: (lambda w: w if w is not None and w != chooser
                                                 else None)(top_window(app, "My Words")))
    if not named(drill, pyatspi.ROLE_PUSH_BUTTON, "Show the answer"):
        fail("no \"Show the answer\" button in the drill")
    for step, cell in enumerate(CELLS):
        box = wait_for("the box %r to have the focus" % cell,
                       lambda: (lambda b: b if b is not None and b.name == cell else None)(
                           focused_box(drill)))
        if step == 0:
            type_text("zz")
            key("Return")
            hear_verdict(app, "Wrong!")
            wait_for("the box to be emptied", lambda: focused_box(drill) is not None
                     and text_of(box) == "")
        type_text("?")
        heard = wait_for("the answer shown in the box", lambda: text_of(box))
        wait_for("the shown answer to go", lambda: text_of(box) == "" and
                 states(box).contains(pyatspi.STATE_FOCUSED) and
                 states(box).contains(pyatspi.STATE_EDITABLE))
        type_text(heard)
        key("Return")
        hear_verdict(app, "Right!")
        print("%s: %s heard right" % (cell, heard), flush=True)
    if proc.poll() is not None:
        fail("the program ended by itself")
    print("PASS", flush=True)


def main():
    with_program(sys.argv[1], lambda proc, folder: run(proc))


if __name__ == "__main__":
    main()
