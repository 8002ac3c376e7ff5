#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real telvor2 without a mouse, and as a screen reader sees it.

Usage: access.py PROGRAM_FOLDER [--dump FILE]

On a private X server with its own session bus (and through it the
accessibility bus), one table of keys walks the pupil's whole road with the
keyboard only: main screen, map, layer chooser, action chooser, analysis
screen, a store and its dialog, results, percentages table, both graph
windows, export, back, and the close button that ends the program, as the
mouse road does. At the main, map, analysis and results screens the
program's tree of accessible objects (AT-SPI) is read: every control that
takes the focus has a name, and the names listed in the table are there,
with the current values where they carry one. --dump writes the trees read.

Exit code 77: no Xvfb, xdotool, dbus-run-session or pyatspi.
"""

import argparse
import fnmatch
import os
import shutil
import signal
import sys
import time

from xsession import ANALYSIS, MAIN_TITLE, MAP, RESULTS, SKIP, Failure, Session, World, atspi, db, exits, key, \
    map_shows, run, shows, type_text, until, workbook

BUS_MARK = "TELVOR2_ACCESS_BUS"

# AT-SPI roles of controls a pupil can reach with Tab; each must be named.
NAMED_ROLES = {"push button", "check box", "radio button", "text", "combo box", "toggle button"}

DUMPS = []
SHOTS = []   # folder for pictures of the screens on the way (--shots)


def shot(name):
    """With --shots, a picture of the whole X screen (for looking at)."""
    def step(s):
        if SHOTS and shutil.which("import"):
            time.sleep(0.3)
            run(s.w, "import", "-window", "root", os.path.join(SHOTS[0], f"{name}.png"))
    return step


def tree_of(name):
    """The program's accessible objects, as (depth, role, name, description,
    showing) of every object."""
    application = atspi.app(name)
    if application is None:
        return None
    out = []

    def visit(node, depth):
        showing = atspi.showing(node)
        out.append((depth, node.getRoleName(), node.name or "", node.description or "", showing))
    atspi.walk(application, visit)
    return out


def matches(name, pattern):
    """'…' in a pattern stands for any text (a value that may change)."""
    return fnmatch.fnmatchcase(name, pattern.replace("[", "[[]").replace("…", "*"))


def names(title, *expected):
    """A screen reader sees the window titled `title` showing; every
    focusable control in it has a name; each expected name is there."""
    def step(s):
        found = []

        def test():
            s.check_alive()
            tree = tree_of("telvor2")
            if not tree:
                return False
            found[:] = tree
            shown = [t for t in tree if t[4]]
            # The screen's window: a child of the application, named by its title.
            if not any(depth == 1 and matches(n, title) for depth, _, n, _, _ in shown):
                return False
            have = [n for _, _, n, _, _ in shown]
            return all(any(matches(h, e) for h in have) for e in expected)
        try:
            until(test, "", timeout=15)
        except Failure:
            shown = [t for t in found if t[4]]
            have = sorted({n for _, _, n, _, _ in shown})
            missing = [e for e in expected if not any(matches(h, e) for h in have)]
            DUMPS.append((title + " (not as expected)", found))
            raise Failure(f"screen reader: no showing window {title!r} or missing {missing}; names seen: {have}")
        shown = [t for t in found if t[4]]
        unnamed = [(role, d) for _, role, n, d, _ in shown if role in NAMED_ROLES and not n.strip()]
        if unnamed:
            raise Failure(f"screen reader: unnamed controls on {title!r}: {unnamed}")
        DUMPS.append((title, shown))
    step.__doc__ = f"names on {title}"
    return step


def focused(pattern):
    """The object a screen reader hears has the focus is named so."""
    def step(s):
        import pyatspi
        seen = []

        def visit(node, _):
            if atspi.has_state(node, pyatspi.STATE_FOCUSED):
                seen.append(node.name or f"[{node.getRoleName()}]")

        def test():
            s.check_alive()
            seen[:] = []
            atspi.walk_app("telvor2", visit)
            return any(matches(n, pattern) for n in seen)
        until(test, lambda: f"focus not on {pattern!r} but on {seen}", timeout=10)
    step.__doc__ = f"focus on {pattern}"
    return step


def table(name, rows, *cells):
    """A showing table named `name` (a pattern) whose row headings are
    `rows` (or any, for None) and whose cells include each of `cells`
    (patterns): what a screen reader reads of it."""
    def step(s):
        seen = []

        def visit(node, _):
            if node.getRoleName() == "table" and matches(node.name or "", name) and atspi.showing(node):
                t = node.queryTable()
                heads = [t.getRowDescription(r) for r in range(t.nRows)]
                texts = [t.getAccessibleAt(r, c).name for r in range(t.nRows) for c in range(t.nColumns)]
                seen.append((node.name, heads, texts))

        def test():
            s.check_alive()
            seen[:] = []
            atspi.walk_app("telvor2", visit)
            return any((rows is None or heads == list(rows)) and heads and all(any(matches(x, c) for x in texts) for c in cells)
                       for _, heads, texts in seen)
        until(test, lambda: f"no table {name!r} with rows {rows} and cells {cells}; tables seen: {seen}",
              timeout=15)
    step.__doc__ = f"table {name}"
    return step


STORES = ["Π1", "Π2", "Π3", "Π4", "Π5"]

MAIN = ("frmMain",)

# The road, keys only: (what the pupil does, keys, then what must show).
# The focus starts on the first control of each window; Tab moves on.
WALK = [
    ("main screen", [], [shows(*MAIN), shot("keys-main"), names(MAIN_TITLE, "Ο χάρτης της πόλης",
                                             "Βίντεο: η πόλη και τα πολυκαταστήματά της", "Πληροφορίες",
                                             "Βοήθεια", "Κλείσιμο", "Αρχική οθόνη", "Έξοδος από το πρόγραμμα")]),
    ("Enter on the town opens the map", ["Return"], [shows(*MAP)]),
    ("map screen read out", [], [names("Δημιουργία χάρτη", "Ανάλυση", "Δημιουργία χάρτη", "Επιστροφή")]),
    ("Tab to the map button, Enter opens the layer chooser", ["Tab", "Return"], [shows("frmMap", "frmMapType")]),
    ("layer chooser read out", [], [names("Πληροφορίες του χάρτη", "Κτίρια", "Ζώνες", "Πολυκαταστήματα")]),
    ("Tab to zones, Space ticks it", ["Tab", "space"], [shows("frmMap", "frmMapType"), map_shows(3)]),
    ("Escape closes the chooser", ["Escape"], [shows(*MAP)]),
    ("Shift+Tab back to the analyse button, Enter opens the action chooser", ["shift+Tab", "Return"],
     [shows("frmMap", "frmChooseAction")]),
    ("Escape closes the action chooser; the keys are the map's again", ["Escape"],
     [shows(*MAP), focused("Ανάλυση")]),
    ("again; Tab to the price choice, Enter opens the analysis",
     ["Return", "Tab", "Tab", "Tab", "Return"], [shows(*ANALYSIS)]),
    ("analysis screen read out", [],
     [names("Επεξεργασία χάρτη - Τιμή Προϊόντος", "Γειτονιά Γ1: …", "Γειτονιά Γ7: …",
            "Πολυκατάστημα Π1: καταναλωτές …", "Πολυκατάστημα Π5: …", "Αποτελέσματα", "Επιστροφή")]),
    ("arrow keys from Γ1 round to Π1, Enter opens its price dialog", ["Left"] * 5,
     [shot("keys-analysis-store-p1"), key("Return"), shows(*ANALYSIS, "frmPriceInput"), shot("keys-price-dialog")]),
    # The focus starts on Ακύρωση; Tab goes to Καταχώρηση, then the box.
    ("the price dialog: Tab twice to the box, a new price, Shift+Tab to OK, Enter",
     ["Tab", "Tab", "ctrl+a"], [type_text("9900"), key("shift+Tab", "Return"), shows(*ANALYSIS),
                                db("select price2 from tbl_Super where code = 1", 9900)]),
    ("the store's name carries its new price", [],
     [names("Επεξεργασία χάρτη - Τιμή Προϊόντος", "Πολυκατάστημα Π1: …τιμή 9900 Δρχ")]),
    # The chart cards show the store chosen: its demand curve, a table of
    # prices and consumers, the new price in Greek figures.
    ("the cards show Π1's demand curve and its figures by neighbourhood", [],
     [names("Επεξεργασία χάρτη - Τιμή Προϊόντος", "Καμπύλη ζήτησης του Π1",
            "Γράφημα: Καταναλωτές του Π1 ανά γειτονιά, πριν και μετά"),
      table("Καμπύλη ζήτησης του Π1", None, "….…")]),
    ("Tab on to the results button, Enter opens the results", ["Tab"] * 5 + ["Return"], [shows(*RESULTS)]),
    ("results screen read out", [],
     [names("Αποτελέσματα…", "Ποσοστά", "Μεταφορά σε Excel", "Τιμές Προϊόντος", "Εισόδημα", "Κλείσιμο",
            "Γράφημα: Αρχική Κατάσταση", "Γράφημα: Τελική Κατάσταση", "Π1: αρχική …, τελική …, μεταβολή …"),
      table("Ανάλυση των αποτελεσμάτων", STORES, "….…")]),
    # The keys start on the table, not on the close icon.
    ("the focus starts on Π1's row; Enter opens where its figures come from", [],
     [focused("Π1: αρχική …"), key("Return"), shows(*RESULTS, "frmBreakdown")]),
    ("the breakdown read out as a table, its chart's cells named by neighbourhood", [],
     [names("Από πού προέρχονται οι καταναλωτές του Π1", "Π1", "Π5", "Κλείσιμο"),
      table("Από πού προέρχονται οι καταναλωτές του Π1", None, "Σύνολο", "….…")]),
    ("Tab goes round the breakdown's controls and its figures and back; Escape closes it", ["Tab"] * 9,
     [focused("Π1"), key("Escape"), shows(*RESULTS), focused("Π1: αρχική …")]),
    ("Shift+Tab past the commands to the percentages, Enter opens the table", ["shift+Tab"] * 4 + ["Return"],
     [shows(*RESULTS, "frmPrevPososta")]),
    ("Escape closes the table", ["Escape"], [shows(*RESULTS)]),
    ("Tab to the export, Enter writes and opens the workbook", ["Tab", "Return"], [workbook(), shows(*RESULTS)]),
    ("Tab to the first graph, Enter opens it, Enter closes it", ["Tab", "Return"],
     [shows(*RESULTS, "frmGraph"), key("Return"), shows(*RESULTS)]),
    ("Tab to the second graph, Enter opens it, Escape closes it", ["Tab", "Return"],
     [shows(*RESULTS, "frmGraph"), key("Escape"), shows(*RESULTS)]),
    ("Tab past the table's rows to my changes, Enter opens them", ["Tab"] * 7 + ["Return"],
     [shows(*RESULTS, "frmExperiments"), focused("Οι αλλαγές σας…")]),
    ("Tab leaves the changes' table for the close icon and comes back; Escape closes them", ["Tab"],
     [focused("Κλείσιμο"), key("Tab"), focused("Οι αλλαγές σας…"), key("Escape"), shows(*RESULTS)]),
    ("Tab to the demand curve, Enter opens it, Escape closes it", ["Tab", "Return"],
     [shows(*RESULTS, "frmDemandCurve"), table("Καμπύλη ζήτησης του Π1", None, "….…"), key("Escape"),
      shows(*RESULTS)]),
    ("Tab past the worksheet's two buttons wraps round to the close icon, Enter closes the results",
     ["Tab"] * 3 + ["Return"], [shows(*ANALYSIS)]),
    ("back on the results button, Tab to the back button, Enter returns to the map", ["Tab", "Return"],
     [shows(*MAP)]),
    ("back on the analyse button, Tab to the close icon, Enter returns to the main screen",
     ["Tab"] * 4 + ["Return"], [shows(*MAIN)]),
    ("on the town, Tab to the close icon, Enter ends the program", ["Tab"] * 4 + ["Return"], [exits(0)]),
]


def walk_main(walk, make_session, bus_mark, passed, after_step=None, check=None):
    """A keyboard walk's command line and run: the program on a private
    Xvfb and a private accessibility bus, each step of walk in turn (keys,
    then the checks after them), after_step(session) after every step while
    the program runs, and the accessible trees read written out on --dump.
    check() may refuse the run first (a skip code) when something is missing."""
    ap = argparse.ArgumentParser(description=sys.modules["__main__"].__doc__.split("\n\n")[0])
    ap.add_argument("program_dir")
    ap.add_argument("--dump", help="write the accessible trees read to this file")
    ap.add_argument("--shots", help="keep pictures of the screens on the way in this folder")
    ap.add_argument("--wm", choices=("openbox", "mutter"), help="run under this window manager")
    ap.add_argument("--screen", default="800x600", help="the screen's size, WxH")
    a = ap.parse_args()
    for tool in ("Xvfb", "xdotool", "xprop", "dbus-run-session"):
        if not shutil.which(tool):
            print(f"skipped: no {tool}")
            return SKIP
    code = check() if check else None
    if code is not None:
        return code
    code = atspi.on_private_bus(bus_mark)
    if code is not None:
        return code

    atspi.accessible(os.environ)
    if a.shots:
        os.makedirs(a.shots, exist_ok=True)
        SHOTS.append(os.path.abspath(a.shots))
    world = session = None
    what = "start"
    try:
        world = World(a.program_dir, a.wm, a.screen)
        session = make_session(world)
        session.start()
        for what, keys, after in walk:
            if not keys and not after and after_step is None:
                continue
            if keys:
                key(*keys)(session)
            for step in after:
                step(session)
            if after_step and session.ended() is None:
                after_step(session)
            print(f"ok: {what}", flush=True)
        print(passed)
    except Failure as e:
        print(f"FAIL: {what} ({e}) [program stderr: {session.stderr_tail() if session else ''}]", flush=True)
        return 1
    finally:
        if a.dump:
            with open(a.dump, "w") as f:
                for title, tree in DUMPS:
                    f.write(f"== {title}\n")
                    for depth, role, name, desc, _ in tree:
                        f.write("  " * depth + f"[{role}] {name}" + (f" — {desc}" if desc else "") + "\n")
        if session:
            session.stop()
        if world:
            world.close()
    return 0


def main():
    return walk_main(WALK, Session, BUS_MARK, "keyboard walk passed")


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main())
