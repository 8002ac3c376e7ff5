#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end matrix: the real telvor2 on a private X server, driven as a
pupil drives it (mouse clicks at pixel places, keys, typed text), one table
of rows.

Usage: matrix.py PROGRAM_FOLDER [--wm openbox|mutter|kwin] [--only TEXT]... [--screen WxH] [--panel N]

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
then drive it through XWayland. --wm kwin does the same with KDE Plasma's
compositor (kwin_wayland --virtual --xwayland).

Under any window manager the desktop rows run as well: the program has one
entry in the task bar and window switcher (as KWin's own list, or the X
client list, says), and choosing it after another program came in front
brings the top screen back with the keyboard. --panel N adds a dock along
the top of the screen that reserves N pixels: the program's area is then
centred in what is left, and the backdrop covers that.

Exit code 77: no Xvfb or xdotool (or no openbox for --wm openbox, no
mutter or dbus-run-session for --wm mutter, no kwin_wayland or dbus-send
for --wm kwin, no xmessage for the desktop rows).
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys

from xsession import (ANALYSE, ANALYSIS, AREA_LABEL, ARG, BACK, BAR, CHOICE, chooser_state, click, CREATE_MAP, db,
                      EDITS, EMPTY_CHOICE, exits, Failure, has_keys, HELP_CLOSE, INFO, key, LAYER_BOX, LAYER_NAMES,
                      LAYER_WALK, MAIN_TITLE, MAP, map_shows, mouse, path_to, PERCENT_CLOSE, RESULTS, run, Session,
                      settled, shows, SKIP, SOLVE, SOLVE_CLOSE, SOLVE_EXPORT, SOLVE_GRAPH, SOLVE_PERCENT, started,
                      STATES, STORE, stays_alive, TOP_CLOSE, TOP_HELP, TOWN, typed_into, until, VIDEO, workbook, World)


# ------------------------------------------------------------- the table

def plays_video(s):
    """A click on the video shows it in the middle of the main screen and
    it moves: the picture there changes from the screen without the video
    to three pictures of the video, each different from the others (the
    click's own look on the hot spot can account for one of them, a video
    that stands still for no more)."""
    x, y, _, _ = s.geometry(s.window_id("frmMain"))
    area = (x + 200, y + 150, 400, 300)        # 400 by 300, centred on the screen

    def picture():
        return s.w.x.grab_raw(*area)[0]
    still = picture()
    click("frmMain", *VIDEO)(s)
    seen = set()

    def test():
        p = picture()
        if p != still:
            seen.add(p)
        return len(seen) >= 3
    until(test, lambda: "the video's picture never showed" if not seen else "the video's picture does not move")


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
    # Shift pressed and let go, then Tab; Tab with Shift held is the way back
    # through the controls and opens nothing.
    Row("main: Shift, then Tab opens the information window; when it closes the keys are the main screen's", "main",
        [key("shift", "Tab"), shows("frmMain", "frmAction"), shows("frmMain"), has_keys("frmMain")], "main"),
    Row("main: help opens and closes", "main",
        [click("frmMain", *TOP_HELP), shows("frmMain", "frmHelp"), click("frmHelp", *HELP_CLOSE), shows("frmMain")],
        "main"),
    Row("main: video plays", "main", [plays_video, stays_alive(1), shows("frmMain")], "main"),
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

def work_area(s):
    """The part of the X screen left to programs, below the test's panel,
    as (x, y, w, h)."""
    width, height = (int(v) for v in s.w.screen.split("x"))
    panel = s.w.panel_height
    return 0, panel, width, height - panel


def program_rect(s):
    """The 800x600 area centred in the work area, as (x, y, w, h)."""
    x, y, width, height = work_area(s)
    return x + (width - 800) // 2, y + (height - 600) // 2, 800, 600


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


def near_click(win, over, at, shift, within):
    """The window's top-left corner lies within this many pixels of the
    point at (x, y) inside the window over, where the pupil clicked, moved
    by shift."""
    def step(s):
        wid = s.window_id(win)
        ox, oy, _, _ = s.geometry(s.window_id(over))
        cx, cy = ox + at[0] + shift[0], oy + at[1] + shift[1]

        def test():
            x, y, _, _ = s.geometry(wid)
            return abs(x - cx) <= within and abs(y - cy) <= within
        until(test, lambda: f"{win} at {s.geometry(wid)[:2]}, not by ({cx}, {cy}) for the click at"
                            f" ({ox + at[0]}, {oy + at[1]})", timeout=3)
    return step


