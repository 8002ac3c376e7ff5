#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The display-mode switch on a real X server: Xorg with the dummy video
# driver starts at 1024x768; telvor2 must switch it to 800x600 and put
# 1024x768 back however it ends: the close button, SIGTERM, a start-up
# error, and the ends it cannot see coming (SIGSEGV, SIGABRT, SIGKILL),
# which its display guard answers. A mode the user chose while telvor2 ran
# is left alone.
# Usage: xrandr_dummy.sh PROGRAM_FOLDER RANDR_WATCH
set -u
prog_dir=$1
watch_prog=$2
command -v Xorg >/dev/null && [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || { echo "no Xorg dummy driver"; exit 77; }
command -v xrandr >/dev/null && command -v xdotool >/dev/null || { echo "no xrandr or xdotool"; exit 77; }
[ "$(id -u)" -eq 0 ] || { echo "Xorg needs root here"; exit 77; }
[ -x "$watch_prog" ] || { echo "no $watch_prog"; exit 77; }

work=$(mktemp -d)
xpid= wpid= pid=
trap '[ -n "$pid" ] && kill -9 $pid 2>/dev/null; [ -n "$wpid" ] && kill $wpid 2>/dev/null
      [ -n "$xpid" ] && { kill $xpid 2>/dev/null; wait $xpid 2>/dev/null; }; rm -rf "$work"' EXIT
cat > "$work/xorg.conf" <<'CONF'
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 16384
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
  Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
  Modeline "800x600" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768" "800x600" "640x480"
  EndSubSection
EndSection
CONF

# Xorg picks a free display itself and writes its number once it accepts
# connections; until then nothing here talks to any display.
: > "$work/display"
Xorg -displayfd 3 -config "$work/xorg.conf" -noreset -nolisten tcp -logfile "$work/x.log" \
  3>"$work/display" >/dev/null 2>&1 &
xpid=$!
# Xorg and its dummy driver are here (checked above), so a server that
# does not come up is a failure, not a reason to skip.
for _ in $(seq 300); do [ -s "$work/display" ] && break; kill -0 $xpid 2>/dev/null || break; sleep 0.1; done
n=$(tr -dc 0-9 < "$work/display")
[ -n "$n" ] || { echo "FAIL: Xorg did not start"; tail -20 "$work/x.log"; exit 1; }
export DISPLAY=:$n QT_QPA_PLATFORM=xcb
# The server on that display is the one started here: its dummy output
# offers the modes from the config above and shows 1024x768.
xrandr > "$work/xrandr" 2>&1
if ! grep -q '^DUMMY0 connected primary 1024x768+0+0' "$work/xrandr" \
   || ! grep -q '^ *800x600 ' "$work/xrandr" || ! grep -q '^ *640x480 ' "$work/xrandr"; then
  echo "FAIL: display $DISPLAY is not the dummy server started here"; cat "$work/xrandr"; exit 1
fi
echo "Xorg dummy on $DISPLAY"
ulimit -c 0   # the crash rows dump no core files
# On the sanitizer build, AddressSanitizer would catch the SIGSEGV sent below
# as a fault of its own and end the program with an abort instead; the rows
# are about the display guard, so the program gets the signal's own end.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}handle_segv=0"

fail=0
failed() { echo "FAIL: $*"; fail=1; row_fail=1; }
current() { xrandr --current 2>/dev/null | sed -n 's/.*current \([0-9]*\) x \([0-9]*\).*/\1x\2/p'; }
wait_for() {  # until the screen is $1, up to 5 s
  for _ in $(seq 50); do [ "$(current)" = "$1" ] && return 0; sleep 0.1; done
  return 1
}
guards() { pgrep -f -- "telvor2-display-guard --display :$n( |\$)"; }
wait_no_guard() {  # until no guard of this display is left, up to 5 s
  for _ in $(seq 50); do guards >/dev/null || return 0; sleep 0.1; done
  return 1
}

# A broken copy of the program folder: no main-screen picture, so start-up
# fails after the switch.
broken="$work/broken"
cp -r "$prog_dir" "$broken"
rm -f "$broken/Image/frmmain.bmp"

# name          folder  how it ends      exit status  screen after
rows=(
  "close          good    close-button     0            1024x768"
  "SIGTERM        good    TERM             0            1024x768"
  "start-error    broken  error-box        1            1024x768"
  "SIGSEGV        good    SEGV             139          1024x768"
  "SIGABRT        good    ABRT             134          1024x768"
  "SIGKILL        good    KILL             137          1024x768"
  "user-640x480   good    640x480-KILL     137          640x480"
)
for row in "${rows[@]}"; do
  read -r name which ending status after <<<"$row"
  folder=$prog_dir; [ "$which" = broken ] && folder=$broken
  row_fail=0
  xrandr -s 1024x768
  wait_for 1024x768 || { failed "$name: the screen is $(current) before the start"; continue; }
  "$watch_prog" > "$work/modes" 2>/dev/null & wpid=$!
  for _ in $(seq 50); do grep -q watching "$work/modes" && break; sleep 0.1; done

  "$folder/telvor2" > "$work/log" 2>&1 & pid=$!
  if [ "$ending" = error-box ]; then
    # Start-up fails once the display is switched; the mode is back before
    # the error message shows.
    box=$(timeout 10 xdotool search --sync --name '^telvor2$' 2>/dev/null | head -1)
    [ -n "$box" ] || failed "$name: no error message"
    [ "$(current)" = 1024x768 ] || failed "$name: screen is $(current) while the error message shows"
    [ -n "$box" ] && { xdotool windowfocus --sync "$box"; xdotool key Return; }
  else
    wait_for 800x600 || failed "$name: not switched to 800x600 (screen is $(current))"
    guards >/dev/null || failed "$name: no display guard while running"
    timeout 20 xdotool search --sync --onlyvisible --name '^Telvor 2.*Version 1\.00$' >/dev/null 2>&1 \
      || failed "$name: the main screen did not show"
    sleep 0.3
    case "$ending" in
      close-button) xdotool mousemove 775 10 click 1 ;;
      640x480-KILL)  # the user picks another mode, then the program dies
        xrandr -s 640x480; wait_for 640x480 || failed "$name: xrandr -s 640x480 did not take"
        kill -KILL $pid ;;
      *) kill -"$ending" $pid ;;
    esac
  fi
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then failed "$name: the program did not end"; kill -9 $pid; fi
  { wait $pid; } 2>/dev/null; rc=$?; pid=
  [ $rc -eq "$status" ] || failed "$name: exit status $rc, expected $status"

  # The guard has done its work once it is gone.
  wait_no_guard || { failed "$name: display guard left behind: $(guards | tr '\n' ' ')"; guards | xargs -r kill; }
  if wait_for "$after"; then
    # The screen ends as expected, and only after a switch that really
    # happened: 800x600 was reached, the last change is to $after.
    seen=$(grep -v watching "$work/modes" | tr '\n' ' ')
    case "$seen" in
      *800x600*" $after ") echo "ok: $name: switched to 800x600, $after after the end" ;;
      *) failed "$name: screen changes seen: ${seen:-none}, expected 800x600 and last $after" ;;
    esac
  else
    failed "$name: screen is $(current) after the end, expected $after"
  fi
  kill $wpid 2>/dev/null; wait $wpid 2>/dev/null; wpid=
  [ $row_fail -eq 0 ] || { echo "--- telvor2 output ($name)"; cat "$work/log"; }
done

exit $fail
