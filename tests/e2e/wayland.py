#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real telvor2 natively on Wayland, where no X server is reachable.

Usage: wayland.py PROGRAM_FOLDER [--compositor mutter|kwin]

GNOME's compositor (or KDE Plasma's, with --compositor kwin) runs headless
without XWayland, on a private session bus. The program is started as it is on such a desktop (no platform chosen
for it, WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland set, no DISPLAY): it
must come up on Qt's Wayland platform and be usable. With no way to send
input to a Wayland client from outside, the pupil's presses go through the
screen reader's interface (AT-SPI), as a switch user's would: the main
screen, the town picture opens the map screen, back to the main screen,
and the exit button ends the program with exit code 0.

Under KWin the compositor's own view of its windows (through its scripting
interface) is checked on the way as well: the program has exactly one entry
in the task bar and window switcher, and a screen that opens over another
(the analysis over the map) covers it exactly.

Exit code 77: no mutter (or kwin_wayland), dbus-run-session, pyatspi or Qt
Wayland platform.
"""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from xsession import SKIP, Failure, atspi, until
from xsession.world import KWin, end_group, private_home, start_kwin, start_mutter

BUS_MARK = "TELVOR2_WAYLAND_BUS"
MAIN_TITLE = "Telvor 2ο (Προσφορά - Ζήτηση) Version 1.00"
MAP_TITLE = "Δημιουργία χάρτη"
CHOOSER_TITLE = "Ανάλυση: Επιλογές"
ANALYSIS_TITLE = "Επεξεργασία χάρτη - Πληθυσμός"


def kwin_checks(kwin, proc):
    """Checks of KWin's own view of the program's windows."""
    def ours():
        return [w for w in kwin.windows() if w["pid"] == proc.pid]

    def one_entry(top):
        """Exactly one of the program's windows is listed in the task bar
        and window switcher (not transient, not marked to skip them), and
        KWin's active window is the top screen."""
        seen = []

        def test():
            seen[:] = ours()
            entries = [w for w in seen if not w["transient"] and not w["skipTaskbar"] and not w["skipSwitcher"]]
            active = [w["caption"] for w in seen if w["active"]]
            return len(entries) == 1 and active == [top]
        until(test, lambda: f"the program's windows {[(w['caption'], w['transient'], w['active']) for w in seen]}:"
                            f" expected one entry, {top!r} active")

    def covers(upper, lower):
        """The screen upper lies over the screen lower: the same size, in
        the same place but for KWin's rounding when it centres a child on
        its parent (it puts one of the same size a pixel right and down);
        a screen placed as a new window of its own lands 26,21 pixels off."""
        seen = []

        def test():
            seen[:] = ours()
            frames = {w["caption"]: (w["x"], w["y"], w["width"], w["height"]) for w in seen}
            if upper not in frames or lower not in frames:
                return False
            (ux, uy, uw, uh), (lx, ly, lw, lh) = frames[upper], frames[lower]
            return (uw, uh) == (lw, lh) and 0 <= ux - lx <= 1 and 0 <= uy - ly <= 1
        until(test, lambda: f"{upper!r} does not lie over {lower!r}: "
                            f"{[(w['caption'], w['x'], w['y'], w['width'], w['height']) for w in seen]}")
    return one_entry, covers


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("program_dir")
    ap.add_argument("--compositor", choices=["mutter", "kwin"], default="mutter")
    a = ap.parse_args()
    program = os.path.join(os.path.abspath(a.program_dir), "telvor2")
    kwin = a.compositor == "kwin"
    for tool in (("kwin_wayland", "dbus-send") if kwin else ("mutter",)) + ("dbus-run-session",):
        if not shutil.which(tool):
            print(f"skipped: no {tool}")
            return SKIP
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        print("skipped: no Qt Wayland platform (qt6-wayland)")
        return SKIP
    code = atspi.on_private_bus(BUS_MARK)
    if code is not None:
        return code

    tmp = tempfile.mkdtemp(prefix="telvor2-wayland.")
    home, env = private_home(tmp)
    for k in ("DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(k, None)
    compositor = None
    proc = None
    err = open(os.path.join(tmp, "stderr"), "w+")
    step = "start"
    try:
        if kwin:
            compositor, session = start_kwin(tmp, env, "1280x1024", x11=False)
            view = KWin(tmp, dict(env, DBUS_SESSION_BUS_ADDRESS=session["DBUS_SESSION_BUS_ADDRESS"]))
        else:
            compositor, session = start_mutter(tmp, env, "1280x1024", x11=False)
        env.update({"WAYLAND_DISPLAY": session["WAYLAND_DISPLAY"], "XDG_SESSION_TYPE": "wayland"})
        atspi.accessible(env)
        proc = subprocess.Popen([program], cwd=home, env=env, stdout=subprocess.DEVNULL, stderr=err)

        def alive():
            if proc.poll() is not None:
                raise Failure(f"the program ended (exit code {proc.returncode})")

        def press(window_title, control):
            atspi.press_in(alive, "telvor2", window_title, control)

        def window_shows(title):
            atspi.window_shows(alive, "telvor2", title)

        step = "the main screen shows"
        window_shows(MAIN_TITLE)
        with open(f"/proc/{proc.pid}/maps") as f:
            if "libQt6WaylandClient" not in f.read():
                raise Failure("the program does not run on Qt's Wayland platform")
        print(f"ok: {step}, on Qt's Wayland platform", flush=True)
        if kwin:
            one_entry, covers = kwin_checks(view, proc)
            step = "KWin lists the program once, the main screen active"
            one_entry(MAIN_TITLE)
            print(f"ok: {step}", flush=True)
        step = "the town picture opens the map screen"
        press(MAIN_TITLE, "Ο χάρτης της πόλης")
        window_shows(MAP_TITLE)
        print(f"ok: {step}", flush=True)
        if kwin:
            step = "the analysis screen lies over the map screen, the program listed once"
            one_entry(MAP_TITLE)
            press(MAP_TITLE, "Ανάλυση")
            window_shows(CHOOSER_TITLE)
            press(CHOOSER_TITLE, "Πληθυσμός")
            window_shows(ANALYSIS_TITLE)
            covers(ANALYSIS_TITLE, MAP_TITLE)
            one_entry(ANALYSIS_TITLE)
            press(ANALYSIS_TITLE, "Επιστροφή")
            window_shows(MAP_TITLE)
            print(f"ok: {step}", flush=True)
        step = "back to the main screen"
        press(MAP_TITLE, "Επιστροφή")
        window_shows(MAIN_TITLE)
        print(f"ok: {step}", flush=True)
        step = "the exit button ends the program with exit code 0"
        press(MAIN_TITLE, "Έξοδος από το πρόγραμμα")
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
        end_group(compositor)
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main())
