#!/bin/sh
# Frames per second of the window renderer: the demo scene of primitives at 540 x 960 for 300
# frames (vsync off) under xvfb-run with Mesa's software renderer. The aim is 60 or more.
#   bench/gl_fps.sh                      # BUILD=build-gl bench/gl_fps.sh to use another build folder
#   bench/gl_fps.sh --render-scale 0.75  # extra arguments go to the benchmark (--frames, --size, --screenshot)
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
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/halvik-glbench" --frames 300 --size 540x960 "$@"
elif [ -n "${DISPLAY:-}" ]; then
    echo "gl_fps: xvfb-run not found, measuring on the desktop's display $DISPLAY" >&2
    exec "$build/halvik-glbench" --frames 300 --size 540x960 "$@"
else
    echo "gl_fps: no display and no xvfb-run (apt-get install xvfb)" >&2
    exit 1
fi
