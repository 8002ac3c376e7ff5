#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A restless class at the keyboard: seeded random mouse and key events sent
to the real telvor2 on its own X server, until the count is reached or the
program crashes.

    storm.py PROGRAM_FOLDER [--events N] [--seed S] [--wm openbox]

The program runs from a copy of its folder with a private HOME. The
toolbar's two program slots hold stand-ins that exit at once, and a
stand-in xdg-open is first on PATH, so nothing outside the program is
started for real. When the program ends with exit code 0 (its close or exit
button), it is started again. Any other end, or a sanitizer report in its
output, stops the storm: the seed, the event number and the last events are
printed, so the run can be replayed with the same seed. Every so many
events (--quiet-every) and at the end the storm sends nothing and watches the
program: left alone it must come to rest; one that keeps a core busy (over
80 % of one) for 20 s with no input is spinning, which is a fault too.
Afterwards the scenario database must pass PRAGMA integrity_check and its
initial-value columns must be as shipped.

Exit status: 0 no fault, 1 a fault was found, 77 no X server or xdotool.
"""
import argparse
import ctypes
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

import runner
import xsession as M   # private X server, program copy, HOME and stand-ins

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "ERROR: UndefinedBehaviorSanitizer", "double free or corruption",
                   "free(): invalid", "corrupted size")

# Places worth clicking more often than chance would: the controls of each
# screen, as (x, y, w, h) inside its window. Random points elsewhere are
# still sent.
TARGETS = {
    "frmMain": [(100, 180, 60, 60), (500, 310, 40, 40), (734, 5, 16, 16), (752, 5, 16, 16),
                (770, 5, 16, 16), (19, 560, 101, 39), (200, 559, 95, 44), (386, 559, 52, 41),
                (569, 559, 103, 41), (739, 560, 53, 35)],
    "frmMap": [(604, 396, 180, 45), (604, 445, 180, 45), (604, 494, 180, 45), (750, 3, 16, 16),
               (768, 3, 16, 16), (15, 25, 437, 514), (19, 560, 101, 39), (200, 559, 95, 44),
               (386, 559, 52, 41), (569, 559, 103, 41), (739, 560, 53, 35)],
    "frmMapType": [(22, 32, 24, 24), (22, 66, 24, 24), (22, 100, 24, 24)],
    "frmChooseAction": [(22, 34, 200, 32), (22, 71, 200, 32), (22, 107, 200, 32),
                        (22, 144, 200, 32), (22, 181, 200, 32)],
    "frmAnalyze": [(10, 25, 437, 514), (604, 396, 180, 45), (604, 494, 180, 45), (19, 560, 101, 39),
                   (200, 559, 95, 44), (739, 560, 53, 35), (460, 30, 330, 350)],
    "frmQuestion1": [(17, 100, 205, 30), (238, 100, 205, 30)],
    "frmHelp": [(569, 5, 16, 16), (14, 28, 572, 438)],
    "frmSolve": [(652, 4, 16, 16), (571, 5, 74, 16), (20, 26, 121, 21), (231, 26, 95, 21), (396, 26, 95, 21),
                 (102, 112, 444, 170), (100, 262, 444, 23), (16, 339, 323, 200), (345, 339, 323, 200)],
    "frmPrevPososta": [(474, 2, 16, 16), (46, 37, 400, 160)],
    "frmGraph": [(533, 6, 63, 23), (1, 1, 600, 420)],
    "frmBreakdown": [(578, 3, 16, 16), (140, 30, 256, 24), (310, 60, 280, 270)],
    "frmExperiments": [(638, 3, 16, 16), (16, 36, 628, 288)],
    "frmDemandCurve": [(538, 3, 16, 16), (140, 30, 256, 24), (16, 66, 528, 272)],
}
# The five input dialogs share one layout: the entry (a list for the store
# category) and the first-price, OK and cancel buttons.
for _dialog in ("frmGetPlithismo", "frmGetPlithismoPerc", "frmIncomeInput", "frmPriceInput", "frmSuperCat"):
    TARGETS[_dialog] = [(100, 62, 150, 32), (18, 138, 80, 30), (120, 138, 80, 30), (222, 138, 80, 30)]

KEYS = ["Return", "Escape", "Tab", "shift+Tab", "space", "BackSpace", "Up", "Down", "Left", "Right",
        "KP_Enter", "Delete", "Home", "End"]
TEXTS = ["1500", "-20", "0", "12,5", "99999999999", "abc", "αβγ", "Γειά", "1e15", "10", "-100", "3", ""]

BOX = "box"
# How long the program may take to come round to the next event before the
# storm goes on anyway (a long calculation, a sanitizer build).
SETTLE = 3.0
PING_ROUND = 0.25   # a window asked may be gone: ask the current ones again
PROGRESS = 5000   # a progress line every so many events
BARE_LIMIT = 60   # seconds a running program may show no window
HANG_LIMIT = 60   # seconds a running program may leave its windows unanswered
QUIET_EVERY = 100   # events between two looks at the program left alone
SPIN_SHARE = 0.8   # of one core: a program left alone that wants more ...
SPIN_LIMIT = 20.0   # ... for this many seconds is spinning
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def form_name(x, wid, title):
    """The screen a window of the program shows: its window role is the
    screen's form name (the title is the caption the pupil reads); a message
    box has no role and is titled "telvor2". None for a window that is not
    one of the program's screens or boxes (the backdrop). The one place
    that knows how the program marks its windows."""
    role = x.role(wid)
    if role and role.startswith("frm"):
        return role
    if not role and title == "telvor2":
        return BOX
    return None


def windows(x):
    """Visible windows of the program: (id, form, x, y, w, h), last one
    topmost."""
    return [(wid, form, wx, wy, w, h) for wid, form, wx, wy, w, h in
            ((wid, form_name(x, wid, title), wx, wy, w, h) for wid, title, wx, wy, w, h in x.windows())
            if form is not None]


def xdo(*args, timeout=5):
    try:
        return runner.run(["xdotool", *args], timeout=timeout).stdout
    except subprocess.TimeoutExpired:
        return ""


def press(x, key):
    """A key tap: "Return", "shift+Tab", "t"."""
    *mods, name = key.split("+")
    codes = [x.keycode({"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L"}[m])[0] for m in mods]
    got = x.keycode(name)
    if got is None:
        return
    code, shifted = got
    if shifted:
        codes.append(x.keycode("Shift_L")[0])
    for c in codes:
        x.key(c, True)
    x.key(code, True)
    x.key(code, False)
    for c in reversed(codes):
        x.key(c, False)


def type_text(x, text):
    """Types text as key taps where the keyboard has a key for each letter;
    anything else (Greek) goes through xdotool, which maps spare keys."""
    keys = [x.keycode(ch if ch.isalnum() else KEYSYM_NAMES.get(ch, "")) if ord(ch) < 128 else None
            for ch in text]
    if None in keys:
        xdo("type", "--delay", "5", text)
        return
    for ch in text:
        press(x, ch if ch.isalnum() else KEYSYM_NAMES[ch])


KEYSYM_NAMES = {"-": "minus", ",": "comma", ".": "period", " ": "space"}


def click(x, button, times=1):
    for k in range(times):
        if k:
            time.sleep(0.06)   # well inside the double-click interval
            x.sync()
        x.button(button, True)
        x.button(button, False)


def random_event(rng, wins):
    """One event as a list of steps (functions of the X connection), and
    its description."""
    if not wins:
        return [], "no window"
    # Mostly the topmost window (a modal one takes the input anyway).
    wid, form, x, y, w, h = wins[-1] if rng.random() < 0.8 else rng.choice(wins)
    if form == BOX:   # a message box: answer it most of the time
        if rng.random() < 0.85:
            return [lambda X: press(X, "Return")], "answer box"
    kind = rng.random()
    targets = TARGETS.get(form)
    if targets and rng.random() < 0.6:
        tx, ty, tw, th = rng.choice(targets)
        px, py = x + tx + rng.randrange(max(1, tw)), y + ty + rng.randrange(max(1, th))
    else:
        px, py = x + rng.randrange(max(1, w)), y + rng.randrange(max(1, h))
    where = "%s (%d,%d)" % (form, px - x, py - y)
    to_p = lambda X: X.move(px, py)   # noqa: E731
    if kind < 0.45:
        return [to_p, lambda X: click(X, 1)], "click " + where
    if kind < 0.52:
        return [to_p, lambda X: click(X, 1, 2)], "double click " + where
    if kind < 0.57:
        return [to_p, lambda X: click(X, 3)], "right click " + where
    if kind < 0.60:
        wheel = rng.choice([4, 5])
        return [to_p, lambda X: click(X, wheel)], "wheel " + where
    if kind < 0.64:
        qx, qy = x + rng.randrange(max(1, w)), y + rng.randrange(max(1, h))
        return [to_p, lambda X: X.button(1, True), lambda X: X.move(qx, qy), lambda X: X.button(1, False)], \
            "drag %s to (%d,%d)" % (where, qx - x, qy - y)
    if kind < 0.68:
        return [to_p], "move " + where
    if kind < 0.86:
        key = rng.choice(KEYS)
        return [lambda X: press(X, key)], "key %s on %s" % (key, form)
    if kind < 0.97:
        text = rng.choice(TEXTS)
        return [lambda X: type_text(X, text)] if text else [], "type %r on %s" % (text, form)
    # The hidden sequences: ten capital T or ten capital M.
    letter = rng.choice(["t", "m"])
    return [lambda X: press(X, "Caps_Lock")] + [lambda X: press(X, letter)] * 10 + [lambda X: press(X, "Caps_Lock")], \
        "hidden sequence %s on %s" % (letter.upper(), form)


class Program:
    def __init__(self, folder, env, log, x):
        self.folder, self.env, self.log, self.x = folder, env, log, x
        self.proc = None
        self.out = None
        self.starts = 0

    def start(self):
        if self.out:
            self.out.close()
        self.out = open(self.log, "a")
        self.out.write("--- start %d ---\n" % self.starts)
        self.out.flush()
        self.proc = subprocess.Popen([os.path.join(self.folder, "telvor2")], env=self.env,
                                     stdout=self.out, stderr=self.out, cwd=self.folder,
                                     preexec_fn=M.die_with_parent)
        self.starts += 1
        for _ in range(100):
            if any(form == "frmMain" for _, form, *_ in windows(self.x)):
                return
            if self.proc.poll() is not None:
                return
            time.sleep(0.05)

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def sanitizer_report(log):
    try:
        with open(log, errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    for mark in SANITIZER_MARKS:
        if mark in text:
            i = text.index(mark)
            return text[max(0, i - 200): i + 3000]
    return None


# LeakSanitizer's own tracer failing at exit ("Tracer caught signal 11"):
# it stops every thread to scan the heap, and a thread that is ending at that
# moment (GStreamer's and PulseAudio's, after the film played) makes the
# tracer itself fault. The program has done nothing wrong and the leak check
# of that one exit did not happen; the storm counts these and goes on.
LSAN_TRACER_FAILURE = "LeakSanitizer has encountered a fatal error"


def last_run_text(log):
    try:
        with open(log, errors="replace") as f:
            text = f.read()
    except OSError:
        return ""
    i = text.rfind("--- start ")
    return text[i:] if i >= 0 else text


def initial_columns(db):
    """Everything the program must never write: all columns of every table
    except the current-value columns (names ending in 2) of the tables that
    hold them."""
    con = sqlite3.connect("file:%s?mode=ro" % db, uri=True)
    try:
        out = {}
        for (table,) in con.execute("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"):
            cols = [r[1] for r in con.execute('PRAGMA table_info("%s")' % table)]
            keep = [c for c in cols if not (table in ("tbl_Neighborhood", "tbl_Super") and c.endswith("2"))]
            rows = con.execute('SELECT %s FROM "%s" ORDER BY rowid' % (",".join('"%s"' % c for c in keep), table))
            out[table] = rows.fetchall()
        return out
    finally:
        con.close()


def integrity(db):
    con = sqlite3.connect("file:%s?mode=ro" % db, uri=True)
    try:
        return con.execute("PRAGMA integrity_check").fetchone()[0]
    finally:
        con.close()


def settle(x, program):
    """Waits until the program has come round to what was sent to it: one
    of its windows answers a ping. The event may have closed the windows
    asked, so the question goes in short rounds to the windows there are.
    True once answered, or when there is nothing to ask (no window, or the
    program ended); False after SETTLE seconds without an answer."""
    deadline = time.monotonic() + SETTLE
    ended = lambda: program.proc.poll() is not None   # noqa: E731
    while True:
        wins = [w[0] for w in windows(x)]
        if not wins or ended():
            return True
        if x.ping(wins, min(PING_ROUND, max(0.0, deadline - time.monotonic())), stop=ended):
            return True
        if time.monotonic() >= deadline:
            return False


def busy_seconds(pid):
    """The seconds the program has wanted a core: the processor time of all
    its threads (/proc/PID/stat), and the time its main thread waited in the
    run queue for one (its schedstat, where the kernel keeps it), so that a
    spinning program counts as busy on a loaded machine too. OSError once
    it has ended."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    used = (int(fields[11]) + int(fields[12])) / CLOCK_TICKS   # utime, stime
    try:
        with open("/proc/%d/task/%d/schedstat" % (pid, pid)) as f:
            waited = int(f.read().split()[1]) / 1e9
    except (OSError, IndexError, ValueError):
        waited = 0.0
    return used + waited


