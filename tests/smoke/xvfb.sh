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

# Starts Xvfb on a free display and exports DISPLAY; sets XVFB_PID.
start_xvfb() {
  local folder=$1 n
  : >"$folder/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for n in $(seq 100); do
    [ -s "$folder/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || die "Xvfb did not start: $(tail -3 "$folder/xvfb.log")"
    sleep 0.1
  done
  [ -s "$folder/display" ] || die "Xvfb gave no display within 10 s"
  export DISPLAY=":$(head -1 "$folder/display")"
}

# Prints the id of the program's window once it is mapped.
wait_for_window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name '^VORTAN$' 2>/dev/null | head -1)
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
