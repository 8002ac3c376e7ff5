#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built Debian packages as Debian would check them.

- lintian --pedantic on both prints no error, warning, info or pedantic tag
  (what is overridden carries its reason in packaging/debian/);
- telvor2 is the architecture's package and depends on telvor2-data of its
  own version; telvor2-data is Architecture: all and holds only the program
  folder's data; neither has maintainer scripts;
- every ELF file links libc, is built with immediate binding and read-only
  relocations, and has no .comment section.

usage: check_debs.py DIR
  DIR holds telvor2_*.deb and telvor2-data_*.deb (build-package/).
"""
import glob
import os
import re
import sys
import tempfile

# The shared process runner in tests/support, however this script is started
# (CTest, scripts/py, or a plain python3 as CI does).
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from runner import run  # noqa: E402


def field(deb, name):
    return run(['dpkg-deb', '-f', deb, name]).stdout.strip()


def contents(deb):
    out = run(['dpkg-deb', '-c', deb]).stdout
    return [line.split(None, 5)[5].split(' -> ')[0].lstrip('.') for line in out.splitlines()]


def check_split(program, data):
    problems = []
    version = field(program, 'Version')
    if field(data, 'Architecture') != 'all':
        problems.append(f'telvor2-data is Architecture: {field(data, "Architecture")}, not all')
    if field(program, 'Architecture') == 'all':
        problems.append('telvor2 is Architecture: all')
    depends = [d.strip() for d in field(program, 'Depends').split(',')]
    if f'telvor2-data (= {version})' not in depends:
        problems.append(f'telvor2 does not depend on telvor2-data (= {version}): {depends}')
    if field(data, 'Version') != version:
        problems.append(f'versions differ: {version} and {field(data, "Version")}')
    for deb in (program, data):
        name = field(deb, 'Package')
        files = contents(deb)
        for doc in ('copyright', 'changelog.gz') + (('teachers.md.gz',) if name == 'telvor2' else ()):
            if f'/usr/share/doc/{name}/{doc}' not in files:
                problems.append(f'{name} lacks /usr/share/doc/{name}/{doc}')
        with tempfile.TemporaryDirectory() as control:
            run(['dpkg-deb', '-e', deb, control], check=True)
            scripts = [s for s in ('preinst', 'postinst', 'prerm', 'postrm') if os.path.exists(f'{control}/{s}')]
            if scripts:
                problems.append(f'{name} has maintainer scripts: {scripts}')
    for f in contents(program):
        if f.startswith('/usr/share/telvor2/') and not f.endswith('/'):
            problems.append(f'telvor2 holds {f}, which belongs to telvor2-data')
    for f in contents(data):
        if not f.endswith('/') and not f.startswith(('/usr/share/telvor2/', '/usr/share/doc/telvor2-data/',
                                                     '/usr/share/lintian/overrides/telvor2-data')):
            problems.append(f'telvor2-data holds {f}, which is no data of the program folder')
    return problems


def check_elf(program):
    problems = []
    with tempfile.TemporaryDirectory() as root:
        run(['dpkg-deb', '-x', program, root], check=True)
        for d, _, files in os.walk(root):
            for f in files:
                path = os.path.join(d, f)
                with open(path, 'rb') as fh:
                    if fh.read(4) != b'\x7fELF':
                        continue
                rel = os.path.relpath(path, root)
                dynamic = run(['readelf', '-d', path]).stdout
                if 'Shared library: [libc.so.6]' not in dynamic:
                    problems.append(f'{rel} does not link libc')
                if not re.search(r'\(FLAGS\)\s.*\bBIND_NOW\b', dynamic) and 'NOW' not in \
                        ''.join(re.findall(r'\(FLAGS_1\).*', dynamic)):
                    problems.append(f'{rel} is not linked with immediate binding (bindnow)')
                if 'GNU_RELRO' not in run(['readelf', '-lW', path]).stdout:
                    problems.append(f'{rel} has no read-only relocations (relro)')
                if re.search(r'\s\.comment\s', run(['readelf', '-SW', path]).stdout):
                    problems.append(f'{rel} has a .comment section')
    return problems


def lintian(debs):
    r = run(['lintian', '--pedantic', '--display-info', '--display-experimental', '--no-tag-display-limit',
             *debs], merge=True)
    tags = [line for line in r.stdout.splitlines() if re.match(r'[EWIPX]: ', line)]
    return [f'lintian: {t}' for t in tags] + ([] if r.returncode == 0 or tags else
                                              [f'lintian exited with {r.returncode}:\n{r.stdout}'])


def main(argv):
    args = argv
    if len(args) != 1:
        print(__doc__)
        return 2
    program = glob.glob(os.path.join(args[0], 'telvor2_*.deb'))
    data = glob.glob(os.path.join(args[0], 'telvor2-data_*.deb'))
    if len(program) != 1 or len(data) != 1:
        print(f'FAIL: expected one telvor2_*.deb and one telvor2-data_*.deb in {args[0]}, found {program + data}')
        return 1
    program, data = program[0], data[0]
    problems = check_split(program, data) + check_elf(program) + lintian([program, data])
    for p in problems:
        print('FAIL:', p)
    if not problems:
        print(f'{os.path.basename(program)} and {os.path.basename(data)}: lintian-clean, split as they should be')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
