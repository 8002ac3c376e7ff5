#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end matrix: the real telvor2 on a private X server, driven as a
pupil drives it (mouse clicks at pixel places, keys, typed text), one table
of rows.

Usage: matrix.py PROGRAM_FOLDER [--wm openbox|mutter] [--only TEXT] [--screen WxH]

Each row names the state it starts from, what the pupil does and what must
show afterwards: the program's visible windows from bottom to top (screens
carry their form name as window role, message boxes are titled "telvor2"),
or the exit code
where the row ends the program. After every row the program must be alive
(or have ended with 0 where the row closes it) and nothing it started may be
left running. Rows share one program run while each ends where the next
begins; after a failure, or where a row starts elsewhere, the program is
started afresh and led to the row's start.

The program runs on a copy of its folder with a private HOME. The two
toolbar program slots hold stand-in programs and a stand-in xdg-open comes
first on PATH; each writes a marker with its arguments and exits at once.
With --screen (e.g. 1280x1024) the X server has that size, which it cannot
switch to 800x600, and the screen rows run instead: the program's screens
and pop-ups must lie in the 800x600 area centred on it, over a backdrop.

With --wm mutter there is no Xvfb: GNOME's compositor runs headless as a
Wayland session of that screen size (--screen, default 1280x1024), with its
XWayland, and the program starts as it would on a GNOME desktop: no platform
chosen for it, WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland set. The rows
then drive it through XWayland.

Exit code 77: no Xvfb or xdotool (or no openbox for --wm openbox, or no
mutter or dbus-run-session for --wm mutter).
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import urllib.parse

SKIP = 77
WAIT = 10.0          # generous: windows appear much sooner
POLL = 0.05
ARG = "taxi-b"       # an argument the program is started with; slot 3 passes it on


class Failure(Exception):
    pass


def die_with_parent():
    # Children end with this script, even if it is killed outright.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)   # PR_SET_PDEATHSIG


# ---------------------------------------------------------------- the world

