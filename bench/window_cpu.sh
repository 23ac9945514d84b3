#!/usr/bin/env bash
# CPU and memory of the game in a real window under a virtual X server: for the idle lobby (the welcome pop-up
# up) and for a round in play, each drawn by its changes and then with every frame redrawn whole
# (BINGO_FULL_REDRAW=1), all in one run. Prints one row each: CPU seconds per second of the whole process
# (every thread, from /proc/PID/stat) over the measured span, and its peak resident memory (VmHWM).
#
#   bench/window_cpu.sh BUILD/bingo [SECONDS]      (default 10; needs xvfb and xdotool)
#
# The window is 1280x720. The round is reached as a player does, with --skip-tutorial: the welcome pop-up
# accepted, the gem bonus's note and the pack deal closed by their OK, the lobby's first room, the rules'
# "Got it!", then Play; it is measured once
# the balls are coming. KEEP_SHOT=PREFIX saves a screenshot of each at the end of its span; DISP=:NN picks the
# X display (one at a time, so the runs never share it).
set -u
bin=$(readlink -f "${1:?usage: window_cpu.sh BUILD/bingo [SECONDS]}")
span=${2:-10}
tick=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Clicks to the round (window pixels, y down), and how long until the balls come.
to_round=("640 510" "640 530" "640 530" "150 400" "640 625" "790 658")
to_balls=9

# cpu_ticks PID: user and system ticks of every thread of the process so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

run() {  # run MODE SCENE
    local mode=$1 scene=$2 disp=${DISP:-:$((300 + RANDOM % 600))} data="$work/data-$1-$2"
    Xvfb "$disp" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    local xpid=$!
    for _ in $(seq 50); do DISPLAY=$disp xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
    local full=0 flags=(--data-dir "$data" --window-size 1280x720)
    [ "$mode" = whole ] && full=1
    [ "$scene" = round ] && flags+=(--skip-tutorial)
    (cd "$(dirname "$bin")" && DISPLAY=$disp SDL_AUDIODRIVER=dummy BINGO_FULL_REDRAW=$full exec "$bin" \
        "${flags[@]}") >"$work/game.log" 2>&1 &
    local gpid=$! win=""
    for _ in $(seq 100); do
        win=$(DISPLAY=$disp xdotool search --pid "$gpid" --onlyvisible 2>/dev/null | head -n 1)
        [ -n "$win" ] && break; sleep 0.1
    done
    if [ -z "$win" ]; then
        echo "$mode $scene: no window appeared"; kill "$gpid" "$xpid" 2>/dev/null; return 1
    fi
    DISPLAY=$disp xdotool windowmove "$win" 0 0 2>/dev/null
    sleep 8  # start-up done, the cloud cleared, the lobby and its welcome pop-up shown
    if [ "$scene" = round ]; then
        for at in "${to_round[@]}"; do
            # shellcheck disable=SC2086
            DISPLAY=$disp xdotool mousemove --window "$win" $at mousedown 1 sleep 0.08 mouseup 1; sleep 2.5
        done
        sleep $to_balls
    fi
    local t0 c0 t1 c1
    t0=$(date +%s.%N); c0=$(cpu_ticks "$gpid")
    sleep "$span"
    t1=$(date +%s.%N); c1=$(cpu_ticks "$gpid")
    local hwm threads
    hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$gpid/status")
    threads=$(awk '/^Threads/ { print $2 }' "/proc/$gpid/status")
    [ -n "${KEEP_SHOT:-}" ] && DISPLAY=$disp import -window root "$KEEP_SHOT-$mode-$scene.png" 2>/dev/null
    kill -TERM "$gpid" 2>/dev/null; wait "$gpid" 2>/dev/null
    kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null
    awk -v m="$mode" -v s="$scene" -v c=$((c1 - c0)) -v tk="$tick" -v t0="$t0" -v t1="$t1" -v h="$hwm" \
        -v n="$threads" 'BEGIN { printf "%-7s %-6s %5.1f %% of a core   peak RSS %6.1f MB   %s threads\n",
                                 m, s, 100 * c / tk / (t1 - t0), h / 1024, n }'
}

echo "game in a 1280x720 window under Xvfb, ${span} s each"
for scene in lobby round; do
    for mode in damage whole; do run "$mode" "$scene"; done
done
