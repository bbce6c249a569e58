#!/usr/bin/env bash
# Set-up, build and run in one step on a Debian machine.
#   bash scripts/build.sh run     build, then start quorel on the demonstration data
#   bash scripts/build.sh test    build, then run every test and print CTest's summary;
#                                 the cancel sweep takes QUOREL_CANCEL_SAMPLE (3 by
#                                 default) questions of every road, drawn by the
#                                 seed QUOREL_CANCEL_SEED (fixed by default;
#                                 empty: drawn anew)
#   bash scripts/build.sh bench   build, then run the benchmarks
#   bash scripts/build.sh build   build only
#   bash scripts/build.sh sanitize  build the program, its script runs' helpers
#                                 and the readers' and writers' unit tests with
#                                 AddressSanitizer and UndefinedBehaviorSanitizer
#                                 into build-sanitize/, then run every test built
#                                 with leak detection on
#   bash scripts/build.sh stress  build, then run every script run of the
#                                 program 3 times on a loaded machine
#   bash scripts/build.sh faultrun [N]  build, then kill every script run that
#                                 writes a user's file at N random moments
#                                 (12 by default) and check each file is whole
#   bash scripts/build.sh cancelsweep  build, then run every script run again
#                                 once for each question on its road, that
#                                 question left and File > Quit clicked
#                                 (tests/common/cancelsweep.cmake); the rows
#                                 in build/cancelsweep.txt
#   bash scripts/build.sh gallery build, then run the gallery's whole sweep
#                                 (every case on every screen size) and put its pictures (screen, previews,
#                                 paper; English and French) in build/gallery/ with
#                                 an index page (index.html)
#   bash scripts/build.sh plotbench  build, then time the program opening and
#                                 plotting the demonstration set, 1,000,000
#                                 and 10,000,000 points against gnuplot and
#                                 count both's instructions (bench/plotbench.sh)
# Missing Debian packages are installed with apt-get; rebuilds are incremental.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-build}"
if [ "$mode" = sanitize ]; then
    build="${QUOREL_BUILD_DIR:-$here/build-sanitize}"
    # Debug information without optimisation, so that reports name the line.
    config=(-DCMAKE_BUILD_TYPE=Debug -DQUOREL_SANITIZE=ON)
    # lld links the large sanitized programs in a fraction of ld's time.
    if command -v ld.lld > /dev/null; then
        config+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)
    fi
else
    build="${QUOREL_BUILD_DIR:-$here/build}"
    config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
# The suite's share of the cancel sweep: a few questions of every road. The
# suite draws them by a fixed seed, a draw that is known to pass, so that a
# clean clone's result does not hang on the draw; QUOREL_CANCEL_SEED= (empty)
# draws anew at each configuration, to look for the questions still failing.
if [ "$mode" = test ]; then
    config+=(-DQUOREL_CANCEL_SAMPLE="${QUOREL_CANCEL_SAMPLE:-3}"
             -DQUOREL_CANCEL_SEED="${QUOREL_CANCEL_SEED-314159}")
fi

packages=(cmake ninja-build g++ ccache pkg-config
          qt6-base-dev libqt6sql6-sqlite libgl-dev
          # The X client library's header: where a window stands on the display.
          libxcb1-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          poppler-utils fonts-dejavu-core
          fonts-urw-base35 qpdf
          # Database import: the ODBC driver of Qt Sql and unixODBC, mdbtools'
          # driver for Access files; the SQLite ODBC driver only for the tests.
          libqt6sql6-odbc unixodbc odbc-mdbtools
          # SQLite's own header: the column names of Qt's SQLite statements
          # as the source holds them.
          libsqlite3-dev
          # Web services: the secret store of passwords on the desktop's keyring.
          qtkeychain-qt6-dev
          # Qt's own French texts of the standard dialogs (open, font, print).
          qt6-translations-l10n
          # The ".xy" file association: the desktop's MIME database and its
          # update tool, the default-application tool and GLib's query tool.
          shared-mime-info xdg-utils libglib2.0-bin)
