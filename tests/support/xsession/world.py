# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The world a test runs the program in: a private X server that chose its
own display (-displayfd) and is checked to be the one we talk to, or GNOME's
compositor headless; a window manager if asked; a copy of the program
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

    def close(self):
        if self.x:
            self.x.close()
        if self.session_group:
            # The compositor, its XWayland and the bus are one process group.
            end_group(self.xvfb, 5)
        for p in (self.wm, self.xvfb):
            stop(p)
        shutil.rmtree(self.tmp, ignore_errors=True)
