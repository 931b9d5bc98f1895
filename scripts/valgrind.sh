#!/usr/bin/env bash
# Builds the linux-x64 preset and runs every native test program of its bin
# folder, the demo and the main job's example under valgrind's memcheck.
# Fails when a program fails, when memcheck finds an error, or when memory
# leaks.
#
#   scripts/valgrind.sh [BUILD_DIR]    (default build/linux-x64)
#
# The test programs are the GoogleTest programs (bin/*_tests, each run whole)
# and the fuzz replays (bin/<name>_replay, run over fuzz/corpus/<name>).
# JOBS sets the build's parallel jobs (default: all processors); GTEST_FILTER
# narrows the GoogleTest programs as usual. Each program's memcheck report
# and output are kept in BUILD_DIR/valgrind/.
#
# What counts as a leak: blocks that are "definitely lost" (no pointer to
# them is left) and "indirectly lost" (reachable only from such blocks) are
# memory the program lost for good, so either fails the run. "Possibly lost"
# blocks (only an interior pointer is left) and "still reachable" ones (a
# pointer is left at exit: the stand-in's and the host's process-wide record
# lists, GoogleTest's registry) are shown or counted but do not fail it.
#
# The programs the tests start (the runner's tests start holdrix-run, the
# definition tool's tests tarnhull-def, each through the shell) run under
# memcheck too: children are traced, each process writes its own report
# (BUILD_DIR/valgrind/<name>.<pid>.memcheck), and an error or a loss in any
# of them fails the test program's line of the summary, which also counts
# the processes checked. The shell between them is traced as well (skipping
# it would skip the programs it starts); no wine is involved on this preset.
# The child processes of death tests (the fatal paths, which end through
# exit(1)) are not traced: memcheck would report its findings through the
# same exit code the tests expect. Those paths run under the sanitizer preset.
# Nor is the system's CHM reader that the help test runs to open the help
# file (extract_chmLib, of libchm-bin): it is not ours, and memcheck finds a
# read of an unset value inside its LZX decompressor (libchm 0.40).
#
# Needs valgrind and the loader's symbols (Debian: apt-get install valgrind,
# which brings libc6-dbg); scripts/valgrind.supp holds the suppressions.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build=${1:-build/linux-x64}
jobs=${JOBS:-$(nproc)}
suppressions=$root/scripts/valgrind.supp

if ! command -v valgrind >/dev/null; then
    echo "valgrind.sh: valgrind is not installed (apt-get install valgrind)" >&2
    exit 1
fi

echo "== configure and build $build"
cmake --preset linux-x64 -B "$build" >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null
build=$(cd "$build" && pwd)
bin=$build/bin
logs=$build/valgrind
rm -rf "$logs"
mkdir -p "$logs"

memcheck=(valgrind --tool=memcheck --error-exitcode=1 --leak-check=full
          --errors-for-leak-kinds=definite,indirect --show-leak-kinds=definite,indirect,possible
          --suppressions="$suppressions" --num-callers=40 --trace-children=yes
          --trace-children-skip-by-arg='*gtest_internal_run_death_test*'
          --trace-children-skip='*/extract_chmLib')

failed=0
summary=()

# run NAME ARGS...: one program under memcheck, in the bin folder as CTest
# runs the tests (or in RUN_IN when it is set).
run() {
    local name=$1
    shift
    local start=$SECONDS
    local status=0
    (cd "${RUN_IN:-$bin}" && "${memcheck[@]}" --log-file="$logs/$name.%p.memcheck" "$@" \
        >"$logs/$name.out" 2>&1) || status=$?
    local reports=("$logs/$name".*.memcheck)
    local processes=${#reports[@]}
    # Errors of every process checked, the program's and its children's.
    local errors
    errors=$(sed -n 's/.*ERROR SUMMARY: \([0-9]*\) errors.*/\1/p' "${reports[@]}" \
        | awk '{ sum += $1 } END { print sum + 0 }')
    local leaked
    leaked=$(grep -hE '(definitely|indirectly) lost: [1-9]' "${reports[@]}" \
        | sed 's/^==[0-9]*== *//' | paste -sd ';' - || true)
    local took=$((SECONDS - start))
    if [[ $status -eq 0 && $errors -eq 0 ]]; then
        summary+=("PASS  $name: $processes process(es) (${took}s)")
    elif [[ $errors -gt 0 ]]; then
        summary+=("FAIL  $name: $errors memcheck error(s) in $processes process(es)${leaked:+; $leaked} (see $logs/$name.*.memcheck)")
        failed=1
    else
        summary+=("FAIL  $name: the program failed with exit code $status (see $logs/$name.out)")
        failed=1
    fi
    echo "${summary[-1]}"
}

found=0
for program in "$bin"/*_tests; do
    [[ -f $program && -x $program ]] || continue
    found=1
    run "$(basename "$program")" "$program"
done
for program in "$bin"/*_replay; do
    [[ -f $program && -x $program ]] || continue
    found=1
    name=$(basename "$program")
    run "$name" "$program" "$root/fuzz/corpus/${name%_replay}"
done
if [[ $found -eq 0 ]]; then
    echo "valgrind.sh: no test programs in $bin" >&2
    exit 1
fi
run holdrix-demo "$bin/holdrix-demo" "$root/examples/demo/carrier.scn" "$logs/demo-result.scn"
# The main job: the example's classes built by the definition tool, played by
# the headless runner with the real vessel modules.
"$root/scripts/make-example-folder.sh" "$bin" "$build/valgrind-example" >/dev/null
RUN_IN=$build/valgrind-example run holdrix-run "$bin/holdrix-run" --root . \
    --script jettison.toml -o result.scn --svg hauler.svg --csv hauler.csv --values mass,pos,vel

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
exit $failed
