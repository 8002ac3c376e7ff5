#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Installs the build into a temporary prefix and checks the desktop
integration there: desktop-file-validate and appstreamcli accept the menu
entry and the metainfo, the icon exists at every theme size as a PNG of that
size (and as SVG), and what the entry and the metainfo name (program, icon,
launchable, binaries) is installed. Each of the two package components holds
what its package should: the program folder's data only in "data", nothing
of it in "program", the copyright file and changelog in both.

usage: check_install.py BUILD_DIR APP_ID VERSION
"""
import configparser
import os
import re
import shutil
import struct
import sys
import tempfile
import xml.etree.ElementTree as ET

# The shared process runner in tests/support, however this script is started
# (CTest, scripts/py, or a plain python3).
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
from runner import run  # noqa: E402

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
# What appstreamcli validate --pedantic may say, and why it stays.
APPSTREAM_EXPLAINED = {
    # The id keeps the reverse-DNS habit of a capitalised application name
    # (as org.gnome.TextEditor); changing it would rename the menu entry and
    # the icon that desktops and pupils' panels already know.
    'cid-contains-uppercase-letter',
    # <developer id> is AppStream 1.0's; Debian 12's appstreamcli (0.16)
    # does not know it yet and reads the <developer_name> beside it.
    'unknown-tag developer',
}
XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'


def png_size(path):
    """(width, height) from the PNG header, or None if it is no PNG."""
    with open(path, 'rb') as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b'\x89PNG\r\n\x1a\n' or head[12:16] != b'IHDR':
        return None
    return struct.unpack('>II', head[16:24])


def check(prefix, app_id, version):
    problems = []
    share = os.path.join(prefix, 'share')
    desktop = os.path.join(share, 'applications', app_id + '.desktop')
    metainfo = os.path.join(share, 'metainfo', app_id + '.metainfo.xml')

    # Both validators, as a software centre's build would run them. Any
    # message of desktop-file-validate counts (it exits 0 on warnings).
    for path in (desktop, metainfo):
        if not os.path.isfile(path):
            problems.append(f'missing: {path}')
    if problems:
        return problems
    r = run(['desktop-file-validate', desktop], merge=True)
    if r.returncode != 0 or r.stdout.strip():
        problems.append(f'desktop-file-validate (exit {r.returncode}):\n{r.stdout}')
    r = run(['appstreamcli', 'validate', '--pedantic', '--no-net', '--no-color', metainfo], merge=True)
    unexplained = [line for line in r.stdout.splitlines()
                   if re.match(r'[EWIP]: ', line)
                   and not any(line.split(': ', 2)[-1].startswith(tag) for tag in APPSTREAM_EXPLAINED)]
    if r.returncode != 0 or unexplained:
        problems.append(f'appstreamcli validate --pedantic (exit {r.returncode}):\n{r.stdout}')

    # The menu entry: names in Greek and English, starts our program, shows our icon.
    entry = configparser.ConfigParser(interpolation=None, strict=True)
    entry.optionxform = str
    entry.read(desktop, encoding='utf-8')
    de = entry['Desktop Entry']
    for key in ('Name', 'Name[el]', 'Comment', 'Comment[el]'):
        if not de.get(key):
            problems.append(f'desktop entry has no {key}')
    if 'Education' not in de.get('Categories', '').split(';'):
        problems.append('desktop entry is not in the Education category')
    if de.get('Terminal') != 'false':
        problems.append('desktop entry does not say Terminal=false')
    exec_program = de.get('Exec', '').split()[0] if de.get('Exec') else ''
    if not os.access(os.path.join(prefix, 'bin', exec_program), os.X_OK):
        problems.append(f'Exec={exec_program} is not an installed program in bin/')
    if de.get('Icon') != app_id:
        problems.append(f'Icon={de.get("Icon")}, expected {app_id}')

    # The metainfo: the same id, launches the entry above, provides installed programs.
    root = ET.parse(metainfo).getroot()
    if root.findtext('id') != app_id:
        problems.append(f'metainfo id is {root.findtext("id")}, expected {app_id}')
    launchable = root.find('launchable')
    if launchable is None or launchable.text != app_id + '.desktop':
        problems.append('metainfo does not launch ' + app_id + '.desktop')
    for tag in ('name', 'summary'):
        langs = {e.get(XML_LANG) for e in root.findall(tag)}
        if not {None, 'el'} <= langs:
            problems.append(f'metainfo {tag} lacks the English or the Greek text')
    paragraphs = {p.get(XML_LANG) for p in root.find('description').findall('p')}
    if not {None, 'el'} <= paragraphs:
        problems.append('metainfo description lacks the English or the Greek text')
    if root.find('content_rating') is None:
        problems.append('metainfo has no content rating')
    if root.findtext('project_license') != 'GPL-3.0-or-later':
        problems.append(f'metainfo project_license is {root.findtext("project_license")}')
    developer = root.find('developer')
    if developer is None or not developer.get('id') or not developer.findtext('name'):
        problems.append('metainfo has no <developer id=...> with a <name>')
    releases = root.findall('releases/release')
    if not releases or releases[0].get('version') != version \
            or not re.fullmatch(r'\d{4}-\d{2}-\d{2}', releases[0].get('date') or ''):
        problems.append(f'metainfo\'s newest release is not {version} with a date: '
                        f'{[r.attrib for r in releases]}')
    binaries = [b.text for b in root.iter('binary')]
    if exec_program not in binaries:
        problems.append(f'metainfo does not provide {exec_program}')
    for b in binaries:
        if not os.access(os.path.join(prefix, 'bin', b), os.X_OK):
            problems.append(f'metainfo provides {b}, which is not installed in bin/')
    for image in root.iter('image'):
        if not image.text.startswith(('https://', 'http://')):
            problems.append(f'screenshot image is not a web address: {image.text}')

    # The icon at every size of the theme, and scalable.
    hicolor = os.path.join(share, 'icons', 'hicolor')
    for size in ICON_SIZES:
        path = os.path.join(hicolor, f'{size}x{size}', 'apps', app_id + '.png')
        if not os.path.isfile(path):
            problems.append(f'missing icon: {path}')
            continue
        got = png_size(path)
        if got != (size, size):
            problems.append(f'{path}: expected a {size}x{size} PNG, found {got or "no PNG"}')
    svg = os.path.join(hicolor, 'scalable', 'apps', app_id + '.svg')
    try:
        if ET.parse(svg).getroot().tag != '{http://www.w3.org/2000/svg}svg':
            problems.append(f'{svg} is not an SVG document')
    except (OSError, ET.ParseError) as e:
        problems.append(f'{svg}: {e}')

    # The rest of the installed layout the package relies on.
    for rel in ('libexec/telvor2/telvor2-display-guard', 'share/telvor2/data2000.mdb',
                'share/telvor2/Video/magazia.avi', 'share/telvor2/screenshots/main.png',
                'share/telvor2/Image/frmAnalyze.bmp', 'share/telvor2/Image/frmAnalyze@2x.png',
                'share/telvor2/Image/Maps/ktiria@2x.png', 'share/telvor2/sys20@2x.png',
                'share/telvor2/Image/en/frmMap.bmp', 'share/telvor2/Image/en/frmMap@2x.png',
                'share/telvor2/Image/en/Maps/ktiria@2x.png', 'share/telvor2/en/sys20.qmx',
                'share/telvor2/en/sys20@2x.png', 'share/telvor2/Video/en/magazia.avi',
                'share/telvor2/Help/en/map.htm',
                'share/telvor2/translations/telvor2_en.qm'):
        if not os.path.isfile(os.path.join(prefix, rel)):
            problems.append(f'missing: {rel}')
    # Every picture and page the installed help pages show or link to.
    help_dir = os.path.join(prefix, 'share/telvor2/Help')
    pages = [os.path.join(d, f) for d, _, fs in os.walk(help_dir) for f in fs if f.endswith('.htm')]
    if len(pages) < 8:
        problems.append(f'only {len(pages)} help pages installed')
    for page in pages:
        with open(page, encoding='utf-8') as f:
            for target in re.findall(r'(?:src|href)="([^"#:]+)"', f.read()):
                if not os.path.isfile(os.path.join(os.path.dirname(page), target)):
                    problems.append(f'{os.path.relpath(page, prefix)} names {target}, which is not installed')
    return problems


def check_components(build):
    """Installs each package component into a prefix of its own."""
    problems = []
    files = {}
    for component in ('program', 'data'):
        with tempfile.TemporaryDirectory(prefix=f'telvor2-{component}-') as prefix:
            r = run(['cmake', '--install', build, '--component', component, '--prefix', prefix], merge=True)
            if r.returncode != 0:
                return [f'cmake --install --component {component} failed:\n{r.stdout}']
            files[component] = {os.path.relpath(os.path.join(d, f), prefix)
                                for d, _, fs in os.walk(prefix) for f in fs}
    for component, package in (('program', 'telvor2'), ('data', 'telvor2-data')):
        for doc in ('copyright', 'changelog.gz'):
            if f'share/doc/{package}/{doc}' not in files[component]:
                problems.append(f'component {component} lacks share/doc/{package}/{doc}')
    data_files = [f for f in files['data'] if f.startswith('share/telvor2/')]
    if 'share/telvor2/data2000.mdb' not in data_files or not any('/Help/' in f for f in data_files):
        problems.append('component data lacks the scenario or the help pages')
    for f in sorted(files['data']):
        if not f.startswith(('share/telvor2/', 'share/doc/telvor2-data/', 'share/lintian/overrides/')):
            problems.append(f'component data holds {f}, which is no data of the program folder')
    for f in sorted(files['program']):
        if f.startswith('share/telvor2/'):
            problems.append(f'component program holds {f}, which belongs to telvor2-data')
    for page in ('man/man1/telvor2.1.gz', 'man/man1/telvor2-scenario.1.gz', 'man/man1/launchdesk.1.gz',
                 'doc/telvor2/teachers.md.gz'):
        if f'share/{page}' not in files['program']:
            problems.append(f'component program lacks share/{page}')
    return problems


def main():
    build, app_id, version = sys.argv[1], sys.argv[2], sys.argv[3]
    for tool in ('desktop-file-validate', 'appstreamcli'):
        if not shutil.which(tool):
            print(f'{tool} is missing: run scripts/install-deps')
            return 1
    with tempfile.TemporaryDirectory(prefix='telvor2-install-') as prefix:
        r = run(['cmake', '--install', build, '--prefix', prefix], merge=True)
        if r.returncode != 0:
            print(f'cmake --install failed:\n{r.stdout}')
            return 1
        problems = check(prefix, app_id, version)
    problems += check_components(build)
    for p in problems:
        print('FAIL:', p)
    if not problems:
        print('desktop entry, metainfo, icons, layout and package components as expected')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
