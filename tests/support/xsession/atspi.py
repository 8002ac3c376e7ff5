# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader sees of the program, through AT-SPI (pyatspi, which
Debian's /usr/bin/python3 has with python3-pyatspi), on a private session
bus that the script starts for itself."""

import os
import sys

import runner

from .base import SKIP, Failure, until


def available():
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        return False
    return True


def on_private_bus(mark):
    """Runs this script again under its own session bus (the accessibility
    bus is started through it when the program first asks for it) and gives
    that run's exit code; None when this run already is the one on the
    private bus. mark names the environment variable that tells them apart.
    Without pyatspi: SKIP, and nothing is run."""
    if not available():
        print("skipped: no pyatspi (python3-pyatspi)")
        return SKIP
    if os.environ.get(mark) == "1":
        return None
    env = dict(os.environ, **{mark: "1"})
    return runner.run(["dbus-run-session", "--", sys.executable, os.path.abspath(sys.argv[0])] + sys.argv[1:],
                      env=env, capture=False).returncode


def accessible(env):
    """The environment with Qt's accessibility bridge on."""
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_ACCESSIBILITY"] = "1"
    env.pop("NO_AT_BRIDGE", None)
    return env


def apps(name):
    """The applications of that name on the accessibility bus."""
    import pyatspi
    return [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == name]


def app(name):
    """The latest application of that name, or None."""
    found = apps(name)
    return found[-1] if found else None


def walk(node, visit, depth=0, max_depth=None):
    """Calls visit(object, depth) on node and on every object below it, to
    max_depth; an object that goes away while it is read is left out with
    what lies below it. visit returning True ends the walk (walk then gives
    True)."""
    try:
        if visit(node, depth):
            return True
        if max_depth is not None and depth >= max_depth:
            return False
        for child in node:
            if child is not None and walk(child, visit, depth + 1, max_depth):
                return True
    except Exception:   # an object that went away while read
        pass
    return False


def walk_app(name, visit):
    """walk() over the latest application of that name, if there is one."""
    application = app(name)
    if application is not None:
        walk(application, visit)


def has_state(node, state):
    """Whether the object has this state, e.g. pyatspi.STATE_SHOWING."""
    return node.getState().contains(state)


def showing(node):
    import pyatspi
    return has_state(node, pyatspi.STATE_SHOWING)


def showing_windows(application):
    """The application's windows that are showing."""
    out = []
    for w in application or []:
        try:
            if w is not None and showing(w):
                out.append(w)
        except Exception:   # gone while read
            pass
    return out


def find(node, name, max_depth=8):
    """The first showing object named name at or below node, or None."""
    hit = []

    def visit(n, _):
        if n.name == name and showing(n):
            hit.append(n)
            return True
        return False
    walk(node, visit, max_depth=max_depth)
    return hit[0] if hit else None


def press(node):
    """Does the object's press action, as a switch user's press would."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    which = next((i for i, n in enumerate(names) if n in ("press", "Press", "click", "activate")), 0)
    action.doAction(which)


def press_in(alive, application_name, window_title, control, timeout=20.0):
    """Presses the control named control in the showing window titled
    window_title; alive() raises Failure when the program has ended."""
    def target():
        alive()
        for w in showing_windows(app(application_name)):
            if w.name == window_title:
                return find(w, control)
        return None
    press(until(target, f"no control {control!r} showing in a window {window_title!r}", timeout=timeout, poll=0.1))


def window_shows(alive, application_name, title, timeout=20.0):
    """A window of the application titled title is showing."""
    def names():
        return [w.name for w in showing_windows(app(application_name))]

    def test():
        alive()
        return title in names()
    until(test, lambda: f"no showing window {title!r}; showing: {names()}", timeout=timeout, poll=0.1)


__all__ = ["Failure", "available", "on_private_bus", "accessible", "apps", "app", "walk", "has_state", "showing",
           "showing_windows", "find", "press", "press_in", "window_shows", "walk_app"]
