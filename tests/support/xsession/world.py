# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The world a test runs the program in: a private X server that chose its
own display (-displayfd) and is checked to be the one we talk to, or GNOME's
or KDE Plasma's compositor headless; a window manager if asked; a copy of the program
folder, a private HOME, and stand-ins for the programs the toolbar and the
export start."""

import os
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import time

import runner

from .base import WAIT, Failure, die_with_parent, run, stop, until
from .xlib import X

# Variables of the caller's desktop that must not reach the program.
DESKTOP_VARIABLES = ("XAUTHORITY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "DESKTOP_SESSION", "XDG_CURRENT_DESKTOP",
                     "QT_QPA_PLATFORMTHEME")


def start_xvfb(screen, timeout=WAIT):
    """An Xvfb of this size (WxH) that picks a free display itself; returns
    the process and the display (":N"). The display is checked to belong to
    this server: the process at the other end of its socket is ours."""
    r, w = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(w), "-screen", "0", f"{screen}x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
    os.close(w)
    number = b""
    deadline = time.monotonic() + timeout
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(r, 16)
        if not chunk:
            break
        number += chunk
    os.close(r)
    try:
        if not number.strip().isdigit():
            raise Failure("Xvfb did not report its display")
        n = int(number)
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as sock:
            sock.connect(f"/tmp/.X11-unix/X{n}")
            pid, _, _ = struct.unpack("3i", sock.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED, 12))
        if pid != xvfb.pid:
            raise Failure(f"display :{n} belongs to another X server (pid {pid})")
    except BaseException:
        xvfb.kill()
        xvfb.wait()
        raise
    return xvfb, f":{n}"


def start_mutter(folder, env, screen, x11=True):
    """GNOME's compositor, headless, as a Wayland session of this size, in a
    process group of its own (end it with os.killpg); with x11, its XWayland
    too. Returns the process and the session's environment (WAYLAND_DISPLAY,
    and DISPLAY and XAUTHORITY with x11)."""
    if x11:
        # mutter refuses to start XWayland unless the X socket folder is
        # world-writable, as it is on every desktop.
        x11_unix = "/tmp/.X11-unix"
        if os.path.isdir(x11_unix) and os.stat(x11_unix).st_mode & 0o1777 != 0o1777:
            try:
                os.chmod(x11_unix, 0o1777)
            except OSError:
                raise Failure(f"{x11_unix} is not world-writable; mutter cannot start XWayland")
    report = os.path.join(folder, "session.env")
    script = f"env > '{report}.part' && mv '{report}.part' '{report}' && exec sleep infinity"
    cmd = ["mutter", "--wayland", "--headless"] + ([] if x11 else ["--no-x11"]) + \
        ["--virtual-monitor", screen, "--", "/bin/sh", "-c", script]
    if x11:
        # A private session bus for the compositor.
        cmd = ["dbus-run-session", "--"] + cmd
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True, preexec_fn=die_with_parent)
    until(lambda: os.path.exists(report) or proc.poll() is not None, "mutter did not start", timeout=30)
    if not os.path.exists(report):
        raise Failure(f"mutter ended at start (exit code {proc.returncode})")
    with open(report) as f:
        session = dict(l.split("=", 1) for l in f.read().splitlines() if "=" in l)
    for k in ("WAYLAND_DISPLAY",) + (("DISPLAY", "XAUTHORITY") if x11 else ()):
        if not session.get(k):
            raise Failure(f"mutter's session has no {k}")
    return proc, session


def kwin_program(folder):
    """KDE Plasma's compositor as it can run here. Debian installs it with a
    file capability (to raise its own limits); a sandbox may refuse to run
    such a file at all, and then a plain copy of it, which behaves the same,
    runs instead. None when there is no kwin_wayland."""
    program = shutil.which("kwin_wayland")
    if not program:
        return None
    try:
        has_capability = bool(os.getxattr(program, "security.capability"))
    except OSError:
        has_capability = False
    if has_capability:
        try:
            runner.run([program, "--version"], timeout=30)
        except PermissionError:
            # shutil.copyfile copies the bytes only, not the capability.
            plain = os.path.join(folder, "kwin_wayland")
            shutil.copyfile(program, plain)
            os.chmod(plain, 0o755)
            return plain
    return program


def start_kwin(folder, env, screen, x11=True):
    """KDE Plasma's compositor, headless (a virtual output of this size), on
    a private session bus, in a process group of its own (end it with
    os.killpg); with x11, its XWayland too. Returns the process and the
    session's environment (WAYLAND_DISPLAY, DBUS_SESSION_BUS_ADDRESS for its
    scripting interface, and DISPLAY with x11). Its log (where the test's
    KWin scripts print) is folder/kwin.log."""
    program = kwin_program(folder)
    if not program:
        raise Failure("no kwin_wayland")
    width, height = screen.split("x")
    report = os.path.join(folder, "session.env")
    script = os.path.join(folder, "session.sh")
    with open(script, "w") as f:
        f.write(f"#!/bin/sh\nenv > '{report}.part' && mv '{report}.part' '{report}'\nexec sleep infinity\n")
    os.chmod(script, 0o755)
    kwin_env = dict(env)
    kwin_env.update({
        # Drawn with QPainter: the same windows and places, at a fraction of
        # the processor time of OpenGL drawn in software.
        "KWIN_COMPOSE": "Q",
        # What the test's KWin scripts print goes to the log.
        "QT_LOGGING_RULES": "kwin_scripting=true",
    })
    socket_name = f"telvor2-kwin-{os.getpid()}-{os.path.basename(folder)}"
    cmd = ["dbus-run-session", "--", program, "--virtual", "--width", width, "--height", height,
           "--socket", socket_name] + (["--xwayland"] if x11 else []) + [script]
    log = open(os.path.join(folder, "kwin.log"), "w")
    proc = subprocess.Popen(cmd, env=kwin_env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True,
                            preexec_fn=die_with_parent)
    log.close()
    until(lambda: os.path.exists(report) or proc.poll() is not None, "kwin_wayland did not start", timeout=60)
    if not os.path.exists(report):
        raise Failure(f"kwin_wayland ended at start (exit code {proc.returncode})")
    with open(report) as f:
        session = dict(l.split("=", 1) for l in f.read().splitlines() if "=" in l)
    for k in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS") + (("DISPLAY",) if x11 else ()):
        if not session.get(k):
            raise Failure(f"kwin_wayland's session has no {k}")
    return proc, session


class KWin:
    """KWin's own view of its windows, through its scripting interface on
    the session's bus: a script is loaded, run, and what it prints is read
    back from the compositor's log."""

    def __init__(self, folder, env):
        self.log = os.path.join(folder, "kwin.log")
        self.folder = folder
        self.env = env
        self.runs = 0

    def _dbus(self, path, method, *args):
        out = runner.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", path, method, *args],
                         env=self.env, timeout=WAIT)
        if out.returncode != 0:
            raise Failure(f"KWin's {method} failed: {out.stderr.strip()}")
        return out.stdout

    def script(self, body):
        """Runs a KWin script; returns what it printed with out(...), one
        JSON value a call."""
        import json
        self.runs += 1
        mark = f"telvor2-{os.getpid()}-{self.runs}"
        path = os.path.join(self.folder, f"{mark}.js")
        with open(path, "w") as f:
            f.write(f"function out(v) {{ print('{mark} ' + JSON.stringify(v)); }}\n"
                    f"try {{\n{body}\n}} catch (e) {{ out({{error: String(e)}}); }}\nprint('{mark} end');\n")
        self._dbus("/Scripting", "org.kde.kwin.Scripting.loadScript", f"string:{path}", f"string:{mark}")
        self._dbus("/Scripting", "org.kde.kwin.Scripting.start")
        lines = []

        def done():
            with open(self.log, encoding="utf-8", errors="replace") as f:
                lines[:] = [l.split(mark + " ", 1)[1].strip() for l in f if mark + " " in l]
            return lines and lines[-1] == "end"
        try:
            until(done, f"the KWin script {mark} did not finish")
        finally:
            self._dbus("/Scripting", "org.kde.kwin.Scripting.unloadScript", f"string:{mark}")
        values = [json.loads(l) for l in lines[:-1]]
        for v in values:
            if isinstance(v, dict) and "error" in v and len(v) == 1:
                raise Failure(f"KWin script failed: {v['error']}")
        return values

    def windows(self):
        """KWin's windows: caption, resource class, process, frame
        geometry, whether KWin draws a border (title bar) round it, and
        what the task bar and switcher go by."""
        return self.script("""
var order = workspace.clientList();
for (var i = 0; i < order.length; i++) {
  var c = order[i];
  if (!c.managed && !c.normalWindow) continue;
  out({caption: c.caption, resourceClass: String(c.resourceClass), windowId: c.windowId, pid: c.pid,
       x: c.frameGeometry.x, y: c.frameGeometry.y, width: c.frameGeometry.width, height: c.frameGeometry.height,
       noBorder: c.noBorder,
       skipTaskbar: c.skipTaskbar, skipSwitcher: c.skipSwitcher, normal: c.normalWindow, dialog: c.dialog,
       transient: c.transient, active: c.active, minimized: c.minimized, wayland: c.waylandClient === true,
       desktopWindow: c.desktopWindow, dock: c.dock});
}""")

    def activate(self, caption):
        """Activates the window with this caption as the task bar and the
        window switcher do."""
        got = self.script(f"""
var found = false, list = workspace.clientList();
for (var i = 0; i < list.length; i++)
  if (list[i].caption == {json_text(caption)}) {{ workspace.activeClient = list[i]; found = true; break; }}
out(found);""")
        if got != [True]:
            raise Failure(f"KWin has no window titled {caption!r}")


