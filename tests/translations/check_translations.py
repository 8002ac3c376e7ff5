#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every translation in translations/ is complete and up to date.

usage: check_translations.py LUPDATE SOURCES_LIST TS...

For each .ts: lupdate run over the program's sources (the list file, one
path a line) on a copy of it must leave the copy as it is, so the file holds
exactly the texts the sources have today (a new text would come in
unfinished, a gone one would stay as vanished). Then every entry must be
translated (no unfinished, vanished or obsolete entries, no empty
translation) and keep every %1-style placeholder and the spaces at the ends
of its source text. Prints every problem; exit status 1 when there is any.
"""
import os
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ET

# The shared process runner in tests/support, however this script is started
# (CTest, scripts/py, or a plain python3).
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from runner import run  # noqa: E402

PLACEHOLDER = re.compile(r'%L?(\d+)')


def lupdate_changes(lupdate, sources, ts):
    """Runs lupdate on a copy of ts; returns the changed lines, or []."""
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        r = run([lupdate, '-silent', '@' + sources, '-ts', copy, '-locations', 'none', '-no-ui-lines',
                 '-source-language', 'el'])
        if r.returncode != 0:
            return [f'lupdate failed: {r.stderr.strip()}']
        with open(ts, encoding='utf-8') as f:
            before = f.read().splitlines()
        with open(copy, encoding='utf-8') as f:
            after = f.read().splitlines()
        if before == after:
            return []
        import difflib
        return [line for line in difflib.unified_diff(before, after, lineterm='', n=0)
                if line[:1] in '+-' and not line.startswith(('+++', '---'))]


def entry_problems(ts):
    problems = []
    root = ET.parse(ts).getroot()
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            where = f'{name}: "{source[:60]}"'
            kind = translation.get('type') if translation is not None else 'missing'
            if kind in ('unfinished', 'vanished', 'obsolete', 'missing'):
                problems.append(f'{where} is {kind}')
                continue
            forms = [n.text or '' for n in translation.iter('numerusform')] or [translation.text or '']
            for text in forms:
                if not text:
                    problems.append(f'{where} has an empty translation')
                    continue
                lost = sorted(set(PLACEHOLDER.findall(source)) - set(PLACEHOLDER.findall(text)), key=int)
                if lost:
                    problems.append(f'{where}: the translation lacks %' + ', %'.join(lost))
                for end, strip in (('start', str.lstrip), ('end', str.rstrip)):
                    if (len(strip(source)) != len(source)) != (len(strip(text)) != len(text)):
                        problems.append(f'{where}: the translation differs in the spaces at the {end}')
    return problems


def main():
    lupdate, sources, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    if not files:
        print('no .ts files given')
        return 1
    problems = []
    for ts in files:
        name = os.path.basename(ts)
        changed = lupdate_changes(lupdate, sources, ts)
        if changed:
            problems.append(f'{name} is not what lupdate makes from the sources today '
                            f'(cmake --build build --target update_translations, then translate):')
            problems += ['  ' + line for line in changed[:40]]
        problems += [f'{name}: {p}' for p in entry_problems(ts)]
    for p in problems:
        print(p)
    if not problems:
        print(f'{len(files)} translation(s) complete and up to date')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