def spinning(proc, limit=SPIN_LIMIT, share=SPIN_SHARE, step=1.0):
    """Sends nothing and watches the program, a second at a time. None once
    it rests (a second in which it wanted less than `share` of a core) or
    ends; a description when it stayed above that for `limit` seconds."""
    began = time.monotonic()
    try:
        first = last = busy_seconds(proc.pid)
        at = began
        while True:
            time.sleep(step)
            if proc.poll() is not None:
                return None
            busy, now = busy_seconds(proc.pid), time.monotonic()
            if (busy - last) / (now - at) < share:
                return None
            if now - began >= limit:
                return "spinning: %.0f s with no input, wanting %.0f %% of a core" % (
                    now - began, 100 * (busy - first) / (now - began))
            last, at = busy, now
    except OSError:
        return None


def stacks(pid):
    """The stacks of a hung program's threads and the screens it has
    loaded, where gdb is at hand."""
    if not shutil.which("gdb"):
        return ""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "loaded_screens.py")
    out = runner.output(["gdb", "-p", str(pid), "-batch", "-ex", "source " + script, "-ex", "thread apply all bt 40"],
                        timeout=120)
    if not out:
        return ""
    return "\n" + "\n".join(line for line in out.splitlines()
                             if line.startswith(("#", "Thread", "  frm", "loaded screens", "end check",
                                                 "screens unreadable")))


