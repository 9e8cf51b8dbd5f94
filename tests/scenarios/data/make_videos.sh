#!/usr/bin/env bash
# Makes the tiny videos the Make keyframes scenarios read, with Debian's ffmpeg.
# cuts.mkv: 3 s at 25 frames a second, red, blue, green: scene changes at
# frames 25 and 50; encoded to start from frames 0, 10 and 40 only.
# tone.mka: a fifth of a second of sound and no video.
set -euo pipefail
cd "$(dirname "$0")"
ffmpeg -v error -y -f lavfi \
  -i "color=c=red:s=64x48:r=25:d=1[a];color=c=blue:s=64x48:r=25:d=1[b];color=c=green:s=64x48:r=25:d=1[c];[a][b][c]concat=n=3:v=1:a=0" \
  -c:v libx264 -g 1000 -sc_threshold 0 -bf 2 -force_key_frames "expr:eq(n,0)+eq(n,10)+eq(n,40)" \
  -pix_fmt yuv420p -fflags +bitexact -map_metadata -1 cuts.mkv
ffmpeg -v error -y -f lavfi -i "sine=frequency=440:duration=0.2" -ar 8000 -c:a flac -fflags +bitexact tone.mka
