# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The X-session world the end-to-end tests, the storm and the start-up
benchmarks drive the real telvor2 in.

- base: waiting (until), the failure type, processes that end with the script
- xlib: one ctypes connection to an X server (windows, roles, pixels, XTEST
  input, _NET_WM_PING, MapNotify)
- world: a private Xvfb (-displayfd, checked to be ours) or a headless mutter,
  a window manager, a copy of the program folder, a private HOME and the
  stand-ins for the programs the toolbar and the export start
- session: one run of the program in a world, and the steps a row is made
  of (click, key, shows, exits, ...)
- screens: the places on the screens in pixels, and the way to every state
  the tests start from
- atspi: what a screen reader sees (AT-SPI over a private session bus)

The package is found through PYTHONPATH=tests/support: CTest sets it for
every test; scripts/py sets it for a script run by hand.

The names most scripts use are here at the top, e.g. xsession.World,
xsession.shows, xsession.STATES.
"""

from .base import POLL, SKIP, WAIT, Failure, die_with_parent, peak_rss_kib, run, until  # noqa: F401
from .xlib import MAP_NOTIFY, X, XEvent  # noqa: F401
from .world import World, start_xvfb  # noqa: F401
from .session import (ARG, Session, click, consume_marker, db, exits, has_keys, key, mouse,  # noqa: F401
                      opened_file, settled, shows, started, stays_alive, type_text, workbook)
from .screens import *  # noqa: F401,F403
