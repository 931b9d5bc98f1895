#!/usr/bin/env bash
# Configures, builds and tests every target: Linux x86-64, the same with
# sanitizers, Linux 32-bit and Windows 32-bit under wine. Stops at the first
# failure. Usage: scripts/test.sh [preset...]   (default: all four)
# Before them it compiles the product against the simulator's SDK
# (scripts/check-sdk.sh) when one is at hand: $HOLDRIX_SDK_DIR, else
# ../shared/orbiter-sdk. JOBS sets the parallel jobs (default: processors).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

presets=("$@")
if [[ ${#presets[@]} -eq 0 ]]; then
    presets=(linux-x64 linux-x64-asan linux-x86 windows-x86)
fi
jobs=${JOBS:-$(nproc)}
summary=()

report() {
    echo
    echo "== summary"
    printf '%s\n' "${summary[@]}"
}
trap report EXIT

sdk=${HOLDRIX_SDK_DIR:-}
if [[ -z $sdk && -d ../shared/orbiter-sdk ]]; then
    sdk=../shared/orbiter-sdk
fi
if [[ -n $sdk ]]; then
    echo "== sdk check: $sdk"
    start=$SECONDS
    if ! JOBS=$jobs scripts/check-sdk.sh "$sdk"; then
        summary+=("sdk check against $sdk: FAILED")
        exit 1
    fi
    summary+=("sdk check against $sdk: passed in $((SECONDS - start))s")
else
    summary+=("sdk check: skipped (no SDK: set HOLDRIX_SDK_DIR)")
fi

for preset in "${presets[@]}"; do
    echo "== $preset: configure"
    if ! cmake --preset "$preset" >/dev/null; then
        summary+=("$preset: configure FAILED")
        exit 1
    fi

    echo "== $preset: build"
    start=$SECONDS
    if ! cmake --build --preset "$preset" -j"$jobs"; then
        summary+=("$preset: build FAILED")
        exit 1
    fi
    built=$((SECONDS - start))

    echo "== $preset: test"
    start=$SECONDS
    if ! ctest --preset "$preset" -j"$jobs"; then
        summary+=("$preset: build ${built}s, tests FAILED after $((SECONDS - start))s")
        exit 1
    fi
    summary+=("$preset: build ${built}s, tests passed in $((SECONDS - start))s")
done
