# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Running a program to its end, for every test and benchmark script.

    from runner import run, output
    r = run(["dpkg-deb", "-f", deb, "Package"])      # r.returncode, r.stdout, r.stderr
    r = run(cmd, merge=True)                          # stderr interleaved into r.stdout
    r = run(cmd, check=True)                          # RunError when it exits non-zero
    text = output(["xwininfo", "-root"], timeout=10)  # "" when missing or too slow

What the program prints is kept as text; a program that runs past its
timeout is killed and subprocess.TimeoutExpired raised (as subprocess.run
does). Programs that keep running beside the script (an X server, the
program under test) are started with subprocess.Popen where they are
managed (xsession.world, xsession.session); this module is for the ones a
script waits for.
"""
import subprocess

__all__ = ["RunError", "run", "output"]


class RunError(RuntimeError):
    """A program run with check=True ended with a non-zero exit status; the
    message names the command, the status and the end of what it printed."""

    def __init__(self, cmd, returncode, printed):
        tail = printed.strip()[-2000:]
        super().__init__(f"{' '.join(map(str, cmd))} exited with {returncode}" + (f":\n{tail}" if tail else ""))
        self.cmd = cmd
        self.returncode = returncode
        self.printed = printed


def run(cmd, *, env=None, cwd=None, timeout=None, merge=False, capture=True, check=False, stdin=None,
        preexec_fn=None):
    """Runs cmd (a list) to its end and returns its subprocess.CompletedProcess.

    capture keeps standard output and error as text (stdout, stderr); with
    merge the error output goes into stdout in the order it was written and
    stderr is None. capture=False leaves both on the script's own, for a
    program whose report is the script's report. check raises RunError on a
    non-zero exit status. stdin is a text given to the program's input (its
    input is empty otherwise, so no program waits on the script's terminal).
    """
    kw = {}
    if capture:
        kw["stdout"] = subprocess.PIPE
        kw["stderr"] = subprocess.STDOUT if merge else subprocess.PIPE
    if stdin is None:
        kw["stdin"] = subprocess.DEVNULL
    else:
        kw["input"] = stdin
    done = subprocess.run(cmd, env=env, cwd=cwd, timeout=timeout, text=True, errors="replace",
                          preexec_fn=preexec_fn, **kw)
    if check and done.returncode != 0:
        raise RunError(cmd, done.returncode, (done.stdout or "") + (done.stderr or ""))
    return done


def output(cmd, *, env=None, timeout=None):
    """What cmd prints on standard output, or "" when the program is not
    there, cannot be started or runs past timeout: for the scripts' looks
    around (window lists, stacks) that may come back empty-handed."""
    try:
        return run(cmd, env=env, timeout=timeout).stdout
    except (OSError, subprocess.TimeoutExpired):
        return ""
