#!/usr/bin/env bash
# A fuzzing campaign over every fuzz target of the project.
#
#   scripts/fuzz-campaign.sh [SECONDS]      (default 600 seconds per target)
#
# Configures and builds the clang fuzz build (libFuzzer, ASan + UBSan), then
# runs every *_fuzz program it finds there for SECONDS, at most FUZZ_JOBS at
# once (default 6), each on a working corpus in build/fuzz-campaign/<target>
# that starts from fuzz/corpus/<target> and keeps what earlier campaigns
# found. Prints per target the executions, the corpus size, the coverage
# (cov and ft of libFuzzer's last status line) and the crashes (files in
# build/fuzz-campaign/<target>/crashes). Exit status 1 when any target
# crashed (or ran out of memory or time on an input), 2 when the build fails.
#
# Environment:
#   FUZZ_BUILD_DIR  the fuzz build folder (default build/fuzz)
#   FUZZ_JOBS       targets run at the same time (default 6)
#   BUILD_JOBS      parallel compile jobs (default 4)
#
# Memory limits. The largest legitimate input of any target is small: the
# seeds are below 4 KB and libFuzzer grows inputs to 4 KB unless a seed is
# longer. The readers reserve only what the bytes they are given can fill
# (a definition block's counts are checked against its length first), the
# editor page's vessel list is one 4 KB buffer and a scenario is a few
# copies of the input's text. So no legitimate single allocation comes near
# 1 MB: -malloc_limit_mb=128 leaves two orders of magnitude of headroom and
# still catches a length or count taken from an input as a size. A process
# needs about 100 MB for the sanitizer runtimes and the libraries, up to
# 256 MB for ASan's quarantine of freed memory, and some tens of MB for
# libFuzzer's corpus and the host's universe: -rss_limit_mb=1024 is twice
# that, so only a leak or a growing structure reaches it, and six targets
# at once stay within 6 GB.
set -u

seconds=${1:-600}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "usage: $0 [SECONDS]" >&2
    exit 2
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build/fuzz}
case "$build" in /*) ;; *) build=$root/$build ;; esac
campaign=$root/build/fuzz-campaign
jobs=${FUZZ_JOBS:-6}
build_jobs=${BUILD_JOBS:-4}
rss_limit_mb=1024
malloc_limit_mb=128

echo "== fuzz build in $build"
if ! cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DHOLDRIX_FUZZ=ON -DHOLDRIX_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null; then
    echo "configuring the fuzz build failed" >&2
    exit 2
fi
# Only the fuzz programs (and what they link) are built: every *_fuzz target
# the build knows.
mapfile -t targets < <(cmake --build "$build" --target help | sed -n 's/^\.\.\. \([A-Za-z0-9_]*_fuzz\)$/\1/p')
if [ "${#targets[@]}" -eq 0 ]; then
    echo "the fuzz build has no *_fuzz targets (is clang the compiler?)" >&2
    exit 2
fi
if ! cmake --build "$build" -j "$build_jobs" --target "${targets[@]}" >"$build/fuzz-build.log" 2>&1; then
    tail -n 30 "$build/fuzz-build.log" >&2
    echo "building the fuzz targets failed (log: $build/fuzz-build.log)" >&2
    exit 2
fi

programs=()
for target in "${targets[@]}"; do
    [ -x "$build/bin/$target" ] && programs+=("$build/bin/$target")
done
if [ "${#programs[@]}" -eq 0 ]; then
    echo "no *_fuzz programs in $build/bin" >&2
    exit 2
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

run_target() {
    local program=$1 name=$2
    local work=$campaign/$name
    # Crashes are those of this campaign; the corpus grows from campaign to campaign.
    rm -rf "$work/crashes"
    mkdir -p "$work/corpus" "$work/crashes"
    if [ -d "$root/fuzz/corpus/$name" ]; then
        cp -n "$root/fuzz/corpus/$name"/* "$work/corpus/" 2>/dev/null
    fi
    # The programs run from their own folder, where the libraries they
    # load by name lie.
    (cd "$build/bin" && "$program" "$work/corpus" \
        -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb="$rss_limit_mb" -malloc_limit_mb="$malloc_limit_mb" \
        -print_final_stats=1 -artifact_prefix="$work/crashes/") >"$work/log.txt" 2>&1
}

echo "== ${#programs[@]} targets, $seconds s each, at most $jobs at once"
running=0
for program in "${programs[@]}"; do
    name=$(basename "$program" _fuzz)
    # Counted here: "jobs" in a command substitution runs in a subshell,
    # which sees no jobs.
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
    echo "   start $name"
    run_target "$program" "$name" &
    running=$((running + 1))
done
wait

status=0
printf '%-20s %12s %8s %8s %8s %8s\n' target executions corpus cov ft crashes
for program in "${programs[@]}"; do
    name=$(basename "$program" _fuzz)
    work=$campaign/$name
    log=$work/log.txt
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    status_line=$(grep -E '^#[0-9]+' "$log" | grep -E 'cov: [0-9]+' | tail -n 1)
    cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$status_line")
    ft=$(sed -n 's/.*ft: \([0-9]*\).*/\1/p' <<<"$status_line")
    corpus=$(find "$work/corpus" -maxdepth 1 -type f | wc -l)
    crashes=$(find "$work/crashes" -maxdepth 1 -type f | wc -l)
    printf '%-20s %12s %8s %8s %8s %8s\n' "$name" "${executions:-?}" "$corpus" "${cov:-?}" "${ft:-?}" "$crashes"
    if [ "$crashes" -gt 0 ]; then
        status=1
        find "$work/crashes" -maxdepth 1 -type f | sed 's/^/      /'
    fi
done
exit $status