def json_text(text):
    import json
    return json.dumps(text)


def end_group(proc, wait=10):
    """Ends a process started in a group of its own, and its group."""
    if proc and proc.poll() is None:
        try:
            os.killpg(proc.pid, signal.SIGTERM)
            proc.wait(wait)
        except ProcessLookupError:
            pass
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()


def private_home(tmp):
    """A private HOME with its XDG folders under tmp; the environment that
    points the program at them (and at no desktop of the caller's)."""
    home = os.path.join(tmp, "home")
    runtime = os.path.join(tmp, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ)
    env.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_RUNTIME_DIR": runtime,
        "LANG": os.environ.get("LANG") or "C.UTF-8",
    })
    for k in DESKTOP_VARIABLES:
        env.pop(k, None)
    return home, env


class World:
    """Private X server, optional window manager, program copy, stand-ins."""

    def __init__(self, program_dir, wm, screen="800x600"):
        self.screen = screen
        self.tmp = tempfile.mkdtemp(prefix="telvor2-e2e.")
        self.prog = os.path.join(self.tmp, "program")
        shutil.copytree(program_dir, self.prog, symlinks=False)
        self.home, self.env = private_home(self.tmp)
        self.marks = os.path.join(self.tmp, "marks")
        bindir = os.path.join(self.tmp, "bin")
        for d in (self.marks, bindir):
            os.makedirs(d)
        self.env.update({
            "PATH": bindir + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "QT_QPA_PLATFORM": "xcb",
        })
        # The stand-ins: each writes its arguments, one a line, to a marker
        # file of its own and ends at once.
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
        self.xvfb = self.wm = self.x = self.kwin = None
        self.wm_name = wm
        self.panel_height = 0
        self.session_group = None
        try:
            self.start_x(wm)
        except BaseException:
            self.close()
            raise

    def start_x(self, wm):
        if wm == "mutter":
            return self.start_mutter()
        if wm == "kwin":
            return self.start_kwin()
        self.xvfb, self.env["DISPLAY"] = start_xvfb(self.screen)
        self.x = X(self.env["DISPLAY"])
        if wm:
            self.wm = subprocess.Popen([wm, "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
            until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run(self, "xprop", "-root").stdout,
                  f"{wm} did not start")

    def start_mutter(self):
        """GNOME's compositor with its XWayland, which is the X server the
        rows talk to."""
        self.xvfb, session = start_mutter(self.tmp, self.env, self.screen)
        self.session_group = self.xvfb.pid
        for k in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY"):
            self.env[k] = session[k]
        # As on a GNOME desktop: the program chooses its platform itself.
        self.env["XDG_SESSION_TYPE"] = "wayland"
        self.env.pop("QT_QPA_PLATFORM", None)
        # Our own X connection (ctypes Xlib) reads the authority from here.
        os.environ["XAUTHORITY"] = self.env["XAUTHORITY"]
        self.x = X(self.env["DISPLAY"])

    def start_kwin(self):
        """KDE Plasma's compositor with its XWayland, which is the X server
        the rows talk to; KWin's own view of the windows through self.kwin."""
        self.xvfb, session = start_kwin(self.tmp, self.env, self.screen)
        self.session_group = self.xvfb.pid
        for k in ("DISPLAY", "WAYLAND_DISPLAY"):
            self.env[k] = session[k]
        # KWin's XWayland takes connections without an authority file.
        self.env.pop("XAUTHORITY", None)
        os.environ.pop("XAUTHORITY", None)
        self.env["XDG_SESSION_TYPE"] = "wayland"
        self.env.pop("QT_QPA_PLATFORM", None)
        self.kwin = KWin(self.tmp, dict(self.env, DBUS_SESSION_BUS_ADDRESS=session["DBUS_SESSION_BUS_ADDRESS"]))
        self.x = X(self.env["DISPLAY"])

    def close(self):
        if self.x:
            self.x.close()
        if self.session_group:
            # The compositor, its XWayland and the bus are one process group.
            end_group(self.xvfb, 5)
        for p in (self.wm, self.xvfb):
            stop(p)
        shutil.rmtree(self.tmp, ignore_errors=True)
