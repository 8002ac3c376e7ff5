#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""One program per user: the real telvor2 on a private X server, with a
teacher's scenario set in the user's settings (so the program works on the
user's working copy, as an installed one does).

1. The pupil starts the program and changes Γ3's population; the moment the
   dialog closes, another program's window covers the program and takes the
   keyboard, and keeps it (the program does not take it back).
2. The teacher's scenario changes, and the pupil starts the program again:
   the second start ends with exit 0 and no window of its own, one program
   runs, and its screen is in front of the other window with the keyboard.
3. The running program's next edit lands in the file it shows (the working
   copy, the same file as before, not refreshed under it).
4. The running program is stopped (SIGSTOP), as a hung one would be: a
   start then still ends, saying that the program did not answer, instead
   of waiting for ever on its socket.
5. The program ends; the next start makes the working copy again from the
   changed scenario.
6. That run is killed outright (kill -9); its lock does not block the next
   start, which comes up.

Usage: single.py PROGRAM_FOLDER [--wm openbox]
Exit code 77: no Xvfb or xdotool (or no openbox for --wm openbox).
"""

import argparse
import ctypes
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

import runner
import xsession as m

POPULATION = "select population2 from tbl_Neighborhood where Code = 3"
INITIAL = "select population1 from tbl_Neighborhood where Code = 3"


class Cover:
    """Another program's window over the whole screen, holding the keyboard."""

    def __init__(self, world):
        x11 = self.x11 = world.x.x11
        vp, ul, i, ui = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint
        x11.XCreateSimpleWindow.restype = ul
        x11.XCreateSimpleWindow.argtypes = [vp, ul, i, i, ui, ui, ui, ul, ul]
        x11.XStoreName.argtypes = [vp, ul, ctypes.c_char_p]
        x11.XMapRaised.argtypes = [vp, ul]
        x11.XRaiseWindow.argtypes = [vp, ul]
        x11.XSetInputFocus.argtypes = [vp, ul, i, ul]
        x11.XDestroyWindow.argtypes = [vp, ul]
        self.dpy = x11.XOpenDisplay(world.env["DISPLAY"].encode())
        root = x11.XDefaultRootWindow(self.dpy)
        self.win = x11.XCreateSimpleWindow(self.dpy, root, 0, 0, 800, 600, 0, 0, 0x808080)
        x11.XStoreName(self.dpy, self.win, b"cover")
        x11.XMapRaised(self.dpy, self.win)
        x11.XSync(self.dpy, 0)
        self.world = world

    def take_front(self):
        """Raises the cover and gives it the keyboard, as a click on it would."""
        if self.world.wm:
            m.run(self.world, "xdotool", "windowactivate", "--sync", str(self.win))
        self.x11.XRaiseWindow(self.dpy, self.win)
        self.x11.XSetInputFocus(self.dpy, self.win, 2, 0)   # RevertToParent, CurrentTime
        self.x11.XSync(self.dpy, 0)

    def close(self):
        self.x11.XDestroyWindow(self.dpy, self.win)
        self.x11.XCloseDisplay(self.dpy)


def stacking(s, cover):
    """Bottom-to-top names of the cover and the program's screens."""
    out = []
    for w, name in s.w.x.viewable():
        if w == cover.win or name == "cover":
            out.append("cover")
        else:
            role = s.w.x.role(w)
            if role and role.startswith("frm"):
                out.append(role)
    return out


def focus(s):
    return m.run(s.w, "xdotool", "getwindowfocus").stdout.strip()


def value(path, sql):
    con = sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=5)
    try:
        return con.execute(sql).fetchone()[0]
    finally:
        con.close()


