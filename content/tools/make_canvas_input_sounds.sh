#!/usr/bin/env bash
# Makes the tap-fill sound of the painting canvas (data/Sounds/Canvas/ColorFill.ogg): a soft rising "bloop" with
# a small bell on top, under half a second. Run by hand when it changes; needs sox (libsox-fmt-all).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/data/Sounds/Canvas"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rate=22050

# The bloop: a sine sweeping up an octave, quickly faded in and out.
sox -n -r $rate -c 1 -b 16 "$work/bloop.wav" synth 0.22 sine 330-660 fade q 0.01 0.22 0.12 gain -6
# The bell: two plucked notes a fifth apart, starting as the bloop peaks.
sox -n -r $rate -c 1 -b 16 "$work/bell.wav" synth 0.35 pluck E6 pluck B6 fade q 0.005 0.35 0.3 gain -14 pad 0.12
sox -m "$work/bloop.wav" "$work/bell.wav" -C 2 "$out/ColorFill.ogg" norm -4