def window_tree():
    """Every top-level window on the X server with its map state, title and
    role, for a program that shows no window the storm recognises."""
    out = runner.output(["xwininfo", "-root", "-children"], timeout=10)
    if not out:
        return ""
    lines = []
    for line in out.splitlines():
        line = line.strip()
        if not line.startswith("0x"):
            continue
        wid = line.split()[0]
        info = runner.output(["xwininfo", "-id", wid, "-stats"], timeout=10)
        props = runner.output(["xprop", "-id", wid, "WM_WINDOW_ROLE"], timeout=10).strip()
        if not info:
            continue
        state = next((l.strip() for l in info.splitlines() if "Map State" in l), "")
        corner = next((l.strip() for l in info.splitlines() if "Corners" in l), "")
        lines.append("  %s %s %s %s" % (line, state, corner, props))
    return "\nX windows:\n" + "\n".join(lines)


STOP = []   # set by SIGTERM: end the storm as at its count, with the summary


def on_sigterm(signum, frame):
    STOP.append(signum)


def main():
    signal.signal(signal.SIGTERM, on_sigterm)
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program_folder")
    ap.add_argument("--events", type=int, default=3000)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--wm", default=None, help="window manager to run, e.g. openbox")
    ap.add_argument("--minutes", type=float, default=None, help="stop after this long, whatever the count")
    ap.add_argument("--quiet-every", type=int, default=QUIET_EVERY,
                    help="events between two looks at the program left alone (0: only at the end)")
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("storm: %s is missing" % tool)
            return 77
    try:
        ctypes.CDLL("libXtst.so.6")
    except OSError:
        print("storm: libXtst.so.6 is missing")
        return 77
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    rng = random.Random(seed)
    print("storm: seed %d, %d events" % (seed, args.events), flush=True)

    try:
        world = M.World(args.program_folder, args.wm)
    except M.Failure as e:
        print("storm: " + str(e))
        return 1
    try:
        return storm(args, seed, rng, world)
    finally:
        world.close()


