#!/usr/bin/python3
"""Every table of the Tables and Progress windows is one stop in the Tab order: the focus
put in it (a cell, as the arrows leave it), Tab moves on to the next control and
Shift+Tab, from there, back into the table and then out before it. Keys only, read
through the AT-SPI bus. Runs inside the session run_a11y_test.sh sets up."""

import sys
import time

import pyatspi

from drills_a11y_test import fail, find_app, key, showing, top_window, wait_for, walk, \
    with_program


def has_focus(obj):
    try:
        return obj.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:  # objects come and go
        return False


def focused(window):
    """The control with the focus. Qt marks a list's current item focused even while its
    list has no focus (and a tab its tab bar): an item, cell or tab counts only with its
    list, table or tab bar focused."""
    found = None
    for obj in walk(window, 0):
        if not has_focus(obj):
            continue
        if obj.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL,
                             pyatspi.ROLE_PAGE_TAB) and \
                not has_focus(obj.parent):
            continue
        found = obj
    return found


def inside(obj, table):
    depth = 0
    while obj is not None and depth < 20:
        if obj == table:
            return True
        obj = obj.parent
        depth += 1
    return False


def showing_tables(window):
    return [o for o in walk(window) if o.getRole() == pyatspi.ROLE_TABLE and showing(o)]


def describe(obj):
    return "%s %r" % (obj.getRoleName(), obj.name) if obj is not None else "nothing"


def check_table(window, table, where):
    """Focus in `table`, then Tab leaves it; Shift+Tab comes back in and leaves it before."""
    # Reached as a student reaches it: by Tab, from wherever the focus is.
    for _ in range(40):
        if inside(focused(window), table):
            break
        key("Tab")
        time.sleep(0.1)
    else:
        fail("Tab never reached %s of %s" % (describe(table), where))
    # The arrows move inside: the focus is on a cell, as a student who read the table.
    key("Down", "Right")
    time.sleep(0.2)
    if not inside(focused(window), table):
        fail("the arrows left %s of %s" % (describe(table), where))
    key("Tab")
    after = wait_for("Tab out of %s of %s" % (describe(table), where),
                     lambda: (lambda f: f if f is not None and not inside(f, table) else None)(
                         focused(window)), timeout=5)
    key("shift+Tab")
    wait_for("Shift+Tab from %s back into %s of %s" % (describe(after), describe(table), where),
             lambda: inside(focused(window), table), timeout=5)
    key("shift+Tab")
    before = wait_for("Shift+Tab out of %s of %s" % (describe(table), where),
                      lambda: (lambda f: f if f is not None and not inside(f, table) else None)(
                          focused(window)), timeout=5)
    if before == after:
        fail("Tab and Shift+Tab out of %s of %s both reach %s"
             % (describe(table), where, describe(after)))
    print("%s: %s left by Tab to %s, by Shift+Tab to %s"
          % (where, describe(table), describe(after), describe(before)), flush=True)


def open_window(app, letter, title):
    for _ in range(3):
        key("alt+f")
        time.sleep(0.5)  # a key typed before the menu has opened is lost
        key(letter)
        end = time.monotonic() + 10  # a loaded machine opens a window slowly
        while time.monotonic() < end:
            try:
                window = top_window(app, title)
            except Exception:
                window = None
            if window:
                return window
            time.sleep(0.05)
        key("Escape", "Escape")
    fail("File opened no %s window" % title)


def run(proc):
    app = wait_for("the program on the accessibility bus", find_app)
    wait_for("the main window", lambda: top_window(app, "Verbarium"))

    tables = open_window(app, "t", "Tables")
    key("alt+w")
    key("p", "u", "e", "l", "l", "a", "Return")
    paradigm = wait_for("the paradigm of puella", lambda: [
        t for t in showing_tables(tables) if t.name == "Paradigm: puella"])
    check_table(tables, paradigm[0], "Tables")
    key("alt+c")
    wait_for("the main window again", lambda: top_window(app, "Verbarium"))

    progress = open_window(app, "r", "Progress")
    tab_list = wait_for("the tabs", lambda: next(
        (o for o in walk(progress) if o.getRole() == pyatspi.ROLE_PAGE_TAB_LIST), None))
    checked = 0
    tabs = [t for t in tab_list if t.getRole() == pyatspi.ROLE_PAGE_TAB]
    for page, tab in enumerate(tabs):
        if page > 0:
            # From the tab bar, as a student turns the page.
            for _ in range(40):
                if has_focus(tab_list):
                    break
                key("Tab")
                time.sleep(0.1)
            key("Right")
        wait_for("the page " + tab.name, lambda: tab_list.name == tab.name)
        time.sleep(0.3)
        for table in showing_tables(progress):
            check_table(progress, table, "Progress, " + tab.name)
            checked += 1
    # Five maps and the vocabulary lists' cards missed most.
    if checked != 6:
        fail("the Progress window showed %d tables, not 6" % checked)
    if proc.poll() is not None:
        fail("the program ended by itself")
    print("PASS", flush=True)


def main():
    with_program(sys.argv[1], lambda proc, folder: run(proc))


if __name__ == "__main__":
    main()
