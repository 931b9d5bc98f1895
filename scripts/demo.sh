#!/usr/bin/env bash
# The main job on the shipped example: a headless carrier takes the payloads
# its scenario names and jettisons them. Installs what a fresh Debian lacks.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset linux-x64 >/dev/null
cmake --build --preset linux-x64 --target holdrix-demo Holdrix -j"$(nproc)" >/dev/null
exec build/linux-x64/bin/holdrix-demo examples/demo/carrier.scn build/linux-x64/demo-result.scn
