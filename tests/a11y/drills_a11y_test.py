#!/usr/bin/python3
"""Takes the drills as a screen reader user would: keys only, the boxes found by their
accessible names on the AT-SPI bus, the answers heard through the "?" control, the
verdicts heard as notifications. Runs inside the session that run_a11y_test.sh sets up
(Xvfb, window manager, session bus, accessibility bus).

With no second argument: the declension, pronoun and conjugation drills, in English. The
conjugation drill is taken for its first tense: a whole pass is 21 tenses of six boxes,
a few minutes of pauses, and every tense asks the same six boxes.

With "quizzes": the noun quiz, the verb quiz and the vocabulary test, in German: each
question heard, "?" pressed over the bus and its answer heard, a verdict and the score
heard, and the names in the interface language."""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

WAIT = 20.0  # seconds: the bound of every wait

CASES = ["nominative", "genitive", "dative", "accusative", "ablative"]
NUMBERS = ["singular", "plural"]
# The case order of the run: "NAGDAb", so that names are seen to stay with their cases.
CASE_ORDER = [0, 3, 1, 2, 4]


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(what, probe, timeout=WAIT, interval=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # objects come and go while windows open and close
            found = None
        if found:
            return found
        time.sleep(interval)
    fail("timed out waiting for " + what)


def states(obj):
    return obj.getState()


def showing(obj):
    return states(obj).contains(pyatspi.STATE_SHOWING)


def walk(obj, depth=0):
    if obj is None or depth > 12:
        return
    yield obj
    for child in obj:
        yield from walk(child, depth + 1)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "30", *keys], check=True)


def type_text(text):
    if text:
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Verbarium":
            return app
    return None


def top_window(app, name):
    for window in app:
        if window is not None and window.name == name and showing(window):
            return window
    return None


def boxes_of(window):
    return [o for o in walk(window) if o.getRole() == pyatspi.ROLE_TEXT]


def focused_box(window):
    for box in boxes_of(window):
        if states(box).contains(pyatspi.STATE_FOCUSED):
            return box
    return None


def text_of(box):
    text = box.queryText()
    return text.getText(0, text.characterCount)


def alert(app, name):
    """The verdict window, a notification, while it shows."""
    for window in app:
        if window is not None and window.getRole() == pyatspi.ROLE_NOTIFICATION \
                and showing(window) and window.name == name:
            return window
    return None


def announced(window, text):
    """The window's notification, showing `text`: what a screen reader speaks."""
    for obj in walk(window):
        if obj.getRole() == pyatspi.ROLE_NOTIFICATION and showing(obj) and obj.name == text:
            return obj
    return None


def labels_by_description(window):
    return {o.description: o for o in walk(window)
            if o.getRole() == pyatspi.ROLE_LABEL and o.description}


def labelled_by(obj):
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def named(window, role, name):
    return [o for o in walk(window) if o.getRole() == role and o.name == name]


def hear_verdict_and_score(app, name):
    """The verdict and, as its description, the score it makes."""
    window = wait_for("the verdict " + name, lambda: alert(app, name))
    score = window.description
    if not score.endswith("%"):
        fail("the verdict %s says no score (%r)" % (name, score))
    wait_for("the verdict %s to go" % name, lambda: alert(app, name) is None)
    return score


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%r has no press action (%s)" % (obj.name, names))
    action.doAction(names.index("Press"))


