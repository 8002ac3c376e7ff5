#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end on a real X server: launchdesk copied to the root of a fake
# medium (so it finds the medium by its own place), installers that record
# their runs, the buttons clicked in order, the shared files copied through
# --shared-files, and out through the exit button.
# Usage: launchdesk_e2e.sh LAUNCHDESK   (on a private X server: tests/support/with_xvfb.sh)
set -u
launchdesk=$1
[ -n "${DISPLAY:-}" ] || { echo "no X display"; exit 77; }
command -v xdotool >/dev/null || { echo "no xdotool"; exit 77; }
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
medium=$work/medium
log=$work/ran.log
mkdir -p "$medium"/{telvor1,TELVOR2,telvor3,tv2,msc} "$work/c"
installer() {  # path tag
  printf '#!/bin/sh\necho "%s $(pwd)" >> "%s"\n' "$2" "$log" > "$1"
  chmod +x "$1"
}
installer "$medium/telvor1/setup.exe" first
installer "$medium/TELVOR2/Startsetup.bat" second
installer "$medium/telvor3/SETUP.EXE" third
installer "$medium/tv2/inittelvor.exe" stage2
echo program > "$medium/msc/brevant.exe"
echo video > "$medium/msc/magazia.avi"
cp "$launchdesk" "$medium/launchdesk"

fail=0
check() {  # description, then a command that must succeed
  local what=$1; shift
  for _ in $(seq 50); do "$@" && { echo "ok: $what"; return; }; sleep 0.2; done
  echo "FAIL: $what"; fail=1
}
lines() { [ "$(wc -l < "$log" 2>/dev/null || echo 0)" -eq "$1" ]; }
line_is() { [ "$(sed -n "$1p" "$log")" = "$2" ]; }
shown() { xdotool search --onlyvisible --name "^Βοηθός εγκατάστασης\$" >/dev/null 2>&1; }
# The window sits at (379, 192) with no window manager to move it.
click() { xdotool mousemove $((379 + $1)) $((192 + $2)) click 1; }

(cd / && "$medium/launchdesk" --target-root "$work/c" --shared-files) & pid=$!
check "window shown" shown
check "second-stage installer ran" line_is 1 "stage2 $medium/tv2"
check "shared program copied" test -f "$work/c/program files/brevant/brevant.exe"
check "video copied with its marker" test -f "$work/c/orvane/telvor2/video/t"

click 140 245                       # exit, not open yet
click 140 125                       # second package, not open yet
click 140 84                        # first package
# The window takes its clicks in order: once the first installer has run,
# the two clicks before it have been handled, and did nothing.
check "first installer ran from its folder" line_is 2 "first $medium/telvor1"
kill -0 $pid 2>/dev/null && echo "ok: exit closed at start" || { echo "FAIL: exit usable at start"; fail=1; }
click 140 124                       # second package
check "second installer ran from its folder" line_is 3 "second $medium/TELVOR2"
click 140 164                       # third package
check "third installer ran from its folder" line_is 4 "third $medium/telvor3"
# Any installer started by the early click on the second package would have
# written its line long before the third one did.
lines 4 && echo "ok: second button closed at start" || { echo "FAIL: installers run: $(tr '\n' ';' < "$log")"; fail=1; }

click 136 236                       # exit
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
if kill -0 $pid 2>/dev/null; then echo "FAIL: exit button did not end the program"; kill $pid; fail=1; fi
wait $pid; rc=$?
[ $rc -eq 0 ] && echo "ok: ended with exit code 0" || { echo "FAIL: exit code $rc"; fail=1; }
exit $fail
