#!/usr/bin/env bash
# End to end on a real X server: the pupil's road from the main screen to the
# map, the layer chooser, the analysis screen and back to the map, back, the information window, help, the video, the
# hidden picture screen, and out through the close button.
# Usage: navigation.sh PROGRAM_FOLDER   (run under xvfb-run, screen 800x600)
set -u
prog_dir=$1
[ -n "${DISPLAY:-}" ] || { echo "no X display"; exit 77; }
command -v xdotool >/dev/null || { echo "no xdotool"; exit 77; }
export QT_QPA_PLATFORM=xcb

fail=0
visible() { xdotool search --onlyvisible --name "^telvor2 - $1\$" >/dev/null 2>&1; }
wait_visible() {  # screen, expected 1 (shown) or 0 (gone)
  for _ in $(seq 50); do
    if visible "$1"; then [ "$2" = 1 ] && return 0; else [ "$2" = 0 ] && return 0; fi
    sleep 0.2
  done
  return 1
}
expect() {  # description screen shown?
  if wait_visible "$2" "$3"; then echo "ok: $1"; else echo "FAIL: $1"; fail=1; fi
}
click() { xdotool mousemove "$1" "$2" click 1; }

"$prog_dir/telvor2" & pid=$!
expect "main screen at start" frmMain 1

click 120 200                       # the town hot spot
expect "map screen opens" frmMap 1
expect "main screen unloaded" frmMain 0

click 694 467                       # Δημιουργία Χάρτη
expect "layer chooser opens" frmMapType 1
xdotool key Escape
expect "Escape closes the chooser" frmMapType 0

click 694 418                       # Ανάλυση
expect "action chooser opens" frmChooseAction 1
click 663 309                       # Πληθυσμός
expect "analysis screen opens" frmAnalyze 1
expect "chooser closed" frmChooseAction 0
click 694 516                       # the analysis screen's Επιστροφή
expect "analysis screen closes" frmAnalyze 0
expect "map screen still there" frmMap 1

sleep 1
click 694 516                       # Επιστροφή
expect "back on the main screen" frmMain 1
expect "map screen unloaded" frmMap 0

click 740 11                        # information button
expect "information window opens" frmAction 1
expect "information window closes by itself" frmAction 0

click 758 11                        # help button
expect "help viewer opens" frmHelp 1
click 682 73                        # its close button (viewer centred on the main screen)
expect "help viewer closes" frmHelp 0

click 515 328                       # the video hot spot
sleep 2
kill -0 $pid 2>/dev/null && echo "ok: still running while the video plays" || { echo "FAIL: ended while playing the video"; fail=1; }

xdotool mousemove 400 300
# Capitals without Shift (a Shift press starts the count again): Caps Lock.
xdotool key Caps_Lock
for _ in $(seq 10); do xdotool key --delay 30 t; done
xdotool key Caps_Lock
expect "hidden picture screen opens" frmQMX 1
sleep 1
click 400 300
expect "hidden picture screen slides away" frmQMX 0

click 776 11                        # close button
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
if kill -0 $pid 2>/dev/null; then echo "FAIL: close button did not end the program"; kill $pid; fail=1; fi
wait $pid; rc=$?
[ $rc -eq 0 ] && echo "ok: ended with exit code 0" || { echo "FAIL: exit code $rc"; fail=1; }
exit $fail
