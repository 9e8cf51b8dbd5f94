#!/usr/bin/env bash
# Makes the keyframe lists in this folder with the real encoders (Debian 12:
# x264 0.164, FFmpeg 5.1 with libxvid), each beside the list of key frames
# ffprobe finds in the encode itself (NAME.expected). Run it again to remake them:
#   bash tests/peers/keyframes/make_fixtures.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# 200 frames of 64x36 at 24000/1001, cut to white at frame 30, back at 97, to red at 150.
ffmpeg -v error -y -f lavfi \
  -i "testsrc2=size=64x36:rate=24000/1001,drawbox=c=white:t=fill:enable='between(n,30,96)',drawbox=c=red:t=fill:enable='gte(n,150)'" \
  -frames:v 200 -pix_fmt yuv420p source.y4m

# The key frames ffprobe reads from an encode, one frame number a line.
key_frames() {
  ffprobe -v error -select_streams v -show_entries frame=key_frame -of csv=p=0 "$1" |
    awk '/^[01]/ {if (substr($0, 1, 1) == "1") print n + 0; n++}'
}

# x264's first pass with open GOPs and B-pyramids: display and coding order part.
x264 --quiet --no-progress --pass 1 --stats x264_open_gop.stats --open-gop --b-pyramid normal --bframes 3 \
  --keyint 60 -o open.264 source.y4m
# Closed GOPs and no B frames: both orders the same.
x264 --quiet --no-progress --pass 1 --stats x264_closed.stats --b-pyramid none --bframes 0 --keyint 60 \
  -o closed.264 source.y4m
key_frames open.264 > x264_open_gop.expected
key_frames closed.264 > x264_closed.expected

# FFmpeg's libxvid first pass, with B frames.
ffmpeg -v error -y -i source.y4m -c:v libxvid -bf 2 -g 60 -pass 1 -passlogfile xvid \
  -f avi xvid.avi
cp xvid-0.log xvid_pass1.log
key_frames xvid.avi > xvid_pass1.expected

# Lists written from ffprobe's key frames of an H.264 encode: a v1 list and a plain one.
ffmpeg -v error -y -i source.y4m -c:v libx264 -preset veryfast -g 60 encode.mp4
key_frames encode.mp4 > ffprobe.expected
{ echo "# keyframe format v1"; echo "fps 23.976000"; cat ffprobe.expected; } > ffprobe_v1.txt
cp ffprobe.expected ffprobe_plain.txt
cp ffprobe.expected ffprobe_v1.expected
cp ffprobe.expected ffprobe_plain.expected

cp x264_open_gop.stats x264_open_gop.expected x264_closed.stats x264_closed.expected \
  xvid_pass1.log xvid_pass1.expected ffprobe_v1.txt ffprobe_v1.expected \
  ffprobe_plain.txt ffprobe_plain.expected "$here"/