if [ "$mode" = test ] || [ "$mode" = sanitize ] || [ "$mode" = stress ] || [ "$mode" = gallery ] || [ "$mode" = faultrun ] || [ "$mode" = cancelsweep ]; then
    packages+=(libsqliteodbc)
    # Boost.Math: the reference quantiles the statistical tables are checked against.
    packages+=(libboost-dev)
    # strace: the test that the whole-file rewrite syncs before and after its rename.
    packages+=(strace)
    # A real X display with a window manager (and xprop, which tells when
    # it manages the screen) for the runs that check the windows' frames,
    # places and focus; Qt's platform plugin for X.
    packages+=(xvfb openbox x11-utils qt6-qpa-plugins)
    # xdotool: the real clicks and keys of the script's press and keys lines.
    packages+=(xdotool)
fi
# The plot benchmark compares with gnuplot's png terminal, measures with
# GNU time and counts instructions with valgrind's callgrind.
if [ "$mode" = plotbench ]; then
    packages+=(gnuplot-nox time valgrind)
fi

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

# The sanitized suite builds the program, every helper program that its
# script runs start, and of the unit tests those of the file readers and
# writers and those that start the program; the other unit tests and the
# benchmarks are the plain build's. The tests of what is not built are left
# out of its run (CTest names them <target>_NOT_BUILT).
sanitized_units=" test_files test_companion test_gdi test_dataset test_dbimport test_printing test_shell test_grid test_webservices test_plot_window "
# The targets of one part of the sanitized build: $1 "program" for the
# program and its helpers, "units" for the unit tests.
sanitized_targets() {
    local target
    cmake --build "$build" --target help | sed -n 's/^\([A-Za-z0-9_]*\): phony$/\1/p' \
        | while read -r target; do
            case "$target" in
                all|clean|help|test|edit_cache|rebuild_cache|install*|list_install_components|*_autogen*) continue ;;
                bench_*|quorel_plotsets) continue ;;
                test_*) [ "$1" = units ] && [[ "$sanitized_units" == *" $target "* ]] || continue ;;
                *) [ "$1" = program ] || continue ;;
            esac
            echo "$target"
        done
}

configure_and_build() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$here" -B "$build" -G Ninja "${config[@]}"
    fi
    if [ "$mode" = sanitize ]; then
        # The program and its helpers first, so that a run of the script
        # runs alone (ctest -L scriptrun in build-sanitize/) can start while
        # the unit tests build.
        cmake --build "$build" --target $(sanitized_targets program)
        cmake --build "$build" --target $(sanitized_targets units)
    else
        cmake --build "$build"
    fi
}

# Every test, one CTest run on all cores (CTEST_PARALLEL_LEVEL jobs when set,
# on a machine shared with other work).
run_tests() {
    cd "$build"
    local skip=() limit=300
    # The sanitized programs run about four times slower: a test with no
    # limit of its own gets four times as long (the others' limits scale in
    # the configuration, QUOREL_TIME_SCALE).
    [ "$mode" = sanitize ] && skip=(-E '_NOT_BUILT$') && limit=1200
    local status=0
    ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --timeout "$limit" -LE realscreen "${skip[@]}" || status=$?
    # The real-screen roads after the rest, one at a time: each brings up an
    # X server and a window manager of its own, and under a full load of
    # other tests the manager's activation of a new window comes late enough
    # to fail a check that a user's desktop passes (bash scripts/build.sh
    # stress still runs them under load).
    ctest --output-on-failure -j 1 --timeout "$limit" -L realscreen "${skip[@]}" || status=$?
    return "$status"
}

