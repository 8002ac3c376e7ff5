#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every source file states its copyright and licence (REUSE): `reuse lint`
on a copy of the project's source files (scripts/source-files), so that what
a build made (build/, Python's byte code) is never counted, whether or not
the tree is a git checkout and git is at hand (reuse reads .gitignore only
through git).

usage: reuse_lint.py TOP
"""
import os
import shutil
import sys
import tempfile

# The shared process runner in tests/support, however this script is started
# (CTest, scripts/py, or a plain python3).
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from runner import run  # noqa: E402


def main(argv):
    if len(argv) != 1:
        print(__doc__.strip())
        return 2
    top = os.path.abspath(argv[0])
    reuse = shutil.which("reuse")
    if not reuse:
        print("reuse_lint: reuse is missing (scripts/install-deps installs it)")
        return 1
    lister = os.path.join(top, "scripts", "source-files")
    listed = run([sys.executable, lister, "-z", top])
    if listed.returncode != 0:
        print("reuse_lint: could not list the source files")
        return 1
    files = [f for f in listed.stdout.split("\0") if f]
    with tempfile.TemporaryDirectory(prefix="telvor2-reuse-") as tmp:
        copy = os.path.join(tmp, os.path.basename(top) or "source")
        for rel in files:
            target = os.path.join(copy, rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(top, rel), target, follow_symlinks=False)
        print("reuse_lint: %d source files of %s" % (len(files), top), flush=True)
        return run([reuse, "--root", copy, "lint"], capture=False).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
