#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up of telvor2 against a bare Qt window, side by side.

Usage: bench/startup.py BUILD_DIR [--runs N] [--screen WxH]

Starts the real telvor2 (BUILD_DIR/telvor2/telvor2) and the bare Qt window
program (BUILD_DIR/bench/bare_window) in alternating runs on one private
Xvfb, of 800x600 unless --screen names another size (on a larger one the
program centres its screens over a backdrop, which the bare window has not). For each run it measures the time from launch to the first
top-level window being mapped (the X server's MapNotify on the root window,
not a sleep) and the process's peak resident memory (VmHWM) one second
later. Prints the medians, and the median of the per-run ratios of telvor2
to the bare window. Run on demand; not part of the tests.
"""

import argparse
import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
xlib.XPending.argtypes = [ctypes.c_void_p]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]


def start_xvfb(screen):
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", f"{screen}x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            break
        number += chunk
    os.close(r)
    return xvfb, ":" + number.decode().strip()


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def one_run(dpy, cmd, env):
    """Seconds from launch to the first mapped top-level window, and the peak
    resident memory in MiB one second after it."""
    event = ctypes.create_string_buffer(192)
    while xlib.XPending(dpy):            # nothing left over from the last run
        xlib.XNextEvent(dpy, event)
    fd = xlib.XConnectionNumber(dpy)
    t0 = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    deadline = t0 + 20
    while mapped is None and time.perf_counter() < deadline:
        if not xlib.XPending(dpy):
            select.select([fd], [], [], 0.5)
            continue
        xlib.XNextEvent(dpy, event)
        if int.from_bytes(event.raw[0:4], "little") == MAP_NOTIFY:
            mapped = time.perf_counter() - t0
    time.sleep(1.0)
    rss = peak_rss_kib(proc.pid) / 1024.0
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    if mapped is None:
        raise RuntimeError(f"{cmd[0]} mapped no window")
    return mapped, rss


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("build_dir")
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--screen", default="800x600")
    a = ap.parse_args()
    program = os.path.join(a.build_dir, "telvor2", "telvor2")
    bare = os.path.join(a.build_dir, "bench", "bare_window")
    for p in (program, bare):
        if not os.access(p, os.X_OK):
            print(f"missing {p}: build telvor2 and bare_window first")
            return 1
    xvfb, display = start_xvfb(a.screen)
    home = tempfile.mkdtemp(prefix="telvor2-startup.")
    runtime = tempfile.mkdtemp(prefix="telvor2-startup-run.")
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DATA_HOME=os.path.join(home, ".local/share"))
    env.pop("WAYLAND_DISPLAY", None)
    try:
        dpy = xlib.XOpenDisplay(display.encode())
        if not dpy:
            print("cannot open the private display")
            return 1
        xlib.XSelectInput(dpy, xlib.XDefaultRootWindow(dpy), SUBSTRUCTURE_NOTIFY_MASK)
        xlib.XFlush(dpy)
        # One warm-up run each: the first start of a program reads its
        # libraries from disk, which says nothing about the program.
        one_run(dpy, [bare], env)
        one_run(dpy, [program], env)
        times = {"bare": [], "telvor2": []}
        rss = {"bare": [], "telvor2": []}
        ratios = []
        for _ in range(a.runs):
            tb, mb = one_run(dpy, [bare], env)
            tt, mt = one_run(dpy, [program], env)
            times["bare"].append(tb)
            times["telvor2"].append(tt)
            rss["bare"].append(mb)
            rss["telvor2"].append(mt)
            ratios.append(tt / tb)
        xlib.XCloseDisplay(dpy)
    finally:
        xvfb.terminate()
        xvfb.wait()
    med = statistics.median
    print(f"runs: {a.runs} alternating pairs on Xvfb {a.screen}")
    print(f"first window mapped, median: telvor2 {med(times['telvor2']) * 1000:.0f} ms, "
          f"bare Qt window {med(times['bare']) * 1000:.0f} ms")
    print(f"median of per-run ratios: {med(ratios):.2f}x")
    print(f"peak resident memory, median: telvor2 {med(rss['telvor2']):.1f} MiB, "
          f"bare Qt window {med(rss['bare']):.1f} MiB, difference {med(rss['telvor2']) - med(rss['bare']):.1f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
