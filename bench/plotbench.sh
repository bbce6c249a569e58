#!/usr/bin/env bash
# The plot benchmark: the whole program opening a data set of 16 curves and
# plotting it through its menus by a script, then quitting, against
# gnuplot's png terminal (1024 x 768) plotting the same points from a binary
# file, 5 runs each taken in turn; prints the medians of wall time, processor
# time and peak resident size and the ratio of the program's wall time to
# gnuplot's. Memory is given as bytes a point above the program's peak size
# when it starts and quits at once. The program's runs start from the user
# folders that one first start and quit left (its own time is printed
# apart: that start copies the demonstration sets, tables and pictures).
# Each size is then run once more of each under callgrind, which counts the
# instructions executed: a count that the load of the machine leaves
# alone, where the times move with it. The whole round (the start and
# quit, then every size) runs twice: with the system's fonts, then with the
# desktop fonts fonts-liberation and fonts-noto-core added, unpacked from
# their Debian packages (apt-get download) into the benchmark's folder and
# given to both programs by a font configuration of its own
# (FONTCONFIG_FILE): nothing is installed.
#
#   bash bench/plotbench.sh <build folder> [size...]   (demo 1000000 10000000 unless given)
#
# A size is a number of points, or "demo": the demonstration set
# sine_cosine.xy (82 points in two curves), whose run is the fixed cost of
# a plot. Run through `bash scripts/build.sh plotbench`, which builds first
# and installs gnuplot-nox, GNU time and valgrind. The script driver's pause
# between lines is turned off (QUOREL_SCRIPT_NOPACE=1); nothing else about
# the run changes. QUOREL_PLOTBENCH_RUNS sets the number of timed runs.
set -eEuo pipefail

build="$(cd "$1" && pwd)"
shift
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(demo 1000000 10000000)
runs="${QUOREL_PLOTBENCH_RUNS:-5}"
curves=16
work="$build/plotbench"
quorel="$build/app/quorel"
demo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/demo" && pwd)"
mkdir -p "$work"

. "$(dirname "${BASH_SOURCE[0]}")/plotrun.sh"

# The folders as a first start and quit left them, saved once: a user
# starts the program for the first time once and from then on finds the
# files it copied. Every timed run starts from the same copy of them.
saved="$work/saved"
save_home() {
    rm -rf "$saved"
    mkdir -p "$saved"
    cp -a "$work/home" "$work/config" "$work/drives" "$saved/"
}

started_home() {
    rm -rf "$work/home" "$work/config" "$work/drives"
    cp -a "$saved/home" "$saved/config" "$saved/drives" "$work/"
}

# The set $1 of size $2 opened and plotted (open_set_script), the options
# dialog taken as it stands; then the plot ended with an empty answer and the
# program quits. The demonstration set is offered the variation plot, which
# is declined.
plot_script() {
    if [ "$2" = demo ]; then open_set_script "$1" "dialog 0"; else open_set_script "$1"; fi
    cat <<EOF
click Feuille7.Commande1
wait Feuille1(1)
click Feuille1(1).Image1
box ok
click Feuille3.Commande1
click Feuille2.mnuquit1
EOF
}

start_script() {
    printf 'box ok\nwait Feuille2\nclick Feuille2.mnuquit1\n'
}

# gnuplot's script for size $1, its points in file $2.
gnuplot_script() {
    if [ "$1" = demo ]; then
        printf "set terminal png size 1024,768\nset output '%s'\nplot '%s' with lines notitle\n" \
            "$work/gnuplot.png" "$2"
        return
    fi
    local per=$(($1 / curves))
    cat <<EOF
set terminal png size 1024,768
set output '$work/gnuplot.png'
plot for [c=0:$((curves - 1))] '$2' binary record=$per skip=c*$per*16 format='%2double' using 1:2 with lines notitle
EOF
}

