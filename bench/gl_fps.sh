#!/bin/sh
# Frames per second of the window renderer at 540 x 960 for 300 frames (vsync off) under
# xvfb-run with Mesa's software renderer: the demo scene of primitives, then the gallery
# (tests/fixtures/gallery: eight point lights and a spot, fog, sky, a camera picture, text,
# a halo, bloom). The aim is 60 or more for each.
#   bench/gl_fps.sh                      # BUILD=build-gl bench/gl_fps.sh to use another build folder
#   bench/gl_fps.sh --render-scale 0.75  # extra arguments go to the benchmark (--frames, --size)
#   GALLERY_SHOT=docs/gallery.png bench/gl_fps.sh   # also writes the gallery's last frame
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
case $build in /*) ;; *) build=$root/$build ;; esac

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DHALVIK_BENCH=OFF >/dev/null
fi
if ! log=$(cmake --build "$build" --target halvik-glbench 2>&1); then
    echo "$log" >&2
    exit 1
fi

export LIBGL_ALWAYS_SOFTWARE=1
if command -v xvfb-run >/dev/null 2>&1; then
    run() { xvfb-run -a -s "-screen 0 1280x1024x24" "$build/halvik-glbench" --frames 300 --size 540x960 "$@"; }
elif [ -n "${DISPLAY:-}" ]; then
    echo "gl_fps: xvfb-run not found, measuring on the desktop's display $DISPLAY" >&2
    run() { "$build/halvik-glbench" --frames 300 --size 540x960 "$@"; }
else
    echo "gl_fps: no display and no xvfb-run (apt-get install xvfb)" >&2
    exit 1
fi
run "$@"
if [ -n "${GALLERY_SHOT:-}" ]; then
    run --assets "$root/tests/fixtures/gallery" --scene Gallery --screenshot "$GALLERY_SHOT" "$@"
else
    run --assets "$root/tests/fixtures/gallery" --scene Gallery "$@"
fi
