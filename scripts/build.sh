#!/usr/bin/env bash
# Set-up, build and run in one step on a Debian machine.
#   bash scripts/build.sh run     build, then start quorel on the demonstration data
#   bash scripts/build.sh test    build, then run every test and print CTest's summary
#   bash scripts/build.sh bench   build, then run the benchmarks
#   bash scripts/build.sh build   build only
# Missing Debian packages are installed with apt-get; rebuilds are incremental.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUOREL_BUILD_DIR:-$here/build}"
mode="${1:-build}"

packages=(cmake ninja-build g++ ccache pkg-config
          qt6-base-dev libqt6sql6-sqlite libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          poppler-utils fonts-dejavu-core)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$build"
}

install_missing
configure_and_build

case "$mode" in
    run)
        # Without arguments the program opens a per-user copy of the
        # demonstration data set, so that the one in the repository is never
        # rewritten.
        if [ $# -lt 2 ]; then
            demo="${XDG_DATA_HOME:-$HOME/.local/share}/quorel/demo"
            mkdir -p "$demo"
            [ -f "$demo/sine_cosine.xy" ] || cp "$here/data/demo/sine_cosine.xy" "$demo/"
            exec "$build/app/quorel" "$demo/sine_cosine.xy"
        fi
        exec "$build/app/quorel" "${@:2}"
        ;;
    test)
        cd "$build"
        ctest --output-on-failure -j "$(nproc)" --timeout 300
        ;;
    bench)
        for b in "$build"/bench/bench_*; do
            [ -x "$b" ] && "$b"
        done
        ;;
    build) ;;
    *)
        echo "usage: $0 run|test|bench|build" >&2
        exit 2
        ;;
esac
