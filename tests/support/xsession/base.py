# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Waiting for the program, the failure a step raises, and processes that
end with the script that started them."""

import ctypes
import signal
import subprocess
import time

import runner

SKIP = 77            # CTest's "skipped": a tool the test needs is missing
WAIT = 10.0          # generous: windows appear much sooner
POLL = 0.05


class Failure(Exception):
    pass


def die_with_parent():
    """For preexec_fn: the child ends with this script, even if it is
    killed outright."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)   # PR_SET_PDEATHSIG


def until(test, why, timeout=WAIT, poll=POLL):
    """test() until it gives something true, which is returned; Failure with
    why (a text, or a function giving one) after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        got = test()
        if got:
            return got
        if time.monotonic() > deadline:
            raise Failure(why() if callable(why) else why)
        time.sleep(poll)


def run(world, *cmd):
    """A command in the world's environment (its display), its output kept."""
    return runner.run(list(cmd), env=world.env, timeout=WAIT)


def peak_rss_kib(pid):
    """The process's peak resident memory (VmHWM) in KiB."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def stop(proc, wait=5, sig=signal.SIGTERM):
    """Ends a child we started: the signal, then SIGKILL after wait seconds."""
    if proc and proc.poll() is None:
        proc.send_signal(sig)
        try:
            proc.wait(wait)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
