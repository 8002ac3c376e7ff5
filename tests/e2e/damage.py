#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Damaged delivery: the real telvor2 on a private X server with one
delivered file missing, empty or garbage, or with hostile values in its
scenario database, walked as a pupil walks it. One table of rows.

Usage: damage.py PROGRAM_FOLDER [--only TEXT] [--quick]

The rows come from two tables: every file of the program folder except the
executables (listed at run time) times {missing, empty, garbage}, and
hostile scenario values written with SQL into the copy's data2000.mdb
(NULLs, text in number fields, 1e15, negatives, a zero price, a dropped
table, a read-only database file, a read-only program folder). The help
pages' pictures are damaged together, one run per kind of damage.

Each row walks only as far as its file is used: a picture of one screen up
to that screen, a file that one button reads up to that button; the scenario
rows and any file not listed below walk main -> map -> analysis -> results
-> back. Every walk ends at the main screen with its close button.

A row ends in one of three ways, and the table pins which one where the
program's rules say so:
  walk     the walk completes and the program ends with 0;
  stops    a message box appears and the program ends with exit code 1 once
           it is answered, leaving no window behind;
  goes on  a message box appears, and once it is answered one of the
           program's screens is still shown and the program keeps running
           (it then ends with 0 when asked to terminate).
Never a signal, a hang, a window left behind, a process left running, or
"double free", "Segmentation", "AddressSanitizer", "runtime error" on
stderr. The program writes every message it shows to stderr as well
("telvor2: <text>"), so the text of each box is read there: it must hold
Greek letters and no English wording (two English words in a row, or one of
the engine's words such as "Overflow").

Run as root, the program runs without the power to override file
permissions (setpriv), so that a read-only file is read-only to it.
Exit code 77: no Xvfb or xdotool.
"""

import argparse
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

import xsession as M   # the world, the program run, the steps and the places on the screens

SKIP = M.SKIP
# The twice-as-large drawings of the pictures (name@2x.png beside each),
# damaged together, one run per kind of damage.
SHARP = "@2x pictures"
EXECUTABLES = {"telvor2", "telvor2-display-guard", "telvor2-scenario", "launchdesk"}
# How long a program that stops after its message may take to end.
WIND_DOWN = 2.0
BAD_OUTPUT = ("double free", "Segmentation", "AddressSanitizer", "runtime error")
ENGLISH_WORDS = ("file not found", "invalid picture", "division by zero", "overflow", "error", "cannot",
                 "database", "scenario", "not found", "sqlite", "query")
TWO_ENGLISH_WORDS = re.compile(r"\b[A-Za-z]{2,}[ ,;:]+[A-Za-z]{2,}\b")
GREEK = re.compile(r"[\u0370-\u03ff\u1f00-\u1fff]")


class BoxSeen(Exception):
    """A message box of the program appeared during the walk."""


class Session(M.Session):
    """The matrix's program run, with a message box counted as an event of
    the walk (it ends the step at once instead of a wait for a window that
    will not come) and the program's message lines read from its stderr."""

    boxes_expected = False

    def command(self):
        cmd = [os.path.join(self.w.prog, "telvor2")]
        if os.geteuid() == 0:
            # Root writes to read-only files; the pupil does not.
            cmd = ["setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner", "--"] + cmd
        return cmd

    def start(self):
        super().start()
        self.read_lines = 0

    def windows(self):
        names = super().windows()
        if "box" in names and not self.boxes_expected:
            raise BoxSeen(names)
        return names

    def stderr_text(self):
        self.err.flush()
        self.err.seek(0)
        return self.err.read()

    def new_messages(self):
        lines = [l[len("telvor2: "):] for l in self.stderr_text().splitlines() if l.startswith("telvor2: ")]
        got = lines[self.read_lines:]
        self.read_lines = len(lines)
        return got


# ---------------------------------------------------------------- the walks

C = M.click
MAIN = [M.shows("frmMain")]
TO_MAP = [C("frmMain", *M.TOWN), M.shows(*M.MAP)]
BACK_TO_MAIN = [C("frmMap", *M.BACK), M.shows("frmMain")]
CLOSE = [C("frmMain", *M.TOP_CLOSE), M.exits(0)]


def help_on(stack, opener):
    win = stack[-1]
    return [C(win, *opener), M.shows(*stack, "frmHelp"), C("frmHelp", *M.HELP_CLOSE), M.shows(*stack)]


def analysis(kind, extras=()):
    """Main -> map -> the analysis of this kind with its one edit ->
    results (and extras there) -> back to the map -> back to main."""
    return (MAIN + TO_MAP + M.STATES[f"analysis:{kind}"][1] + M.EDITS[kind][1]
            + [C("frmAnalyze", *M.SOLVE), M.shows(*M.RESULTS)] + list(extras)
            + [C("frmSolve", *M.SOLVE_CLOSE), M.shows(*M.ANALYSIS), C("frmAnalyze", *M.BACK), M.shows(*M.MAP),
               # A click at once on the map's back button, in the same place
               # as the analysis screen's, is lost: a pupil's pace.
               M.stays_alive(0.5)]
            + BACK_TO_MAIN + CLOSE)


def wait_for_video(s):
    """A damaged film is reported by the player a while after the click;
    its message box, if any, comes within this time."""
    deadline = time.monotonic() + 8
    while time.monotonic() < deadline:
        s.check_alive()
        s.windows()
        time.sleep(0.1)


LAYERS = [C("frmMap", *M.CREATE_MAP), M.shows("frmMap", "frmMapType")]
for _before, _box in M.LAYER_WALK[:-1]:
    LAYERS += [C("frmMapType", *M.LAYER_BOX[_box]), M.shows("frmMap", "frmMapType")]
LAYERS += [M.key("Escape"), M.shows(*M.MAP)]

FULL = analysis("population", [
    C("frmSolve", *M.SOLVE_PERCENT), M.shows(*M.RESULTS, "frmPrevPososta"),
    C("frmPrevPososta", *M.PERCENT_CLOSE), M.shows(*M.RESULTS)])
# The analysis screen's help page and the map's, on the full walk's way.
FULL = FULL[:len(MAIN + TO_MAP)] + help_on(M.MAP, M.TOP_HELP) + FULL[len(MAIN + TO_MAP):]
_at_analysis = len(MAIN + TO_MAP + help_on(M.MAP, M.TOP_HELP) + M.STATES["analysis:population"][1])
FULL = FULL[:_at_analysis] + help_on(M.ANALYSIS, M.TOP_HELP) + FULL[_at_analysis:]

WALKS = {
    "start": MAIN + CLOSE,
    "information window": MAIN + [C("frmMain", *M.INFO), M.shows("frmMain", "frmAction"), M.shows("frmMain")]
    + CLOSE,
    "main help": MAIN + help_on(("frmMain",), M.TOP_HELP) + CLOSE,
    "toolbar help": MAIN + help_on(("frmMain",), M.BAR["help"]) + CLOSE,
    "video": MAIN + [C("frmMain", *M.VIDEO), wait_for_video, M.shows("frmMain")] + CLOSE,
    "hidden picture": MAIN + [M.mouse(400, 300), M.key("Caps_Lock"), M.key(*["t"] * 10), M.key("Caps_Lock"),
                              M.shows("frmMain", "frmQMX"), M.settled("frmQMX", 0, 0),
                              C("frmQMX", 400, 300), M.shows("frmMain")] + CLOSE,
    "map": MAIN + TO_MAP + help_on(M.MAP, M.TOP_HELP) + BACK_TO_MAIN + CLOSE,
    "layers": MAIN + TO_MAP + LAYERS + BACK_TO_MAIN + CLOSE,
    "full": FULL,
    "income": analysis("income"),
    "category": analysis("category"),
    "price": analysis("price", [step for i in (0, 1) for step in (
        C("frmSolve", *M.SOLVE_GRAPH[i]), M.shows(*M.RESULTS, "frmGraph"), C("frmGraph", -40, 17),
        M.shows(*M.RESULTS))]),
    "seasonality": analysis("seasonality"),
    # The export is the first use of the export module.
    "export": analysis("population", [C("frmSolve", *M.SOLVE_EXPORT), M.stays_alive(1), M.shows(*M.RESULTS)]),
    "all help pages": FULL[:-len(CLOSE)] + help_on(("frmMain",), M.TOP_HELP) + help_on(("frmMain",), M.BAR["help"])
    + CLOSE,
}

# Where each delivered file is used; any other file gets the full walk.
USED_BY = {
    **{f"Image/{i}.bmp": "start" for i in range(5)},
    "Image/frmmain.bmp": "start",
    "Image/frmLogo.bmp": "information window",
    "Image/frmhelp.bmp": "main help",
    "Image/frmMap.bmp": "map",
    "Image/Maps/ktiria.bmp": "map",
    **{f"Image/Maps/{f}.bmp": "layers" for f in M.MAPS.values() if f != "ktiria"},
    "Image/frmChooseType.bmp": "layers",
    "Image/frmQuestion1.bmp": "category",
    "Image/frmSuperCat.bmp": "category",
    "Image/frmIncomeinput.bmp": "income",
    "Image/frmPriceInput.bmp": "price",
    "Image/graph1.bmp": "price",
    "Image/graph2.bmp": "price",
    "Image/frmGetPlithismoPerc.bmp": "seasonality",
    "Help/main.htm": "main help",
    "Help/2oTelvor.htm": "toolbar help",
    "Help/map.htm": "map",
    "Help/pictures": "all help pages",
    "Video/magazia.avi": "video",
    "telvor2-video.so": "video",
    "telvor2-export.so": "export",
    "sys20.qmx": "hidden picture",
    SHARP: "full",
}

# How a row must end where the program's rules say so; other rows may end
# in any of the sound ways, and the run prints which.
STOPS = "stops"
GOES_ON = "goes on"
WALK = "walk"


def pinned(name, kind):
    if name.startswith("Image/") and name[6:7].isdigit():
        return STOPS                     # the toolbar's pictures stop start-up
    if name == "data2000.mdb":
        return STOPS                     # so does a database that cannot be opened
    if name == SHARP:
        return WALK                      # drawn at scale 1 the program never reads them
    if name in ("sys20.qmx", "Help/pictures") or name.startswith("Help/"):
        return WALK                      # an empty hidden window; the viewer shows its own page
    if name in ("Image/graph1.bmp", "Image/graph2.bmp", "Video/magazia.avi", "telvor2-video.so",
                "telvor2-export.so"):
        return GOES_ON                   # told, and the screen beneath stays
    return None


# ------------------------------------------------------------- the damage

def garbage(name):
    rnd = random.Random(name)            # the same garbage on every run
    return bytes(rnd.randrange(256) for _ in range(4096))


DAMAGE = {
    "missing": lambda path: os.remove(path),
    "empty": lambda path: open(path, "wb").close(),
    "garbage": lambda path: open(path, "wb").write(garbage(path)),
}


def delivered(program_dir):
    """The program folder's files but the executables, by relative name;
    the help pages' pictures as one entry."""
    names = []
    for root, _, files in os.walk(program_dir):
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), program_dir).replace(os.sep, "/")
            if rel in EXECUTABLES:
                continue
            if rel.startswith("Help/pictures/"):
                rel = "Help/pictures"
            if rel.endswith("@2x.png"):
                rel = SHARP
            if rel not in names:
                names.append(rel)
    return sorted(names)


