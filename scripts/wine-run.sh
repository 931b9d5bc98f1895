#!/usr/bin/env bash
# Runs a Windows program under wine for CTest: wine-run.sh <prefix> <program> [args...]
#
# Quiet (WINEDEBUG=-all), without a display (unless HOLDRIX_WINE_DISPLAY is
# set, as wine-display-run.sh does), in the given wine prefix, which is
# created once (under a lock, since CTest starts many programs at once).
# Carriage returns are taken out of the program's output so that CTest and
# GoogleTest's test discovery read plain lines; the program's exit code is kept.
# HOLDRIX_WINEDEBUG, when set, replaces WINEDEBUG=-all for a closer look.
set -euo pipefail

prefix=$1
shift

export WINEPREFIX=$prefix
export WINEDEBUG=${HOLDRIX_WINEDEBUG:--all}
# No installer dialogs for the .NET and HTML engines when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [[ -z ${HOLDRIX_WINE_DISPLAY:-} ]]; then
    unset DISPLAY WAYLAND_DISPLAY
fi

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

# wine's output goes to a file first: written straight into a pipe, wine 8
# now and then died of SIGSEGV itself (exit status 139) as a program ended,
# under many parallel programs, after the program's work was done. Should it
# still die so, the run is repeated once; a crash of the program itself ends
# with the exception's code instead, and is never repeated.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
run_once() {
    wine "$@" < /dev/null > "$output" 2>&1
}
status=0
run_once "$@" || status=$?
if [[ $status -eq 139 ]]; then
    echo "wine-run.sh: wine died of SIGSEGV running $1; running it once more" >&2
    status=0
    run_once "$@" || status=$?
fi
tr -d '\r' < "$output"
exit "$status"