def check_tree(window, expected_names):
    """Every box says what it asks; nothing nameless to trip over."""
    names = sorted(box.name for box in boxes_of(window))
    if names != sorted(expected_names):
        fail("boxes of %r are named %s" % (window.name, names))
    for obj in walk(window):
        role = obj.getRole()
        if role in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON) and not obj.name:
            fail("a nameless %s in %r" % (obj.getRoleName(), window.name))
        if role in (pyatspi.ROLE_FILLER,) and obj.childCount == 0 and not obj.name:
            fail("a nameless filler in %r" % window.name)
    buttons = [o for o in walk(window)
               if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Show the answer"]
    if len(buttons) != 1:
        fail("no \"Show the answer\" button in %r" % window.name)
    return buttons[0]


def hear_verdict(app, name):
    wait_for("the alert " + name, lambda: alert(app, name))
    wait_for("the alert %s to go" % name, lambda: alert(app, name) is None)


def take_drill(app, window, order, first_wrong=True, typed_question_at=1):
    """Answers every box in `order` (their accessible names), hearing the answer first."""
    question = check_tree(window, order)
    for step, name in enumerate(order):
        box = wait_for("the box %r to have the focus" % name,
                       lambda: (lambda b: b if b is not None and b.name == name else None)(
                           focused_box(window)))
        if step == 0 and first_wrong:
            type_text("zz")
            key("Return")
            hear_verdict(app, "Wrong!")
            wait_for("the box to be emptied", lambda: focused_box(window) is not None
                     and text_of(box) == "")
        # "?" shows the answer in the box for the pause: pressed through the bus, or
        # typed into the box.
        if step == typed_question_at:
            type_text("?")
        else:
            press(question)
        heard = ""
        end = time.monotonic() + 3.0
        while time.monotonic() < end:  # a form that does not exist shows nothing
            heard = text_of(box)
            if heard:
                break
            time.sleep(0.03)
        wait_for("the shown answer to go", lambda: text_of(box) == "" and
                 states(box).contains(pyatspi.STATE_FOCUSED) and
                 states(box).contains(pyatspi.STATE_EDITABLE))
        type_text(heard)
        key("Return")
        hear_verdict(app, "Right!")


def write_settings(folder, language="English"):
    lines = ["6", "0", "0", "1", language, "NAGDAb", "Sequential", "0", "0"]
    lines += ["-1"] + ["0"] * 7 + ["-1"] + ["0"] * 20
    with open(os.path.join(folder, "grammix.ini"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def with_program(program, take, language="English"):
    """Starts the program on a fresh working folder with the run's settings, calls
    take(proc, folder), and ends the program, printing what it wrote."""
    with tempfile.TemporaryDirectory() as folder:
        write_settings(folder, language)
        with open(os.path.join(folder, "ll-vcab.lst"), "wb") as f:
            f.write(b"amicus,friend,from amo\r\naqua,water,aquarium\r\n")
        log = open(os.path.join(folder, "program.log"), "w")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        proc = subprocess.Popen([program, "--working-folder", folder], env=env,
                                stdout=log, stderr=subprocess.STDOUT)
        try:
            take(proc, folder)
        finally:
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    proc.kill()
            log.close()
            with open(os.path.join(folder, "program.log")) as f:
                output = f.read().strip()
            if output:
                print("program output:\n" + output)


def main():
    quizzes = sys.argv[2:] == ["quizzes"]
    with_program(sys.argv[1], lambda proc, folder: (run_quizzes if quizzes else run)(proc),
                 "German" if quizzes else "English")


def run(proc):
    app = wait_for("the program on the accessibility bus", find_app)
    wait_for("the main window", lambda: top_window(app, "Verbarium"))

    # The declension drill: Alt+N, Enter on the first class.
    key("alt+n")
    chooser = wait_for("the declension chooser", lambda: top_window(app, "Choose a Declension"))
    lists = [o for o in walk(chooser) if o.getRole() == pyatspi.ROLE_LIST]
    if [l.name for l in lists] != ["Choose a Declension"]:
        fail("the chooser's list is named %s" % [l.name for l in lists])
    key("Return")
    drill = wait_for("the declension drill", lambda: top_window(app, "Nouns"))
    order = ["%s %s" % (CASES[c], NUMBERS[n]) for n in range(2) for c in CASE_ORDER]
    take_drill(app, drill, order)
    print("declension drill: %d boxes found by name and answered" % len(order), flush=True)
    wait_for("the chooser after the pass", lambda: top_window(app, "Choose a Declension"))
    key("Escape")
    wait_for("the main window again", lambda: top_window(app, "Verbarium"))

    # The pronoun drill: Alt+P, Enter on ego-tu-*; the singular page, then the plural.
    key("alt+p")
    wait_for("the pronoun chooser", lambda: top_window(app, "Select a Pronoun:"))
    key("Return")
    drill = wait_for("the pronoun drill", lambda: top_window(app, "Pronouns"))
    persons = ["first person", "second person", "third person"]
    for page in range(2):
        order = ["%s %s, %s" % (CASES[c], NUMBERS[page], p) for c in CASE_ORDER for p in persons]
        take_drill(app, drill, order, first_wrong=(page == 0), typed_question_at=4)
        print("pronoun drill, %s page: %d boxes found by name and answered"
              % (NUMBERS[page], len(order)), flush=True)
    wait_for("the pronoun chooser after the drill", lambda: top_window(app, "Select a Pronoun:"))
    key("Escape")
    wait_for("the main window after the pronouns", lambda: top_window(app, "Verbarium"))

    # The conjugation drill: File, Verbs (Alt+V is also Vocabulary's), Enter on the first
    # conjugation; the six persons of the first tense, then the next tense is asked.
    key("alt+f")
    key("v")
    wait_for("the conjugation chooser", lambda: top_window(app, "Choose a Conjugation"))
    key("Return")
    drill = wait_for("the conjugation drill", lambda: top_window(app, "First Conjugation"))
    order = ["%s person %s" % (nth, number) for number in NUMBERS
             for nth in ("first", "second", "third")]
    take_drill(app, drill, order, typed_question_at=3)
    wait_for("the next tense", lambda: any(
        o.getRole() == pyatspi.ROLE_LABEL and o.name == "Imperfect Indicative"
        for o in walk(drill)))
    wait_for("the first box of the next tense", lambda: (lambda b: b is not None and
             b.name == "first person singular")(focused_box(drill)))
    print("conjugation drill, first tense: %d boxes found by name and answered" % len(order),
          flush=True)
    key("alt+q")
    wait_for("the conjugation chooser after Quit",
             lambda: top_window(app, "Choose a Conjugation"))
    key("Escape")
    wait_for("the main window at the end", lambda: top_window(app, "Verbarium"))
    if proc.poll() is not None:
        fail("the program ended by itself")
    print("PASS", flush=True)


def score_label(window, name):
    """The score label, read by its text."""
    labels = [o for o in walk(window) if o.getRole() == pyatspi.ROLE_LABEL
              and o.name.strip().endswith("%")]
    if len(labels) != 1:
        fail("%s: no score read (%s)" % (name, [o.name for o in labels]))
    return labels[0].name.strip()


def question_button(window, name):
    buttons = named(window, pyatspi.ROLE_PUSH_BUTTON, name)
    if len(buttons) != 1:
        fail("no %r button in %r" % (name, window.name))
    return buttons[0]


def run_quizzes(proc):
    app = wait_for("the program on the accessibility bus", find_app)
    wait_for("the main window", lambda: top_window(app, "Verbarium"))

    # The noun quiz: Datei, Noun Quiz. Its captions are English only, and so are its
    # names; the verdicts follow the interface language.
    quiz = None
    for _ in range(3):  # a key typed before the menu has opened is lost
        key("alt+d")
        time.sleep(0.5)
        key("q")
        end = time.monotonic() + 10.0  # a loaded machine opens a window slowly
        while quiz is None and time.monotonic() < end:
            quiz = top_window(app, "Noun Quiz")
            time.sleep(0.1)
        if quiz is not None:
            break
        key("Escape")
        key("Escape")
    if quiz is None:
        fail("the noun quiz did not open from the Datei menu")
    texts = wait_for("the form and its gloss line", lambda: (lambda d: d if all(
        d.get(k) is not None and d[k].name for k in ("form to identify", "gloss line"))
        else None)(labels_by_description(quiz)))
    form = texts["form to identify"].name
    gloss = texts["gloss line"].name
    wait_for("the question announced", lambda: announced(quiz, "%s. %s" % (form, gloss)))
    press(question_button(quiz, "Show the answer"))
    identification = wait_for("the identification", lambda: labels_by_description(quiz)[
        "identification"].name)
    wait_for("the identification announced", lambda: announced(quiz, identification))
    wait_for("the identification to go",
             lambda: labels_by_description(quiz)["identification"].name == "")
    key("alt+o")  # nothing ticked: wrong
    score = hear_verdict_and_score(app, "Falsch!")
    if score_label(quiz, "noun quiz") != score:
        fail("the noun quiz shows %r, the verdict said %r" % (score_label(quiz, ""), score))
    print("noun quiz: form %r, identification %r, verdict and score %s heard"
          % (form, identification, score), flush=True)
    key("alt+c")
    wait_for("the main window after the noun quiz", lambda: top_window(app, "Verbarium"))

    # The verb quiz: Übung (Alt+B), named in German.
    key("alt+b")
    quiz = wait_for("the verb quiz", lambda: top_window(app, "Verbenprüfung"))
    texts = labels_by_description(quiz)
    for description in ("lateinische Verbform", "Infinitiv", "Ihre Antwort"):
        if description not in texts or not texts[description].name:
            fail("the verb quiz has no %r text (%s)" % (description, list(texts)))
    form = texts["lateinische Verbform"].name
    infinitive = texts["Infinitiv"].name
    wait_for("the question announced", lambda: announced(quiz, "%s, %s" % (form, infinitive)))
    lists = [o for o in walk(quiz) if o.getRole() == pyatspi.ROLE_COMBO_BOX]
    if sorted(sum((labelled_by(o) for o in lists), [])) != ["Konjugation", "Zeitform"]:
        fail("the quiz lists are labelled %s" % [labelled_by(o) for o in lists])
    options = sorted(o.name for o in walk(quiz) if o.getRole() == pyatspi.ROLE_RADIO_BUTTON)
    if options != sorted(["Erste Person", "Zweite Person", "Dritte Person", "Einzahl",
                          "Mehrzahl"]):
        fail("the quiz's options are named %s" % options)
    choice = texts["Ihre Antwort"].name
    question = "%s, %s" % (form, infinitive)
    press(question_button(quiz, "Antwort zeigen"))
    # The shown answer may read as the choice: it is known by its announcement.
    answer = wait_for("the shown answer announced", lambda: next(
        (o.name for o in walk(quiz) if o.getRole() == pyatspi.ROLE_NOTIFICATION
         and showing(o) and o.name != question), None))
    if labels_by_description(quiz)["Ihre Antwort"].name != answer:
        fail("the answer panel does not read the shown answer %r" % answer)
    # The panel's caption says "Ihre Antwort" again once the pause is over.
    wait_for("the choice back", lambda: labels_by_description(quiz)["Ihre Antwort"].name
             == choice and any(not o.description for o in
                               named(quiz, pyatspi.ROLE_LABEL, "Ihre Antwort")))
    key("alt+o")
    verdict = wait_for("a verdict", lambda: alert(app, "Richtig!") or alert(app, "Falsch!"))
    score = hear_verdict_and_score(app, verdict.name)
    print("verb quiz: form %r (%s), shown answer %r, verdict %s and score %s heard"
          % (form, infinitive, answer, verdict.name, score), flush=True)
    key("alt+a")
    wait_for("the main window after the verb quiz", lambda: top_window(app, "Verbarium"))

    # The vocabulary test: Wortschatz, the list of the working folder. Alt+W is the
    # button's and the menu's: Qt gives the focus to the button, and Space presses it.
    key("alt+w")
    wait_for("the Wortschatz button with the focus", lambda: any(
        states(o).contains(pyatspi.STATE_FOCUSED)
        for o in named(top_window(app, "Verbarium"), pyatspi.ROLE_PUSH_BUTTON, "Wortschatz")))
    key("space")
    test = wait_for("the vocabulary test",
                    lambda: top_window(app, "Vocabulary Test - ll-vcab.lst"))
    card = wait_for("the card", lambda: labels_by_description(test)["card"].name)
    hint = labels_by_description(test)["hint"].name
    wait_for("the card announced", lambda: announced(test, "%s. %s" % (card, hint)))
    box = wait_for("the answer box with the focus", lambda: focused_box(test))
    press(question_button(test, "Show the answer"))
    answer = wait_for("the shown answer", lambda: text_of(box))
    wait_for("the shown answer announced", lambda: announced(test, answer))
    wait_for("the box emptied", lambda: text_of(box) == "" and
             states(box).contains(pyatspi.STATE_EDITABLE))
    type_text(answer)
    key("Return")
    score = hear_verdict_and_score(app, "Richtig!")
    if score_label(test, "vocabulary test") != score:
        fail("the test shows %r, the verdict said %r" % (score_label(test, ""), score))
    next_card = wait_for("the next card", lambda: (lambda c: c if c != card else None)(
        labels_by_description(test)["card"].name))
    wait_for("the next card announced", lambda: announced(
        test, "%s. %s" % (next_card, labels_by_description(test)["hint"].name)))
    print("vocabulary test: card %r, answer %r, verdict and score %s, next card %r heard"
          % (card, answer, score, next_card), flush=True)
    key("alt+c")
    wait_for("the main window at the end", lambda: top_window(app, "Verbarium"))
    if proc.poll() is not None:
        fail("the program ended by itself")
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
