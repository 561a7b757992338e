#!/usr/bin/env bash
# Makes the five sample videos that the sample-video screen offers, from ffmpeg's own
# test sources, so every frame is ours. Small on purpose: 256 x 256 pixels (a round
# display shows the inscribed circle), 4 seconds, 15 frames a second, H.264 in MP4.
#
#   bash Korvane/Resources/samples/generate.sh        # rewrites the .mp4 files next to it
#
# The outputs are checked in and embedded by samples.qrc; run this only to change them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
ffmpeg=/usr/bin/ffmpeg
size=256
seconds=4
rate=15

# make <output name> <lavfi source graph>: the video and a 96 x 96 picture of it for the
# screen's button.
make() {
    "$ffmpeg" -hide_banner -loglevel error -y -f lavfi -i "$2" -t "$seconds" -r "$rate" \
        -c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -movflags +faststart \
        -map_metadata -1 -fflags +bitexact -flags:v +bitexact "$here/$1.mp4"
    "$ffmpeg" -hide_banner -loglevel error -y -ss 1.5 -i "$here/$1.mp4" -frames:v 1 -vf scale=96:96 \
        -map_metadata -1 -fflags +bitexact "$here/$1.png"
    echo "$1.mp4: $(stat -c %s "$here/$1.mp4") bytes, $1.png: $(stat -c %s "$here/$1.png") bytes"
}

geq() { # a generated picture: geq expressions for red, green and blue of pixel X,Y at time T
    echo "nullsrc=s=${size}x${size}:r=${rate},format=rgb24,geq=r='$1':g='$2':b='$3'"
}

# Distance and angle from the middle, and a pulse, as geq expressions.
d="hypot(X-W/2,Y-H/2)"
a="atan2(Y-H/2,X-W/2)"

# fish: a fish swimming across blue water (body an ellipse with a tail, moving on a sine path).
fx="(X-mod(T*70+20,W+80)+40)"
fy="(Y-H/2-20*sin(T*3))"
body="lte(pow(($fx-40)/40,2)+pow($fy/18,2),1)"
tail="lte(abs($fy),(22-$fx)*0.8+3)*lte($fx,22)*gte($fx,0)"
fish="max($body,$tail)"
make fish "$(geq "if($fish,250,20)" "if($fish,140,60+40*sin(Y/12+T*4))" "if($fish,30,140+50*sin(X/20+T*2))")"

# ring (戒指): a golden ring turning, with a stone that circles it.
ring="between($d,70,92)"
stone="lte(hypot(X-W/2-81*cos(T*2),Y-H/2-81*sin(T*2)),14)"
make ring "$(geq "if($stone,120,if($ring,200+55*sin($a*3+T*4),10))" \
                 "if($stone,220,if($ring,160+40*sin($a*3+T*4),10))" \
                 "if($stone,255,if($ring,40,30))")"

# hulk (浩克): a green fractal zoom.
make hulk "mandelbrot=s=${size}x${size}:r=${rate}:start_scale=2.5:end_scale=0.3:end_pts=60:inner=black,format=gray,format=rgb24,colorchannelmixer=rr=0.3:gg=1.0:bb=0.25"

# calibration (矫正): colour bars with a moving sweep, for checking a display.
make calibration "testsrc2=s=${size}x${size}:r=${rate}"

# diamond (钻石): a cut stone that sparkles (rhombus with facets in changing colours).
gem="lte(abs(X-W/2)+abs(Y-H/2),100)"
facet="mod(floor((X+Y)/24)+floor((X-Y+W)/24),4)"
make diamond "$(geq "if($gem,120+30*$facet+50*sin(T*5+$facet),5)" \
                    "if($gem,180+15*$facet+40*sin(T*4+$facet*2),5)" \
                    "if($gem,255-10*$facet,25)")"