def files_of(world, name):
    if name == SHARP:
        return sorted(os.path.join(root, f) for root, _, files in os.walk(world.prog)
                      for f in files if f.endswith("@2x.png"))
    path = os.path.join(world.prog, name)
    if os.path.isdir(path):
        return [os.path.join(path, f) for f in sorted(os.listdir(path))]
    return [path]


def file_damage(name, kind):
    def apply(world):
        for path in files_of(world, name):
            DAMAGE[kind](path)
    return apply


def sql(*statements):
    def apply(world):
        con = sqlite3.connect(os.path.join(world.prog, "data2000.mdb"))
        try:
            for s in statements:
                con.execute(s)
            con.commit()
        finally:
            con.close()
    return apply


def read_only_file(world):
    os.chmod(os.path.join(world.prog, "data2000.mdb"), 0o444)


def read_only_folder(world):
    os.chmod(world.prog, 0o555)


# (name, damage, walk, pinned ending)
HOSTILE = [
    ("NULL current population of Γ3", sql("update tbl_Neighborhood set population2 = NULL where Code = 3"),
     "full", None),
    ("NULL initial population of Γ3", sql("update tbl_Neighborhood set population1 = NULL where Code = 3"),
     "full", None),
    ("NULL initial income of Γ5", sql("update tbl_Neighborhood set income1 = NULL where Code = 5"),
     "income", None),
    ("NULL service percentage of Π1", sql("update tbl_SuperCategories set prec3 = NULL where Supercode = 1"),
     "full", None),
    ("text as the initial population of Γ3", sql("update tbl_Neighborhood set population1 = 'πολλοί' where Code = 3"),
     "full", None),
    ("text as the initial price of Π1", sql("update tbl_Super set price1 = 'ακριβό' where code = 1"), "price", None),
    ("text as a store's place", sql("update tbl_Super set x = 'εδώ' where code = 2"), "full", None),
    ("1e15 as the initial population of Γ3", sql("update tbl_Neighborhood set population1 = 1e15 where Code = 3"),
     "full", None),
    ("1e15 as the initial income of Γ5", sql("update tbl_Neighborhood set income1 = 1e15 where Code = 5"),
     "income", None),
    ("1e15 as the initial price of Π1", sql("update tbl_Super set price1 = 1e15 where code = 1"), "price", None),
    ("negative initial population of Γ3", sql("update tbl_Neighborhood set population1 = -5000 where Code = 3"),
     "full", None),
    ("negative initial price of Π1", sql("update tbl_Super set price1 = -100 where code = 1"), "price", None),
    ("zero initial price of Π1", sql("update tbl_Super set price1 = 0 where code = 1"), "price", None),
    ("negative service percentages of Π1", sql("update tbl_SuperCategories set prec1 = -50 where Supercode = 1"),
     "full", None),
    ("a store's category without percentages", sql("delete from tbl_SuperCategories where Supercode = 2"),
     "full", None),
    ("dropped table tbl_Super", sql("drop table tbl_Super"), "full", STOPS),
    ("dropped table tbl_ColorCircleLim", sql("drop table tbl_ColorCircleLim"), "full", STOPS),
    ("read-only database file", read_only_file, "full", None),
    ("read-only program folder", read_only_folder, "full", None),
]


