#!/usr/bin/python3
"""A screen reader's view of numorika, over the real accessibility bus.

Run inside dbus-run-session on an X display: starts the program given as the
first argument, finds its window through AT-SPI as a screen reader does, sets
the loan through the field's editable text, presses 計算 through its action
and reads the monthly instalment back through the accessible text. Exits 0
when everything was as a user of a screen reader would need it.
"""
import os
import subprocess
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, file=sys.stderr)


def wait_for(find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def program_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "numorika":
            return app
    return None


def frame_of(app):
    for child in app:
        if child is not None and child.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
            return child
    return None


def field(window, name):
    for node in descendants(window):
        if node.getRole() == pyatspi.ROLE_TEXT and node.name == name:
            return node
    return None


def button(window, name):
    for node in descendants(window):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def bus_is_up():
    try:
        pyatspi.Registry.getDesktop(0).childCount
        return True
    except Exception as error:  # pyatspi raises GLib's and D-Bus's errors alike
        print(f"the accessibility bus does not answer: {error}", file=sys.stderr)
        return None


def find_window(process):
    """The program's frame on the bus, or None after saying which stage did
    not happen: the bus up, the program running, registered, its window."""
    if not wait_for(bus_is_up, 10):
        print("FAILED: the accessibility bus is not up", file=sys.stderr)
        return None
    def registered():
        app = program_app()
        if app is None and process.poll() is not None:
            return False
        return app
    app = wait_for(registered)
    if app is False:
        print(f"FAILED: numorika ended before it registered (exit status {process.returncode})", file=sys.stderr)
        return None
    if app is None:
        print("FAILED: numorika is running but did not register on the accessibility bus", file=sys.stderr)
        return None
    window = wait_for(lambda: frame_of(app), 10)
    if window is None:
        print("FAILED: numorika registered, but its window is not on the accessibility bus", file=sys.stderr)
    return window


def main(program):
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=environment, cwd=os.path.dirname(program))
    try:
        window = find_window(process)
        if not window:
            return 1
        check(window.name == "ヌモリカ", f"the window is named {window.name!r}")
        check(window.getRole() == pyatspi.ROLE_FRAME, f"the window is a {window.getRoleName()}")

        loan = field(window, "借入金")
        check(loan is not None, "a text field named 借入金")
        labels = [target for relation in loan.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        check([label.name for label in labels] == ["借入金"], "the loan field is labelled by its caption")
        monthly = field(window, "返済額（月）")
        check(monthly is not None and monthly.getState().contains(pyatspi.STATE_READ_ONLY),
              f"the monthly instalment is read-only: {monthly.getState().getStates()}")

        loan.queryEditableText().setTextContents("20000000")
        calculate = button(window, "計算")
        action = calculate.queryAction()
        press = [i for i in range(action.nActions) if action.getName(i) in ("Press", "press", "click")]
        check(press, "計算 has a press action")
        action.doAction(press[0])
        # 1.75 % a year over 35 years on 20,000,000 less the bonus part of 200,000.
        heard = wait_for(lambda: text_of(monthly) if text_of(monthly) == "63078" else None, 10)
        check(heard == "63078", f"the monthly instalment heard is {text_of(monthly)!r}")
    finally:
        process.terminate()
        process.wait(10)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