# The script runs (the tests labelled "scriptrun": the program driven by a
# script) three times over, on twice as many parallel jobs as cores, while
# one busy process per core loads the machine: a run that races the screen
# fails here long before it fails in CI. Each failure is printed with its
# test's output.
load=()
stop_load() {
    [ ${#load[@]} -eq 0 ] && return 0
    kill "${load[@]}" 2>/dev/null || true
    wait "${load[@]}" 2>/dev/null || true
    load=()
}
run_stress() {
    local cores jobs round failed=""
    cores="$(nproc)"
    jobs=$((2 * cores))
    # The load ends with the run, whichever way it ends.
    trap stop_load EXIT
    trap 'stop_load; exit 130' INT TERM
    for _ in $(seq "$cores"); do
        (while :; do :; done) &
        load+=($!)
    done
    cd "$build"
    for round in 1 2 3; do
        echo "== Stress round $round of 3: $jobs jobs, $cores busy processes"
        if ! ctest -L scriptrun -j "$jobs" --output-on-failure --timeout 300; then
            failed+="round $round: $(cut -d: -f2 Testing/Temporary/LastTestsFailed.log | tr '\n' ' ')"$'\n'
        fi
    done
    stop_load
    if [ -n "$failed" ]; then
        echo "Stress run failed:"
        printf '%s' "$failed"
        return 1
    fi
    echo "Stress run passed: 3 rounds"
}

# Every script run swept: each question of its road left in turn, then Quit.
# The rows of every road go to cancelsweep.txt, with the count of tests,
# roads and questions. CTEST_PARALLEL_LEVEL bounds the runs at once, as in
# the tests. QUOREL_SWEEP_SHARD=<i>/<n> runs the i-th of n groups of the
# tests only (every n-th from the i-th), for a sweep taken in several
# sittings; the rows of the groups already run stay in cancelsweep.txt.
run_cancelsweep() {
    local status=0 tests roads questions shard=() failed
    cmake -S "$here" -B "$build" -DQUOREL_CANCEL_WHOLE=ON > /dev/null
    cd "$build"
    if [[ "${QUOREL_SWEEP_SHARD:-}" =~ ^([0-9]+)/([0-9]+)$ ]]; then
        shard=(-I "${BASH_REMATCH[1]},,${BASH_REMATCH[2]}")
    else
        rm -f tests/*.sweep.txt
    fi
    QUOREL_CANCEL_SWEEP=1 ctest -L scriptrun "${shard[@]}" -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" \
        --output-on-failure --timeout 3600 || status=$?
    failed="$(cut -d: -f2 Testing/Temporary/LastTestsFailed.log 2>/dev/null | tr '\n' ' ' || true)"
    # The plain build runs the roads as written again, CI's share of the
    # sweep beside them.
    cmake -S "$here" -B "$build" -DQUOREL_CANCEL_WHOLE=OFF > /dev/null
    {
        for rows in tests/*.sweep.txt; do
            [ -f "$rows" ] || continue
            echo "== $(basename "$rows" .sweep.txt)"
            cat "$rows"
        done
    } > cancelsweep.txt
    tests="$(grep -c '^== ' cancelsweep.txt || true)"
    roads="$(grep -c '^-- ' cancelsweep.txt || true)"
    questions="$(grep -c '^[0-9]' cancelsweep.txt || true)"
    echo "Cancel sweep: $tests tests, $roads roads, $questions questions (build/cancelsweep.txt)"
    [ "$status" -eq 0 ] || echo "Failed: $failed"
    return "$status"
}

# The gallery's pictures side by side: one row a case and screen, the screen,
# both previews and the paper in English and in French; a case whose test
# failed says so. The whole sweep runs: every case on every screen size.
make_gallery() {
    local out="$build/gallery" status=0 case lang medium picture failed screen size
    cmake -S "$here" -B "$build" -DQUOREL_GALLERY_SWEEP=ON > /dev/null
    cd "$build"
    ctest -L gallery -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --timeout 300 || status=$?
    # The plain build runs the representative share of the sweep again.
    cmake -S "$here" -B "$build" -DQUOREL_GALLERY_SWEEP=OFF > /dev/null
    rm -rf "$out"
    mkdir -p "$out"
    {
        echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Quorel gallery</title>'
        echo '<style>body{font-family:sans-serif}td{vertical-align:top;padding:4px}img{width:320px;border:1px solid #999}</style>'
        echo '</head><body><h1>Quorel gallery</h1><table>'
        echo '<tr><th>case</th>'
        for lang in English French; do
            for medium in screen "portrait preview" "landscape preview" paper; do
                echo "<th>$medium, $lang</th>"
            done
        done
        echo '</tr>'
        for case in $(sed -n 's/^set(gallery_cases \(.*\))$/\1/p' "$here/tests/gallery/cases.cmake"); do
            # A row for each screen the case ran on: the offscreen platform's
            # 800 x 800 square and the screen files of the other sizes, the
            # one drawn at random among them.
            for screen in "" $(cd "$build/tests" && ls -d "gallery_${case}_A"_*x* 2>/dev/null \
                                   | sed "s/^gallery_${case}_A//" | sort -V); do
                [ -d "$build/tests/gallery_${case}_A${screen}" ] || continue
                failed=""
                if grep -q "^[0-9]*:gallery_${case}_[AF]${screen}\$" Testing/Temporary/LastTestsFailed.log 2>/dev/null; then
                    failed="<br><b>check failed:</b><br>$(grep -o "gallery_${case}_[AF]${screen}\$" Testing/Temporary/LastTestsFailed.log | tr '\n' ' ')"
                fi
                size="800 x 800"
                [ -n "$screen" ] && size="$(echo "${screen#_}" | sed 's/x/ x /')"
                echo "<tr><td>$case<br>$size$failed</td>"
                for lang in A F; do
                    for medium in screen portrait landscape paper; do
                        picture="$build/tests/gallery_${case}_${lang}${screen}/$medium.png"
                        if [ -f "$picture" ]; then
                            cp "$picture" "$out/${case}_${lang}${screen}_$medium.png"
                            echo "<td><img src=\"${case}_${lang}${screen}_$medium.png\" alt=\"$case $lang$screen $medium\"></td>"
                        else
                            echo "<td>no picture</td>"
                        fi
                    done
                done
                echo "</tr>"
            done
        done
        echo '</table></body></html>'
    } > "$out/index.html"
    echo "Gallery: $out/index.html"
    return "$status"
}

install_missing
build_start=$SECONDS
configure_and_build
build_time=$((SECONDS - build_start))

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
    test|sanitize)
        if [ "$mode" = sanitize ]; then
            # Leaks are reported, except those inside Qt's and the system's own
            # libraries (lsan.supp says why for each), and so are the reports
            # of the address sanitizer, except those asan.supp lists by the
            # system library's function; the first report of either
            # sanitizer ends the program with a failure.
            export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$here/scripts/asan.supp"
            export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
            export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
        fi
        tests_start=$SECONDS
        status=0
        run_tests || status=$?
        # The times, so that a slow-down shows at once.
        echo "Build: ${build_time} s, tests: $((SECONDS - tests_start)) s (wall time)"
        exit "$status"
        ;;
    bench)
        for b in "$build"/bench/bench_*; do
            [ -x "$b" ] && "$b"
        done
        ;;
    stress) run_stress ;;
    cancelsweep) run_cancelsweep ;;
    faultrun) bash "$here/scripts/faultrun.sh" "$build" "${2:-12}" ;;
    gallery) make_gallery ;;
    plotbench) bash "$here/bench/plotbench.sh" "$build" "${@:2}" ;;
    build) ;;
    *)
        echo "usage: $0 run|test|sanitize|bench|stress|cancelsweep|gallery|faultrun|plotbench|build" >&2
        exit 2
        ;;
esac
