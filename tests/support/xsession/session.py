# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""One run of the program in a world, and the steps the tests are made of.
Each step is a function of the session; it raises Failure when the program
does not behave."""

import os
import sqlite3
import subprocess
import time
import urllib.parse

from .base import WAIT, Failure, die_with_parent, run, until

ARG = "taxi-b"       # an argument the program is started with; slot 3 passes it on


class Session:
    """One world and the program run in it, if any."""

    def __init__(self, world):
        self.w = world
        self.proc = None
        self.err = None
        self.state = None
        self.runs = 0

    def command(self):
        """How the program is started."""
        return [os.path.join(self.w.prog, "telvor2"), ARG]

    def environment(self):
        return self.w.env

    def start(self):
        self.stop()
        for f in os.listdir(self.w.marks):
            os.remove(os.path.join(self.w.marks, f))
        self.runs += 1
        self.err = open(os.path.join(self.w.tmp, f"stderr.{self.runs}"), "w+", encoding="utf-8", errors="replace")
        self.proc = subprocess.Popen(self.command(), cwd=self.w.home, env=self.environment(),
                                     stdout=subprocess.DEVNULL, stderr=self.err, preexec_fn=die_with_parent)
        self.state = "fresh"

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(3)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.state = None

    def stderr_tail(self):
        if not self.proc:
            return ""
        self.err.flush()
        self.err.seek(0)
        lines = [l.rstrip() for l in self.err.read().splitlines() if l.strip()]
        # TELVOR2_STDERR_LINES=200 shows a whole sanitizer report.
        return " | ".join(lines[-int(os.environ.get("TELVOR2_STDERR_LINES", "4")):])

    def ended(self):
        code = self.proc.poll()
        if code is None:
            return None
        return f"signal {-code}" if code < 0 else f"exit code {code}"

    def check_alive(self):
        end = self.ended()
        if end:
            raise Failure(f"the program ended ({end}); stderr: {self.stderr_tail() or '(empty)'}")

    # --- windows

    def windows(self):
        """The program's viewable windows, bottom to top, by short name."""
        return [short for _, short, _ in self.w.x.program_windows()]

    def window_id(self, name):
        ids = until(lambda: [str(w) for w, short, _ in self.w.x.program_windows() if short == name],
                    f"no visible window {name}")
        return ids[-1]

    def title(self, name):
        wid = int(self.window_id(name))
        return next((t for w, _, t in self.w.x.program_windows() if w == wid), None)

    def geometry(self, wid):
        out = run(self.w, "xdotool", "getwindowgeometry", "--shell", wid).stdout
        g = dict(l.split("=", 1) for l in out.splitlines() if "=" in l)
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def strays(self):
        """Processes left behind: anything from the private folder but the
        program itself, and any child of the program."""
        found = []
        me = self.proc.pid if self.proc and self.proc.poll() is None else None
        for pid in filter(str.isdigit, os.listdir("/proc")):
            if int(pid) == me:
                continue
            try:
                with open(f"/proc/{pid}/stat") as f:
                    stat = f.read()
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    cmd = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
            except OSError:
                continue
            fields = stat.rsplit(")", 1)[1].split()
            if fields[0] == "Z":
                continue
            # The compositor's own processes (mutter, its XWayland, the bus).
            if self.w.session_group and int(fields[2]) == self.w.session_group:
                continue
            if self.w.tmp in cmd or (me and int(fields[1]) == me):
                found.append(f"{pid} {cmd}")
        return found


def click(win, x, y, button=1):
    """Click at (x, y) inside the named window; a negative x or y counts
    from its right or bottom edge."""
    def step(s):
        s.check_alive()
        wid = s.window_id(win)
        if x < 0 or y < 0:
            _, _, w, h = s.geometry(wid)
        px = x + w if x < 0 else x
        py = y + h if y < 0 else y
        run(s.w, "xdotool", "mousemove", "--window", wid, str(px), str(py), "click", str(button))
    step.__doc__ = f"click {win} ({x},{y})"
    return step


def key(*keys):
    def step(s):
        s.check_alive()
        run(s.w, "xdotool", "key", "--delay", "40", *keys)
    return step


def type_text(text):
    def step(s):
        s.check_alive()
        run(s.w, "xdotool", "type", "--delay", "40", text)
    return step


def mouse(x, y):
    return lambda s: run(s.w, "xdotool", "mousemove", str(x), str(y))


