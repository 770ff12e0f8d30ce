#!/usr/bin/python3
"""A whole calculation made through the AT-SPI bus alone, as a screen reader
user makes it: every control found by its accessible name, the numbers typed
through the editable-text interface, the options and the button worked through
their actions, the result read back from the output window's result box.

Runs inside the private session that scripts/test-accessibility sets up, with
the program already started; exits non-zero with a message on any failure.
"""

import sys
import time

import pyatspi

APPLICATION = "PCB Deflection Calculator"
# What the window shows for this road: D = (2 - 0.5) * 12 + 2 = 20 ft at 60 mph on asphalt.
ENTRIES = [
    ("Number of Lanes (n)", "2"),
    ("Lane Width (w)", "12"),
    ("Barrier Offset (L)", "2"),
    ("Design Speed (Vd)", "60"),
]
UNITS = {"Lane Width (w)": "ft", "Barrier Offset (L)": "ft", "Design Speed (Vd)": "Mph"}
OPTIONS = ["2 Lane 2 Way", "Asphalt", "KELDA F-Type (NJ)"]
EXPECTED_RESULT = "35.89044"
EXPECTED_FIGURE = "2 Lane 2 Way Road, one lane each way"
RANGE_NOTE = "Design Speed (Vd): 90 mph lies beyond the tables' 30 to 80 mph; the deflection is extrapolated."


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=15.0):
    """Polls probe until it returns something true; the bus answers as the program gets to it."""
    deadline = time.monotonic() + seconds
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def has_state(node, state):
    return node.getState().contains(state)


def find(root, role, name):
    matches = [n for n in descendants(root) if n.getRoleName() == role and n.name == name]
    if len(matches) != 1:
        raise Failure(f"expected one {role} named {name!r}, found {len(matches)}")
    return matches[0]


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APPLICATION:
            return app
    return None


def window(app, title):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == title and has_state(child, pyatspi.STATE_SHOWING):
            return child
    return None


def message_box(app):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRoleName() in ("alert", "dialog") and has_state(child, pyatspi.STATE_SHOWING):
            return child
    return None


def act(node, names):
    """Runs the node's action whose name is one of names, as a screen reader's command does."""
    action = node.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for i, offered_name in enumerate(offered):
        if offered_name.lower() in names:
            action.doAction(i)
            return
    raise Failure(f"{node.name!r} offers no action among {names}, only {offered}")


def every_focusable_control_is_named(win):
    nameless = [n.getRoleName() for n in descendants(win) if has_state(n, pyatspi.STATE_FOCUSABLE) and not n.name]
    if nameless:
        raise Failure(f"{win.name}: focusable controls without a name: {nameless}")


def images(win):
    return [n for n in descendants(win) if n.getRoleName() == "image"]


def main():
    app = wait_for(f"{APPLICATION} on the bus", application)
    form1 = wait_for("the input window", lambda: window(app, "Form1"))
    every_focusable_control_is_named(form1)
    sketch = images(form1)
    if len(sketch) != 1 or sketch[0].childCount != 0 or not sketch[0].description:
        raise Failure(f"the sketch should be one described image, not {[(s.name, s.childCount) for s in sketch]}")

    for name, text in ENTRIES:
        box = find(form1, "text", name)
        unit = UNITS.get(name)
        if unit is not None and box.description != unit:
            raise Failure(f"{name!r} is described as {box.description!r}, not {unit!r}")
        box.queryEditableText().insertText(0, text, len(text))
        typed = box.queryText().getText(0, -1)
        if typed != text:
            raise Failure(f"{name!r} holds {typed!r} after typing {text!r}")

    for name in OPTIONS:
        option = find(form1, "radio button", name)
        act(option, {"toggle", "press", "click"})
        wait_for(f"{name!r} to be selected", lambda: has_state(option, pyatspi.STATE_CHECKED), 5)

    act(find(form1, "push button", "Calculate Maximum Deflection"), {"press", "click"})

    form2 = wait_for("the output window", lambda: window(app, "Form2"))
    every_focusable_control_is_named(form2)
    result = find(form2, "text", "Maximum Barrier Deflection")
    shown = wait_for("a result", lambda: result.queryText().getText(0, -1))
    if shown != EXPECTED_RESULT or result.description != "in":
        raise Failure(f"the result box reads {shown!r} {result.description!r}, not {EXPECTED_RESULT!r} 'in'")
    # The result is announced: it has the focus as the window comes up, and
    # it cannot be typed over.
    wait_for("the result to have the focus", lambda: has_state(result, pyatspi.STATE_FOCUSED), 5)
    try:
        result.queryEditableText().insertText(0, "9", 1)
    except NotImplementedError:
        pass
    if result.queryText().getText(0, -1) != shown:
        raise Failure("the result box can be typed into")
    figures = [(f.description, has_state(f, pyatspi.STATE_SHOWING)) for f in images(form2)]
    showing = [description for description, is_showing in figures if is_showing]
    if len(figures) != 9 or showing != [EXPECTED_FIGURE]:
        raise Failure(f"expected nine figures with only {EXPECTED_FIGURE!r} showing, got {figures}")

    # An extrapolated result keeps its mark once its message is closed: the
    # notes follow "in" in the result box's description.
    act(find(form2, "push button", "Back"), {"press", "click"})
    speed = find(form1, "text", "Design Speed (Vd)")
    speed.queryEditableText().deleteText(0, speed.queryText().characterCount)
    speed.queryEditableText().insertText(0, "90", 2)
    act(find(form1, "push button", "Calculate Maximum Deflection"), {"press", "click"})
    box = wait_for("the range note's message", lambda: message_box(app))
    act(find(box, "push button", "OK"), {"press", "click"})
    noted = "in; " + RANGE_NOTE
    wait_for(f"the result described as {noted!r}", lambda: result.description == noted, 5)

    # Exit ends the program, which the calling script waits for.
    act(find(form2, "push button", "Exit"), {"press", "click"})
    print(f"accessibility: calculated {shown} in through the bus")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"accessibility: {failure}", file=sys.stderr)
        sys.exit(1)
