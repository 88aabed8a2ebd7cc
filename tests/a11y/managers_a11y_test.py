#!/usr/bin/python3
"""The noun manager as a dictation tool and a screen reader drive it: a translation box
filled and a gender button toggled through the AT-SPI bus (no keystroke, no click), Save
pressed through its action, and the change found in nouns.cfg. Runs inside the session
that run_a11y_test.sh sets up; the program is started and stopped as the drills' test
does."""

import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drills_a11y_test as common  # noqa: E402

FOLDER = {}


def named(window, role, name):
    for obj in common.walk(window):
        if obj.getRole() == role and obj.name == name:
            return obj
    return None


def do_action(obj, wanted):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if wanted not in names:
        common.fail("%r has no %s action (%s)" % (obj.name, wanted, names))
    action.doAction(names.index(wanted))


def run(proc):
    app = common.wait_for("the program on the accessibility bus", common.find_app)
    common.wait_for("the main window", lambda: common.top_window(app, "Verbarium"))
    path = os.path.join(FOLDER["path"], "nouns.cfg")
    state = {"path": path}
    with open(path, "rb") as f:
        before = f.read()
    girl = b"\r\nf\r\npuell\r\ngirl\r\n"
    if girl not in before:
        common.fail("nouns.cfg does not start its first declension with puella")

    # Configurations, Noun Manager: the first noun of the first declension is shown.
    common.key("alt+c")
    common.key("n")
    window = common.wait_for("the noun manager", lambda: common.top_window(app, "Noun Manager"))
    english = common.wait_for("the English box", lambda: named(
        window, pyatspi.ROLE_TEXT, "English translation"))
    common.wait_for("puella's translation", lambda: common.text_of(english) == "girl")

    # As a dictation tool writes: the box's whole text replaced over the bus.
    if not english.queryEditableText().setTextContents("maiden"):
        common.fail("the English box refused its text")
    common.wait_for("the dictated text", lambda: common.text_of(english) == "maiden")
    masculine = named(window, pyatspi.ROLE_RADIO_BUTTON, "masculine")
    if masculine is None:
        common.fail("no gender button named masculine")
    do_action(masculine, "Toggle")
    common.wait_for("the masculine tick",
                    lambda: common.states(masculine).contains(pyatspi.STATE_CHECKED))

    save = named(window, pyatspi.ROLE_PUSH_BUTTON, "Save!!")
    if save is None:
        common.fail("no Save button")
    common.press(save)

    def saved():
        with open(state["path"], "rb") as f:
            return f.read()

    common.wait_for("the save", lambda: saved() != before)
    expected = before.replace(girl, b"\r\nm\r\npuell\r\nmaiden\r\n", 1)
    if saved() != expected:
        common.fail("nouns.cfg holds other changes than the two made over the bus")
    print("noun manager: a box filled and a gender toggled over the bus were saved",
          flush=True)
    common.key("alt+c")  # Cancel
    common.wait_for("the noun manager gone", lambda: not common.top_window(app, "Noun Manager"))

    # The verb manager: a Latin stem and an English form set over the bus, as a dictation
    # tool sets them (the whole text replaced, no keystroke), then Save through its action.
    path = os.path.join(FOLDER["path"], "verbs.cfg")
    state["path"] = path
    with open(path, "rb") as f:
        before = f.read()
    amo = b"\r\nam\r\nama:t\r\nama:v\r\nlove\r\nloved\r\n"
    if amo not in before:
        common.fail("verbs.cfg does not start its first conjugation with amo")
    window = None
    for _ in range(3):  # again when a busy machine opened the menu after the key meant for it
        common.key("alt+c")
        common.key("v")
        end = time.monotonic() + 5
        while window is None and time.monotonic() < end:
            try:
                window = common.top_window(app, "Verb Manager")
            except Exception:  # windows come and go
                window = None
            time.sleep(0.05)
        if window is not None:
            break
        common.key("Escape", "Escape")
    if window is None:
        common.fail("Configurations, Verb Manager opened no window")
    english = common.wait_for("the English present", lambda: named(
        window, pyatspi.ROLE_TEXT, "English present"))
    common.wait_for("amo's English present", lambda: common.text_of(english) == "love")
    perfect = named(window, pyatspi.ROLE_TEXT, "perfect stem")
    if perfect is None or common.text_of(perfect) != "ama:v":
        common.fail("no perfect stem box showing ama:v")
    for box, text in ((english, "cherish"), (perfect, "ama:vi")):
        if not box.queryEditableText().setTextContents(text):
            common.fail("the %s box refused its text" % box.name)
        common.wait_for("the dictated " + text, lambda: common.text_of(box) == text)
    save = named(window, pyatspi.ROLE_PUSH_BUTTON, "Save")
    if save is None:
        common.fail("no Save button in the verb manager")
    common.press(save)
    common.wait_for("the verbs' save", lambda: saved() != before)
    expected = before.replace(amo, b"\r\nam\r\nama:t\r\nama:vi\r\ncherish\r\nloved\r\n", 1)
    if saved() != expected:
        common.fail("verbs.cfg holds other changes than the two made over the bus")
    print("verb manager: two boxes set over the bus were saved", flush=True)
    print("PASS", flush=True)


def write_settings(folder, language="English"):
    FOLDER["path"] = folder
    write_drill_settings(folder, language)


if __name__ == "__main__":
    write_drill_settings = common.write_settings
    common.write_settings = write_settings
    common.run = run
    common.main()