def shows(*stack):
    """The program's visible windows, bottom to top, are exactly these."""
    want = list(stack)

    def step(s):
        seen = []

        def test():
            s.check_alive()
            seen[:] = s.windows()
            return seen == want
        until(test, lambda: f"expected windows {want}, visible {seen}")
    return step


def has_keys(win):
    """The X keyboard focus is on the window (not left on the root window
    after the window above it closed)."""
    def step(s):
        wid = s.window_id(win)
        seen = []

        def test():
            s.check_alive()
            seen[:] = [run(s.w, "xdotool", "getwindowfocus").stdout.strip()]
            return seen[0] == wid
        until(test, lambda: f"keyboard focus on {seen}, not on {win} ({wid})")
    return step


def settled(win, x, y):
    """The window has come to rest at (x, y) on the screen."""
    def step(s):
        wid = s.window_id(win)
        until(lambda: s.geometry(wid)[:2] == (x, y), lambda: f"{win} at {s.geometry(wid)[:2]}, not at ({x}, {y})")
    return step


def stays_alive(seconds):
    def step(s):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            s.check_alive()
            time.sleep(0.1)
    return step


def exits(code):
    def step(s):
        try:
            rc = s.proc.wait(WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"still running; visible {s.windows()}")
        if rc != code:
            raise Failure(f"ended with {s.ended()} instead of exit code {code}; stderr: {s.stderr_tail() or '(empty)'}")
        left = s.windows()
        if left:
            raise Failure(f"windows left after the end: {left}")
    return step


def consume_marker(s, name):
    def find():
        return sorted(f for f in os.listdir(s.w.marks) if f.startswith(name + ".") and not f.endswith(".part"))
    files = until(find, f"{name} was not started")
    if len(files) > 1:
        raise Failure(f"{name} was started {len(files)} times")
    path = os.path.join(s.w.marks, files[0])
    with open(path) as f:
        args = f.read().splitlines()
    os.remove(path)
    return args


def started(name, args):
    """The stand-in program was started once, with these arguments."""
    def step(s):
        got = consume_marker(s, name)
        if got != args:
            raise Failure(f"{name} started with {got}, expected {args}")
    return step


def db(sql, value):
    """The scenario the program works on holds this value."""
    def step(s):
        path = os.path.join(s.w.env["XDG_DATA_HOME"], "telvor2", "data2000.mdb")
        if not os.path.exists(path):
            path = os.path.join(s.w.prog, "data2000.mdb")
        con = sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=5)
        try:
            got = con.execute(sql).fetchone()
        finally:
            con.close()
        if not got or got[0] != value:
            raise Failure(f"{sql!r} gives {got and got[0]}, expected {value}")
    return step


HEADINGS = ["SP", "Αρχική Εξυπηρέτηση", "Τελική Εξυπηρέτηση", "Μεταβολή"]


def opened_file(s):
    """The one file the program asked the desktop's opener (the xdg-open
    stand-in) to open, as a path; a file: URL is turned into its path."""
    args = consume_marker(s, "xdg-open")
    if len(args) != 1:
        raise Failure(f"xdg-open got {args}")
    target = args[0]
    if target.startswith("file:"):
        target = urllib.parse.unquote(urllib.parse.urlparse(target).path)
    if not os.path.isfile(target):
        raise Failure(f"xdg-open was asked to open {args[0]!r}, which is no file")
    return target


def workbook():
    """The export opened one workbook: headings as text, one row of numbers
    per store, the change column the difference, and the pupil's edit shows
    as a change."""
    def step(s):
        import openpyxl
        target = opened_file(s)
        ws = openpyxl.load_workbook(target).worksheets[0]
        rows = [[c.value for c in r] for r in ws.iter_rows()]
        if rows[0] != HEADINGS:
            raise Failure(f"headings {rows[0]}")
        if ws.max_row != 6 or ws.max_column != 4:
            raise Failure(f"sheet is {ws.max_row} x {ws.max_column}, expected 6 x 4")
        for n, r in enumerate(rows[1:], start=1):
            if not all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in r):
                raise Failure(f"row {n + 1} holds {r!r}, not numbers")
            if r[0] != n or r[3] != r[2] - r[1]:
                raise Failure(f"row {n + 1} is {r}")
        if all(r[3] == 0 for r in rows[1:]):
            raise Failure("no store's figure changed after the edit")
    return step
