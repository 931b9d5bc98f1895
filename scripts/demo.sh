#!/usr/bin/env bash
# The main job on the shipped example: a carrier in orbit about Earth holds
# two probes and a crate; the script fires a probe's engine, starts the
# jettison with Alt+J and saves the scenario on the way. Installs what a
# fresh Debian lacks, builds the programs and the example's vessel classes,
# and runs the headless runner in a run folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset linux-x64 >/dev/null
cmake --build --preset linux-x64 --target Holdrix Tarnhull tarnhull-def holdrix-run -j"$(nproc)" >/dev/null

bin=build/linux-x64/bin
run=build/linux-x64/example
scripts/make-example-folder.sh "$bin" "$run"

cd "$run"
status=0
"../bin/holdrix-run" --root . --script jettison.toml -o result.scn --svg hauler.svg --svg-at 2 \
    --csv hauler.csv --plot hauler-plot.svg --values mass,altitude,force,anim:0 --vessels Hauler || status=$?
echo
echo "Run folder:          $PWD"
echo "Final scenario:      $PWD/result.scn"
echo "Saved on the way:    $PWD/during-jettison.scn"
echo "Carrier pictures:    $PWD/hauler-t2.00.svg (engine on), hauler-t10.00.svg (the save), hauler.svg (end)"
echo "Carrier values:      $PWD/hauler.csv, plotted in $PWD/hauler-plot.svg"
exit "$status"