class Row:
    def __init__(self, name, damage, walk, ends):
        self.name, self.damage, self.walk, self.ends = name, damage, walk, ends


def rows_for(program_dir):
    rows = []
    for name in delivered(program_dir):
        for kind in DAMAGE:
            rows.append(Row(f"{name} {kind}", file_damage(name, kind), USED_BY.get(name, "full"),
                            pinned(name, kind)))
    rows += [Row(f"scenario: {name}", damage, walk, ends) for name, damage, walk, ends in HOSTILE]
    return rows


# A short subset for every test run: one row of each way of ending and of
# each kind of damage.
QUICK = {"Image/0.bmp missing", "Image/frmMap.bmp garbage", "Image/graph2.bmp missing", "Video/magazia.avi garbage",
         "telvor2-video.so garbage", "telvor2-export.so missing",
         "Help/map.htm missing", "data2000.mdb empty", "sys20.qmx empty", "Image/frmAnalyze.bmp empty",
         "scenario: NULL initial population of Γ3", "scenario: zero initial price of Π1",
         "scenario: read-only program folder"}


# ------------------------------------------------------------- the runner

def restore(world, source):
    """The program folder as delivered again, with its permissions."""
    os.chmod(world.prog, 0o755)
    for root, dirs, files in os.walk(source):
        rel = os.path.relpath(root, source)
        os.makedirs(os.path.join(world.prog, rel), exist_ok=True)
        for f in files:
            if f in EXECUTABLES and rel == ".":
                continue
            dst = os.path.join(world.prog, rel, f)
            if os.path.exists(dst):
                os.chmod(dst, 0o644)
            shutil.copyfile(os.path.join(root, f), dst)
    for f in os.listdir(world.prog):         # journals and the like the program left
        if f.startswith("data2000.mdb-"):
            os.remove(os.path.join(world.prog, f))
    user_copy = os.path.join(world.env["XDG_DATA_HOME"], "telvor2")
    shutil.rmtree(user_copy, ignore_errors=True)


