#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real telvor2 in English, the whole road, with not one Greek letter.

Usage: english.py PROGRAM_FOLDER [--dump FILE] [--shots FOLDER]

The program runs with --lang en on a fresh profile, on a private X server
with its own session bus, and the keyboard walks the pupil's road as
access.py does: main screen, map, layer chooser, action chooser, analysis
screen, a store's price dialog (with a refused value), results, the
breakdown, percentages, export, both graphs, the list of changes, the demand
curve, the worksheet, the pupil's work, and back to the end. After every
step every showing object a screen reader sees (its name and description,
which for a label is its text) and the title of every window of the
program must hold no Greek letter, the names listed must be there in
English, and the exported workbook must hold no Greek letter in any sheet
name or cell.

Exit code 77: no Xvfb, xdotool, dbus-run-session, pyatspi or openpyxl.
"""

import re
import signal
import sys

import access
from access import focused, names, table
from xsession import ANALYSIS, MAP, RESULTS, SKIP, Failure, Session, click, db, opened_file, \
    exits, key, map_shows, shows, type_text

BUS_MARK = "TELVOR2_ENGLISH_BUS"
GREEK = re.compile("[\u0370-\u03ff\u1f00-\u1fff]")


class EnglishSession(Session):
    """The program started as a pupil in an English classroom would: --lang en."""

    def command(self):
        program, *rest = super().command()
        return [program, "--lang", "en"] + rest


def no_greek(s):
    """Nothing the program shows or says has a Greek letter: the accessible
    tree's showing objects and every window title."""
    s.check_alive()
    greek = []
    tree = access.tree_of("telvor2") or []
    for _, role, name, desc, showing in tree:
        if showing and (GREEK.search(name) or GREEK.search(desc)):
            greek.append(f"[{role}] {name!r} {desc!r}")
    for _, short, title in s.w.x.program_windows():
        if title and GREEK.search(title):
            greek.append(f"window {short} titled {title!r}")
    if greek:
        raise Failure("Greek on the screen: " + "; ".join(greek[:12]))


def workbook_in_english():
    """The export opened one workbook; no sheet name or cell in it is Greek,
    and its first row holds the English headings."""
    def step(s):
        import openpyxl
        target = opened_file(s)
        book = openpyxl.load_workbook(target)
        greek = [ws.title for ws in book.worksheets if GREEK.search(ws.title)]
        for ws in book.worksheets:
            for row in ws.iter_rows():
                greek += [f"{ws.title}!{c.coordinate}={c.value!r}" for c in row
                          if isinstance(c.value, str) and GREEK.search(c.value)]
        props = [book.properties.title or "", book.properties.subject or ""]
        greek += [p for p in props if GREEK.search(p)]
        if greek:
            raise Failure(f"Greek in the workbook: {greek[:12]}")
        first = [c.value for c in book.worksheets[0][1]]
        if first != ["SP", "Served before", "Served after", "Change"]:
            raise Failure(f"headings {first}")
    return step


STORES = ["S1", "S2", "S3", "S4", "S5"]
MAIN = ("frmMain",)
MAIN_TITLE = "Telvor 2 (Supply and Demand) Version 1.00"
ANALYSIS_TITLE = "Change the map - Product price"
shot = access.shot

