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
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from xsession import X, peak_rss_kib, start_xvfb
from xsession.base import stop
from xsession.world import private_home


def one_run(x, cmd, env):
    """Seconds from launch to the first mapped top-level window, and the peak
    resident memory in MiB one second after it."""
    x.drain()                            # nothing left over from the last run
    t0 = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    at = x.next_map(t0 + 20)
    time.sleep(1.0)
    rss = peak_rss_kib(proc.pid) / 1024.0
    stop(proc)
    if at is None:
        raise RuntimeError(f"{cmd[0]} mapped no window")
    return at - t0, rss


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
    tmp = tempfile.mkdtemp(prefix="telvor2-startup.")
    _, env = private_home(tmp)
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
    try:
        x = X(display)
        x.listen_for_maps()
        # One warm-up run each: the first start of a program reads its
        # libraries from disk, which says nothing about the program.
        one_run(x, [bare], env)
        one_run(x, [program], env)
        times = {"bare": [], "telvor2": []}
        rss = {"bare": [], "telvor2": []}
        ratios = []
        for _ in range(a.runs):
            tb, mb = one_run(x, [bare], env)
            tt, mt = one_run(x, [program], env)
            times["bare"].append(tb)
            times["telvor2"].append(tt)
            rss["bare"].append(mb)
            rss["telvor2"].append(mt)
            ratios.append(tt / tb)
        x.close()
    finally:
        stop(xvfb)
        shutil.rmtree(tmp, ignore_errors=True)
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
