#!/usr/bin/env bash
# The whole picture road as a player's device runs it, against librsvg's command-line renderer on the same picture:
# `colouring --outline` (import, build, outline, region map, two PNG files written) and `rsvg-convert` to one PNG,
# each run RUNS times by turns, best wall-clock time of each printed with their ratio, and the start-up alone
# (`colouring --help`: loading the program and its libraries) as the floor of the first.
#   bench/outline-vs-rsvg.sh BUILD_DIR [PICTURE.svg|all] [RUNS]
# Without a picture the 300-shape page of the benchmarks is written to a temporary folder and used; "all" runs that
# page and every sample picture in tests/fixtures/vector/, one line each.
set -euo pipefail
build=${1:?usage: bench/outline-vs-rsvg.sh BUILD_DIR [PICTURE.svg|all] [RUNS]}
picture=${2:-}
runs=${3:-10}
colouring="$build/app/colouring"
[[ -x "$colouring" ]] || colouring="$build/colouring"
[[ -x "$colouring" ]] || { echo "no colouring program in $build" >&2; exit 1; }
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is not installed (librsvg2-bin)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

page="$work/page300.svg"
python3 - "$page" <<'PY'
import math, random, sys
random.seed(7)
out = ["<svg xmlns='http://www.w3.org/2000/svg' width='890' height='592'><g fill='none' stroke='#000' stroke-width='3'>"]
for i in range(150):
    cx, cy, r = 30 + (i % 15) * 59, 30 + (i // 15) * 58, 20
    d = f"M{cx + r} {cy}"
    for q in range(1, 5):
        a0, a1, k = (q - 1) * math.pi / 2, q * math.pi / 2, 0.5523 * r
        d += (f" C{cx + r*math.cos(a0) - k*math.sin(a0) + random.uniform(-6, 6)} {cy + r*math.sin(a0) + k*math.cos(a0)}"
              f" {cx + r*math.cos(a1) + k*math.sin(a1)} {cy + r*math.sin(a1) - k*math.cos(a1) + random.uniform(-6, 6)}"
              f" {cx + r*math.cos(a1)} {cy + r*math.sin(a1)}")
    out.append(f"<path d='{d} Z'/><path stroke-width='2' d='M{cx-15} {cy} q7.5 -8 15 0 t15 0'/>")
out.append("</g></svg>")
open(sys.argv[1], "w").write("".join(out))
PY
[[ -n "$picture" ]] || picture=$page

run_us() {  # wall-clock microseconds of one run of the command (the shell's own clock: no process to start)
  local start end
  start=${EPOCHREALTIME/[.,]/}
  "$@" >/dev/null 2>&1
  end=${EPOCHREALTIME/[.,]/}
  echo $(( end - start ))
}

best() {  # best wall-clock microseconds of RUNS runs of the command
  local best_us="" us
  for _ in $(seq "$runs"); do
    us=$(run_us "$@")
    if [[ -z "$best_us" || $us -lt $best_us ]]; then best_us=$us; fi
  done
  echo "$best_us"
}

# Both programs on one picture, run by turns so that both see the same machine: "OURS THEIRS", best microseconds
# of each.
side_by_side() {
  local picture=$1 ours="" theirs="" us
  for _ in $(seq "$runs"); do
    us=$(run_us "$colouring" --outline "$picture" --out "$work/outline.png" --regions "$work/regions.png" \
      --data-dir "$work/data")
    if [[ -z "$ours" || $us -lt $ours ]]; then ours=$us; fi
    us=$(run_us rsvg-convert -o "$work/rsvg.png" "$picture")
    if [[ -z "$theirs" || $us -lt $theirs ]]; then theirs=$us; fi
  done
  echo "$ours $theirs"
}

ms() { python3 -c "import sys; print(f'{int(sys.argv[1]) / 1000:.2f}')" "$1"; }
ratio() { python3 -c "import sys; print(f'{int(sys.argv[1]) / max(int(sys.argv[2]), 1):.2f}')" "$1" "$2"; }

if [[ "$picture" == all ]]; then
  startup=$(best "$colouring" --help)
  echo "colouring --help: $(ms "$startup") ms (best of $runs: start-up alone); goal: ratio at most 0.50"
  printf '%-28s %12s %14s %6s\n' picture "--outline ms" "rsvg-convert ms" ratio
  fixtures=$(dirname "$0")/../tests/fixtures/vector
  for each in "$page" "$fixtures"/*.svg; do
    read -r ours theirs < <(side_by_side "$each")
    printf '%-28s %12s %14s %6s\n' "$(basename "$each")" "$(ms "$ours")" "$(ms "$theirs")" "$(ratio "$ours" "$theirs")"
  done
  exit 0
fi

read -r ours theirs < <(side_by_side "$picture")
startup=$(best "$colouring" --help)
echo "picture:            $picture"
echo "colouring --outline $(ms "$ours") ms (best of $runs)"
echo "rsvg-convert        $(ms "$theirs") ms (best of $runs)"
echo "colouring --help    $(ms "$startup") ms (best of $runs: start-up alone)"
echo "ratio               $(ratio "$ours" "$theirs") (goal: at most 0.50)"