# The demonstration set's points as gnuplot's text data: a point a line,
# each curve after two blank lines.
demo_points() {
    awk '$1 == "curve" && seen { print ""; print "" }
         $1 == "curve" { seen = 1 }
         $1 ~ /^-?[0-9.]+$/ && $2 ~ /^-?[0-9.]+$/ { print $1, $2 }' "$demo/sine_cosine.txt"
}

# One whole-process run: "wall user+system peak-kB" on standard output.
timed() {
    local out
    out="$(mktemp)"
    /usr/bin/time -o "$out" -f '%e %U %S %M' "$@" > /dev/null 2> "$work/last.err" || {
        echo "plotbench: the run failed: $*" >&2
        cat "$work/last.err" >&2
        rm -f "$out"
        return 1
    }
    awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$out"
    rm -f "$out"
}

# instructions <callgrind file> <command...>: the command run once under
# callgrind, which counts every instruction it executes (its children are
# not followed); the count on standard output. The program runs 50 to 100
# times slower under it, so that its script waits up to 10 minutes for a
# window.
instructions() {
    local out="$1"
    shift
    QUOREL_SCRIPT_WAIT_MS=600000 valgrind --tool=callgrind --callgrind-out-file="$out" "$@" \
        > /dev/null 2> "$work/last.err" || {
        echo "plotbench: the run under callgrind failed: $*" >&2
        cat "$work/last.err" >&2
        return 1
    }
    awk '/^(summary|totals):/ { n = $2 } END { print n }' "$out"
}

