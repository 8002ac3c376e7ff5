# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program's screens as the tests see them: places in pixels inside
their windows, what the map screen's picture shows, and the way from a
fresh start to every state a test starts from (STATES, path_to)."""

import os
import struct

from .base import Failure, until
from .session import click, db, has_keys, key, shows, type_text

__all__ = ["MAIN_TITLE", "MAPS", "read_bmp", "map_shows", "BAR", "TOP_HELP", "TOP_CLOSE", "INFO", "TOWN", "VIDEO",
           "ANALYSE", "CREATE_MAP", "BACK", "SEASON", "SOLVE", "HELP_CLOSE", "LAYER_BOX", "CHOICE", "DIALOG_TEXT",
           "DIALOG_OK", "typed", "typed_into", "AREA_LABEL", "STORE", "SEASON_OPTION3", "SOLVE_PERCENT",
           "SOLVE_EXPORT", "SOLVE_GRAPH",
           "SOLVE_CLOSE", "PERCENT_CLOSE", "MAP", "ANALYSIS", "RESULTS", "STATES", "chooser_state", "LAYER_WALK",
           "LAYER_NAMES", "EDITS", "EMPTY_CHOICE", "path_to"]

MAIN_TITLE = "Telvor 2ο (Προσφορά - Ζήτηση) Version 1.00"

MAPS = {1: "ktiria", 2: "zones", 3: "ktiria_zones", 4: "super", 5: "super_ktiria", 6: "super_zones",
        7: "super_zones_ktiria"}


def read_bmp(path):
    """A 24-bit Windows bitmap as rows of (r, g, b), top row first."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    w, h, _, bpp = struct.unpack_from("<iiHH", data, 18)
    if bpp != 24:
        raise Failure(f"{path}: {bpp} bits per pixel")
    stride = (w * 3 + 3) & ~3
    rows = []
    for r in range(abs(h)):
        base = offset + (abs(h) - 1 - r if h > 0 else r) * stride
        rows.append([(data[base + 3 * c + 2], data[base + 3 * c + 1], data[base + 3 * c]) for c in range(w)])
    return rows


def map_shows(layers=None):
    """The map screen's picture is the town map of these layers (of any
    layers, when none are named)."""
    def step(s):
        wid = s.window_id("frmMap")
        x, y, _, _ = s.geometry(wid)
        pictures = {n: read_bmp(os.path.join(s.w.prog, "Image", "Maps", f + ".bmp")) for n, f in MAPS.items()}

        def best():
            shot = s.w.x.grab(x + 15, y + 25, 437, 514)
            points = [(r, c) for r in range(3, 514, 9) for c in range(3, 437, 9)]
            score = {n: sum(p[r][c] == shot[r][c] for r, c in points) / len(points) for n, p in pictures.items()}
            n = max(score, key=score.get)
            return n if score[n] > 0.97 else None
        seen = []

        def test():
            seen[:] = [best()]
            return seen[0] == layers if layers is not None else seen[0] is not None
        expected = MAPS[layers] if layers is not None else "a town map"
        until(test, lambda: f"map shows {MAPS.get(seen[0], 'no known map')}, expected {expected}", timeout=3)
    return step


# Places on the screens, in pixels inside their windows.
BAR = {"help": (69, 577), "main": (247, 577), "slot2": (412, 577), "slot3": (620, 577), "exit": (765, 577)}
TOP_HELP, TOP_CLOSE, INFO = (758, 11), (776, 11), (740, 11)
TOWN, VIDEO = (120, 200), (515, 328)
ANALYSE, CREATE_MAP, BACK = (694, 418), (694, 467), (694, 516)
SEASON, SOLVE = (694, 419), (694, 468)
HELP_CLOSE = (577, 13)
LAYER_BOX = {1: (34, 44), 2: (34, 78), 4: (34, 112)}             # buildings, zones, stores
CHOICE = {"population": 49, "income": 86, "category": 122, "price": 159, "seasonality": 196}
DIALOG_TEXT, DIALOG_OK = (175, 78), (160, 153)
AREA_LABEL = {3: (307, 211), 5: (270, 332)}                         # Γ3, Γ5 on the analysis map
STORE = {1: (347, 87), 2: (177, 232)}                               # Π1, Π2 hot spots
SEASON_OPTION3 = (498, 379)
SOLVE_PERCENT, SOLVE_EXPORT, SOLVE_GRAPH, SOLVE_CLOSE = (608, 13), (80, 36), {0: (278, 36), 1: (443, 36)}, (660, 12)
PERCENT_CLOSE = (482, 10)

