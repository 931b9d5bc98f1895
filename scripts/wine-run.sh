#!/usr/bin/env bash
# Runs a Windows program under wine for CTest: wine-run.sh <prefix> <program> [args...]
#
# Quiet (WINEDEBUG=-all), without a display, in the given wine prefix, which
# is created once (under a lock, since CTest starts many programs at once).
# Carriage returns are taken out of the program's output so that CTest and
# GoogleTest's test discovery read plain lines; the program's exit code is kept.
set -euo pipefail

prefix=$1
shift

export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No installer dialogs for the .NET and HTML engines when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [[ ! -f $WINEPREFIX/system.reg ]]; then
            wineboot --init >/dev/null 2>&1 || true
            wineserver --wait || true
        fi
    ) 9>"$WINEPREFIX.lock"
fi

wine "$@" < /dev/null | tr -d '\r'