def check_message(text):
    if not GREEK.search(text):
        raise M.Failure(f"message without Greek: {text!r}")
    low = text.lower()
    bad = [w for w in ENGLISH_WORDS if re.search(r"\b" + re.escape(w) + r"\b", low)]
    two = TWO_ENGLISH_WORDS.search(text)
    if bad or two:
        raise M.Failure(f"English in the message: {(bad or [two.group(0)])[0]!r} in {text!r}")


def box_id(s):
    out = M.run(s.w, "xdotool", "search", "--onlyvisible", "--name", "^telvor2$").stdout.split()
    return out[-1] if out else None


def answer_boxes(s):
    """Answers the boxes as a pupil does (Return) and reads their texts.
    Returns the texts and how the program is afterwards: 'stops' or
    'goes on'."""
    texts = []
    s.boxes_expected = True
    try:
        for _ in range(5):
            got = M.until(lambda: s.new_messages() or None, "a message box without a message line on stderr",
                          timeout=3)
            texts += got
            wid = box_id(s)
            if wid:
                M.run(s.w, "xdotool", "windowfocus", "--sync", wid)
                M.run(s.w, "xdotool", "key", "Return")
            # Gone, or on to the next box, or the program ends.
            M.until(lambda: s.proc.poll() is not None or "box" not in s.windows() or box_id(s) != wid,
                    lambda: f"the message box stays after Return; visible {s.windows()}")
            if s.proc.poll() is not None:
                return texts, STOPS
            # A program that stops after its message takes a moment to wind
            # down (a sanitizer build checks the whole heap on the way out):
            # it has gone on only if it still runs a while later.
            try:
                s.proc.wait(WIND_DOWN)
                return texts, STOPS
            except subprocess.TimeoutExpired:
                pass
            if "box" not in s.windows():
                return texts, GOES_ON
        raise M.Failure(f"more than five message boxes in a row: {texts}")
    finally:
        s.boxes_expected = False


