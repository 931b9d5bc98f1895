#!/usr/bin/env bash
# Runs a Windows program that opens windows under wine, on a virtual X server
# of its own: wine-display-run.sh <prefix> <program> [args...]
#
# wine draws windows, dialogs and controls only on a display. xvfb-run
# starts an X server in memory (Debian's xvfb) for the one program and stops
# it afterwards; wine-run.sh then runs the program as for every other test,
# but keeps the display. Give it a wine prefix of its own: the prefix's
# desktop process stays with the display it first met.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    env HOLDRIX_WINE_DISPLAY=1 "$here/wine-run.sh" "$@"
