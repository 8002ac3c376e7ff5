#!/usr/bin/env bash
# The display-mode switch on a real X server: Xorg with the dummy video
# driver starts at 1024x768; telvor2 must switch it to 800x600 and put
# 1024x768 back however it ends (close button, SIGTERM, a start-up error).
# Usage: xrandr_dummy.sh PROGRAM_FOLDER
set -u
prog_dir=$1
command -v Xorg >/dev/null && [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || { echo "no Xorg dummy driver"; exit 77; }
[ "$(id -u)" -eq 0 ] || { echo "Xorg needs root here"; exit 77; }

work=$(mktemp -d)
trap 'kill $xpid 2>/dev/null; wait $xpid 2>/dev/null; rm -rf "$work"' EXIT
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
    Modes "1024x768" "800x600"
  EndSubSection
EndSection
CONF

disp=:$(( 60 + RANDOM % 30 ))
Xorg "$disp" -config "$work/xorg.conf" -noreset -nolisten tcp -logfile "$work/x.log" >/dev/null 2>&1 &
xpid=$!
export DISPLAY=$disp QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xrandr >/dev/null 2>&1 && break; sleep 0.2; done
xrandr >/dev/null 2>&1 || { echo "Xorg did not start"; tail -20 "$work/x.log"; exit 77; }

fail=0
current() { xrandr 2>/dev/null | sed -n 's/.*current \([0-9]*\) x \([0-9]*\).*/\1x\2/p'; }
wait_for() {  # wait until the screen is $1, up to 10 s
  for _ in $(seq 50); do [ "$(current)" = "$1" ] && return 0; sleep 0.2; done
  return 1
}
check() {  # name expected
  if [ "$(current)" = "$2" ]; then echo "ok: $1 ($2)"; else echo "FAIL: $1: screen is $(current), expected $2"; fail=1; fi
}

# 1. Ends through the close button of the main screen.
xrandr -s 1024x768
"$prog_dir/telvor2" & pid=$!
wait_for 800x600; check "switched at start" 800x600
sleep 1
xdotool mousemove 775 10 click 1
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
if kill -0 $pid 2>/dev/null; then echo "FAIL: close button did not end the program"; fail=1; kill -9 $pid; fi
wait $pid; rc=$?
[ $rc -eq 0 ] || { echo "FAIL: exit code $rc after the close button"; fail=1; }
check "restored after the close button" 1024x768

# 2. Ends by SIGTERM.
xrandr -s 1024x768
"$prog_dir/telvor2" & pid=$!
wait_for 800x600; check "switched again" 800x600
sleep 1
kill -TERM $pid; wait $pid
check "restored after SIGTERM" 1024x768

# 3. Ends by a run-time error at start-up (no main-screen picture).
broken="$work/broken"
cp -r "$prog_dir" "$broken"
rm -f "$broken/Image/frmmain.bmp"
xrandr -s 1024x768
"$broken/telvor2" & pid=$!
sleep 3
check "restored before the error message" 1024x768
xdotool key Return; sleep 0.5
kill -0 $pid 2>/dev/null && kill $pid
wait $pid 2>/dev/null

exit $fail