def storm(args, seed, rng, world):
    folder = world.prog
    os.environ["DISPLAY"] = world.env["DISPLAY"]   # for xdotool typing Greek text
    x = world.x
    db = os.path.join(folder, "data2000.mdb")
    shipped = initial_columns(db)
    env = dict(world.env)
    env.setdefault("ASAN_OPTIONS", "abort_on_error=1:detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    work = world.tmp
    log = os.path.join(work, "program.log")

    program = None
    began = time.monotonic()
    sent = 0
    recent = []
    exits = 0
    checker_failures = 0
    fault = None
    try:
        program = Program(folder, env, log, x)
        program.start()
        deadline = time.time() + args.minutes * 60 if args.minutes else None
        bare_since = answered = time.monotonic()
        while sent < args.events:
            if STOP or (deadline and time.time() > deadline):
                break
            rc = program.proc.poll()
            if rc is not None:
                report = sanitizer_report(log)
                if rc != 0 and not report and LSAN_TRACER_FAILURE in last_run_text(log):
                    checker_failures += 1
                    program.start()
                    bare_since = answered = time.monotonic()
                    continue
                if rc != 0 or report:
                    fault = "ended with %s%s" % (rc, "\n" + report if report else "")
                    break
                exits += 1
                program.start()
                bare_since = answered = time.monotonic()
                continue
            wins = windows(x)
            if not wins:
                # Starting or going down: nothing to send to yet. A program
                # that stays without a window is stuck.
                if time.monotonic() - bare_since > BARE_LIMIT:
                    fault = "alive without a window for %d s%s%s" % (BARE_LIMIT, window_tree(),
                                                                     stacks(program.proc.pid))
                    break
                time.sleep(0.02)
                continue
            bare_since = time.monotonic()
            sent += 1
            steps, what = random_event(rng, wins)
            recent = (recent + ["%d: %s" % (sent, what)])[-25:]
            for step in steps:
                step(x)
            x.sync()
            # Let the program read and handle the event before the next one:
            # a restless class, not a flood that only fills the X queue.
            if settle(x, program):
                answered = time.monotonic()
            elif time.monotonic() - answered > HANG_LIMIT:
                fault = "hung: no answer for %d s%s" % (HANG_LIMIT, stacks(program.proc.pid))
                break
            if args.quiet_every and sent % args.quiet_every == 0:
                spin = spinning(program.proc)
                if spin:
                    fault = spin + stacks(program.proc.pid)
                    break
            if sent % PROGRESS == 0:
                print("storm: %d events, %d starts, %.1f events/s"
                      % (sent, program.starts, sent / (time.monotonic() - began)), flush=True)
        if fault is None and program.proc.poll() is None:
            spin = spinning(program.proc)
            if spin:
                fault = spin + stacks(program.proc.pid)
        if fault is None:
            time.sleep(0.3)
            rc = program.proc.poll()
            report = sanitizer_report(log)
            if (rc is not None and rc != 0) or report:
                fault = "ended with %s%s" % (rc, "\n" + report if report else "")
    finally:
        if program:
            program.stop()
            if fault is None:
                # A report written while the program went down counts too.
                report = sanitizer_report(log)
                if report:
                    fault = "report at exit\n" + report

    problems = []
    if fault:
        problems.append(fault if fault.startswith("spinning") else "crash: " + fault)
    state = integrity(db)
    if state != "ok":
        problems.append("integrity_check: " + state)
    if initial_columns(db) != shipped:
        problems.append("initial-value columns changed")
    starts = program.starts if program else 0
    print("storm: %d events, %d starts, %d ended by the pupil (exit code 0), integrity %s"
          % (sent, starts, exits, state))
    if checker_failures:
        print("storm: %d exits whose leak check the sanitizer's tracer could not make" % checker_failures)
    took = time.monotonic() - began
    print("storm: %.0f s, %.1f events/s" % (took, sent / took if took else 0))
    if problems:
        print("storm: FAULT (seed %d)" % seed)
        for p in problems:
            print("  " + p)
        print("last events:\n  " + "\n  ".join(recent))
        kept = tempfile.mkdtemp(prefix="telvor2-storm.")
        shutil.copy(log, kept)
        shutil.copy(db, kept)
        # A core dump (where the shell allows them) lands in the program's
        # working folder, which goes with the world.
        for name in os.listdir(folder):
            if name == "core" or name.startswith("core."):
                shutil.move(os.path.join(folder, name), kept)
        print("program output and database kept in: " + kept)
        return 1
    print("storm: no fault")
    return 0


if __name__ == "__main__":
    sys.exit(main())
