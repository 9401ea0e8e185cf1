#!/usr/bin/env bash
# Picture import as whole processes, in pairs: `vortan --convert x.jpg x.kd`
# against ImageMagick decoding at reduced scale (`convert -define
# jpeg:size=360x360 x.jpg -resize 180x180 x.ppm`) for photo-like JPEGs of 1,
# 12 and 48 megapixels: median wall time and median peak memory of each. Then
# the bombs (a progressive JPEG of 2000 repeated scans, a 16-bit RGBA PNG of
# 7000 x 7000) and a mylar chart of 150 two-colour rows to PNG beside the
# drawing chart, the median of the same runs.
# Usage: bench/pictures_vs_imagemagick.sh build/src/vortan build/bench/make_pictures [RUNS]
set -euo pipefail
vortan=$(realpath "$1")
make_pictures=$(realpath "$2")
runs=${3:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$make_pictures" .
"$vortan" --convert two.png two.kd --fore 7 --back 0

# Appends "microseconds peak-kB" of one run of the command to the file.
measure() {
  local file=$1 start end
  shift
  start=$(date +%s%N)
  /usr/bin/time -f %M -o peak "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo "$(((end - start) / 1000)) $(tail -1 peak)" >>"$file"
}
median() {
  sort -n -k"$2" "$1" | awk -v k="$2" '{v[NR] = $k} END {print v[int((NR + 1) / 2)]}'
}
report() {
  printf '%-34s %8.1f ms %8.1f MB\n' "$1" "$(echo "$(median "$2" 1) / 1000" | bc -l)" \
    "$(echo "$(median "$2" 2) / 1024" | bc -l)"
}

for size in 1 12 48; do
  : >ours
  : >theirs
  for _ in $(seq "$runs"); do
    measure ours "$vortan" --convert "photo$size.jpg" out.kd
    measure theirs convert -define jpeg:size=360x360 "photo$size.jpg" -resize 180x180 out.ppm
  done
  report "${size} MP JPEG, vortan --convert:" ours
  report "${size} MP JPEG, ImageMagick:" theirs
done
for case in "scan bomb:--convert scanbomb.jpg out.kd" "deep PNG:--convert deep.png out.kd" \
  "mylar chart to PNG:--print two.kd mylar mylar.png" "drawing chart to PNG:--print two.kd drawing drawing.png"; do
  : >ours
  # shellcheck disable=SC2086
  for _ in $(seq "$runs"); do measure ours "$vortan" ${case#*:}; done
  report "${case%%:*}:" ours
done