def titled(win, title):
    def step(s):
        got = s.title(win)
        if got != title:
            raise Failure(f"{win} is titled {got!r}, not {title!r}")
    return step


def backdrop(present):
    """A backdrop fills the work area below every program window, or there
    is none."""
    def step(s):
        def test():
            stack = [w for w, _ in s.w.x.viewable()]
            ids = s.w.x.find_role("backdrop")
            if not present:
                return not ids
            if len(ids) != 1:
                return False
            program = [stack.index(w) for w, _, _ in s.w.x.program_windows()]
            return s.geometry(str(ids[0])) == work_area(s) and all(stack.index(ids[0]) < i for i in program)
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
    # A neighbourhood's dialog opens with its corner 15 pixels left of and
    # 25 above the pointer (the map panel's offset in the screen, which the
    # placement leaves out); a store's on the corner of the store's 24 by 23
    # hot spot that was clicked (the last row).
    Row("screen: input dialog opens in the area at the pointer", "analysis:population",
        [click("frmAnalyze", *AREA_LABEL[3]), shows(*ANALYSIS, "frmGetPlithismo"), inside("frmGetPlithismo"),
         near_click("frmGetPlithismo", "frmAnalyze", AREA_LABEL[3], (-15, -25), 1),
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
    # Under the category analysis, where no price label lies over the hot
    # spot: a fresh start after the row before.
    Row("screen: category dialog opens in the area on the clicked store", "analysis:category",
        [click("frmAnalyze", *STORE[2]), shows(*ANALYSIS, "frmSuperCat"), inside("frmSuperCat"),
         near_click("frmSuperCat", "frmAnalyze", STORE[2], (-12, -11), 12), *EDITS["category"][1][2:]],
        "edited:category"),
]


# ---------------------------------------- the task bar and window switcher

PROGRAM_NAME = "Telvor 2"


def listed(s):
    """(the program's windows that the desktop's task bar and window
    switcher list, all of the program's windows), as the desktop's own list
    gives them: KWin's through its scripting interface; under another
    window manager the X client list, as task bars read it (a window is
    listed unless it is marked to skip the task bar, is transient for
    another, or is of a type other than normal)."""
    if s.w.kwin:
        ours = [w for w in s.w.kwin.windows() if w["resourceClass"].lower() == "telvor2"]
        entries = [w for w in ours if (w["normal"] or w["dialog"]) and not w["skipTaskbar"]
                   and not w["skipSwitcher"] and not w["transient"]]
        return [w["caption"] for w in entries], [w["caption"] for w in ours]
    ours = [w for w in s.w.x.managed() if w["pid"] == s.proc.pid]

    def kind(w):
        # The first of its types that every desktop knows (Qt names a KDE
        # one first for a window without a frame); none counts as normal.
        return next((t for t in w["types"] if t.startswith("_NET_WM_WINDOW_TYPE_")), "_NET_WM_WINDOW_TYPE_NORMAL")
    entries = [w for w in ours if "_NET_WM_STATE_SKIP_TASKBAR" not in w["states"] and not w["transient_for"]
               and kind(w) == "_NET_WM_WINDOW_TYPE_NORMAL"]
    return [w["title"] for w in entries], [w["title"] for w in ours]


def one_entry(s):
    """The program as a whole has exactly one entry, with its name."""
    seen = []

    def test():
        seen[:] = listed(s)
        return seen[0] and len(seen[1]) > 1 and len(seen[0]) == 1
    until(test, lambda: f"entries {seen[0]} among the program's windows {seen[1]}, expected one")
    title = seen[0][0]
    if not title.startswith(PROGRAM_NAME):
        raise Failure(f"the program's entry is titled {title!r}")
    if s.w.kwin:
        # KWin draws its title bar round any window that does not refuse one.
        framed = [w["caption"] for w in s.w.kwin.windows()
                  if w["resourceClass"].lower() == "telvor2" and not w["noBorder"]]
        if framed:
            raise Failure(f"KWin gives these windows of the program a title bar: {framed}")


def focus(s):
    return int(run(s.w, "xdotool", "getwindowfocus").stdout.strip() or 0)


def stacked_above(s, low, high):
    """Whether window high is stacked above window low."""
    order = [w for w, _ in s.w.x.viewable()]
    return low in order and high in order and order.index(low) < order.index(high)


def entry_brings_back(top):
    """Another program's window comes in front of the program and takes the
    keyboard; then the pupil chooses the program's entry (as the task bar or
    Alt+Tab does): the top screen is back in front of the other window, the
    backdrop under it, and the keyboard is the top screen's."""
    def step(s):
        other = subprocess.Popen(["xmessage", "-geometry", "500x400+200+150", "-title", "another program",
                                  "another program"], env=s.w.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            theirs = until(lambda: [w for w in s.w.x.managed() if w["title"] == "another program"],
                           "the other program's window did not appear")[0]["window"]
            screen = int(s.window_id(top))
            backdrops = s.w.x.find_role("backdrop")
            if len(backdrops) != 1:
                raise Failure(f"backdrops {backdrops}, expected one")

            def activate_theirs():
                if s.w.kwin:
                    s.w.kwin.activate("another program")
                else:
                    run(s.w, "xdotool", "windowactivate", str(theirs))
            activate_theirs()
            # KWin also hides the tool windows of a program that is not the
            # active one; either way no screen of ours is in front.
            until(lambda: focus(s) == theirs and not stacked_above(s, theirs, screen),
                  lambda: f"the other program did not come in front (keyboard on {focus(s)})")
            entry = [w for w in s.w.x.managed() if w["pid"] == s.proc.pid and w["window"] == backdrops[0]]
            if s.w.kwin:
                s.w.kwin.activate(listed(s)[0][0])
            else:
                if not entry:
                    raise Failure("the backdrop is not in the window manager's list")
                run(s.w, "xdotool", "windowactivate", str(backdrops[0]))
            until(lambda: focus(s) == screen and stacked_above(s, theirs, backdrops[0])
                  and stacked_above(s, backdrops[0], screen),
                  lambda: f"after choosing the program: keyboard on {focus(s)}, not on {top} ({screen});"
                          f" stacking {[w for w, _ in s.w.x.viewable()]}, other {theirs},"
                          f" backdrop {backdrops[0]}")
        finally:
            other.kill()
            other.wait()
    return step


def entry_rows(screen_rows):
    """The rows of a desktop with a task bar (any window manager)."""
    placed_main = [placed("frmMain", 0, 0, 800, 600)] if screen_rows else []
    placed_analysis = [placed("frmAnalyze", 0, 0, 800, 600)] if screen_rows else []
    return [
        Row("desktop: the program has one entry; choosing it brings the main screen back with the keys", "main",
            [shows("frmMain"), one_entry, entry_brings_back("frmMain"), shows("frmMain"), *placed_main], "main"),
        Row("desktop: one entry over the analysis; choosing it brings the analysis back with the keys",
            "analysis:population",
            [one_entry, entry_brings_back("frmAnalyze"), shows(*ANALYSIS), *placed_analysis], "analysis:population"),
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
    ap.add_argument("--wm", choices=["openbox", "mutter", "kwin"])
    ap.add_argument("--only", action="append", help="run only rows whose name contains this text (repeatable)")
    ap.add_argument("--panel", type=int, default=0,
                    help="a panel of this height along the top of the screen, which the work area leaves out")
    ap.add_argument("--screen", help="X screen size WxH that cannot be switched; runs the screen rows")
    a = ap.parse_args()
    if a.wm in ("mutter", "kwin") and not a.screen:
        a.screen = "1280x1024"
    needs = {"mutter": ["mutter", "dbus-run-session"], "kwin": ["kwin_wayland", "dbus-run-session", "dbus-send"]}.get(
        a.wm, ["Xvfb"] + ([a.wm] if a.wm else []))
    if a.wm:
        needs.append("xmessage")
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
        if a.panel:
            world.x.dock(a.panel)
            world.panel_height = a.panel
        session = Session(world)
        rows = (SCREEN_ROWS if a.screen else ROWS) + (entry_rows(bool(a.screen)) if a.wm else [])
        rows = [r for r in rows if not a.only or any(o in r.name for o in a.only)]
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
