#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The storm's watch over a program left alone (storm.spinning) on stand-in
programs: one that spins is caught, one that rests or comes to rest, or
ends, is not."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import storm  # noqa: E402

PY = sys.executable
CASES = [
    # what, the stand-in's command, caught as spinning
    ("spins", [PY, "-c", "while True: pass"], True),
    ("waits", ["sleep", "60"], False),
    ("busy a moment, then rests", [PY, "-c", "import time\nt = time.time()\nwhile time.time() - t < 1.5: pass\n"
                                    "time.sleep(60)"], False),
    ("ends", [PY, "-c", "pass"], False),
]


def main():
    failures = []
    for what, cmd, caught in CASES:
        proc = subprocess.Popen(cmd)
        try:
            began = time.monotonic()
            got = storm.spinning(proc, limit=4.0)
            took = time.monotonic() - began
        finally:
            proc.kill()
            proc.wait()
        if bool(got) != caught:
            failures.append("%s: %s" % (what, got or "not caught"))
        elif caught and took < 4.0:
            failures.append("%s: caught after %.1f s, before the limit" % (what, took))
        else:
            print("ok: %s (%s, %.1f s)" % (what, got or "at rest", took))
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
