#!/usr/bin/env bash
# Runs a Windows program under wine for CTest: wine-run.sh <prefix> <program> [args...]
#
# Quiet (WINEDEBUG=-all), without a display (unless HOLDRIX_WINE_DISPLAY is
# set, as wine-display-run.sh does), in the given wine prefix, which is
# created once, with its wine server kept up (wine-env.sh).
# Carriage returns are taken out of the program's output so that CTest and
# GoogleTest's test discovery read plain lines; the program's exit code is kept.
# HOLDRIX_WINEDEBUG, when set, replaces WINEDEBUG=-all for a closer look.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-env.sh
source "$here/wine-env.sh"

wine_use_prefix "$1"
shift
wine_keep_server "$WINE_SERVER_IDLE_SECONDS"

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
