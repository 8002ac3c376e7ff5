#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The manual pages against the programs: each page renders with `man -l`
without a warning, and names exactly the options its program's --help
prints (option names only: the texts around them may be in any language).

usage: check_manpages.py MAN_DIR PROGRAM PAGE [PROGRAM PAGE ...]
  MAN_DIR holds the built pages (PAGE, roff); PROGRAM is run with --help.
"""
import os
import re
import sys

# The shared process runner in tests/support, however this script is started
# (CTest, scripts/py, or a plain python3).
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from runner import run  # noqa: E402

# An option: one or two dashes and a letter, at the start of a word (so a
# range such as 1-4 or a word such as read-only is no option).
OPTION = re.compile(r'(?<![\w-])(--?[A-Za-z][A-Za-z0-9-]*)')


def options(text):
    return set(OPTION.findall(text))


def help_text(program):
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', LC_ALL='C.UTF-8')
    r = run([program, '--help'], env=env, timeout=60)
    if r.returncode != 0:
        raise RuntimeError(f'{program} --help exited with {r.returncode}: {r.stderr.strip()}')
    return r.stdout


def rendered(page):
    """The page as man shows it, wide enough that no option is broken, and
    what groff warned about."""
    env = dict(os.environ, MANWIDTH='250', LC_ALL='C.UTF-8', MANROFFSEQ='')
    env.pop('MAN_KEEP_FORMATTING', None)
    r = run(['man', '--warnings', '-l', page], env=env, timeout=60)
    # Without a terminal man leaves overstrikes for bold and underline.
    text = re.sub(r'.\x08', '', r.stdout)
    return r.returncode, text, r.stderr.strip()


def check(man_dir, program, page):
    problems = []
    name = os.path.basename(program)
    code, text, warnings = rendered(os.path.join(man_dir, page))
    if code != 0 or warnings:
        problems.append(f'{page}: man -l exited with {code}: {warnings}')
    if not re.search(rf'^NAME\s*\n\s+{re.escape(name)}\s+-\s', text, re.MULTILINE):
        problems.append(f'{page}: no NAME section naming {name}')
    from_help = options(help_text(program))
    on_page = options(text)
    if not from_help:
        problems.append(f'{name} --help names no option at all')
    for opt in sorted(from_help - on_page):
        problems.append(f'{page} does not name {opt}, which {name} --help prints')
    for opt in sorted(on_page - from_help):
        problems.append(f'{page} names {opt}, which {name} --help does not print')
    return problems


def main(argv):
    man_dir, pairs = argv[0], argv[1:]
    if not pairs or len(pairs) % 2:
        print(__doc__)
        return 2
    problems = []
    for program, page in zip(pairs[::2], pairs[1::2]):
        problems += check(man_dir, program, page)
    for p in problems:
        print('FAIL:', p)
    if not problems:
        print('every manual page renders and names the options of its --help')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
