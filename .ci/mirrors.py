#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the apt source lines for a bookworm root, from the Debian mirrors
this machine's own apt sources name: bookworm, bookworm-updates and
bookworm-security, main component."""
import glob
import re

entries = []  # (uri, suites)
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        text = open(path).read()
    except OSError:
        continue
    for line in text.splitlines():
        line = re.sub(r"\[[^]]*\]", " ", line.split("#", 1)[0]).split()
        if len(line) >= 3 and line[0] == "deb":
            entries.append((line[1], [line[2]]))
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    try:
        text = open(path).read()
    except OSError:
        continue
    for stanza in re.split(r"\n\s*\n", text):
        fields = {}
        for line in stanza.splitlines():
            if line.startswith("#") or ":" not in line:
                continue
            k, v = line.split(":", 1)
            fields[k.strip().lower()] = v.split()
        if "deb" in fields.get("types", []):
            for uri in fields.get("uris", []):
                entries.append((uri, fields.get("suites", [])))

main = next((u for u, s in entries if "bookworm" in s), None)
security = next((u for u, s in entries if "bookworm-security" in s), None)
if main:
    print(f"deb {main} bookworm main")
    print(f"deb {main} bookworm-updates main")
    if security:
        print(f"deb {security} bookworm-security main")