def programs(world):
    """Processes running the program of this world."""
    exe = os.path.realpath(os.path.join(world.prog, "telvor2"))
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.path.realpath(f"/proc/{pid}/exe") == exe:
                with open(f"/proc/{pid}/stat") as f:
                    if f.read().rsplit(")", 1)[1].split()[0] != "Z":
                        found.append(int(pid))
        except OSError:
            pass
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("program_dir")
    ap.add_argument("--wm", choices=["openbox"])
    a = ap.parse_args()
    for tool in ["Xvfb", "xdotool", "xprop"] + ([a.wm] if a.wm else []):
        if not shutil.which(tool):
            print(f"skipped: no {tool}")
            return m.SKIP
    world = session = cover = None
    step = "start"
    try:
        world = m.World(a.program_dir, a.wm)
        # The teacher's town, set for this user: the program works on a
        # working copy made from it.
        school = os.path.join(world.tmp, "school")
        os.makedirs(school)
        town = os.path.join(school, "town.mdb")
        shutil.copy(os.path.join(world.prog, "data2000.mdb"), town)
        conf = os.path.join(world.env["XDG_CONFIG_HOME"], "telvor2", "telvor2.conf")
        with open(conf) as f:
            settings = f.read()
        with open(conf, "w") as f:
            f.write(f"Scenario={town}\n" + settings)
        copy = os.path.join(world.env["XDG_DATA_HOME"], "telvor2", "data2000.mdb")
        shipped_initial = value(town, INITIAL)

        session = m.Session(world)
        step = "first start and an edit"
        # The other program's window is there first, under the program's.
        cover = Cover(world)
        session.start()
        for st in m.path_to("analysis:population", "fresh") + [
                m.click("frmAnalyze", *m.AREA_LABEL[3]), *m.typed("frmGetPlithismo", "5000"),
                m.click("frmGetPlithismo", *m.DIALOG_OK)]:
            st(session)
        # The pupil switches to the other program the moment the dialog
        # closes: the program, giving the keyboard back to its screen after
        # the dialog, must leave it with the other program.
        cover.take_front()
        for st in [m.shows(*m.ANALYSIS), m.db(POPULATION, 5000)]:
            st(session)
        first = session.proc
        inode = os.stat(copy).st_ino
        in_front = lambda: stacking(session, cover)[-1:] == ["cover"] and focus(session) == str(cover.win)  # noqa: E731
        m.until(in_front, lambda: f"the cover is not in front: {stacking(session, cover)}, focus {focus(session)}")
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            if not in_front():
                raise m.Failure(f"the program took the keyboard back from the other program's window: "
                                f"{stacking(session, cover)}, focus {focus(session)}")
            time.sleep(0.05)

        step = "second start while the scenario changed"
        con = sqlite3.connect(town)
        con.execute("update tbl_Neighborhood set population1 = 4321, population2 = 4321 where Code = 3")
        con.commit()
        con.close()
        second = subprocess.Popen([os.path.join(world.prog, "telvor2"), m.ARG], cwd=world.home, env=world.env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                  preexec_fn=m.die_with_parent)
        try:
            _, err = second.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            second.kill()
            second.communicate()
            raise m.Failure(f"the second start did not end: a second program runs beside the first "
                            f"(windows {session.windows()})")
        if second.returncode != 0:
            raise m.Failure(f"the second start ended with {second.returncode}: {err.strip()}")
        running = programs(world)
        if running != [first.pid]:
            raise m.Failure(f"programs running after the second start: {running}, expected only {first.pid}")
        session.check_alive()
        analysis = session.window_id("frmAnalyze")
        m.until(lambda: stacking(session, cover)[-1:] == ["frmAnalyze"],
                lambda: f"the program's screen did not come to the front: {stacking(session, cover)}")
        m.until(lambda: focus(session) == analysis,
                lambda: f"the keyboard is on {focus(session)}, not on the analysis screen {analysis}")

        step = "the running program's next edit"
        if os.stat(copy).st_ino != inode:
            raise m.Failure("the working copy was replaced under the running program")
        for st in [m.click("frmAnalyze", *m.AREA_LABEL[3]), *m.typed_into("frmGetPlithismo", "6000"),
                   m.db(POPULATION, 6000)]:
            st(session)
        if value(copy, INITIAL) != shipped_initial:
            raise m.Failure("the working copy holds the changed scenario while the program runs")

        step = "a start while the running program is stopped"
        os.kill(first.pid, signal.SIGSTOP)
        try:
            late = runner.run([os.path.join(world.prog, "telvor2"), m.ARG], cwd=world.home, env=world.env, timeout=40,
                              preexec_fn=m.die_with_parent)
        except subprocess.TimeoutExpired:
            raise m.Failure("the start waited for ever on the stopped program")
        finally:
            os.kill(first.pid, signal.SIGCONT)
        if late.returncode != 0 or "δεν απάντησε" not in late.stderr:
            raise m.Failure(f"the start ended with {late.returncode}: {late.stderr.strip()}")
        session.check_alive()

        step = "the next start after the program ended"
        session.stop()
        session.start()
        for st in m.path_to("main", "fresh"):
            st(session)
        if value(copy, INITIAL) != 4321 or value(copy, POPULATION) != 4321:
            raise m.Failure(f"the next start did not refresh the working copy: Γ3 {value(copy, INITIAL)}")

        step = "a start after kill -9"
        session.proc.kill()
        session.proc.wait()
        session.start()
        for st in m.path_to("main", "fresh") + [m.stays_alive(1)]:
            st(session)
        print(f"ok: one program per user ({'openbox' if a.wm else 'no window manager'})")
        return 0
    except m.Failure as e:
        tail = session.stderr_tail() if session else ""
        print(f"FAIL: {step}: {e}" + (f" [program stderr: {tail}]" if tail else ""))
        return 1
    finally:
        if cover:
            cover.close()
        if session:
            session.stop()
        if world:
            world.close()


if __name__ == "__main__":
    sys.exit(main())
