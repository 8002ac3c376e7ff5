#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real telvor2 with a real screen reader: what Orca says on the
pupil's road, keys only, in Greek or in English.

Usage: orca.py PROGRAM_FOLDER [--lang el|en] [--wm openbox] [--dump FILE]

TELVOR2_ORCA_SAY=1 in the environment prints everything Orca says, step by
step.

On a private X server with its own session bus and accessibility bus, Orca
runs with its own speech-dispatcher (espeak-ng into ALSA's null device) and
its debug output is read line by line (xsession.orca). The keys walk the
pupil's road: main screen, the help page, the map, the layer chooser, the
action chooser, the population analysis and its input dialog (a refused
value, then a new one), the results table row by row, the breakdown's
figures, the percentages table, the category analysis with its question
and its drop-down list, and the way out. After the keys of each step the
test waits until Orca has said what a pupil must hear: the window's name
as it opens, the name and role of the control the focus lands on, a cell
with its row's and column's headings, a refusal as it appears, a changed
figure when the focus comes back to it.

Exit code 77: no Xvfb, xdotool, dbus-run-session, pyatspi, Orca or
speech-dispatcher with espeak-ng.
"""

import os
import re
import signal
import sys

import access
from xsession import MAP, SKIP, Failure, Session, db, exits, key, shows
from xsession import orca as screen_reader

BUS_MARK = "TELVOR2_ORCA_BUS"

# What the pupil hears, in each language: Orca's own words (its roles) and
# the program's. Each is a regular expression matched against one utterance.
WORDS = {
    "el": {
        "main": r"^Telvor 2ο \(Προσφορά - Ζήτηση\) Version 1\.00",
        "town": r"^Ο χάρτης της πόλης πιεζόμενο κουμπί",
        "backward": r"πιεζόμενο κουμπί",
        "help_button": r"^Βοήθεια πιεζόμενο κουμπί",
        "help": r"^Βοήθεια διάλογος",
        "help_title": r"^Η αρχική οθόνη",
        "help_line": r"Telvor 2ο \(Προσφορά - Ζήτηση\)|επτά γειτονιές|πέντε πολυκαταστήματα",
        "help_close": r"^Κλείσιμο πιεζόμενο κουμπί",
        "map": r"Δημιουργία χάρτη",
        "analyse": r"^Ανάλυση πιεζόμενο κουμπί",
        "layers": r"^Πληροφορίες του χάρτη διάλογος",
        "choose": r"διάλογος",
        "population_choice": r"^Πληθυσμός πιεζόμενο κουμπί",
        "population": r"Πληθυσμός",
        "area1": r"^Γειτονιά Γ1: [\d.]+ κάτοικοι",
        "area1_value": r"^Γειτονιά Γ1: 4\.321 κάτοικοι",
        "population_dialog": r"διάλογος",
        "box": r"Πληθυσμός.*Γ1",
        "refused": r"Ο πληθυσμός δεν γίνεται αρνητικός\.",
        "ok": r"^Καταχώρηση πιεζόμενο κουμπί",
        "store1": r"^Πολυκατάστημα Π1: καταναλωτές",
        "store2": r"^Πολυκατάστημα Π2: καταναλωτές",
        "enter_hint": r"Πατήστε Enter",
        "results_button": r"^Αποτελέσματα πιεζόμενο κουμπί",
        "results": r"^Αποτελέσματα",
        "row1": r"^Π1: αρχική [\d.]+, τελική [\d.]+, μεταβολή -?[\d.]+",
        "row2": r"^Π2: αρχική [\d.]+, τελική [\d.]+, μεταβολή -?[\d.]+",
        "breakdown": r"^Από πού προέρχονται οι καταναλωτές του Π2 διάλογος",
        "option_name": r"^Π2\.?$",
        "option": r"επιλεγμένο κουμπί επιλογής",
        "table_cell": r"Γ\d",
        "column_before": r"Αρχική",
        "number": r"\d",
        "percentages": r"^Ποσοστά εξυπηρέτησης πολυκαταστημάτων ανά περιοχή διάλογος",
        "percent_cell": r"^Π1, Γ1\.?$",
        "percent_row2": r"^Π2, Γ1\.?$",
        "percent": r"%|καμία εξυπηρέτηση",
        "category_choice": r"^Κατηγορία Πολυκαταστήματος πιεζόμενο κουμπί",
        "question": r"^Κατηγορία Πολυκαταστήματος: Εξυπηρέτηση διάλογος Υπολογισμός Εξυπηρέτησης σύμφωνα με",
        "category_dialog": r"^Επιλέξτε κατηγορία πολυκαταστήματος Π1 διάλογος",
        "category_box": r"^Επιλέξτε κατηγορία πολυκαταστήματος Π1",
        "close_results": r"^Κλείσιμο πιεζόμενο κουμπί",
    },
    "en": {
        "main": r"^Telvor 2 \(Supply and Demand\) Version 1\.00",
        "town": r"^The town map push button",
        "backward": r"push button",
        "help_button": r"^Help push button",
        "help": r"^Help dialog",
        "help_title": r"^The main screen",
        "help_line": r"Telvor 2 \(Supply and Demand\)|seven neighbourhoods|five stores",
        "help_close": r"^Close push button",
        "map": r"Make a map",
        "analyse": r"^Analysis push button",
        "layers": r"^Map information dialog",
        "choose": r"dialog",
        "population_choice": r"^Population push button",
        "population": r"Population",
        "area1": r"^Neighbourhood N1: [\d,]+ residents",
        "area1_value": r"^Neighbourhood N1: 4,321 residents",
        "population_dialog": r"dialog",
        "box": r"[Pp]opulation.*N1",
        "refused": r"The population cannot be negative\.",
        "ok": r"^OK push button",
        "store1": r"^Store S1: consumers",
        "store2": r"^Store S2: consumers",
        "enter_hint": r"Press Enter",
        "results_button": r"^Results push button",
        "results": r"^Results",
        "row1": r"^S1: before [\d,]+, after [\d,]+, change -?[\d,]+",
        "row2": r"^S2: before [\d,]+, after [\d,]+, change -?[\d,]+",
        "breakdown": r"^Where the consumers of S2 come from dialog",
        "option_name": r"^S2\.?$",
        "option": r"selected radio button",
        "table_cell": r"N\d",
        "column_before": r"Before",
        "number": r"\d",
        "percentages": r"^How much of each area the stores serve dialog",
        "percent_cell": r"^S1, N1\.?$",
        "percent_row2": r"^S2, N1\.?$",
        "percent": r"%|none served",
        "category_choice": r"^Store category push button",
        "question": r"^Store category: Service dialog Work out service by",
        "category_dialog": r"^Choose a store category S1 dialog",
        "category_box": r"^Choose a store category S1",
        "close_results": r"^Close push button",
    },
}

LANG = []    # the language of this run, set from the command line
ORCA = []    # the screen reader of this run


def w(name):
    return WORDS[LANG[0]][name]


def hears(*names, timeout=30):
    """Orca has said, since the keys of this step, an utterance matching
    each of these words, in this order."""
    def step(s):
        ORCA[0].heard(*[w(n) for n in names], timeout=timeout, check=s.check_alive)
    step.__doc__ = f"hears {names}"
    return step


def never_between(name, first, last):
    """Between the last utterance matching `first` and the next one matching
    `last` (both heard already), Orca said nothing matching `name`."""
    def step(s):
        said = ORCA[0].since()
        starts = [i for i, u in enumerate(said) if re.search(w(first), u)]
        ends = [i for i, u in enumerate(said) if re.search(w(last), u) and starts and i > starts[-1]]
        if not starts or not ends:
            raise Failure(f"not heard {first!r} then {last!r}: {said}")
        between = [u for u in said[starts[-1]:ends[0] + 1] if re.search(w(name), u)]
        if between:
            raise Failure(f"Orca said {between} of it")
    return step


def tab_until(name, most=8):
    """Tab, again and again (at most `most` times), until Orca says these
    words: the way through a page whose links come in a number that depends
    on where its text cursor is."""
    def step(s):
        for _ in range(most):
            ORCA[0].forget()
            key("Tab")(s)
            try:
                ORCA[0].heard(w(name), timeout=4, check=s.check_alive)
                return
            except Failure:
                continue
        raise Failure(f"{most} Tabs and Orca never said {w(name)!r}")
    return step


def forget(s):
    """What Orca said so far is not looked at again; with TELVOR2_ORCA_SAY=1
    in the environment it is printed first (to see what a step says)."""
    if os.environ.get("TELVOR2_ORCA_SAY") == "1":
        for u in ORCA[0].since():
            print(f"  said: {u}", flush=True)
    ORCA[0].forget()


class OrcaSession(Session):
    """The program as a pupil with a screen reader starts it: Orca is
    listening before the program starts, in the program's language."""

    def command(self):
        program, *rest = super().command()
        return [program, "--lang", LANG[0]] + rest

    def start(self):
        if not ORCA:
            ORCA.append(screen_reader.Orca(self.w, LANG[0]))
        forget(self)
        super().start()

    def stop(self):
        super().stop()
        if ORCA and self.state is None and self.proc and self.proc.poll() is not None:
            ORCA.pop().close()


# (what the pupil does, keys, then what must be heard). Orca forgets what it
# said before each step's keys. Text is typed key by key: xdotool's typing of
# a string does not reach a program whose keys a screen reader listens to.
WALK = [
    ("the main screen opens with its name, the focus on the town", [],
     [shows("frmMain"), hears("main", "town")]),
    ("Shift+Tab goes back a control and opens nothing", ["shift+Tab"],
     [hears("backward"), shows("frmMain")]),
    ("Tab, then Tab past the video and the information icon to help", ["Tab", "Tab", "Tab", "Tab"],
     [hears("help_button"), shows("frmMain")]),
    ("Enter opens the help: its name, then its page's", ["Return"],
     [shows("frmMain", "frmHelp"), hears("help", "help_title")]),
    # Orca may take the first move of the text cursor for one it has seen
    # already and stay silent; the second is read in any case.
    ("the arrow keys read the page line by line", ["Down", "Down"], [hears("help_line")]),
    ("Tab goes through the page's links, each said, then to the close icon, by its name", [],
     [tab_until("help_close")]),
    ("Escape closes the help", ["Escape"], [shows("frmMain"), hears("help_button")]),
    ("back to the town, Enter opens the map", ["shift+Tab", "shift+Tab", "shift+Tab", "Return"],
     [shows(*MAP), hears("map", "analyse")]),
    ("Tab to the map button, Enter opens the layer chooser", ["Tab", "Return"],
     [shows("frmMap", "frmMapType"), hears("layers")]),
    ("Escape closes the chooser", ["Escape"], [shows(*MAP)]),
    ("Shift+Tab to the analyse button, Enter opens the action chooser on population", ["shift+Tab", "Return"],
     [shows("frmMap", "frmChooseAction"), hears("choose", "population_choice")]),
    ("Enter opens the population analysis, the focus on Γ1 with its figure", ["Return"],
     [shows("frmMap", "frmAnalyze"), hears("population", "area1")]),
    ("Enter opens Γ1's dialog: the box named for what it holds", ["Return"],
     [shows("frmMap", "frmAnalyze", "frmGetPlithismo"), hears("population_dialog", "box")]),
    # The focus starts in the box; Tab goes to Καταχώρηση.
    ("a negative population, Tab to OK, Enter: the refusal is said", ["ctrl+a"],
     [key("minus", "5"), key("Tab"), forget, key("Return"), hears("refused"),
      shows("frmMap", "frmAnalyze", "frmGetPlithismo")]),
    ("the box has the focus again: a new population; Tab to OK, heard by its name", ["ctrl+a"],
     [key("4", "3", "2", "1"), forget, key("Tab"), hears("ok")]),
    ("Enter keeps it; back on Γ1 the new figure is said", ["Return"],
     [shows("frmMap", "frmAnalyze"), hears("area1_value"), db("select population2 from tbl_Neighborhood where Code = 1", 4321)]),
    ("the arrows go round to Π1, which promises nothing Enter does not do", ["Left"] * 5,
     [hears("store1"), key("Tab"), hears("store1", "store2"), never_between("enter_hint", "store1", "store2")]),
    ("Tab past the other stores to the results button", ["Tab"] * 4, [hears("results_button")]),
    ("Enter opens the results, the focus on Π1's row with all its figures", ["Return"],
     [shows("frmMap", "frmAnalyze", "frmSolve"), hears("results", "row1")]),
    ("Down goes to Π2's row", ["Down"], [hears("row2")]),
    ("Enter opens where Π2's figures come from, the store as an option", ["Return"],
     [shows("frmMap", "frmAnalyze", "frmSolve", "frmBreakdown"), hears("breakdown", "option_name", "option")]),
    ("Tab reaches the figures: a neighbourhood's cell", ["Tab"], [hears("table_cell")]),
    ("Right goes to its figure before, said with its heading", ["Right"], [hears("column_before", "number")]),
    ("Escape closes the breakdown", ["Escape"], [shows("frmMap", "frmAnalyze", "frmSolve"), hears("row2")]),
    ("Shift+Tab past Π1's row and the export to the percentages, Enter opens the table",
     ["shift+Tab"] * 3 + ["Return"],
     [shows("frmMap", "frmAnalyze", "frmSolve", "frmPrevPososta"), hears("percentages")]),
    ("Right goes to Γ1's percentage, said with its row and column", ["Right"], [hears("percent", "percent_cell")]),
    ("Down goes to Π2's", ["Down"], [hears("percent", "percent_row2")]),
    ("Escape closes the table", ["Escape"], [shows("frmMap", "frmAnalyze", "frmSolve")]),
    ("Shift+Tab to the close icon, Enter closes the results", ["shift+Tab", "Return"],
     [shows("frmMap", "frmAnalyze"), hears("results_button")]),
    ("Tab to the back button, Enter returns to the map", ["Tab", "Return"], [shows(*MAP), hears("analyse")]),
    ("Enter opens the action chooser", ["Return"],
     [shows("frmMap", "frmChooseAction"), hears("choose", "population_choice")]),
    ("Tab twice to the category", ["Tab", "Tab"], [hears("category_choice")]),
    ("Enter asks the question, and its text is read as it opens", ["Return"],
     [shows("frmMap", "frmQuestion1"), hears("question")]),
    ("Enter answers it: the category analysis, the focus on Γ1", ["Return"],
     [shows("frmMap", "frmAnalyze"), hears("area1")]),
    ("the arrows go round to Π1, whose category Enter changes", ["Left"] * 5, [hears("store1", "enter_hint")]),
    ("Enter opens its category dialog, the focus on the first price", ["Return"],
     [shows("frmMap", "frmAnalyze", "frmSuperCat"), hears("category_dialog")]),
    ("Shift+Tab goes round to the list, named for what it holds", ["shift+Tab"], [hears("category_box")]),
]


def main():
    # The run on the private bus gets the language through the environment.
    lang = os.environ.get("TELVOR2_ORCA_LANG", "el")
    if "--lang" in sys.argv:
        i = sys.argv.index("--lang")
        lang = sys.argv[i + 1]
        del sys.argv[i:i + 2]
    os.environ["TELVOR2_ORCA_LANG"] = lang
    if lang not in WORDS:
        print(f"no words for --lang {lang}")
        return 2
    LANG.append(lang)

    def missing():
        why = screen_reader.available()
        if why:
            print(f"skipped: {why}")
            return SKIP
        return None
    try:
        return access.walk_main(WALK, OrcaSession, BUS_MARK + "_" + lang, f"Orca walk passed ({lang})",
                                after_step=forget, check=missing)
    finally:
        while ORCA:
            ORCA.pop().close()


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main())
