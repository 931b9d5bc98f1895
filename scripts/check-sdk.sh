#!/usr/bin/env bash
# Compiles every source of the product (the payload library, the vessel
# module, its definition code and the crew kit) against the simulator's own
# SDK headers through host/sdk, with the mingw-w64 i686 compiler in C++17, the
# way the windows-msvc build compiles them: CMake with HOST_SDK_DIR, into
# build/sdk-check. Nothing is linked (the SDK's libraries are the simulator's
# compiler's). Fails on any error, and on any warning of ours (the SDK's own
# headers are system headers, their warnings are not ours).
# Usage: scripts/check-sdk.sh SDK_DIR     (the folder that holds include/)
# JOBS sets the parallel compiles (default: the number of processors).
set -euo pipefail
if [[ $# -ne 1 ]]; then
    echo "usage: $0 SDK_DIR" >&2
    exit 2
fi
sdk=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
build=build/sdk-check
jobs=${JOBS:-$(nproc)}
log=$build/check.log
start=$SECONDS

mkdir -p "$build"
if ! cmake -S . -B "$build" \
        --toolchain "$PWD/cmake/toolchains/mingw-i686.cmake" \
        -DHOST_SDK_DIR="$sdk" \
        -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O0" \
        -DCMAKE_CXX_FLAGS="-Werror" \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$log" 2>&1; then
    cat "$log"
    echo "sdk check: configure FAILED against $sdk" >&2
    exit 1
fi

# Every object anew, so that each warning is seen every time.
cmake --build "$build" --target clean >/dev/null 2>&1 || true
status=0
cmake --build "$build" -j"$jobs" -- -k >>"$log" 2>&1 || status=$?

sources=$(grep -c '"file":' "$build/compile_commands.json" || true)
objects=$(find "$build" -name '*.obj' -o -name '*.o' | wc -l)
errors=$(grep -c 'error:' "$log" || true)
warnings=$(grep -c 'warning:' "$log" || true)
if [[ $status -ne 0 || $objects -ne $sources ]]; then
    grep -E 'error:|warning:' "$log" >&2 || tail -n 40 "$log" >&2
    echo "sdk check: FAILED: $objects of $sources sources compiled against $sdk," \
         "$errors errors, $warnings warnings (log: $log)" >&2
    exit 1
fi
echo "sdk check: $sources product sources compiled against $sdk through host/sdk" \
     "(i686-w64-mingw32, C++17, no warnings) in $((SECONDS - start))s"
