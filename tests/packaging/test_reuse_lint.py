#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The licence check from a plain copy of the source, with no git on the
PATH: small trees with a build folder and Python's byte code inside, as a
release tarball gets them after a build. What a build made is never
counted; an unlicensed source file still fails the check; a .gitignore
pattern the file lister does not understand stops it instead of letting it
guess. Where git is at hand, the lister's walk agrees with git on each tree.

usage: test_reuse_lint.py TOP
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

C = 'SPDX-' + 'FileCopyrightText: 2026 Telvor 2 contributors'
L = 'SPDX-' + 'License-Identifier: GPL-3.0-or-later'
HEADER = f'# {C}\n# {L}\n'

IGNORES = HEADER + '/build/\n/build-*/\n__pycache__/\n'
# Files every tree has: licensed sources, and what builds and runs made.
BASE = {
    '.gitignore': IGNORES,
    'tool.py': HEADER + 'print(1)\n',
    'src/build/CMakeLists.txt': HEADER + 'add_library(x)\n',   # a source folder named build
    'build/CMakeCache.txt': 'CMAKE_BUILD_TYPE:STRING=Release\n',
    'build/telvor2/Help/page.htm': '<html></html>\n',
    'build-asan/x.o': 'object\n',
    'src/__pycache__/tool.cpython-311.pyc': 'byte code\n',
    '__pycache__/a.pyc': 'byte code\n',
}
BASE_SOURCES = ['.gitignore', 'LICENSES/GPL-3.0-or-later.txt', 'src/build/CMakeLists.txt', 'tool.py']

# what, files beyond BASE, the source files listed (None: the lister
# refuses), whether the check passes
CASES = [
    ('a built tree', {}, BASE_SOURCES, True),
    ('an unlicensed source file', {'notes.txt': 'no header\n'}, sorted(BASE_SOURCES + ['notes.txt']), False),
    ('a pattern the lister does not understand', {'.gitignore': IGNORES + '!build/keep\n'}, None, False),
]


def make_tree(top, licence, extra):
    files = dict(BASE, **extra)
    for rel, text in files.items():
        path = os.path.join(top, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
    os.makedirs(os.path.join(top, 'LICENSES'))
    shutil.copy(licence, os.path.join(top, 'LICENSES'))
    os.makedirs(os.path.join(top, 'scripts'))


def listed_by_git(tree):
    run(['git', 'init', '-q', tree], check=True)
    out = run(['git', '-C', tree, 'ls-files', '--others', '--exclude-standard'], check=True).stdout
    return sorted(line for line in out.splitlines() if not line.startswith('scripts/'))


def main():
    top = os.path.abspath(sys.argv[1])
    lister = os.path.join(top, 'scripts', 'source-files')
    check = os.path.join(top, 'tests', 'packaging', 'reuse_lint.py')
    problems = []
    with tempfile.TemporaryDirectory(prefix='reuse-lint-') as tmp:
        # A PATH with reuse and nothing else: no git.
        bin_dir = os.path.join(tmp, 'bin')
        os.makedirs(bin_dir)
        os.symlink(shutil.which('reuse') or '/usr/bin/reuse', os.path.join(bin_dir, 'reuse'))
        env = dict(os.environ, PATH=bin_dir)
        for n, (what, extra, sources, passes) in enumerate(CASES):
            tree = os.path.join(tmp, 'tree%d' % n)
            make_tree(tree, os.path.join(top, 'LICENSES', 'GPL-3.0-or-later.txt'), extra)
            # The tree's own copy of the lister, where the check looks for it.
            shutil.copy(lister, os.path.join(tree, 'scripts', 'source-files'))
            listed = run([sys.executable, lister, tree], env=env)
            got = sorted(p for p in listed.stdout.splitlines() if not p.startswith('scripts/')) \
                if listed.returncode == 0 else None
            if got != sources:
                problems.append(f'{what}: listed {got}, expected {sources}')
            ran = run([sys.executable, check, tree], env=env, merge=True)
            if (ran.returncode == 0) != passes:
                problems.append(f'{what}: the check {"failed" if passes else "passed"}:\n{ran.stdout}')
            if sources is not None and shutil.which('git'):
                by_git = listed_by_git(tree)
                if by_git != sources:
                    problems.append(f'{what}: git lists {by_git}, the walk {sources}')
            print(f'{"FAIL" if problems and problems[-1].startswith(what) else "ok"}: {what}')
    for p in problems:
        print('FAIL ' + p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
