#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a private Xvfb of the given size: the server reports the
# display it took (-displayfd), so no display number is guessed and no other
# server is talked to. Exit code 77 where there is no Xvfb.
# Usage: with_xvfb.sh WIDTHxHEIGHT COMMAND [ARG...]
set -u
size=$1
shift
command -v Xvfb >/dev/null || { echo "no Xvfb"; exit 77; }
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
read -r -t 10 number < "$dir/display" || { echo "Xvfb did not report its display"; exit 1; }
DISPLAY=":$number" "$@"