# run_quorel <script> <empty|started> <runner...>: the program run by the
# runner (timed or instructions and its file) from empty folders or from
# the saved ones.
run_quorel() {
    local script="$1" home="$2"
    shift 2
    if [ "$home" = empty ]; then empty_home; else started_home; fi
    # A run that failed may have left the members of its set: the set, its
    # state tag marking it open, is written again at the next run.
    trap 'rm -f "$work"/*/set.xy' ERR
    rm -f "$work"/*/set[0-9]
    (
        cd "$work"
        export QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT="$script" QUOREL_SCRIPT_NOPACE=1 \
            QUOREL_DRIVES="$work/drives" XDG_CONFIG_HOME="$work/config" HOME="$work/home"
        "$@" "$quorel"
    )
}

# The median of column $1 of the lines of file $2.
median() {
    sort -g -k"$1","$1" "$2" | awk -v col="$1" '{ v[NR] = $col } END { print v[int((NR + 1) / 2)] }'
}

# The set of size $1 and gnuplot's points, made once in a folder of the
# size's own, where the set's working members come and go; then both
# scripts, $work/plot<size>.txt and $work/plot<size>.gp.
prepare() {
    local size="$1" set_file="$work/$1/set.xy" points_file
    mkdir -p "$work/$size"
    if [ "$size" = demo ]; then
        points_file="$work/demo/points.txt"
        [ -f "$set_file" ] || cp "$demo/sine_cosine.xy" "$set_file"
        [ -f "$points_file" ] || demo_points > "$points_file"
    else
        points_file="$work/$size/points.bin"
        if [ ! -f "$set_file" ] || [ ! -f "$points_file" ]; then
            "$build/bench/quorel_plotsets" "$size" "$curves" "$set_file" "$points_file"
        fi
    fi
    plot_script "$set_file" "$size" > "$work/plot$size.txt"
    gnuplot_script "$size" "$points_file" > "$work/plot$size.gp"
}

ratio() {
    awk -v q="$1" -v g="$2" 'BEGIN { printf "%.2f", q / g }'
}

# The desktop fonts: fonts-liberation and fonts-noto-core, unpacked from
# their Debian packages into a folder of the benchmark's own (nothing is
# installed) and added to the system's fonts by a configuration of its own,
# $desktop/fonts.conf, whose cache is in that folder too. Returns 1 where
# the packages cannot be had.
desktop="$work/desktopfonts"
desktop_fonts() {
    [ -f "$desktop/fonts.conf" ] && return 0
    rm -rf "$desktop"
    mkdir -p "$desktop/debs" "$desktop/root" "$desktop/cache"
    (cd "$desktop/debs" && apt-get download fonts-liberation fonts-noto-core > /dev/null 2>&1) || return 1
    local deb
    for deb in "$desktop"/debs/*.deb; do dpkg -x "$deb" "$desktop/root" || return 1; done
    cat > "$desktop/fonts.conf.new" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$desktop/cache</cachedir>
  <dir>$desktop/root/usr/share/fonts</dir>
  <include>/etc/fonts/fonts.conf</include>
</fontconfig>
EOF
    FONTCONFIG_FILE="$desktop/fonts.conf.new" fc-cache > /dev/null 2>&1 || return 1
    mv "$desktop/fonts.conf.new" "$desktop/fonts.conf"
}

# One round of every size, both programs with the fonts the environment
# gives: the start and quit, then each size timed and counted.
round() {
    : > "$work/start.times"
    for _ in $(seq "$runs"); do run_quorel "$work/start.txt" started timed >> "$work/start.times"; done
    start_kb="$(median 3 "$work/start.times")"
    start_ir="$(run_quorel "$work/start.txt" started instructions "$work/callgrind.start$1")"
    echo "program start and quit: $(median 1 "$work/start.times") s, peak $((start_kb / 1024)) MB," \
         "$((start_ir / 1000000)) million instructions"
    for size in "${sizes[@]}"; do
        prepare "$size"
        : > "$work/quorel$size.times"
        : > "$work/gnuplot$size.times"
        for _ in $(seq "$runs"); do
            run_quorel "$work/plot$size.txt" started timed >> "$work/quorel$size.times"
            timed gnuplot "$work/plot$size.gp" >> "$work/gnuplot$size.times"
        done
        qwall="$(median 1 "$work/quorel$size.times")"
        gwall="$(median 1 "$work/gnuplot$size.times")"
        qkb="$(median 3 "$work/quorel$size.times")"
        qir="$(run_quorel "$work/plot$size.txt" started instructions "$work/callgrind.quorel$size$1")"
        gir="$(instructions "$work/callgrind.gnuplot$size$1" gnuplot "$work/plot$size.gp")"
        if [ "$size" = demo ]; then
            echo "the demonstration set sine_cosine.xy:"
            above=""
        else
            echo "$size points in $curves curves:"
            above=", $(awk -v q="$qkb" -v s="$start_kb" -v n="$size" 'BEGIN { printf "%.1f", (q - s) * 1024 / n }') bytes a point above start"
        fi
        echo "  quorel  wall $qwall s, cpu $(median 2 "$work/quorel$size.times") s, peak $((qkb / 1024)) MB$above," \
             "$((qir / 1000000)) million instructions"
        echo "  gnuplot wall $gwall s, cpu $(median 2 "$work/gnuplot$size.times") s," \
             "peak $(($(median 3 "$work/gnuplot$size.times") / 1024)) MB, $((gir / 1000000)) million instructions"
        echo "  ratio $(ratio "$qwall" "$gwall") (wall), $(ratio "$qir" "$gir") (instructions)"
    done
}

echo "== plotbench: $runs runs each, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
start_script > "$work/start.txt"
: > "$work/first.times"
for _ in $(seq "$runs"); do run_quorel "$work/start.txt" empty timed >> "$work/first.times"; done
echo "first start and quit: $(median 1 "$work/first.times") s, peak $(($(median 3 "$work/first.times") / 1024)) MB"
save_home

echo "-- the system's fonts ($(fc-list | wc -l) faces)"
round ""
if desktop_fonts; then
    export FONTCONFIG_FILE="$desktop/fonts.conf"
    echo "-- with the desktop fonts fonts-liberation and fonts-noto-core ($(fc-list | wc -l) faces)"
    round .desktop
    unset FONTCONFIG_FILE
else
    echo "-- the desktop fonts: fonts-liberation and fonts-noto-core could not be had (apt-get download)"
fi
echo "== load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
