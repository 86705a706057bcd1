#!/usr/bin/env bash
# Makes the short story video of the story-video bundle, content/tweducation/: a sunny hill under the sky with a
# sun rising and a berry ball bouncing across the grass, in the art kit's palette, and a spoken line. Run by hand
# when the video changes (never by the build); it needs ffmpeg and espeak-ng:
#   apt-get install -y ffmpeg espeak-ng
#
# 640 x 360 at 30 frames a second, H.264 (every 30th frame a key frame) and AAC, about 22 s (long enough for the review's 15 s of watching) and 200 kB.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/content/tweducation/tellowind-our-story-passion-project-kids-education.mp4"
seconds=22
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for tool in ffmpeg espeak-ng; do
    command -v "$tool" >/dev/null || { echo "make_story_video: $tool is missing" >&2; exit 1; }
done

# The voice: one friendly line, padded with silence to the video's length.
espeak-ng -v en-us -s 140 -p 60 -w "$work/say.wav" "Hello! Let's colour the world together."
ffmpeg -v error -y -i "$work/say.wav" -af "adelay=300|300,apad" -t "$seconds" -ar 22050 -ac 1 "$work/voice.wav"

# The picture: sky, a hill of grass with a leaf-green edge, a sun that rises, a ball that bounces.
# Palette: sky #8FD3FF, grass #7BD389, leaf #2E9E5B, sun #FFC93C, berry #F25C8A, ink #2B2D42.
scene="
color=c=0x8FD3FF:s=640x360:r=30:d=$seconds[sky];
color=c=0x7BD389:s=640x120:r=30:d=$seconds,drawbox=x=0:y=0:w=640:h=8:color=0x2E9E5B:t=fill[grass];
color=c=black@0:s=90x90:r=30:d=$seconds,format=rgba,
  geq=r=255:g=201:b=60:a='if(lt(hypot(X-45,Y-45),38),255,if(lt(hypot(X-45,Y-45),42),120,0))'[sun];
color=c=black@0:s=60x60:r=30:d=$seconds,format=rgba,
  geq=r='if(lt(hypot(X-30,Y-30),26),242,43)':g='if(lt(hypot(X-30,Y-30),26),92,45)':b='if(lt(hypot(X-30,Y-30),26),138,66)':a='if(lt(hypot(X-30,Y-30),29),255,0)'[ball];
[sky][grass]overlay=x=0:y=240[ground];
[ground][sun]overlay=x=480:y='150-min(t\\,5)*25'[sunny];
[sunny][ball]overlay=x='mod(t*130\\,700)-60':y='180-abs(sin(t*3.2))*110',format=yuv420p[v]
"
ffmpeg -v error -y -filter_complex "$scene" -i "$work/voice.wav" -map "[v]" -map 0:a \
    -c:v libx264 -preset veryslow -crf 30 -g 30 -pix_fmt yuv420p -profile:v main \
    -c:a aac -b:a 32k -t "$seconds" -movflags +faststart -map_metadata -1 -fflags +bitexact "$out"
echo "make_story_video: $(basename "$out"): $(stat -c %s "$out") bytes"
