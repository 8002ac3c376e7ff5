# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A real screen reader listening to the program: Orca on the session's
private accessibility bus, speaking through its own speech-dispatcher (with
espeak-ng into ALSA's null device, so no sound card is needed), and what it
says read back from its debug output (the `SPEECH OUTPUT` lines).

Orca writes its debug output through a block-buffered file, so a spoken
line may wait in the buffer until more comes. Its debug file here is the
far end of a pseudo-terminal: Python writes to a terminal line by line, and
each line is read as soon as it is written, so a test waits on the line and
never on a pause."""

import os
import re
import shutil
import signal
import subprocess
import threading
import time
import tty

from .base import Failure, die_with_parent

# The utterance, then the voice's name and settings if any. An utterance
# may run over several lines (a dialog's texts): its start, then its end.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{.*\})?\s*$")
SPOKEN_START = re.compile(r"SPEECH OUTPUT: '(.*)$")
SPOKEN_END = re.compile(r"^(.*?)'(?: voice=\S+)? ?(?:\{.*\})?\s*$")


def available():
    """Why Orca cannot run here, or None when it can."""
    for tool in ("orca", "speech-dispatcher"):
        if not shutil.which(tool):
            return f"no {tool}"
    if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_espeak-ng"):
        return "no espeak-ng module of speech-dispatcher (speech-dispatcher-espeak-ng)"
    return None


class Orca:
    """Orca and its speech server for one world. lang is the language Orca
    speaks its own words in (roles, states): "el" or "en"."""

    def __init__(self, world, lang):
        self.w = world
        self.lines = []
        self.spoken = []     # every utterance, in order
        self.pending = None  # the lines so far of an utterance over several
        self.mark = 0        # utterances before it are old news to heard()
        self.lock = threading.Condition()
        self.speechd = self.proc = None
        self.folder = os.path.join(world.tmp, "orca")
        os.makedirs(self.folder)
        self.env = dict(world.env)
        self.env.update({"LANGUAGE": lang, "GTK_A11Y": "none", "NO_AT_BRIDGE": "1"})
        self._stand_ins()
        self._speech_dispatcher(lang)
        self._start()

    def _stand_ins(self):
        """Orca refuses to start while any process of the same user named
        orca runs anywhere on the machine (it asks pgrep); other sessions'
        screen readers are not this one's business, so its pgrep finds none."""
        bindir = os.path.join(self.folder, "bin")
        os.makedirs(bindir)
        path = os.path.join(bindir, "pgrep")
        with open(path, "w") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(path, 0o755)
        self.env["PATH"] = bindir + os.pathsep + self.env.get("PATH", "/usr/bin:/bin")

    def _speech_dispatcher(self, lang):
        conf = os.path.join(self.folder, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\n'
                    'AudioALSADevice "null"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n'
                    f'DefaultLanguage "{lang}"\n'
                    "LogLevel 2\n")
        with open(os.path.join(conf, "modules", "espeak-ng.conf"), "w") as f:
            f.write("")
        runtime = self.env["XDG_RUNTIME_DIR"]
        socket = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket), exist_ok=True)
        self.speechd = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--config-dir", conf, "--timeout", "0",
             "--communication-method", "unix_socket", "--socket-path", socket,
             "--log-dir", self.folder],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True,
            preexec_fn=die_with_parent)
        deadline = time.monotonic() + 20
        while not os.path.exists(socket):
            if self.speechd.poll() is not None or time.monotonic() > deadline:
                raise Failure(f"speech-dispatcher did not start (exit code {self.speechd.poll()})")
            time.sleep(0.05)

    def _start(self):
        master, slave = os.openpty()
        tty.setraw(slave)
        self.master = master
        self.proc = subprocess.Popen(
            ["orca", "--user-prefs", os.path.join(self.folder, "prefs"), "--debug-file", os.ttyname(slave)],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.folder, "stderr"), "w"), start_new_session=True,
            preexec_fn=die_with_parent)
        # Held open here too: a terminal whose far end nobody holds reads
        # as ended, and Orca opens it only a moment later.
        self.slave = slave
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        # Orca says that it is on once it listens.
        self.heard(".+", timeout=60)

    def _read(self):
        rest = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                break
            rest += chunk
            *whole, rest = rest.split(b"\n")
            with self.lock:
                for raw in whole:
                    line = raw.decode("utf-8", errors="replace").rstrip("\r")
                    self.lines.append(line)
                    self._utterance(line)
                self.lock.notify_all()
        with self.lock:
            self.lock.notify_all()

    def _utterance(self, line):
        if self.pending is not None and "SPEECH OUTPUT: " in line:
            self.pending = None   # an utterance never ended: the next begins
        if self.pending is not None:
            end = SPOKEN_END.match(line)
            if end:
                self.spoken.append(" ".join(self.pending + [end.group(1)]))
                self.pending = None
            else:
                self.pending.append(line)
            return
        m = SPOKEN.search(line)
        if m:
            self.spoken.append(m.group(1))
            return
        start = SPOKEN_START.search(line)
        if start:
            self.pending = [start.group(1)]

    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    def forget(self):
        """What was said so far is not looked at again by heard()."""
        with self.lock:
            self.mark = len(self.spoken)

    def since(self):
        with self.lock:
            return self.spoken[self.mark:]

    def heard(self, *patterns, timeout=20.0, check=None):
        """Waits until Orca has said, since the last forget(), an utterance
        matching each regular expression (in order, each in a later or the
        same utterance than the one before); gives the utterances matched.
        check() is called while waiting and may raise Failure."""
        deadline = time.monotonic() + timeout
        with self.lock:
            while True:
                found = self._match(patterns)
                if found is not None:
                    return found
                if not self.alive():
                    raise Failure(f"Orca ended (exit code {self.proc.poll()}); said: {self.spoken[self.mark:]}")
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Failure(f"Orca did not say {list(patterns)}; it said: {self.spoken[self.mark:]}"
                                  + ("" if self.spoken else f"; its log ends: {self.lines[-8:]}; {self.stderr()}"))
                self.lock.wait(min(left, 0.5))
                if check:
                    self.lock.release()
                    try:
                        check()
                    finally:
                        self.lock.acquire()

    def _match(self, patterns):
        found = []
        i = self.mark
        for p in patterns:
            rx = re.compile(p)
            while i < len(self.spoken) and not rx.search(self.spoken[i]):
                i += 1
            if i == len(self.spoken):
                return None
            found.append(self.spoken[i])
        return found

    def stderr(self):
        try:
            with open(os.path.join(self.folder, "stderr"), errors="replace") as f:
                return " | ".join(f.read().splitlines()[-6:])
        except OSError:
            return ""

    def close(self):
        # TELVOR2_ORCA_LOG=FILE keeps Orca's whole debug output (to see why
        # it said what it said).
        keep = os.environ.get("TELVOR2_ORCA_LOG")
        if keep:
            with self.lock, open(keep, "w") as f:
                f.write("\n".join(self.lines) + "\n")
        for p in (self.proc, self.speechd):
            if p and p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                    p.wait(5)
                except ProcessLookupError:
                    pass
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        for fd in ("slave", "master"):
            try:
                os.close(getattr(self, fd))
            except (OSError, AttributeError):
                pass
