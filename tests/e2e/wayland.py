#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real telvor2 natively on Wayland, where no X server is reachable.

Usage: wayland.py PROGRAM_FOLDER

GNOME's compositor runs headless without XWayland, on a private session
bus. The program is started as it is on such a desktop (no platform chosen
for it, WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland set, no DISPLAY): it
must come up on Qt's Wayland platform and be usable. With no way to send
input to a Wayland client from outside, the pupil's presses go through the
screen reader's interface (AT-SPI), as a switch user's would: the main
screen, the town picture opens the map screen, back to the main screen,
and the exit button ends the program with exit code 0.

Exit code 77: no mutter, dbus-run-session, pyatspi or Qt Wayland platform.
"""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUS_MARK = "TELVOR2_WAYLAND_BUS"
MAIN_TITLE = "Telvor 2ο (Προσφορά - Ζήτηση) Version 1.00"
MAP_TITLE = "Δημιουργία χάρτη"


class Failure(Exception):
    pass


def until(test, why, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        got = test()
        if got:
            return got
        time.sleep(0.1)
    raise Failure(why() if callable(why) else why)


def app_of(name):
    import pyatspi
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == name:
            return a
    return None


def showing_windows(app):
    import pyatspi
    out = []
    for w in app or []:
        try:
            if w is not None and w.getState().contains(pyatspi.STATE_SHOWING):
                out.append(w)
        except Exception:   # gone while read
            pass
    return out


def find(node, name, depth=0):
    """The first showing object named `name` below node."""
    import pyatspi
    try:
        if node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
        if depth < 8:
            for child in node:
                if child is not None:
                    hit = find(child, name, depth + 1)
                    if hit:
                        return hit
    except Exception:
        pass
    return None


def press(proc, window_title, control):
    """Presses `control` in the showing window titled `window_title`."""
    def target():
        if proc.poll() is not None:
            raise Failure(f"the program ended (exit code {proc.returncode})")
        for w in showing_windows(app_of("telvor2")):
            if w.name == window_title:
                return find(w, control)
        return None
    node = until(target, f"no control {control!r} showing in a window {window_title!r}")
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    which = next((i for i, n in enumerate(names) if n in ("press", "Press", "click", "activate")), 0)
    action.doAction(which)


def window_shows(proc, title):
    def test():
        if proc.poll() is not None:
            raise Failure(f"the program ended (exit code {proc.returncode})")
        return any(w.name == title for w in showing_windows(app_of("telvor2")))
    until(test, lambda: f"no showing window {title!r}; showing: "
                        f"{[w.name for w in showing_windows(app_of('telvor2'))]}")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.join(os.path.abspath(sys.argv[1]), "telvor2")
    for tool in ("mutter", "dbus-run-session"):
        if not shutil.which(tool):
            print(f"skipped: no {tool}")
            return SKIP
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        print("skipped: no Qt Wayland platform (qt6-wayland)")
        return SKIP
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("skipped: no pyatspi (python3-pyatspi)")
        return SKIP
    if os.environ.get(BUS_MARK) != "1":
        env = dict(os.environ, **{BUS_MARK: "1"})
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                               env=env)

    tmp = tempfile.mkdtemp(prefix="telvor2-wayland.")
    runtime = os.path.join(tmp, "runtime")
    home = os.path.join(tmp, "home")
    os.makedirs(runtime, mode=0o700)
    os.makedirs(home)
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME")}
    env.update({"XDG_RUNTIME_DIR": runtime, "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                "LANG": os.environ.get("LANG") or "C.UTF-8"})
    report = os.path.join(tmp, "session.env")
    compositor = subprocess.Popen(
        ["mutter", "--wayland", "--headless", "--no-x11", "--virtual-monitor", "1280x1024", "--",
         "/bin/sh", "-c", f"env > '{report}.part' && mv '{report}.part' '{report}' && exec sleep infinity"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    proc = None
    err = open(os.path.join(tmp, "stderr"), "w+")
    step = "start"
    try:
        until(lambda: os.path.exists(report) or compositor.poll() is not None, "mutter did not start", 30)
        if compositor.poll() is not None:
            raise Failure(f"mutter ended at start (exit code {compositor.returncode})")
        with open(report) as f:
            session = dict(l.split("=", 1) for l in f.read().splitlines() if "=" in l)
        if not session.get("WAYLAND_DISPLAY"):
            raise Failure("mutter's session has no WAYLAND_DISPLAY")
        env.update({"WAYLAND_DISPLAY": session["WAYLAND_DISPLAY"], "XDG_SESSION_TYPE": "wayland",
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        env.pop("NO_AT_BRIDGE", None)
        proc = subprocess.Popen([program], cwd=home, env=env, stdout=subprocess.DEVNULL, stderr=err)

        step = "the main screen shows"
        window_shows(proc, MAIN_TITLE)
        with open(f"/proc/{proc.pid}/maps") as f:
            if "libQt6WaylandClient" not in f.read():
                raise Failure("the program does not run on Qt's Wayland platform")
        print(f"ok: {step}, on Qt's Wayland platform", flush=True)
        step = "the town picture opens the map screen"
        press(proc, MAIN_TITLE, "Ο χάρτης της πόλης")
        window_shows(proc, MAP_TITLE)
        print(f"ok: {step}", flush=True)
        step = "back to the main screen"
        press(proc, MAP_TITLE, "Επιστροφή")
        window_shows(proc, MAIN_TITLE)
        print(f"ok: {step}", flush=True)
        step = "the exit button ends the program with exit code 0"
        press(proc, MAIN_TITLE, "Έξοδος από το πρόγραμμα")
        try:
            code = proc.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")
        if code != 0:
            raise Failure(f"the program ended with exit code {code}")
        print(f"ok: {step}", flush=True)
        return 0
    except Failure as e:
        err.flush()
        err.seek(0)
        tail = " | ".join(l.strip() for l in err.read().splitlines()[-int(os.environ.get("TELVOR2_STDERR_LINES", "6")):] if l.strip())
        print(f"FAIL: {step} ({e}) [program stderr: {tail}]", flush=True)
        return 1
    finally:
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
        try:
            os.killpg(compositor.pid, signal.SIGTERM)
            compositor.wait(10)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            pass
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main())
