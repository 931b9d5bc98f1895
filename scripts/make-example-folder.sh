#!/usr/bin/env bash
# Makes the run folder of the shipped example: the example's vessel classes
# built by the definition tool into copies of the vessel module (Modules/),
# a class configuration for each (Config/Vessels/), the scenario and the
# script. Usage: scripts/make-example-folder.sh BIN_DIR RUN_DIR
# BIN_DIR holds tarnhull-def and Tarnhull.so; RUN_DIR is made anew.
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: $0 BIN_DIR RUN_DIR" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$1
run=$2

rm -rf "$run"
mkdir -p "$run/Modules"
for class in HxCarrier HxProbe HxCrate; do
    "$bin/tarnhull-def" build --strict "$root/examples/classes/$class.toml" --module "$bin/Tarnhull.so" \
        -o "$run/Modules/$class.so" --config "$run/Config/Vessels"
done
cp "$root/examples/orbit/carrier-in-orbit.scn" "$root/examples/orbit/jettison.toml" "$run/"