MAP = ("frmMap",)
ANALYSIS = ("frmMap", "frmAnalyze")
RESULTS = ANALYSIS + ("frmSolve",)

# How to reach each start state: (state it builds on, steps).
STATES = {
    "main": ("fresh", [shows("frmMain")]),
    "map": ("main", [click("frmMain", *TOWN), shows(*MAP)]),
}


def chooser_state(layers):
    return f"chooser:{layers}"


STATES["map:fresh"] = ("fresh", STATES["main"][1] + STATES["map"][1])   # the layers of a fresh start
STATES[chooser_state(1)] = ("map:fresh", [click("frmMap", *CREATE_MAP), shows("frmMap", "frmMapType")])
# Every combination of the three boxes, one box at a time; the last one
# unticks everything.
LAYER_WALK = [(1, 2), (3, 4), (7, 2), (5, 1), (4, 2), (6, 4), (2, 2)]
LAYER_NAMES = {1: "buildings", 2: "zones", 4: "stores"}
for before, box in LAYER_WALK[:-1]:
    STATES[chooser_state(before ^ box)] = (chooser_state(before), [click("frmMapType", *LAYER_BOX[box])])

def typed(dialog, text):
    """Steps that type a figure into the input dialog that has just opened
    over the analysis screen, in place of its box's text. The box is clicked
    and the keys wait until the dialog has the keyboard: a window manager
    may not have given it yet when the dialog appears."""
    return [shows(*ANALYSIS, dialog), click(dialog, *DIALOG_TEXT), has_keys(dialog), key("ctrl+a"), type_text(text)]


def typed_into(dialog, text):
    """The same, then the dialog's OK, back on the analysis screen."""
    return typed(dialog, text) + [click(dialog, *DIALOG_OK), shows(*ANALYSIS)]


EDITS = {
    "population": ("a new population for Γ3", [
        click("frmAnalyze", *AREA_LABEL[3]), *typed_into("frmGetPlithismo", "5000"),
        db("select population2 from tbl_Neighborhood where Code = 3", 5000)]),
    "income": ("a new income for Γ5", [
        click("frmAnalyze", *AREA_LABEL[5]), *typed_into("frmIncomeInput", "800"),
        db("select income2 from tbl_Neighborhood where Code = 5", 800)]),
    "category": ("category 3 for Π2", [
        click("frmAnalyze", *STORE[2]), shows(*ANALYSIS, "frmSuperCat"),
        has_keys("frmSuperCat"), click("frmSuperCat", 160, 78), key("Down", "Down", "Return"),
        click("frmSuperCat", *DIALOG_OK), shows(*ANALYSIS),
        db("select categ2 from tbl_Super where code = 2", 3)]),
    "price": ("a new price for Π1", [
        click("frmAnalyze", *STORE[1]), *typed_into("frmPriceInput", "9900"),
        db("select price2 from tbl_Super where code = 1", 9900)]),
    "seasonality": ("+10 % for Γ5 under the third option", [
        click("frmAnalyze", *SEASON), click("frmAnalyze", *SEASON_OPTION3),
        click("frmAnalyze", *AREA_LABEL[5]), *typed_into("frmGetPlithismoPerc", "10")]),
}

for kind, y in CHOICE.items():
    steps = [click("frmMap", *ANALYSE), shows("frmMap", "frmChooseAction"), click("frmChooseAction", 122, y)]
    if kind == "category":   # served consumers, the left answer
        steps += [shows("frmMap", "frmQuestion1"), click("frmQuestion1", 77, 115)]
    STATES[f"analysis:{kind}"] = ("map", steps + [shows(*ANALYSIS)])
    STATES[f"edited:{kind}"] = (f"analysis:{kind}", EDITS[kind][1])
    STATES[f"results:{kind}"] = (f"edited:{kind}", [click("frmAnalyze", *SOLVE), shows(*RESULTS)])


EMPTY_CHOICE = [click("frmMapType", *LAYER_BOX[2]), shows("frmMap", "frmMapType", "box"), has_keys("box"),
                key("Return"),
                shows("frmMap", "frmMapType"), map_shows(2)]
STATES["chooser:empty"] = (chooser_state(2), EMPTY_CHOICE)
del before, box, kind, y, steps


def path_to(state, current):
    """The steps from the current state to the wanted one, or None when the
    current state is not on the way."""
    steps = []
    while state != current:
        if state == "fresh":
            return None
        parent, more = STATES[state]
        steps[:0] = more
        state = parent
    return steps
