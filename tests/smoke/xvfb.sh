# shellcheck shell=bash
# Shell helpers for running the real window under Xvfb; sourced by the window
# smoke test and the start-up benchmark. Every wait is bounded.

# Fails with a message.
die() {
  echo "FAIL: $*" >&2
  exit 1
}

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || die "$tool is not installed (scripts/deps.sh test installs it)"
  done
}

# Starts Xvfb on a free display and exports DISPLAY; sets XVFB_PID. The
# screen is 1280 x 1024 unless a second argument (WIDTHxHEIGHT) says otherwise.
start_xvfb() {
  local folder=$1 screen=${2:-1280x1024} display
  : >"$folder/display"
  Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || die "Xvfb did not start: $(tail -3 "$folder/xvfb.log")"
    sleep 0.1
  done
  [ -s "$folder/display" ] || die "Xvfb gave no display within 10 s"
  display=$(head -1 "$folder/display")
  export DISPLAY=":$display"
}

# Checks the arguments, the program and optionally the screen reader tool,
# and prepares a run: Xvfb, and a temporary folder that becomes the current
# one; both go at exit, with the program when VORTAN_PID is still set. Sets
# BIN, READER and WORK. VORTAN_XVFB_SCREEN sizes the screen (WIDTHxHEIGHT).
prepare_window_run() {
  local script=$1
  shift
  [ $# -ge 1 ] && [ $# -le 2 ] || die "usage: $script path/to/vortan [path/to/screen_text]"
  BIN=$(readlink -f "$1")
  [ -x "$BIN" ] || die "$1 is not a program"
  READER=$(readlink -f "${2:-}")
  need_tools Xvfb xdotool import convert timeout
  # A sanitizer build reports what the desktop libraries keep; the program's own leaks still count.
  export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan_window.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  WORK=$(mktemp -d)
  XVFB_PID=
  VORTAN_PID=
  trap end_window_run EXIT
  # Where the user left the window last time is the run's own.
  export XDG_STATE_HOME="$WORK/state"
  start_xvfb "$WORK" "${VORTAN_XVFB_SCREEN:-1280x1024}"
  cd "$WORK" || die "no temporary folder"
}

# VORTAN_KEEP_STDERR names a file that keeps what the program wrote to its
# standard error (a sanitizer's report, say).
end_window_run() {
  [ -n "$VORTAN_PID" ] && kill "$VORTAN_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  [ -z "${VORTAN_KEEP_STDERR:-}" ] || cp "$WORK/stderr" "$VORTAN_KEEP_STDERR" 2>/dev/null
  rm -rf "$WORK"
}

# Starts the program as a desktop launcher does, with no input, and waits for
# its window; sets VORTAN_PID, window and shot (the screenshot file).
start_in_window() {
  VORTAN_PRINTER="$WORK/printer.prn" "$BIN" </dev/null >"$WORK/stdout" 2>"$WORK/stderr" &
  VORTAN_PID=$!
  window=$(wait_for_window)
  shot="$WORK/shot.png"
}

# VORTAN_SMOKE_SHOTS names a folder that keeps the screenshots, for looking at them.
keep() { [ -z "${VORTAN_SMOKE_SHOTS:-}" ] || cp "$shot" "$VORTAN_SMOKE_SHOTS/$1.png"; }

# Waits up to 10 s for the program to end; fails saying what was to end it.
# Sets status to its exit status.
wait_for_end() {
  for _ in $(seq 100); do
    kill -0 "$VORTAN_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$VORTAN_PID" 2>/dev/null && die "the program did not end${1:+ $1}"
  wait "$VORTAN_PID"
  status=$?
  VORTAN_PID=
}

# Prints the id of the program's window once it is mapped.
wait_for_window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name 'VORTAN$' 2>/dev/null | head -1)
  [ -n "$id" ] || die "no VORTAN window appeared within 20 s"
  echo "$id"
}

# Percent of the pixels of the given colour inside a rectangle of the
# 640 x 200 screen, as shown in a 1280 x 960 window's screenshot.
screen_colour_percent() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 colour=$6
  convert "$shot" -crop "$((w * 2))x$((h * 24 / 5))+$((x * 2))+$((y * 24 / 5))" +repage \
    -fill '#010203' +opaque "$colour" -fill white -opaque "$colour" -fill black -opaque '#010203' \
    -format '%[fx:int(mean*100+0.5)]' info:
}

# Percent of the design frame area (the 30 x 30 cells) in the colour.
frame_percent() { screen_colour_percent "$1" 6 6 540 180 "$2"; }

# The window pixel at the centre of a screen pixel, in a 1280 x 960 window.
window_x() { echo $(($1 * 2 + 1)); }
window_y() { echo $((($1 * 48 + 24) / 10)); }

# The window's screenshot sampled back to the 640 x 200 screen, a pixel from
# the middle of each screen pixel's area.
sample_screen() { convert "$1" -sample '640x200!' "$2"; }

# The 25 text rows a window's screenshot shows (--colours: their colours).
screen_text() {
  [ -x "$READER" ] || die "no screen_text tool given"
  convert "$1" -sample '640x200!' "$WORK/screen.ppm" && "$READER" "$WORK/screen.ppm" "${@:2}"
}

# Waits until a text row of the window shows the text from a column on; prints the row.
wait_for_text() {
  local row=$1 col=$2 text=$3 line=
  for _ in $(seq 40); do
    kill -0 "$VORTAN_PID" 2>/dev/null || die "the program ended early"
    screenshot "$window" "$shot"
    line=$(screen_text "$shot" | sed -n "${row}p")
    [ "${line:$((col - 1)):${#text}}" = "$text" ] && break
    sleep 0.25
  done
  echo "$line"
}

# How many pixels of an area (WxH+X+Y) differ between two 640 x 200 pictures.
pixels_differing() {
  local a="$WORK/differ-a.png" b="$WORK/differ-b.png"
  convert "$1" -crop "$3" +repage "$a" && convert "$2" -crop "$3" +repage "$b" || return 1
  compare -metric AE "$a" "$b" null: 2>&1
}

# Takes a screenshot of the window into the file; fails when it cannot.
screenshot() {
  timeout 10 import -window "$1" "$2" 2>/dev/null || die "no screenshot of the window"
}

# Waits until the frame area shows the blue back colour, after the title's
# 5 s at most, and prints the percent of it that is blue.
wait_for_editing_screen() {
  local window=$1 shot=$2 pid=$3 blue=0
  for _ in $(seq 40); do
    kill -0 "$pid" 2>/dev/null || die "the program ended early"
    screenshot "$window" "$shot"
    blue=$(frame_percent "$shot" '#0000AA')
    [ "$blue" -ge 40 ] && break
    sleep 0.5
  done
  echo "$blue"
}

# Frame cell (column, row) -> the window pixel at the cell's centre.
cell_x() { window_x $((6 + ($1 - 1) * 18 + 9)); }
cell_y() { window_y $((6 + ($1 - 1) * 6 + 3)); }
# POINTER_PAUSE: how long a move or a click is given to reach the program.
point_at() {
  timeout 5 xdotool mousemove --window "$window" "$(cell_x "$1")" "$(cell_y "$2")"
  sleep "${POINTER_PAUSE:-0.3}"
}
click() {
  timeout 5 xdotool click "$1"
  sleep "${POINTER_PAUSE:-0.3}"
}
# The strokes the window tests make: a click, a click and both buttons on
# another cell, then the pointer moved on without a button.
mouse_strokes() {
  point_at 20 10
  click 1
  point_at 22 10
  click 1
  click 3
  point_at 24 12
}
