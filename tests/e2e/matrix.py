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
import os
import shutil
import signal
import sys

from xsession import (ANALYSE, ANALYSIS, AREA_LABEL, ARG, BACK, BAR, CHOICE, chooser_state, click, CREATE_MAP, db,
                      EDITS, EMPTY_CHOICE, exits, Failure, has_keys, HELP_CLOSE, INFO, key, LAYER_BOX, LAYER_NAMES,
                      LAYER_WALK, MAIN_TITLE, MAP, map_shows, mouse, path_to, PERCENT_CLOSE, RESULTS, run, Session,
                      settled, shows, SKIP, SOLVE, SOLVE_CLOSE, SOLVE_EXPORT, SOLVE_GRAPH, SOLVE_PERCENT, started,
                      STATES, stays_alive, TOP_CLOSE, TOP_HELP, TOWN, typed_into, until, VIDEO, workbook, World)


# ------------------------------------------------------------- the table

class Row:
    def __init__(self, name, start, steps, ends):
        self.name, self.start, self.steps, self.ends = name, start, steps, ends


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
        # The map screen let go of its map while covered: it is drawn again.
        Row(f"{kind}: {button} returns to the map", f"edited:{kind}",
            [click("frmAnalyze", *place), shows(*MAP), map_shows()], "map"),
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
        [has_keys("frmMapType"), key("Escape"), shows(*MAP), click("frmMap", *CREATE_MAP),
         shows("frmMap", "frmMapType"), map_shows(2), has_keys("frmMapType"), key("Escape"), shows(*MAP)], "map"),
    Row("map: Escape closes the action chooser and the keys are the map's again", "map",
        [click("frmMap", *ANALYSE), shows("frmMap", "frmChooseAction"), has_keys("frmChooseAction"), key("Escape"),
         shows(*MAP), has_keys("frmMap")], "map"),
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
         placed("frmMapType", 800 - 335 - 10, 445 + 45 - 140), has_keys("frmMapType"), key("Escape"), shows(*MAP)],
        "map"),
    Row("screen: action chooser is kept 10 pixels inside the area's right edge", "map",
        [click("frmMap", *ANALYSE), shows("frmMap", "frmChooseAction"), inside("frmChooseAction"),
         placed("frmChooseAction", 800 - 249 - 10, 445 + 45 - 230), click("frmChooseAction", 122, CHOICE["population"]),
         shows(*ANALYSIS), placed("frmAnalyze", 0, 0, 800, 600)], "analysis:population"),
    Row("screen: input dialog opens in the area at the pointer", "analysis:population",
        [click("frmAnalyze", *AREA_LABEL[3]), shows(*ANALYSIS, "frmGetPlithismo"), inside("frmGetPlithismo"),
         *typed_into("frmGetPlithismo", "5000"), db("select population2 from tbl_Neighborhood where Code = 3", 5000)],
        "edited:population"),
    Row("screen: results and percentages open in the area", "edited:population",
        [click("frmAnalyze", *SOLVE), shows(*RESULTS), inside("frmSolve"), click("frmSolve", *SOLVE_PERCENT),
         shows(*RESULTS, "frmPrevPososta"), inside("frmPrevPososta"), click("frmPrevPososta", *PERCENT_CLOSE),
         shows(*RESULTS)], "results:population"),
    Row("screen: back from the analysis, the map screen fills the area again", "edited:population",
        [click("frmAnalyze", *BACK), shows(*MAP), placed("frmMap", 0, 0, 800, 600), click("frmMap", *ANALYSE),
         shows("frmMap", "frmChooseAction"), has_keys("frmChooseAction"), key("Escape"), shows(*MAP)], "map"),
    Row("screen: exit ends the program and takes the backdrop along", "main",
        [click("frmMain", *BAR["exit"]), exits(0), backdrop(False)], None),
]


# ------------------------------------------------------------- the runner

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
