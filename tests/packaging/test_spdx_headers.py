#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""scripts/spdx-headers on a small tree of every kind of file it meets: the
header lands in each file's own comment style, after a shebang, an XML
declaration or a document type; files that already name a licence and
files without a comment style are left alone; a second run changes nothing.

usage: test_spdx_headers.py SCRIPT
"""
import os
import sys
import tempfile

# The shared process runner in tests/support, however this script is started
# (CTest, scripts/py, or a plain python3).
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import runner  # noqa: E402

C = 'SPDX-' + 'FileCopyrightText: 2026 Telvor 2 contributors'
L = 'SPDX-' + 'License-Identifier: '

# name: (content before, content expected after)
CASES = {
    'a.cpp': ('#include <x>\n', f'// {C}\n// {L}GPL-3.0-or-later\n\n#include <x>\n'),
    'b.h': ('// What it is.\n#pragma once\n', f'// {C}\n// {L}GPL-3.0-or-later\n\n// What it is.\n#pragma once\n'),
    'run': ('#!/usr/bin/env bash\nset -e\n', f'#!/usr/bin/env bash\n# {C}\n# {L}GPL-3.0-or-later\n\nset -e\n'),
    'tool.py': ('#!/usr/bin/python3\n"""Doc."""\n', f'#!/usr/bin/python3\n# {C}\n# {L}GPL-3.0-or-later\n\n"""Doc."""\n'),
    'CMakeLists.txt': ('add_subdirectory(x)\n', f'# {C}\n# {L}GPL-3.0-or-later\n\nadd_subdirectory(x)\n'),
    'schema.sql': ('create table t (a);\n', f'-- {C}\n-- {L}GPL-3.0-or-later\n\ncreate table t (a);\n'),
    'app.metainfo.xml.in': ('<?xml version="1.0"?>\n<component/>\n',
                            f'<?xml version="1.0"?>\n<!--\n  {C}\n  {L}CC0-1.0\n-->\n\n<component/>\n'),
    'page.htm': ('<!DOCTYPE html>\n<html></html>\n',
                 f'<!DOCTYPE html>\n<!--\n  {C}\n  {L}GPL-3.0-or-later\n-->\n\n<html></html>\n'),
    'tool.1.in': ('.TH TOOL 1\n.SH NAME\n', f'.\\" {C}\n.\\" {L}GPL-3.0-or-later\n.TH TOOL 1\n.SH NAME\n'),
    'no-newline.sh': ('echo', f'# {C}\n# {L}GPL-3.0-or-later\n\necho'),
    'empty.cpp': ('', f'// {C}\n// {L}GPL-3.0-or-later\n'),
    # Already licensed, under whatever licence: left as it is.
    'vendored.c': (f'/* {L}MIT */\nint x;\n', None),
    # No comment style: .reuse/dep5 covers these.
    'town.json': ('{"a": 1}\n', None),
    'seed_input': ('1,5\n', None),
}


def run(script, *args):
    return runner.run([sys.executable, script, *args], merge=True)


def main():
    script = sys.argv[1]
    problems = []
    with tempfile.TemporaryDirectory(prefix='spdx-headers-') as tmp:
        paths = []
        for name, (before, _) in CASES.items():
            path = os.path.join(tmp, name)
            with open(path, 'w', encoding='utf-8', newline='') as f:
                f.write(before)
            paths.append(path)
        os.chmod(os.path.join(tmp, 'run'), 0o755)
        with open(os.path.join(tmp, 'picture.png'), 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n\xff\xfe\x00')
        paths.append(os.path.join(tmp, 'picture.png'))

        r = run(script, '--check', *paths)
        if r.returncode != 1 or 'a.cpp' not in r.stdout:
            problems.append(f'--check on files without headers: exit {r.returncode}, {r.stdout!r}')
        if open(os.path.join(tmp, 'a.cpp')).read() != CASES['a.cpp'][0]:
            problems.append('--check changed a file')

        r = run(script, *paths)
        if r.returncode != 0:
            problems.append(f'first run: exit {r.returncode}: {r.stdout}')
        for name, (before, after) in CASES.items():
            with open(os.path.join(tmp, name), encoding='utf-8', newline='') as f:
                got = f.read()
            want = before if after is None else after
            if got != want:
                problems.append(f'{name}: expected {want!r}, got {got!r}')
        if not os.access(os.path.join(tmp, 'run'), os.X_OK):
            problems.append('run lost its execute permission')
        with open(os.path.join(tmp, 'picture.png'), 'rb') as f:
            if f.read() != b'\x89PNG\r\n\x1a\n\xff\xfe\x00':
                problems.append('picture.png was changed')

        snapshot = {p: open(p, 'rb').read() for p in paths}
        r = run(script, *paths)
        if r.returncode != 0 or r.stdout.strip():
            problems.append(f'second run: exit {r.returncode}, said {r.stdout!r}')
        for p in paths:
            if open(p, 'rb').read() != snapshot[p]:
                problems.append(f'second run changed {os.path.basename(p)}')
        r = run(script, '--check', *paths)
        if r.returncode != 0:
            problems.append(f'--check after the headers were added: exit {r.returncode}: {r.stdout}')
    for p in problems:
        print('FAIL:', p)
    if not problems:
        print(f'{len(CASES) + 1} kinds of file: headers where they belong, nothing changed on a second run')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
