#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installed program: `cmake --install` into a temporary prefix, the
tree made read-only, and the installed telvor2 run under Xvfb by an ordinary
user with an empty home (as root: the user nobody). The pupil edits a value
on the analysis screen; the edit must land in the user's own copy of the
scenario (~/.local/share/telvor2/data2000.mdb) and the installed scenario
must stay byte for byte as installed. The video, whose player is a module
of the installed tree, plays without a message.

Usage: install.py BUILD_DIR
Exit code 77: no Xvfb or xdotool.
"""

import hashlib
import os
import pwd
import shutil
import sqlite3
import stat
import sys

import runner
import xsession as m

AS_ROOT = os.geteuid() == 0


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def read_only(tree):
    for root, dirs, files in os.walk(tree):
        for name in files + dirs:
            p = os.path.join(root, name)
            os.chmod(p, stat.S_IMODE(os.lstat(p).st_mode) & ~0o222)
    os.chmod(tree, stat.S_IMODE(os.stat(tree).st_mode) & ~0o222)


class InstalledSession(m.Session):
    """Starts the installed telvor2 as the ordinary user, with the default
    data folder (no XDG_DATA_HOME: ~/.local/share)."""

    def command(self):
        cmd = super().command()
        if AS_ROOT:
            cmd = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"] + cmd
        return cmd

    def environment(self):
        env = dict(self.w.env)
        env.pop("XDG_DATA_HOME", None)
        return env


def main():
    build = os.path.abspath(sys.argv[1])
    for tool in ["Xvfb", "xdotool", "xprop"] + (["setpriv"] if AS_ROOT else []):
        if not shutil.which(tool):
            print(f"skipped: no {tool}")
            return m.SKIP
    empty = os.path.join(build, "install-test-empty")
    os.makedirs(empty, exist_ok=True)
    world = session = None
    try:
        world = m.World(empty, None)
        prefix = os.path.join(world.tmp, "prefix")
        r = runner.run(["cmake", "--install", build, "--prefix", prefix])
        if r.returncode != 0:
            print(f"FAIL: cmake --install: {r.stderr.strip()}")
            return 1
        shipped = os.path.join(prefix, "share", "telvor2", "data2000.mdb")
        before = digest(shipped)
        read_only(prefix)
        world.prog = os.path.join(prefix, "bin")
        copy = os.path.join(world.home, ".local", "share", "telvor2", "data2000.mdb")
        # db() reads the copy where the program makes it by default.
        world.env["XDG_DATA_HOME"] = os.path.join(world.home, ".local", "share")
        if AS_ROOT:
            os.chmod(world.tmp, 0o755)
            nobody = pwd.getpwnam("nobody")
            for d in (world.home, world.env["XDG_RUNTIME_DIR"], world.marks):
                for root, dirs, files in os.walk(d):
                    for name in [root] + [os.path.join(root, n) for n in dirs + files]:
                        os.chown(name, nobody.pw_uid, nobody.pw_gid)

        session = InstalledSession(world)
        session.start()
        # The video player is a module of the installed tree: the video
        # plays without a message.
        for step in m.path_to("main", "fresh") + [m.click("frmMain", *m.VIDEO), m.stays_alive(2),
                                                   m.shows("frmMain")]:
            step(session)
        session.start()
        for step in m.path_to("edited:population", "fresh"):
            step(session)
        # The edit is in the user's copy (the path's last step checked the
        # value there); the installed scenario is untouched.
        if not os.path.isfile(copy):
            print(f"FAIL: no working copy at {copy}")
            return 1
        if digest(shipped) != before:
            print("FAIL: the installed scenario changed")
            return 1
        con = sqlite3.connect(f"file:{shipped}?mode=ro", uri=True)
        original = con.execute("select population2 from tbl_Neighborhood where Code = 3").fetchone()[0]
        con.close()
        if original == 5000:
            print("FAIL: the installed scenario holds the edit")
            return 1
        # The next start keeps the pupil's work.
        session.start()
        for step in m.path_to("map", "fresh") + [m.db("select population2 from tbl_Neighborhood where Code = 3",
                                                        5000)]:
            step(session)
        print("ok: the installed program runs from a read-only tree and writes only the user's copy")
        return 0
    except m.Failure as e:
        tail = session.stderr_tail() if session else ""
        print(f"FAIL: {e}" + (f" [program stderr: {tail}]" if tail else ""))
        return 1
    finally:
        if session:
            session.stop()
        if world:
            # The read-only tree must be writable again to be removed.
            for root, dirs, files in os.walk(world.tmp):
                for name in dirs:
                    try:
                        os.chmod(os.path.join(root, name), 0o755)
                    except OSError:
                        pass
            world.close()


if __name__ == "__main__":
    sys.exit(main())