# (what the pupil does, keys, then what must show); after each, no_greek.
WALK = [
    ("main screen", [], [shows(*MAIN), shot("en-main"),
                         names(MAIN_TITLE, "The town map", "Video: the town and its stores", "Information", "Help",
                               "Close", "Main screen", "Leave the program")]),
    ("Enter on the town opens the map", ["Return"], [shows(*MAP), shot("en-map")]),
    ("map screen read out", [], [names("Make a map", "Analysis", "Make a map", "Back")]),
    ("Tab to the map button, Enter opens the layer chooser", ["Tab", "Return"],
     [shows("frmMap", "frmMapType"), shot("en-maptype")]),
    ("layer chooser read out", [], [names("Map information", "Buildings", "Zones", "Stores")]),
    ("Tab to zones, Space ticks it", ["Tab", "space"], [shows("frmMap", "frmMapType"), map_shows(3)]),
    ("Escape closes the chooser", ["Escape"], [shows(*MAP)]),
    ("Shift+Tab back to the analyse button, Enter opens the action chooser", ["shift+Tab", "Return"],
     [shows("frmMap", "frmChooseAction"), shot("en-chooseaction")]),
    ("Escape closes the action chooser", ["Escape"], [shows(*MAP), focused("Analysis")]),
    ("again; Tab to the price choice, Enter opens the analysis",
     ["Return", "Tab", "Tab", "Tab", "Return"], [shows(*ANALYSIS), shot("en-analysis")]),
    ("analysis screen read out", [],
     [names(ANALYSIS_TITLE, "Neighbourhood N1: …", "Neighbourhood N7: …", "Store S1: consumers …", "Store S5: …",
            "Results", "Back")]),
    ("arrow keys from N1 round to S1, Enter opens its price dialog", ["Left"] * 5,
     [key("Return"), shows(*ANALYSIS, "frmPriceInput"), shot("en-price-dialog")]),
    ("a price of 0 is refused, in English", ["Tab", "Tab", "ctrl+a"],
     [type_text("0"), key("shift+Tab", "Return"), shows(*ANALYSIS, "frmPriceInput"),
      names("*", "The price must be more than 0."), shot("en-price-refused")]),
    ("the box has the focus again: a new price, Shift+Tab to OK, Enter", ["ctrl+a"],
     [type_text("9900"), key("shift+Tab", "Return"), shows(*ANALYSIS),
      db("select price2 from tbl_Super where code = 1", 9900)]),
    ("the store's name carries its new price in English figures", [],
     [names(ANALYSIS_TITLE, "Store S1: …price 9900 Dr"), shot("en-analysis-after")]),
    ("the cards show S1's demand curve and its figures by neighbourhood", [],
     [names(ANALYSIS_TITLE, "Demand curve of S1", "Chart: Consumers of S1 by neighbourhood, before and after"),
      table("Demand curve of S1", None, "…,…")]),
    ("Tab on to the results button, Enter opens the results", ["Tab"] * 5 + ["Return"],
     [shows(*RESULTS), shot("en-results")]),
    ("results screen read out", [],
     [names("Results…", "Shares", "Send to Excel", "Product prices", "Income", "Close", "Chart: Before",
            "Chart: After", "S1: before …, after …, change …"),
      table("Looking at the results", STORES, "…,…")]),
    ("the focus starts on S1's row; Enter opens where its figures come from", [],
     [focused("S1: before …"), key("Return"), shows(*RESULTS, "frmBreakdown"), shot("en-breakdown")]),
    ("the breakdown read out", [],
     [names("Where the consumers of S1 come from", "S1", "S5", "Close"),
      table("Where the consumers of S1 come from", None, "Total", "…,…")]),
    ("Escape closes the breakdown", ["Escape"], [shows(*RESULTS), focused("S1: before …")]),
    ("Shift+Tab past the commands to the percentages, Enter opens the table", ["shift+Tab"] * 4 + ["Return"],
     [shows(*RESULTS, "frmPrevPososta"), shot("en-percentages")]),
    ("Escape closes the table", ["Escape"], [shows(*RESULTS)]),
    ("Tab to the export, Enter writes and opens the workbook", ["Tab", "Return"],
     [workbook_in_english(), shows(*RESULTS)]),
    ("Tab to the first graph, Enter opens it, Enter closes it", ["Tab", "Return"],
     [shows(*RESULTS, "frmGraph"), shot("en-graph-prices"), key("Return"), shows(*RESULTS)]),
    ("Tab to the second graph, Enter opens it, Escape closes it", ["Tab", "Return"],
     [shows(*RESULTS, "frmGraph"), shot("en-graph-income"), key("Escape"), shows(*RESULTS)]),
    ("Tab past the table's rows to my changes, Enter opens them", ["Tab"] * 7 + ["Return"],
     [shows(*RESULTS, "frmExperiments"), focused("Your changes…"), shot("en-changes")]),
    ("Escape closes the changes", ["Escape"], [shows(*RESULTS)]),
    ("Tab to the demand curve, Enter opens it", ["Tab", "Return"],
     [shows(*RESULTS, "frmDemandCurve"), table("Demand curve of S1", None, "…,…"), shot("en-curve")]),
    ("Escape closes the curve", ["Escape"], [shows(*RESULTS)]),
    ("Tab to the worksheet, Enter opens it", ["Tab", "Return"],
     [shows(*RESULTS, "frmWorksheet"), names("Worksheet: …", "Pupil's name"), shot("en-worksheet")]),
    ("its close icon closes the worksheet", [], [click("frmWorksheet", -14, 11), shows(*RESULTS)]),
    ("back on the worksheet button, Tab to my work, Enter opens it", ["Tab", "Return"],
     [shows(*RESULTS, "frmMyWork"), names("My work"), shot("en-mywork")]),
    ("its close icon closes my work", [], [click("frmMyWork", -14, 11), shows(*RESULTS)]),
    ("Tab to the close icon, Enter closes the results", ["Tab", "Return"], [shows(*ANALYSIS)]),
    ("back on the results button, Tab to the back button, Enter returns to the map", ["Tab", "Return"],
     [shows(*MAP)]),
    ("back on the analyse button, Tab to the close icon, Enter returns to the main screen",
     ["Tab"] * 4 + ["Return"], [shows(*MAIN)]),
    ("on the town, Tab to the close icon, Enter ends the program", ["Tab"] * 4 + ["Return"], [exits(0)]),
]


def openpyxl_missing():
    try:
        import openpyxl  # noqa: F401
    except ImportError:
        print("skipped: no openpyxl (python3-openpyxl)")
        return SKIP
    return None


def main():
    return access.walk_main(WALK, EnglishSession, BUS_MARK, "English walk passed", after_step=no_greek,
                            check=openpyxl_missing)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main())
