#!/usr/bin/python3
"""The built Debian packages as Debian would check them.

- lintian --pedantic on both prints no error, warning, info or pedantic tag
  (what is overridden carries its reason in packaging/debian/);
- telvor2 is the architecture's package and depends on telvor2-data of its
  own version; telvor2-data is Architecture: all and holds only the program
  folder's data; neither has maintainer scripts;
- every ELF file links libc, is built with immediate binding and read-only
  relocations, and has no .comment section.

With --install (as root, on a machine or root that may be changed): both
packages are installed with apt-get, the installed telvor2 runs as an
ordinary user (tests/e2e/install.py --installed /usr), both packages are
removed, and no file of the system is left over or missing afterwards.

usage: check_debs.py [--install] DIR
  DIR holds telvor2_*.deb and telvor2-data_*.deb (build-package/).
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
# Where the packages may leave something behind, compared before and after;
# apt's and dpkg's own records and caches and the logs are left out. (Homes
# are not compared: the ordinary user's is a temporary folder of the run.)
COMPARED = ('/usr', '/etc', '/var', '/opt', '/srv')
NOT_COMPARED = ('/var/log', '/var/tmp', '/var/cache/apt', '/var/cache/debconf', '/var/cache/man', '/var/lib/apt',
                '/var/lib/dpkg', '/var/cache/ldconfig')


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)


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
        for doc in ('copyright', 'changelog.gz'):
            if f'/usr/share/doc/{name}/{doc}' not in files:
                problems.append(f'{name} lacks /usr/share/doc/{name}/{doc}')
        with tempfile.TemporaryDirectory() as control:
            subprocess.run(['dpkg-deb', '-e', deb, control], check=True)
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
        subprocess.run(['dpkg-deb', '-x', program, root], check=True)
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
             *debs])
    tags = [line for line in r.stdout.splitlines() if re.match(r'[EWIPX]: ', line)]
    return [f'lintian: {t}' for t in tags] + ([] if r.returncode == 0 or tags else
                                              [f'lintian exited with {r.returncode}:\n{r.stdout}'])


def snapshot():
    found = set()
    for top in COMPARED:
        for d, dirs, files in os.walk(top):
            dirs[:] = [x for x in dirs if not os.path.join(d, x).startswith(NOT_COMPARED)]
            found.update(os.path.join(d, x) for x in files + dirs)
    return found


def install_run_remove(program, data):
    env = dict(os.environ, DEBIAN_FRONTEND='noninteractive')
    debs = [os.path.abspath(program), os.path.abspath(data)]

    def apt(*args):
        r = run(['apt-get', '-y', *args], env=env)
        return [] if r.returncode == 0 else [f'apt-get {" ".join(args)} failed:\n{r.stdout}']

    # A first round brings in what the packages depend on, which stays: the
    # comparison is between the system before and after the second round.
    problems = apt('install', '--no-install-recommends', *debs) + apt('purge', 'telvor2', 'telvor2-data')
    if problems:
        return problems
    before = snapshot()
    problems = apt('install', '--no-install-recommends', *debs)
    if problems:
        return problems
    r = run(['/usr/bin/python3', os.path.join(TOP, 'tests', 'e2e', 'install.py'), '--installed', '/usr'])
    print(r.stdout.strip())
    if r.returncode != 0:
        problems.append(f'the installed telvor2 did not run as expected (exit {r.returncode})')
    problems += apt('purge', 'telvor2', 'telvor2-data')
    after = snapshot()
    problems += [f'left behind: {f}' for f in sorted(after - before)]
    problems += [f'missing after removal: {f}' for f in sorted(before - after)]
    return problems


def main(argv):
    install = '--install' in argv
    args = [a for a in argv if a != '--install']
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
    if install and not problems:
        if os.geteuid() != 0:
            print('FAIL: --install needs root')
            return 1
        problems += install_run_remove(program, data)
    for p in problems:
        print('FAIL:', p)
    if not problems:
        print(f'{os.path.basename(program)} and {os.path.basename(data)}: lintian-clean, split as they should be'
              + (', installed, run and removed without a trace' if install else ''))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
