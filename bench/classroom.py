#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A classroom on one server: N pupils start telvor2 at the same moment.

Usage: bench/classroom.py N [--build BUILD_DIR] [--screen WxH]

As on a school's terminal server, every pupil has an X server of their own
(an Xvfb started with -displayfd) and an empty home folder of their own, and
all of them run the one program folder (BUILD_DIR/telvor2, default build/).
The machine's settings (a private XDG_CONFIG_DIRS, as /etc/xdg would be)
name that folder's data2000.mdb as the town, so each pupil works on a copy
of their own in their home, as an installed program does; the program
folder's own database is never written. The script

1. starts the N programs together and waits for every pupil's first window
   to be mapped (MapNotify seen on that pupil's root window), reporting the
   time from the start of the burst until each pupil's first window, the
   slowest of them included;
2. leads every pupil, one after the other, from the main screen through the
   map to the population analysis, leaving each on that screen;
3. in each pupil's analysis screen in turn, while the others sit on their
   screens, opens the population dialog of Γ3, types a new figure and
   clicks OK: the edit's time runs from that click until the final-state
   chart shows the new bar (its pixels read back from the X server), and
   includes the dialog closing, the calculation, the map and both charts;
4. reports each pupil's peak resident memory (VmHWM) and the machine's
   total for the classroom: the proportional set sizes (each process's own
   pages and its share of the shared ones) of all programs and X servers
   with every pupil on the analysis screen.

The load of the machine (load averages, CPUs) before the burst is printed
too: on a shared machine the figures move with it. Run on demand; not part
of the tests. Exit code 77 when Xvfb or xdotool is missing.
"""

import argparse
import os
import select
import shutil
import statistics
import sys
import tempfile
import time

import xsession as M   # the X server, the program run, the steps and the places on the screens
from xsession.base import stop
from xsession.world import private_home

BURST_TIMEOUT = 120.0
EDIT_TIMEOUT = 30.0

# The final-state chart of the analysis screen (MSChart1(1)), inside the
# window, and the figure typed for Γ3.
FINAL_CHART = (465, 203, 321, 174)
NEW_POPULATION = "9000"


def machine_settings(program_dir):
    """A folder standing for /etc/xdg: the classroom's telvor2.conf names the
    program folder's scenario as the source of every pupil's own copy."""
    folder = tempfile.mkdtemp(prefix="telvor2-classroom-xdg.")
    os.makedirs(os.path.join(folder, "telvor2"))
    with open(os.path.join(folder, "telvor2", "telvor2.conf"), "w") as f:
        f.write(f"[General]\nScenario={os.path.join(program_dir, 'data2000.mdb')}\n")
    return folder


class Desk:
    """One pupil's X server, home folder and program; shaped like the
    matrix's world so its steps (click, key, shows, ...) drive it."""

    def __init__(self, program_dir, screen, index, settings):
        self.screen = screen
        self.prog = program_dir
        self.tmp = tempfile.mkdtemp(prefix=f"telvor2-pupil{index}.")
        self.home, self.env = private_home(self.tmp)
        self.marks = os.path.join(self.tmp, "marks")
        os.makedirs(self.marks)
        self.xvfb, display = M.start_xvfb(screen)
        self.env.update(DISPLAY=display, XDG_CONFIG_DIRS=settings, QT_QPA_PLATFORM="xcb")
        self.x = M.X(display)
        self.wm = None
        self.session_group = None
        # The first window is seen as the server's MapNotify on the root.
        self.x.listen_for_maps()

    def first_map(self):
        """perf_counter() when the program's first window was mapped, or
        None: a screen (role frm...) or the backdrop."""
        return self.x.mapped(self.x.program_window)

    def close(self):
        self.x.close()
        stop(self.xvfb)
        shutil.rmtree(self.tmp, ignore_errors=True)


class Pupil(M.Session):
    def command(self):
        return [os.path.join(self.w.prog, "telvor2")]


def pss_mib(pid):
    """Proportional set size: the process's own pages plus its share of the
    pages it shares with others (the libraries all pupils map), so the sum
    over processes is what they take from the machine together."""
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def timed_edit(p):
    """Seconds from the OK click in Γ3's population dialog until the
    final-state chart's pixels change."""
    for step in [M.click("frmAnalyze", *M.AREA_LABEL[3]), *M.typed("frmGetPlithismo", NEW_POPULATION)]:
        step(p)
    x, y, _, _ = p.geometry(p.window_id("frmAnalyze"))
    cx, cy, cw, ch = FINAL_CHART
    area = (x + cx, y + cy, cw, ch)
    # The raw pixels, compared as bytes: turning them into rows of colours
    # takes longer than the edit, and the time would count against it.
    before = p.w.x.grab_raw(*area)
    dx, dy, _, _ = p.geometry(p.window_id("frmGetPlithismo"))
    p.w.x.move(dx + M.DIALOG_OK[0], dy + M.DIALOG_OK[1])
    p.w.x.button(1, True)
    p.w.x.sync()
    p.w.x.button(1, False)
    p.w.x.sync()
    t0 = time.perf_counter()
    while time.perf_counter() - t0 < EDIT_TIMEOUT:
        if p.w.x.grab_raw(*area) != before:
            took = time.perf_counter() - t0
            M.shows(*M.ANALYSIS)(p)
            return took
        time.sleep(0.001)
    raise M.Failure("the chart did not change after the edit")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("pupils", type=int)
    ap.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build"))
    ap.add_argument("--screen", default="800x600")
    a = ap.parse_args()
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("needs Xvfb and xdotool")
        return 77
    program_dir = os.path.abspath(os.path.join(a.build, "telvor2"))
    if not os.access(os.path.join(program_dir, "telvor2"), os.X_OK):
        print(f"missing {program_dir}/telvor2: build it first")
        return 1

    load = os.getloadavg()
    print(f"machine: {os.cpu_count()} CPUs, load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f} before the burst")
    desks, pupils = [], []
    settings = machine_settings(program_dir)
    try:
        for i in range(a.pupils):
            desks.append(Desk(program_dir, a.screen, i + 1, settings))
        pupils = [Pupil(d) for d in desks]
        t0 = time.perf_counter()
        for p in pupils:
            p.start()
        shown = [None] * len(pupils)
        deadline = t0 + BURST_TIMEOUT
        while None in shown and time.perf_counter() < deadline:
            select.select([d.x.fileno() for d in desks], [], [], 0.05)
            for i, d in enumerate(desks):
                if shown[i] is None:
                    at = d.first_map()
                    if at is not None:
                        shown[i] = at - t0
        if None in shown:
            print(f"{shown.count(None)} pupils showed no window within {BURST_TIMEOUT:.0f} s")
            return 1

        for p in pupils:
            p.state = "fresh"
            for step in M.path_to("analysis:population", "fresh"):
                step(p)
        programs = sum(pss_mib(p.proc.pid) for p in pupils)
        servers = sum(pss_mib(d.xvfb.pid) for d in desks)
        edits = [timed_edit(p) for p in pupils]
        peaks = [M.peak_rss_kib(p.proc.pid) / 1024.0 for p in pupils]
        for d in desks:
            if not os.path.exists(os.path.join(d.home, ".local", "share", "telvor2", "data2000.mdb")):
                raise M.Failure(f"no working copy of the town in {d.home}")
        for p in pupils:
            p.check_alive()
    finally:
        for p in pupils:
            p.stop()
        for d in desks:
            d.close()
        shutil.rmtree(settings, ignore_errors=True)

    med = statistics.median
    print(f"pupils: {a.pupils}, each on an Xvfb of {a.screen}")
    print(f"first window after the start of the burst: median {med(shown) * 1000:.0f} ms, "
          f"last {max(shown) * 1000:.0f} ms")
    print(f"peak resident memory per pupil: median {med(peaks):.1f} MiB, largest {max(peaks):.1f} MiB")
    print(f"machine's memory for the classroom, every pupil on the analysis screen (proportional set sizes): "
          f"programs {programs:.0f} MiB, X servers {servers:.0f} MiB, together {programs + servers:.0f} MiB")
    print(f"one edit until the chart is repainted, each pupil in turn while the others sit: "
          f"median {med(edits) * 1000:.0f} ms, slowest {max(edits) * 1000:.0f} ms")
    if a.pupils <= 10:
        print("  per pupil (first window ms, edit ms, peak MiB): "
              + ", ".join(f"({s * 1000:.0f}, {e * 1000:.0f}, {m:.1f})" for s, e, m in zip(shown, edits, peaks)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
