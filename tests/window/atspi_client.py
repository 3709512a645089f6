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
import traceback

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


def accessibility_bus_address():
    """The address the session bus gives for the accessibility bus, or why none."""
    try:
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=20)
    except (OSError, subprocess.TimeoutExpired) as error:
        return f"not asked: {error}"
    return (reply.stdout or reply.stderr).strip().replace("\n", " ")


def say_where(process):
    """What a failure needs to be understood: the buses and displays used."""
    for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
        print(f"  {name}={os.environ.get(name, '(unset)')}", file=sys.stderr)
    print(f"  accessibility bus: {accessibility_bus_address()}", file=sys.stderr)
    if process is not None:
        print(f"  numorika: {'running' if process.poll() is None else f'exit status {process.returncode}'}",
              file=sys.stderr)


def bus_is_up():
    try:
        pyatspi.Registry.getDesktop(0).childCount
        return True
    except Exception as error:  # pyatspi raises GLib's and D-Bus's errors alike
        print(f"the accessibility bus does not answer: {error}", file=sys.stderr)
        return None


# Waits long enough for a machine busy with other tests on two cores: the
# bus launcher, the program and its registration each start in seconds alone.
def find_window(process):
    """The program's frame on the bus, or None after saying which stage did
    not happen: the bus up, the program running, registered, its window."""
    if not wait_for(bus_is_up, 40):
        print("FAILED: the accessibility bus is not up", file=sys.stderr)
        return None
    def registered():
        app = program_app()
        if app is None and process.poll() is not None:
            return False
        return app
    app = wait_for(registered, 60)
    if app is False:
        print(f"FAILED: numorika ended before it registered (exit status {process.returncode})", file=sys.stderr)
        return None
    if app is None:
        print("FAILED: numorika is running but did not register on the accessibility bus", file=sys.stderr)
        return None
    window = wait_for(lambda: frame_of(app), 30)
    if window is None:
        print("FAILED: numorika registered, but its window is not on the accessibility bus", file=sys.stderr)
    return window


def run(program, started):
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=environment, cwd=os.path.dirname(program))
    started.append(process)
    try:
        window = find_window(process)
        if not window:
            return 1
        check(window.name == "ヌモリカ", f"the window is named {window.name!r}")
        check(window.getRole() == pyatspi.ROLE_FRAME, f"the window is a {window.getRoleName()}")

        loan = field(window, "借入金")
        check(loan is not None, "a text field named 借入金")
        if loan is None:
            return 1
        labels = [target for relation in loan.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        check([label.name for label in labels] == ["借入金"], "the loan field is labelled by its caption")
        monthly = field(window, "返済額（月）")
        check(monthly is not None and monthly.getState().contains(pyatspi.STATE_READ_ONLY),
              f"the monthly instalment is read-only: {monthly and monthly.getState().getStates()}")
        calculate = button(window, "計算")
        check(calculate is not None, "a button named 計算")
        if monthly is None or calculate is None:
            return 1

        loan.queryEditableText().setTextContents("20000000")
        action = calculate.queryAction()
        press = [i for i in range(action.nActions) if action.getName(i) in ("Press", "press", "click")]
        check(press, "計算 has a press action")
        action.doAction(press[0])
        # 1.75 % a year over 35 years on 20,000,000 less the bonus part of 200,000.
        heard = wait_for(lambda: text_of(monthly) if text_of(monthly) == "63078" else None, 30)
        check(heard == "63078", f"the monthly instalment heard is {text_of(monthly)!r}")
    finally:
        process.terminate()
        process.wait(10)
    return 1 if failures else 0


def main(program):
    """Runs the check; on any failure, an error of the client's own
    included, says what it saw and where."""
    started = []
    try:
        status = run(program, started)
    except Exception:  # pyatspi raises GLib's and D-Bus's errors alike
        print("FAILED: the client stopped on an error:", file=sys.stderr)
        traceback.print_exc()
        status = 1
    if status:
        say_where(started[0] if started else None)
    return status


if __name__ == "__main__":
    try:
        import pyatspi
    except Exception:
        print("FAILED: pyatspi does not load:", file=sys.stderr)
        traceback.print_exc()
        say_where(None)
        sys.exit(1)
    sys.exit(main(sys.argv[1]))