class World:
    """Private X server, optional window manager, program copy, stand-ins."""

    def __init__(self, program_dir, wm, screen="800x600"):
        self.screen = screen
        self.tmp = tempfile.mkdtemp(prefix="telvor2-e2e.")
        self.prog = os.path.join(self.tmp, "program")
        shutil.copytree(program_dir, self.prog, symlinks=False)
        self.home = os.path.join(self.tmp, "home")
        self.marks = os.path.join(self.tmp, "marks")
        bindir = os.path.join(self.tmp, "bin")
        runtime = os.path.join(self.tmp, "runtime")
        for d in (self.home, self.marks, bindir):
            os.makedirs(d)
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ)
        self.env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": runtime,
            "PATH": bindir + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "QT_QPA_PLATFORM": "xcb",
            "LANG": os.environ.get("LANG") or "C.UTF-8",
        })
        for k in ("XAUTHORITY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "DESKTOP_SESSION",
                  "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME"):
            self.env.pop(k, None)
        for name in ("prog2", "prog3", "xdg-open"):
            path = os.path.join(bindir, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n"
                        f"for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '{self.marks}/{name}.$$.part'\n"
                        f"mv '{self.marks}/{name}.$$.part' '{self.marks}/{name}.$$'\n"
                        "exit 0\n")
            os.chmod(path, 0o755)
        conf = os.path.join(self.env["XDG_CONFIG_HOME"], "telvor2")
        os.makedirs(conf)
        with open(os.path.join(conf, "telvor2.conf"), "w") as f:
            f.write("[Programs]\n"
                    f"2Prg={os.path.join(bindir, 'prog2')}\n"
                    f"3Prg={os.path.join(bindir, 'prog3')}\n")
        self.xvfb = self.wm = self.x = None
        self.session_group = None
        try:
            self.start_x(wm)
        except BaseException:
            self.close()
            raise

    def start_x(self, wm):
        if wm == "mutter":
            return self.start_mutter()
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", f"{self.screen}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        os.close(w)
        number = b""
        deadline = time.monotonic() + WAIT
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
        os.close(r)
        if not number.strip().isdigit():
            raise Failure("Xvfb did not report its display")
        n = int(number)
        # The display must be the one just started: the process at the other
        # end of its socket is our server.
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as sock:
            sock.connect(f"/tmp/.X11-unix/X{n}")
            pid, _, _ = struct.unpack("3i", sock.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED, 12))
        if pid != self.xvfb.pid:
            raise Failure(f"display :{n} belongs to another X server (pid {pid})")
        self.env["DISPLAY"] = f":{n}"
        self.x = X(self.env["DISPLAY"])
        if wm:
            self.wm = subprocess.Popen([wm, "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
            until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run(self, "xprop", "-root").stdout,
                  f"{wm} did not start")

    def start_mutter(self):
        """GNOME's compositor, headless, on a private session bus; its
        XWayland is the X server the rows talk to."""
        # mutter refuses to start XWayland unless the X socket folder is
        # world-writable, as it is on every desktop.
        x11_unix = "/tmp/.X11-unix"
        if os.path.isdir(x11_unix) and os.stat(x11_unix).st_mode & 0o1777 != 0o1777:
            try:
                os.chmod(x11_unix, 0o1777)
            except OSError:
                raise Failure(f"{x11_unix} is not world-writable; mutter cannot start XWayland")
        report = os.path.join(self.tmp, "session.env")
        script = f"env > '{report}.part' && mv '{report}.part' '{report}' && exec sleep infinity"
        self.xvfb = subprocess.Popen(
            ["dbus-run-session", "--", "mutter", "--wayland", "--headless", "--virtual-monitor", self.screen,
             "--", "/bin/sh", "-c", script],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True,
            preexec_fn=die_with_parent)
        self.session_group = self.xvfb.pid
        until(lambda: os.path.exists(report) or self.xvfb.poll() is not None, "mutter did not start", timeout=30)
        if not os.path.exists(report):
            raise Failure(f"mutter ended at start (exit code {self.xvfb.returncode})")
        with open(report) as f:
            session = dict(l.split("=", 1) for l in f.read().splitlines() if "=" in l)
        for k in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY"):
            if not session.get(k):
                raise Failure(f"mutter's session has no {k}")
            self.env[k] = session[k]
        # As on a GNOME desktop: the program chooses its platform itself.
        self.env["XDG_SESSION_TYPE"] = "wayland"
        self.env.pop("QT_QPA_PLATFORM", None)
        # Our own X connection (ctypes Xlib) reads the authority from here.
        os.environ["XAUTHORITY"] = self.env["XAUTHORITY"]
        self.x = X(self.env["DISPLAY"])

    def close(self):
        if self.x:
            self.x.close()
        if self.xvfb and self.xvfb.poll() is None and self.env.get("WAYLAND_DISPLAY"):
            # The compositor, its XWayland and the bus are one process group.
            try:
                os.killpg(self.xvfb.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for p in (self.wm, self.xvfb):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)


def run(world, *cmd):
    return subprocess.run(cmd, env=world.env, capture_output=True, text=True, timeout=WAIT)


def until(test, why, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        got = test()
        if got:
            return got
        if time.monotonic() > deadline:
            raise Failure(why() if callable(why) else why)
        time.sleep(POLL)


# ------------------------------------------------------------ the program

class Session:
    """One world and the program run in it, if any."""

    def __init__(self, world):
        self.w = world
        self.proc = None
        self.state = None
        self.runs = 0

    def start(self):
        self.stop()
        for f in os.listdir(self.w.marks):
            os.remove(os.path.join(self.w.marks, f))
        self.runs += 1
        self.err = open(os.path.join(self.w.tmp, f"stderr.{self.runs}"), "w+")
        self.proc = subprocess.Popen([os.path.join(self.w.prog, "telvor2"), ARG], cwd=self.w.home, env=self.w.env,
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


# ------------------------------------------------------------------ steps
# Each step is a function of the session; it raises Failure when the program
# does not behave.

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


def workbook():
    """The export opened one workbook: headings as text, one row of numbers
    per store, the change column the difference, and the pupil's edit shows
    as a change."""
    def step(s):
        import openpyxl
        args = consume_marker(s, "xdg-open")
        if len(args) != 1:
            raise Failure(f"xdg-open got {args}")
        target = args[0]
        if target.startswith("file:"):
            target = urllib.parse.unquote(urllib.parse.urlparse(target).path)
        if not os.path.isfile(target):
            raise Failure(f"xdg-open was asked to open {args[0]!r}, which is no file")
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


MAPS = {1: "ktiria", 2: "zones", 3: "ktiria_zones", 4: "super", 5: "super_ktiria", 6: "super_zones",
        7: "super_zones_ktiria"}


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17

X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)


class X:
    """A connection to the private X server: window lists and pixels
    without a process per question."""

    def __init__(self, display):
        x11 = self.x11 = ctypes.CDLL("libX11.so.6")
        vp, ul, i, ui = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint
        x11.XOpenDisplay.restype = vp
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ul
        x11.XDefaultRootWindow.argtypes = [vp]
        x11.XQueryTree.argtypes = [vp, ul, ctypes.POINTER(ul), ctypes.POINTER(ul),
                                   ctypes.POINTER(ctypes.POINTER(ul)), ctypes.POINTER(ui)]
        x11.XGetWindowAttributes.argtypes = [vp, ul, ctypes.POINTER(XWindowAttributes)]
        x11.XFetchName.argtypes = [vp, ul, ctypes.POINTER(ctypes.c_char_p)]
        x11.XInternAtom.restype = ul
        x11.XInternAtom.argtypes = [vp, ctypes.c_char_p, i]
        x11.XGetWindowProperty.argtypes = [vp, ul, ul, ctypes.c_long, ctypes.c_long, i, ul, ctypes.POINTER(ul),
                                           ctypes.POINTER(i), ctypes.POINTER(ul), ctypes.POINTER(ul),
                                           ctypes.POINTER(ctypes.c_void_p)]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [vp, ul, i, i, ui, ui, ul, i]
        x11.XSync.argtypes = [vp, i]
        x11.XFree.argtypes = [vp]
        x11.XCloseDisplay.argtypes = [vp]
        x11.XTranslateCoordinates.argtypes = [vp, ul, ul, i, i, ctypes.POINTER(i), ctypes.POINTER(i),
                                              ctypes.POINTER(ul)]
        x11.XStringToKeysym.restype = ul
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [vp, ul]
        x11.XKeycodeToKeysym.restype = ul
        x11.XKeycodeToKeysym.argtypes = [vp, ctypes.c_ubyte, i]
        x11.XInternAtom.restype = ul
        x11.XInternAtom.argtypes = [vp, ctypes.c_char_p, i]
        x11.XSelectInput.argtypes = [vp, ul, ctypes.c_long]
        x11.XSendEvent.argtypes = [vp, ul, i, ctypes.c_long, ctypes.POINTER(XEvent)]
        x11.XPending.argtypes = [vp]
        x11.XNextEvent.argtypes = [vp, ctypes.POINTER(XEvent)]
        x11.XConnectionNumber.argtypes = [vp]
        x11.XFlush.argtypes = [vp]
        x11.XSetErrorHandler(X_ERROR_HANDLER)   # windows come and go while we look
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise Failure(f"cannot open display {display}")
        self.root = x11.XDefaultRootWindow(self.dpy)
        self.xtst = None
        self.codes = {}
        self.pings = 0
        self.listening = False

    def close(self):
        self.x11.XCloseDisplay(self.dpy)

    def children(self, w):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x11.XQueryTree(self.dpy, w, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(kids),
                                   ctypes.byref(n)):
            return []
        out = [kids[k] for k in range(n.value)]
        if kids:
            self.x11.XFree(kids)
        return out

    def name(self, w):
        p = ctypes.c_char_p()
        if not self.x11.XFetchName(self.dpy, w, ctypes.byref(p)) or not p.value:
            return None
        value = p.value.decode("latin-1")
        self.x11.XFree(p)
        return value

    def prop(self, w, name):
        """A text property of a window as bytes, or None."""
        atom = self.x11.XInternAtom(self.dpy, name.encode(), 1)
        if not atom:
            return None
        kind, fmt, n, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x11.XGetWindowProperty(self.dpy, w, atom, 0, 4096, 0, 0, ctypes.byref(kind), ctypes.byref(fmt),
                                       ctypes.byref(n), ctypes.byref(after), ctypes.byref(data)) != 0:
            return None
        if not data.value:
            return None
        value = ctypes.string_at(data.value, n.value) if fmt.value == 8 else None
        self.x11.XFree(data)
        return value

    def title(self, w):
        """The window's title as the window system shows it (UTF-8)."""
        raw = self.prop(w, "_NET_WM_NAME")
        return raw.decode("utf-8", "replace") if raw is not None else self.name(w)

    def role(self, w):
        raw = self.prop(w, "WM_WINDOW_ROLE")
        return raw.decode("latin-1") if raw else None

    def program_windows(self):
        """(window, short name, title) of the program's viewable windows,
        bottom to top: screens by their role (the form name), message boxes
        as "box"; the backdrop and anything else left out."""
        out = []
        for w, name in self.viewable():
            role = self.role(w)
            if role and role.startswith("frm"):
                out.append((w, role, self.title(w)))
            elif not role and name == "telvor2":
                out.append((w, "box", name))
        return out

    def find_role(self, role):
        """Viewable windows with this role, bottom to top."""
        return [w for w, _ in self.viewable() if self.role(w) == role]

    def viewable(self):
        """(window, name) of every named viewable window, bottom to top:
        the root's children are stacked bottom to top, and a window manager's
        frame holds its client inside."""
        self.x11.XSync(self.dpy, 0)
        found = []

        def walk(w, depth):
            attrs = XWindowAttributes()
            if not self.x11.XGetWindowAttributes(self.dpy, w, ctypes.byref(attrs)) or attrs.map_state != 2:
                return
            name = self.name(w)
            if name or self.prop(w, "_NET_WM_NAME") is not None or self.role(w):
                found.append((w, name))
                return
            if depth < 3:
                for c in self.children(w):
                    walk(c, depth + 1)
        for top in self.children(self.root):
            walk(top, 0)
        return found

    def windows(self):
        """(window, name, x, y, width, height) of every named viewable
        window, bottom to top, with its place on the screen."""
        found = []
        for w, name in self.viewable():
            attrs = XWindowAttributes()
            x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
            if not self.x11.XGetWindowAttributes(self.dpy, w, ctypes.byref(attrs)) or \
                    not self.x11.XTranslateCoordinates(self.dpy, w, self.root, 0, 0, ctypes.byref(x),
                                                       ctypes.byref(y), ctypes.byref(child)):
                continue   # gone in the meantime
            found.append((w, name, x.value, y.value, attrs.width, attrs.height))
        return found

    # --- input through the XTEST extension: the server takes these events
    # as coming from the real mouse and keyboard.

    def _xtest(self):
        if self.xtst is None:
            xtst = ctypes.CDLL("libXtst.so.6")
            vp, ui, i, ul = ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong
            xtst.XTestFakeMotionEvent.argtypes = [vp, i, i, i, ul]
            xtst.XTestFakeButtonEvent.argtypes = [vp, ui, i, ul]
            xtst.XTestFakeKeyEvent.argtypes = [vp, ui, i, ul]
            self.xtst = xtst
        return self.xtst

    def move(self, x, y):
        self._xtest().XTestFakeMotionEvent(self.dpy, -1, x, y, 0)

    def button(self, number, down):
        self._xtest().XTestFakeButtonEvent(self.dpy, number, 1 if down else 0, 0)

    def keycode(self, keysym_name):
        """The key that gives this keysym (e.g. "Return", "t") without
        shift, and whether shift is needed for it; None where the keyboard
        has no such key."""
        if keysym_name not in self.codes:
            sym = self.x11.XStringToKeysym(keysym_name.encode())
            code = self.x11.XKeysymToKeycode(self.dpy, sym) if sym else 0
            if not code:
                self.codes[keysym_name] = None
            else:
                self.codes[keysym_name] = (code, self.x11.XKeycodeToKeysym(self.dpy, code, 0) != sym)
        return self.codes[keysym_name]

    def key(self, code, down):
        self._xtest().XTestFakeKeyEvent(self.dpy, code, 1 if down else 0, 0)

    def sync(self):
        self.x11.XSync(self.dpy, 0)

    def ping(self, windows, timeout, stop=None):
        """Asks the clients owning these windows for a _NET_WM_PING answer,
        as a window manager does, and waits for the first one: a client
        answers once its event loop has come round to the request, that is
        after it has read everything sent to it before. True when one
        answered within timeout seconds; False at once when stop() says
        there is no point waiting any longer."""
        if not windows:
            return False
        x11 = self.x11
        if not self.listening:
            # Clients send their answers to the root window for those who
            # listen to its structure (and to the window manager).
            x11.XSelectInput(self.dpy, self.root, STRUCTURE_NOTIFY_MASK)
            self.protocols = x11.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
            self.net_wm_ping = x11.XInternAtom(self.dpy, b"_NET_WM_PING", 0)
            self.listening = True
        self.pings += 1
        token = self.pings & 0x7FFFFFFF
        for w in windows:
            ev = XEvent()
            ev.xclient.type = CLIENT_MESSAGE
            ev.xclient.window = w
            ev.xclient.message_type = self.protocols
            ev.xclient.format = 32
            ev.xclient.l[0] = self.net_wm_ping
            ev.xclient.l[1] = token
            ev.xclient.l[2] = w
            x11.XSendEvent(self.dpy, w, 0, 0, ctypes.byref(ev))
        x11.XFlush(self.dpy)
        fd = x11.XConnectionNumber(self.dpy)
        deadline = time.monotonic() + timeout
        ev = XEvent()
        while True:
            while x11.XPending(self.dpy):
                x11.XNextEvent(self.dpy, ctypes.byref(ev))
                c = ev.xclient
                if ev.type == CLIENT_MESSAGE and c.window == self.root and c.message_type == self.protocols \
                        and c.l[0] == self.net_wm_ping and c.l[1] == token:
                    return True
            left = deadline - time.monotonic()
            if left <= 0 or (stop and stop()):
                return False
            select.select([fd], [], [], min(left, 0.05))

    def grab(self, x, y, w, h):
        """The screen's pixels in a rectangle, as rows of (r, g, b)."""
        img = self.x11.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, 2)   # ZPixmap
        if not img:
            raise Failure("cannot read the screen")
        im = img.contents
        try:
            if im.bits_per_pixel != 32:
                raise Failure(f"{im.bits_per_pixel} bits per pixel")
            raw = ctypes.string_at(im.data, im.bytes_per_line * h)
            bpl = im.bytes_per_line
            return [[(raw[o + 2], raw[o + 1], raw[o]) for o in range(r * bpl, r * bpl + 4 * w, 4)] for r in range(h)]
        finally:
            self.x11.XFree(im.data)
            self.x11.XFree(img)


def read_bmp(path):
    """A 24-bit Windows bitmap as rows of (r, g, b), top row first."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    w, h, _, bpp = struct.unpack_from("<iiHH", data, 18)
    if bpp != 24:
        raise Failure(f"{path}: {bpp} bits per pixel")
    stride = (w * 3 + 3) & ~3
    rows = []
    for r in range(abs(h)):
        base = offset + (abs(h) - 1 - r if h > 0 else r) * stride
        rows.append([(data[base + 3 * c + 2], data[base + 3 * c + 1], data[base + 3 * c]) for c in range(w)])
    return rows


def map_shows(layers):
    """The map screen's picture is the town map of these layers."""
    def step(s):
        wid = s.window_id("frmMap")
        x, y, _, _ = s.geometry(wid)
        pictures = {n: read_bmp(os.path.join(s.w.prog, "Image", "Maps", f + ".bmp")) for n, f in MAPS.items()}

        def best():
            shot = s.w.x.grab(x + 15, y + 25, 437, 514)
            points = [(r, c) for r in range(3, 514, 9) for c in range(3, 437, 9)]
            score = {n: sum(p[r][c] == shot[r][c] for r, c in points) / len(points) for n, p in pictures.items()}
            n = max(score, key=score.get)
            return n if score[n] > 0.97 else None
        seen = []

        def test():
            seen[:] = [best()]
            return seen[0] == layers
        until(test, lambda: f"map shows {MAPS.get(seen[0], 'no known map')}, expected {MAPS[layers]}", timeout=3)
    return step


# ------------------------------------------------------------- the table

class Row:
    def __init__(self, name, start, steps, ends):
        self.name, self.start, self.steps, self.ends = name, start, steps, ends


# Places on the screens, in pixels inside their windows.
BAR = {"help": (69, 577), "main": (247, 577), "slot2": (412, 577), "slot3": (620, 577), "exit": (765, 577)}
TOP_HELP, TOP_CLOSE, INFO = (758, 11), (776, 11), (740, 11)
TOWN, VIDEO = (120, 200), (515, 328)
ANALYSE, CREATE_MAP, BACK = (694, 418), (694, 467), (694, 516)
SEASON, SOLVE = (694, 419), (694, 468)
HELP_CLOSE = (577, 13)
LAYER_BOX = {1: (34, 44), 2: (34, 78), 4: (34, 112)}             # buildings, zones, stores
CHOICE = {"population": 49, "income": 86, "category": 122, "price": 159, "seasonality": 196}
DIALOG_TEXT, DIALOG_OK = (175, 78), (160, 153)
AREA_LABEL = {3: (307, 211), 5: (270, 332)}                         # Γ3, Γ5 on the analysis map
STORE = {1: (347, 87), 2: (177, 232)}                               # Π1, Π2 hot spots
SEASON_OPTION3 = (498, 379)
SOLVE_PERCENT, SOLVE_EXPORT, SOLVE_GRAPH, SOLVE_CLOSE = (608, 13), (80, 36), {0: (278, 36), 1: (443, 36)}, (660, 12)
PERCENT_CLOSE = (482, 10)

MAP = ("frmMap",)
ANALYSIS = ("frmMap", "frmAnalyze")
RESULTS = ANALYSIS + ("frmSolve",)

# How to reach each start state: (state it builds on, steps).
STATES = {
    "main": ("fresh", [shows("frmMain")]),
    "map": ("main", [click("frmMain", *TOWN), shows(*MAP)]),
}


def chooser_state(layers):
    return f"chooser:{layers}"


STATES["map:fresh"] = ("fresh", STATES["main"][1] + STATES["map"][1])   # the layers of a fresh start
STATES[chooser_state(1)] = ("map:fresh", [click("frmMap", *CREATE_MAP), shows("frmMap", "frmMapType")])
# Every combination of the three boxes, one box at a time; the last one
# unticks everything.
LAYER_WALK = [(1, 2), (3, 4), (7, 2), (5, 1), (4, 2), (6, 4), (2, 2)]
LAYER_NAMES = {1: "buildings", 2: "zones", 4: "stores"}
for before, box in LAYER_WALK[:-1]:
    STATES[chooser_state(before ^ box)] = (chooser_state(before), [click("frmMapType", *LAYER_BOX[box])])

EDITS = {
    "population": ("a new population for Γ3", [
        click("frmAnalyze", *AREA_LABEL[3]), shows(*ANALYSIS, "frmGetPlithismo"),
        key("ctrl+a"), type_text("5000"), click("frmGetPlithismo", *DIALOG_OK), shows(*ANALYSIS),
        db("select population2 from tbl_Neighborhood where Code = 3", 5000)]),
    "income": ("a new income for Γ5", [
        click("frmAnalyze", *AREA_LABEL[5]), shows(*ANALYSIS, "frmIncomeInput"),
        click("frmIncomeInput", *DIALOG_TEXT), key("ctrl+a"), type_text("800"),
        click("frmIncomeInput", *DIALOG_OK), shows(*ANALYSIS),
        db("select income2 from tbl_Neighborhood where Code = 5", 800)]),
    "category": ("category 3 for Π2", [
        click("frmAnalyze", *STORE[2]), shows(*ANALYSIS, "frmSuperCat"),
        click("frmSuperCat", 160, 78), key("Down", "Down", "Return"),
        click("frmSuperCat", *DIALOG_OK), shows(*ANALYSIS),
        db("select categ2 from tbl_Super where code = 2", 3)]),
    "price": ("a new price for Π1", [
        click("frmAnalyze", *STORE[1]), shows(*ANALYSIS, "frmPriceInput"),
        click("frmPriceInput", *DIALOG_TEXT), key("ctrl+a"), type_text("9900"),
        click("frmPriceInput", *DIALOG_OK), shows(*ANALYSIS),
        db("select price2 from tbl_Super where code = 1", 9900)]),
    "seasonality": ("+10 % for Γ5 under the third option", [
        click("frmAnalyze", *SEASON), click("frmAnalyze", *SEASON_OPTION3),
        click("frmAnalyze", *AREA_LABEL[5]), shows(*ANALYSIS, "frmGetPlithismoPerc"),
        key("ctrl+a"), type_text("10"), click("frmGetPlithismoPerc", *DIALOG_OK), shows(*ANALYSIS)]),
}

for kind, y in CHOICE.items():
    steps = [click("frmMap", *ANALYSE), shows("frmMap", "frmChooseAction"), click("frmChooseAction", 122, y)]
    if kind == "category":   # served consumers, the left answer
        steps += [shows("frmMap", "frmQuestion1"), click("frmQuestion1", 77, 115)]
    STATES[f"analysis:{kind}"] = ("map", steps + [shows(*ANALYSIS)])
    STATES[f"edited:{kind}"] = (f"analysis:{kind}", EDITS[kind][1])
    STATES[f"results:{kind}"] = (f"edited:{kind}", [click("frmAnalyze", *SOLVE), shows(*RESULTS)])


def toolbar_rows(screen, state, stack):
    win = stack[-1]
    return [
        Row(f"{screen}: toolbar help opens and closes", state,
            [click(win, *BAR["help"]), shows(*stack, "frmHelp"), click("frmHelp", *HELP_CLOSE), shows(*stack)], state),
        Row(f"{screen}: toolbar program slot 2 starts its program", state,
            [click(win, *BAR["slot2"]), started("prog2", []), shows(*stack)], state),
        Row(f"{screen}: toolbar program slot 3 starts its program with the program's arguments", state,
            [click(win, *BAR["slot3"]), started("prog3", [ARG]), shows(*stack)], state),
        Row(f"{screen}: toolbar main-screen button", state, [click(win, *BAR["main"]), shows("frmMain")], "main"),
        Row(f"{screen}: toolbar exit ends the program with 0", state, [click(win, *BAR["exit"]), exits(0)], None),
    ]


EMPTY_CHOICE = [click("frmMapType", *LAYER_BOX[2]), shows("frmMap", "frmMapType", "box"), key("Return"),
                shows("frmMap", "frmMapType"), map_shows(2)]
STATES["chooser:empty"] = (chooser_state(2), EMPTY_CHOICE)


def analysis_rows(kind, close_with):
    what, edit = EDITS[kind]
    rows = [
        Row(f"{kind}: analysis opens from the action chooser", "map", STATES[f"analysis:{kind}"][1],
            f"analysis:{kind}"),
        Row(f"{kind}: {what} through its dialog", f"analysis:{kind}", edit, f"edited:{kind}"),
        Row(f"{kind}: results screen opens", f"edited:{kind}", [click("frmAnalyze", *SOLVE), shows(*RESULTS)],
            f"results:{kind}"),
        Row(f"{kind}: export opens a workbook of the results", f"results:{kind}",
            [click("frmSolve", *SOLVE_EXPORT), workbook(), shows(*RESULTS)], f"results:{kind}"),
    ]
    if kind == "population":
        rows.append(Row("population: percentages table opens and closes", "results:population",
                        [click("frmSolve", *SOLVE_PERCENT), shows(*RESULTS, "frmPrevPososta"),
                         click("frmPrevPososta", *PERCENT_CLOSE), shows(*RESULTS)], "results:population"))
    if kind == "price":
        rows += [Row(f"price: graph window {i + 1} opens and closes", "results:price",
                     [click("frmSolve", *SOLVE_GRAPH[i]), shows(*RESULTS, "frmGraph"), click("frmGraph", -40, 17),
                      shows(*RESULTS)], "results:price") for i in (0, 1)]
    button, place = close_with
    rows += [
        Row(f"{kind}: results screen closes", f"results:{kind}", [click("frmSolve", *SOLVE_CLOSE), shows(*ANALYSIS)],
            f"edited:{kind}"),
        Row(f"{kind}: {button} returns to the map", f"edited:{kind}", [click("frmAnalyze", *place), shows(*MAP)],
            "map"),
    ]
    return rows


ROWS = [
    # Main screen.
    Row("main screen at start", "fresh", [shows("frmMain")], "main"),
    Row("main: information window opens and closes by itself", "main",
        [click("frmMain", *INFO), shows("frmMain", "frmAction"), shows("frmMain"), has_keys("frmMain")], "main"),
    Row("main: Shift+Tab opens the information window; when it closes the keys are the main screen's", "main",
        [key("shift+Tab"), shows("frmMain", "frmAction"), shows("frmMain"), has_keys("frmMain")], "main"),
    Row("main: help opens and closes", "main",
        [click("frmMain", *TOP_HELP), shows("frmMain", "frmHelp"), click("frmHelp", *HELP_CLOSE), shows("frmMain")],
        "main"),
    Row("main: video plays", "main", [click("frmMain", *VIDEO), stays_alive(2), shows("frmMain")], "main"),
    # Capitals without Shift (a Shift press starts the count again): Caps Lock.
    Row("main: hidden letters open the hidden picture, a click slides it away", "main",
        [mouse(400, 300), key("Caps_Lock"), key(*["t"] * 10), key("Caps_Lock"), shows("frmMain", "frmQMX"),
         settled("frmQMX", 0, 0), click("frmQMX", 400, 300), shows("frmMain")], "main"),
    *toolbar_rows("main", "main", ("frmMain",)),
    Row("main: close button ends the program with 0", "main", [click("frmMain", *TOP_CLOSE), exits(0)], None),

    # Map screen and layer chooser: every combination of the three boxes,
    # one box at a time, then none.
    Row("map: layer chooser opens on buildings", "map:fresh",
        [click("frmMap", *CREATE_MAP), shows("frmMap", "frmMapType"), map_shows(1)], chooser_state(1)),
    *[Row(f"map: layers {before} -> {before ^ box} ({'untick' if before & box else 'tick'} {LAYER_NAMES[box]})",
          chooser_state(before), [click("frmMapType", *LAYER_BOX[box]), shows("frmMap", "frmMapType"),
                                  map_shows(before ^ box)], chooser_state(before ^ box))
      for before, box in LAYER_WALK[:-1]],
    Row("map: unticking the last layer asks for one and keeps the map", chooser_state(2), EMPTY_CHOICE,
        "chooser:empty"),
    Row("map: Escape closes the chooser; it opens again on the layers in force", "chooser:empty",
        [key("Escape"), shows(*MAP), click("frmMap", *CREATE_MAP), shows("frmMap", "frmMapType"), map_shows(2),
         key("Escape"), shows(*MAP)], "map"),
    Row("map: Escape closes the action chooser and the keys are the map's again", "map",
        [click("frmMap", *ANALYSE), shows("frmMap", "frmChooseAction"), key("Escape"), shows(*MAP),
         has_keys("frmMap")], "map"),
    Row("map: help opens and closes", "map",
        [click("frmMap", *TOP_HELP), shows("frmMap", "frmHelp"), click("frmHelp", *HELP_CLOSE), shows(*MAP)], "map"),
    *toolbar_rows("map", "map", MAP),
    Row("map: back button returns to the main screen", "map", [click("frmMap", *BACK), shows("frmMain")], "main"),
    Row("map: town picture opens the map", "main", [click("frmMain", *TOWN), shows(*MAP)], "map"),
    Row("map: close button returns to the main screen", "map", [click("frmMap", *TOP_CLOSE), shows("frmMain")], "main"),

    # The five analyses, each with one edit, its results, the export; the
    # percentages table and the graph windows on the way.
    *analysis_rows("population", ("back button", BACK)),
    *analysis_rows("income", ("back button", BACK)),
    *analysis_rows("category", ("back button", BACK)),
    *analysis_rows("price", ("back button", BACK)),
    *analysis_rows("seasonality", ("close button", TOP_CLOSE)),
    Row("analysis: help opens and closes", "analysis:population",
        [click("frmAnalyze", *TOP_HELP), shows(*ANALYSIS, "frmHelp"), click("frmHelp", *HELP_CLOSE), shows(*ANALYSIS)],
        "analysis:population"),
    *toolbar_rows("analysis", "analysis:population", ANALYSIS),
]


# ------------------------------------------ a screen that cannot switch

MAIN_TITLE = "Telvor 2ο (Προσφορά - Ζήτηση) Version 1.00"


def program_rect(s):
    """The 800x600 area centred on the X screen, as (x, y, w, h)."""
    width, height = (int(v) for v in s.w.screen.split("x"))
    return (width - 800) // 2, (height - 600) // 2, 800, 600


def placed(win, dx, dy, w=None, h=None):
    """The window has come to rest at (dx, dy) inside the program's area,
    with this size where one is given."""
    def step(s):
        wid = s.window_id(win)
        rx, ry, _, _ = program_rect(s)

        def test():
            x, y, gw, gh = s.geometry(wid)
            return (x - rx, y - ry) == (dx, dy) and (w is None or gw == w) and (h is None or gh == h)
        until(test, lambda: f"{win} at {s.geometry(wid)} on the screen, not at ({dx}, {dy}) in the area"
                            f" {program_rect(s)}", timeout=3)
    return step


def inside(win):
    """The whole window lies inside the program's 800x600 area."""
    def step(s):
        wid = s.window_id(win)
        rx, ry, rw, rh = program_rect(s)

        def test():
            x, y, w, h = s.geometry(wid)
            return rx <= x and ry <= y and x + w <= rx + rw and y + h <= ry + rh
        until(test, lambda: f"{win} at {s.geometry(wid)} spills out of the area {program_rect(s)}", timeout=3)
    return step


def titled(win, title):
    def step(s):
        got = s.title(win)
        if got != title:
            raise Failure(f"{win} is titled {got!r}, not {title!r}")
    return step


def backdrop(present):
    """A backdrop fills the whole X screen below every program window, or
    there is none."""
    def step(s):
        def test():
            stack = [w for w, _ in s.w.x.viewable()]
            ids = s.w.x.find_role("backdrop")
            if not present:
                return not ids
            if len(ids) != 1:
                return False
            width, height = (int(v) for v in s.w.screen.split("x"))
            program = [stack.index(w) for w, _, _ in s.w.x.program_windows()]
            return s.geometry(str(ids[0])) == (0, 0, width, height) and all(stack.index(ids[0]) < i for i in program)
        until(test, f"expected {'a backdrop under the program' if present else 'no backdrop'};"
                    f" backdrops {s.w.x.find_role('backdrop')}", timeout=5)
    return step


def centre_mouse(s):
    x, y, w, h = program_rect(s)
    run(s.w, "xdotool", "mousemove", str(x + w // 2), str(y + h // 2))


SCREEN_ROWS = [
    Row("screen: main screen centred over a backdrop, titled with its caption", "fresh",
        [shows("frmMain"), placed("frmMain", 0, 0, 800, 600), backdrop(True), titled("frmMain", MAIN_TITLE)],
        "main"),
    Row("screen: hidden picture slides down into the area and away", "main",
        [centre_mouse, key("Caps_Lock"), key(*["t"] * 10), key("Caps_Lock"), shows("frmMain", "frmQMX"),
         placed("frmQMX", 0, 0, 800, 600), click("frmQMX", 400, 300), shows("frmMain")], "main"),
    Row("screen: help opens in the area", "main",
        [click("frmMain", *TOP_HELP), shows("frmMain", "frmHelp"), inside("frmHelp"), titled("frmHelp", "Βοήθεια"),
         click("frmHelp", *HELP_CLOSE), shows("frmMain")], "main"),
    Row("screen: map screen fills the area", "main",
        [click("frmMain", *TOWN), shows(*MAP), placed("frmMap", 0, 0, 800, 600)], "map"),
    Row("screen: layer chooser is kept 10 pixels inside the area's right edge", "map",
        [click("frmMap", *CREATE_MAP), shows("frmMap", "frmMapType"), inside("frmMapType"),
         placed("frmMapType", 800 - 335 - 10, 445 + 45 - 140), key("Escape"), shows(*MAP)], "map"),
    Row("screen: action chooser is kept 10 pixels inside the area's right edge", "map",
        [click("frmMap", *ANALYSE), shows("frmMap", "frmChooseAction"), inside("frmChooseAction"),
         placed("frmChooseAction", 800 - 249 - 10, 445 + 45 - 230), click("frmChooseAction", 122, CHOICE["population"]),
         shows(*ANALYSIS), placed("frmAnalyze", 0, 0, 800, 600)], "analysis:population"),
    Row("screen: input dialog opens in the area at the pointer", "analysis:population",
        [click("frmAnalyze", *AREA_LABEL[3]), shows(*ANALYSIS, "frmGetPlithismo"), inside("frmGetPlithismo"),
         key("ctrl+a"), type_text("5000"), click("frmGetPlithismo", *DIALOG_OK), shows(*ANALYSIS),
         db("select population2 from tbl_Neighborhood where Code = 3", 5000)], "edited:population"),
    Row("screen: results and percentages open in the area", "edited:population",
        [click("frmAnalyze", *SOLVE), shows(*RESULTS), inside("frmSolve"), click("frmSolve", *SOLVE_PERCENT),
         shows(*RESULTS, "frmPrevPososta"), inside("frmPrevPososta"), click("frmPrevPososta", *PERCENT_CLOSE),
         shows(*RESULTS)], "results:population"),
    Row("screen: exit ends the program and takes the backdrop along", "main",
        [click("frmMain", *BAR["exit"]), exits(0), backdrop(False)], None),
]


# ------------------------------------------------------------- the runner

def path_to(state, current):
    """The steps from the current state to the wanted one, or None when the
    current state is not on the way."""
    steps = []
    while state != current:
        if state == "fresh":
            return None
        parent, more = STATES[state]
        steps[:0] = more
        state = parent
    return steps


def run_row(s, row):
    steps = None
    if row.start != "fresh" and s.proc and s.proc.poll() is None and s.state:
        steps = path_to(row.start, s.state)
    if steps is None:
        s.start()
        steps = path_to(row.start, "fresh")
    try:
        for step in steps:
            step(s)
    except Failure as e:
        raise Failure(f"could not reach the start ({row.start}): {e}")
    s.state = None
    for step in row.steps:
        step(s)
    if row.ends is not None:
        s.check_alive()
    # Whatever was started must have finished by now (stand-ins exit at once).
    left = []

    def none_left():
        left[:] = s.strays()
        return not left
    until(none_left, lambda: f"left running: {left}", timeout=5)
    s.state = row.ends


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("program_dir")
    ap.add_argument("--wm", choices=["openbox", "mutter"])
    ap.add_argument("--only", help="run only rows whose name contains this text")
    ap.add_argument("--screen", help="X screen size WxH that cannot be switched; runs the screen rows")
    a = ap.parse_args()
    if a.wm == "mutter" and not a.screen:
        a.screen = "1280x1024"
    needs = ["mutter", "dbus-run-session"] if a.wm == "mutter" else ["Xvfb"] + ([a.wm] if a.wm else [])
    for tool in needs + ["xdotool", "xprop"]:
        if not shutil.which(tool):
            print(f"skipped: no {tool}")
            return SKIP
    if not os.access(os.path.join(a.program_dir, "telvor2"), os.X_OK):
        print(f"FAIL: no program in {a.program_dir}")
        return 1

    world = session = None
    failed = []
    try:
        world = World(a.program_dir, a.wm, a.screen or "800x600")
        session = Session(world)
        rows = [r for r in (SCREEN_ROWS if a.screen else ROWS) if not a.only or a.only in r.name]
        for row in rows:
            try:
                run_row(session, row)
                print(f"ok: {row.name}", flush=True)
            except Failure as e:
                session.state = None
                failed.append(row.name)
                tail = session.stderr_tail()
                print(f"FAIL: {row.name} ({e})" + (f" [program stderr: {tail}]" if tail and "stderr" not in str(e) else ""),
                      flush=True)
        print(f"{len(rows) - len(failed)} of {len(rows)} rows passed"
              f" ({a.wm or 'no window manager'}, {world.screen}, {session.runs} program runs)")
    finally:
        if session:
            session.stop()
        if world:
            world.close()
    return 1 if failed else 0


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main())
