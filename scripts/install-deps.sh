#!/usr/bin/env bash
# Installs what the three build targets need on Debian, only when something is
# missing; a quick no-op otherwise. Runs as root, or through sudo.
set -euo pipefail

packages=(
    cmake make g++ g++-multilib g++-mingw-w64-i686
    wine wine32:i386
    libgtest-dev googletest libbenchmark-dev
    libtomlplusplus-dev libcli11-dev
    clang-tidy
    xvfb xauth imagemagick
    # chmcmd, which compiles the help file, and extract_chmLib, which its test reads it with
    fp-utils libchm-bin
    # rsvg-convert, which turns the runner's pictures and plots into PNG
    librsvg2-bin
    # the compiler cache the build uses when it is there
    ccache
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg -s "$package" >/dev/null 2>&1; then
        missing+=("$package")
    fi
done
need_i386=false
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    need_i386=true
fi

if [[ ${#missing[@]} -eq 0 && $need_i386 == false ]]; then
    exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo --non-interactive)
fi
export DEBIAN_FRONTEND=noninteractive

echo "install-deps: installing ${missing[*]:-(i386 architecture only)}"
if [[ $need_i386 == true ]]; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
"${as_root[@]}" apt-get update -q
if [[ ${#missing[@]} -gt 0 ]]; then
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
