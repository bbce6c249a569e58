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
#
#   bash bench/plotbench.sh <build folder> [points...]   (1000000 10000000 unless given)
#
# Run through `bash scripts/build.sh plotbench`, which builds first and
# installs gnuplot-nox. The script driver's pause between lines is turned
# off (QUOREL_SCRIPT_NOPACE=1); nothing else about the run changes.
set -eEuo pipefail

build="$(cd "$1" && pwd)"
shift
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1000000 10000000)
runs="${QUOREL_PLOTBENCH_RUNS:-5}"
curves=16
work="$build/plotbench"
quorel="$build/app/quorel"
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

# The set opened and plotted (open_set_script), the options dialog taken as
# it stands; then the plot ended with an empty answer and the program quits.
plot_script() {
    open_set_script "$1"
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

gnuplot_script() {
    local per=$(($1 / curves))
    cat <<EOF
set terminal png size 1024,768
set output '$work/gnuplot.png'
plot for [c=0:$((curves - 1))] '$2' binary record=$per skip=c*$per*16 format='%2double' using 1:2 with lines notitle
EOF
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

# run_quorel <script> [empty]: from the saved folders, or from empty ones.
run_quorel() {
    if [ "${2:-}" = empty ]; then empty_home; else started_home; fi
    # A run that failed may have left the members of its set: the set, its
    # state tag marking it open, is written again at the next run.
    trap 'rm -f "$work"/*/set.xy' ERR
    rm -f "$work"/*/set[0-9]
    (cd "$work" && timed env QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT="$1" QUOREL_SCRIPT_NOPACE=1 \
        QUOREL_DRIVES="$work/drives" XDG_CONFIG_HOME="$work/config" HOME="$work/home" "$quorel")
}

# The median of column $1 of the lines of file $2.
median() {
    sort -g -k"$1","$1" "$2" | awk -v col="$1" '{ v[NR] = $col } END { print v[int((NR + 1) / 2)] }'
}

echo "== plotbench: $runs runs each, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
start_script > "$work/start.txt"
: > "$work/first.times"
for _ in $(seq "$runs"); do run_quorel "$work/start.txt" empty >> "$work/first.times"; done
echo "first start and quit: $(median 1 "$work/first.times") s, peak $(($(median 3 "$work/first.times") / 1024)) MB"
save_home
: > "$work/start.times"
for _ in $(seq "$runs"); do run_quorel "$work/start.txt" >> "$work/start.times"; done
start_kb="$(median 3 "$work/start.times")"
echo "program start and quit: $(median 1 "$work/start.times") s, peak $((start_kb / 1024)) MB"

for points in "${sizes[@]}"; do
    # Each set in a folder of its own, where its working members come and go.
    mkdir -p "$work/$points"
    set_file="$work/$points/set.xy"
    bin_file="$work/$points/points.bin"
    if [ ! -f "$set_file" ] || [ ! -f "$bin_file" ]; then
        "$build/bench/quorel_plotsets" "$points" "$curves" "$set_file" "$bin_file"
    fi
    plot_script "$set_file" > "$work/plot$points.txt"
    gnuplot_script "$points" "$bin_file" > "$work/plot$points.gp"
    : > "$work/quorel$points.times"
    : > "$work/gnuplot$points.times"
    for _ in $(seq "$runs"); do
        run_quorel "$work/plot$points.txt" >> "$work/quorel$points.times"
        timed gnuplot "$work/plot$points.gp" >> "$work/gnuplot$points.times"
    done
    qwall="$(median 1 "$work/quorel$points.times")"
    gwall="$(median 1 "$work/gnuplot$points.times")"
    qkb="$(median 3 "$work/quorel$points.times")"
    echo "$points points in $curves curves:"
    echo "  quorel  wall $qwall s, cpu $(median 2 "$work/quorel$points.times") s, peak $((qkb / 1024)) MB," \
         "$(awk -v q="$qkb" -v s="$start_kb" -v n="$points" 'BEGIN { printf "%.1f", (q - s) * 1024 / n }') bytes a point above start"
    echo "  gnuplot wall $gwall s, cpu $(median 2 "$work/gnuplot$points.times") s, peak $(($(median 3 "$work/gnuplot$points.times") / 1024)) MB"
    echo "  ratio $(awk -v q="$qwall" -v g="$gwall" 'BEGIN { printf "%.2f", q / g }')"
done
echo "== load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
