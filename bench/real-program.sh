#!/bin/sh
# The real program in a virtual display with SDL's software renderer: the time from its start to its first picture,
# its peak memory over the first FRAMES presented frames (600, ten seconds, by default), and its size stripped.
# Run from the repository, after building: bench/real-program.sh [FRAMES]
set -eu
frames=${1:-600}
game=build/gravemoor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A stand-in for the renderer's present that notes when the first picture is shown and ends the run after the last.
cat >"$work/watch.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
static struct timespec started;
static long shown;
__attribute__((constructor)) static void note_start(void) { clock_gettime(CLOCK_MONOTONIC, &started); }
void SDL_RenderPresent(void* renderer) {
  static void (*present)(void*);
  if (!present) present = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  present(renderer);
  if (++shown == 1) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(stderr, "first picture after %.1f ms\n",
            (now.tv_sec - started.tv_sec) * 1e3 + (now.tv_nsec - started.tv_nsec) / 1e6);
  }
  if (shown >= atol(getenv("WATCH_FRAMES"))) exit(0);
}
C
cc -O2 -shared -fPIC -o "$work/watch.so" "$work/watch.c" -ldl

mkdir -p "$work/home"
HOME="$work/home" XDG_DATA_HOME="$work/home" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  WATCH_FRAMES="$frames" xvfb-run -a -s "-screen 0 1600x900x24" \
  /usr/bin/time -v env LD_PRELOAD="$work/watch.so" "$game" 2>"$work/log" || true
grep -E "first picture|Maximum resident" "$work/log"

strip -o "$work/stripped" "$game"
echo "stripped size: $(stat -c %s "$work/stripped") bytes"
