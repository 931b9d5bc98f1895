#!/usr/bin/env bash
# Shows the payload library's scenario-editor page of the example carrier
# (examples/demo/carrier.scn) under wine, on a virtual X server, and saves a
# picture of it: docs/editor-page.png. Builds the windows-x86 preset's
# holdrix-editor-show first. Installs what a fresh Debian lacks.
#
#   scripts/editor-screenshot.sh [SLOT]     (default: slot 1)
#
# BUILD_DIR sets the build folder (default build/windows-x86).
set -euo pipefail
cd "$(dirname "$0")/.."

# Run again inside the X server: the program shows the page for 20 s; as
# soon as it says the page is up, the screen is captured and the program is
# ended.
if [[ ${1:-} == --inside-x-server ]]; then
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        wineboot --init >/dev/null 2>&1 || true
        wineserver --wait || true
    fi
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    wine "$HOLDRIX_SHOW_PROGRAM" examples/demo/carrier.scn "$HOLDRIX_SHOW_SLOT" 20 \
        </dev/null >"$log" 2>&1 &
    program=$!
    for _ in $(seq 1 600); do
        if grep -q '^shown' "$log" || ! kill -0 "$program" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    if ! grep -q '^shown' "$log"; then
        tr -d '\r' <"$log" >&2
        echo "editor-screenshot.sh: the page was not shown" >&2
        exit 1
    fi
    sleep 2  # time for wine to draw the window
    import -window root "$HOLDRIX_SHOW_PICTURE"
    tr -d '\r' <"$log" | sed '/^shown/d'
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
    exit 0
fi

slot=${1:-1}
build=${BUILD_DIR:-build/windows-x86}
picture=docs/editor-page.png

scripts/install-deps.sh
cmake --preset windows-x86 -B "$build" >/dev/null
cmake --build "$build" --target holdrix-editor-show Holdrix -j"$(nproc)" >/dev/null
build=$(cd "$build" && pwd)
mkdir -p docs

export WINEPREFIX=$build/wineprefix-screenshot
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export HOLDRIX_SHOW_PROGRAM=$build/bin/holdrix-editor-show.exe
export HOLDRIX_SHOW_SLOT=$slot
export HOLDRIX_SHOW_PICTURE=$PWD/$picture

# The screen is as large as the editor window, which sits at its top left.
xvfb-run --auto-servernum --server-args="-screen 0 480x420x24" "$0" --inside-x-server
echo "editor-screenshot.sh: saved $picture"