def run_row(s, row, source):
    restore(s.w, source)
    row.damage(s.w)
    s.start()
    texts, ending = [], WALK
    try:
        for step in WALKS[row.walk]:
            try:
                step(s)
            except M.Failure:
                # A step can look before a slow program (a sanitizer build,
                # a loaded machine) has shown the message that explains why
                # the step fails: a box that comes in the meantime counts.
                if s.proc.poll() is None:
                    time.sleep(WIND_DOWN)
                    s.windows()
                raise
    except BoxSeen:
        texts, ending = answer_boxes(s)
    if ending == STOPS:
        rc = s.proc.wait(M.WAIT)
        if rc != 1:
            raise M.Failure(f"ended with {s.ended()} after its message, not exit code 1")
        left = s.windows()
        if left:
            raise M.Failure(f"windows left after the end: {left}")
    elif ending == GOES_ON:
        M.stays_alive(1)(s)
        screens = [w for w in s.windows() if w != "box"]
        if not screens:
            raise M.Failure("no screen left after the message, yet the program runs")
        s.proc.send_signal(signal.SIGTERM)
        try:
            rc = s.proc.wait(M.WAIT)
        except subprocess.TimeoutExpired:
            raise M.Failure(f"goes on after the message but does not end when asked; visible {s.windows()}")
        if rc != 0:
            raise M.Failure(f"went on after the message, then ended with {s.ended()} when asked")
        ending = f"{GOES_ON} ({' '.join(screens)})"
    err = s.stderr_text()
    for bad in BAD_OUTPUT:
        if bad in err:
            raise M.Failure(f"stderr says {bad!r}: {s.stderr_tail()}")
    left = []

    def none_left():
        left[:] = s.strays()
        return not left
    M.until(none_left, lambda: f"left running: {left}", timeout=5)
    for t in texts:
        check_message(t)
    if row.ends and not ending.startswith(row.ends):
        raise M.Failure(f"{ending}, expected: {row.ends}" + (f"; message {texts}" if texts else ""))
    return ending, texts


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("program_dir")
    ap.add_argument("--only", help="run only rows whose name contains this text")
    ap.add_argument("--quick", action="store_true", help="run the short subset")
    a = ap.parse_args()
    for tool in ["Xvfb", "xdotool"] + (["setpriv"] if os.geteuid() == 0 else []):
        if not shutil.which(tool):
            print(f"skipped: no {tool}")
            return SKIP
    source = os.path.abspath(a.program_dir)
    if not os.access(os.path.join(source, "telvor2"), os.X_OK):
        print(f"FAIL: no program in {source}")
        return 1

    rows = rows_for(source)
    if a.quick:
        rows = [r for r in rows if r.name in QUICK]
    if a.only:
        rows = [r for r in rows if a.only in r.name]
    world = session = None
    failed = []
    began = time.monotonic()
    try:
        world = M.World(source, None)
        session = Session(world)
        for row in rows:
            try:
                ending, texts = run_row(session, row, source)
                print(f"ok: {row.name} [{row.walk}]: {ending}" + (f": {' / '.join(texts)}" if texts else ""),
                      flush=True)
            except (M.Failure, BoxSeen, subprocess.TimeoutExpired) as e:
                failed.append(row.name)
                tail = session.stderr_tail()
                print(f"FAIL: {row.name} [{row.walk}] ({e})"
                      + (f" [program stderr: {tail}]" if tail and "stderr" not in str(e) else ""), flush=True)
            finally:
                session.stop()
        print(f"{len(rows) - len(failed)} of {len(rows)} rows passed in {time.monotonic() - began:.0f} s")
    finally:
        if session:
            session.stop()
        if world:
            os.chmod(world.prog, 0o755)
            world.close()
    return 1 if failed else 0


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    sys.exit(main())
