#!/usr/bin/env bash
# The program as the launcher starts it, with a fresh home, in a real window
# under Xvfb: its title bar names the design and where a printout went, its
# first Save lands in ~/Documents/VORTAN, a click on a menu word runs the
# command and a click outside the frame paints nothing.
# Usage: window_desktop.sh path/to/vortan [path/to/screen_text]; the launcher
# entry is VORTAN_DESKTOP_FILE, else the source's packaging/vortan.desktop.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/smoke/xvfb.sh
. "$here/xvfb.sh"

prepare_window_run window_desktop.sh "$@"
desktop_file=${VORTAN_DESKTOP_FILE:-$here/../../packaging/vortan.desktop}
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
[ -n "$exec_line" ] || die "no Exec line in $desktop_file"
# The launcher's words with no file to open, the program being the one under test.
read -r -a words <<<"${exec_line//%f/}"
words[0]=$BIN
export HOME="$WORK/home"
unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR
mkdir -p "$HOME" "$WORK/elsewhere" "$WORK/bin"
# The system's viewer, as the launcher's start opens each printout in it.
printf '#!/bin/sh\necho "$@" >> "%s/opened"\n' "$WORK" >"$WORK/bin/xdg-open"
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"
cd "$WORK/elsewhere" || die "no folder to start in"
"${words[@]}" </dev/null >"$WORK/stdout" 2>"$WORK/stderr" &
VORTAN_PID=$!
window=$(wait_for_window)
shot="$WORK/shot.png"
blue=$(wait_for_editing_screen "$window" "$shot" "$VORTAN_PID") || die "$(tail -3 "$WORK/stderr")"
[ "$blue" -ge 40 ] || die "the editing screen did not appear"
timeout 5 xdotool windowfocus --sync "$window" || die "could not focus the window"

# Waits until the window's title is the text given; prints what it was.
wait_for_title() {
  local title=
  for _ in $(seq 40); do
    title=$(timeout 5 xdotool getwindowname "$window")
    [ "$title" = "$1" ] && break
    sleep 0.25
  done
  echo "$title"
}
expect_title() {
  local title
  title=$(wait_for_title "$1")
  [ "$title" = "$1" ] || die "the title bar says \"$title\", not \"$1\""
  echo "title: $title"
}
keys() {
  local key
  for key in "$@"; do
    timeout 5 xdotool key "$key"
    sleep 0.15
  done
}
# A left click at a screen pixel of the 640 x 200 page in the 1280 x 960 window.
click_at() {
  timeout 5 xdotool mousemove --window "$window" "$(window_x "$1")" "$(window_y "$2")"
  sleep 0.3
  timeout 5 xdotool click 1
  sleep 0.5
}

expect_title "UNTITLED - VORTAN"
keys 5
expect_title "*UNTITLED - VORTAN"
keys s BackSpace r o s e Return
expect_title "ROSE - VORTAN"
[ -f "$HOME/Documents/VORTAN/ROSE.KD" ] || die "the first Save did not land in ~/Documents/VORTAN: $(ls -R "$HOME")"
[ -z "$(ls "$WORK/elsewhere")" ] || die "files where the launcher was started: $(ls "$WORK/elsewhere")"
echo "first Save: ~/Documents/VORTAN/ROSE.KD"

# A colour chart of section 1, one page.
keys p c 1
for _ in $(seq 40); do
  screenshot "$window" "$shot"
  line=$(screen_text "$shot" | sed -n 25p)
  [ "${line:5:16}" = "Print next page?" ] && break
  sleep 0.25
done
keys n
expect_title "Printed to Documents/VORTAN/VORTAN-001.pdf - VORTAN"
[ -f "$HOME/Documents/VORTAN/VORTAN-001.pdf" ] || die "no VORTAN-001.pdf in ~/Documents/VORTAN"
for _ in $(seq 20); do
  [ -s "$WORK/opened" ] && break
  sleep 0.25
done
[ "$(cat "$WORK/opened" 2>/dev/null)" = "$HOME/Documents/VORTAN/VORTAN-001.pdf" ] ||
  die "the viewer was not started with the printout: $(cat "$WORK/opened" 2>/dev/null)"
echo "printout opened in the viewer: ~/Documents/VORTAN/VORTAN-001.pdf"
expect_title "ROSE - VORTAN"

# Clicks outside the frame: on the border, the status line, beside the menu.
screenshot "$window" "$shot"
sample_screen "$shot" "$WORK/before.png"
click_at 3 100
click_at 300 196
click_at 600 130
screenshot "$window" "$shot"
keep outside-clicks
sample_screen "$shot" "$WORK/after.png"
differ=$(pixels_differing "$WORK/before.png" "$WORK/after.png" 552x192+0+0)
[ "$differ" = 0 ] || die "clicks outside the frame changed $differ pixels of the frame"
expect_title "ROSE - VORTAN"

# A click on "Keylist" shows the key list; on "Otherview" enters and leaves Otherview.
click_at 580 108
wait_for_text 3 30 "<KEY LIST>" >/dev/null
screenshot "$window" "$shot"
keep keylist-click
line=$(screen_text "$shot" | sed -n 3p)
[ "${line:29:10}" = "<KEY LIST>" ] || die "a click on Keylist showed no key list"
keys Escape
sleep 0.5
# "peek" (row 20, columns 74 to 77, grey) is blank in Otherview mode.
peek_grey() {
  screenshot "$window" "$shot"
  screen_colour_percent "$shot" 584 152 32 8 '#AAAAAA'
}
click_at 580 100
keep otherview-click
[ "$(peek_grey)" -eq 0 ] || die "a click on Otherview did not enter it"
click_at 580 100
[ "$(peek_grey)" -gt 0 ] || die "a second click on Otherview did not leave it"
echo "clicks: outside the frame nothing, on Keylist the key list, on Otherview in and out"
echo "window desktop test passed"
