#!/usr/bin/env bash
# The stretches in which the program's event loop does not run, on the main
# road at scale: a set of 16 curves (10,000,000 points unless given) opened
# and plotted through the menus with the mouse filter, a read-out, a drag
# over a tenth of the x range, the zoomed plot and its read-out, the end of
# the plot, quit. perf records uprobes on the entry and return of
# QEventDispatcherGlib::processEvents, the poll calls made inside it, and
# processor samples with call graphs; the script then prints the longest
# stretches between two of those moments (a poll that waits is the loop
# running, not a stretch) with the program's functions sampled in each.
#
#   bash bench/stretches.sh <build folder> [points] [stretches shown]
#
# Run by hand as root (uprobes), with perf installed. It is a benchmark, not a
# test: the figures depend on the machine and its load. The recording of the
# call graphs weighs on the run; QUOREL_STRETCHES_SAMPLES=0 records the
# loop's moments alone, which gives the stretches without naming what runs.
# Under the call graphs' recording the probes' events sometimes stop being
# recorded partway (a long stretch "after the last loop" full of samples):
# take such a run again.
set -euo pipefail

build="$(cd "$1" && pwd)"
points="${2:-10000000}"
shown="${3:-12}"
curves=16
work="$build/stretches"
quorel="$build/app/quorel"
qtcore="$(ldd "$quorel" | awk '/libQt6Core\.so/ { print $3 }')"
qtcore="$(readlink -f "$qtcore")"
entry=_ZN20QEventDispatcherGlib13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEE
group=quorelstretch

mkdir -p "$work/$points"
set_file="$work/$points/set.xy"
if [ ! -f "$set_file" ]; then
    "$build/bench/quorel_plotsets" "$points" "$curves" "$set_file" "$work/$points/points.bin"
    rm -f "$work/$points/points.bin"
fi
rm -f "$work/$points"/set[0-9]

# The program's own folders, as the plot benchmark has them.
. "$(dirname "${BASH_SOURCE[0]}")/plotrun.sh"
empty_home

# Picture positions are twips (15 a pixel). The x axis of the plot runs over
# about pixels 50 to 790 of its picture: the drag from pixel 400 to 474
# covers a tenth of it, from the top curve to the bottom one. The read-outs
# are the mouse moves; the driver's own "text" and "snap", which write files
# and flush them to the disk, are left out of the run measured.
# The options dialog's OK, then plot window $1 drawn to its end and its
# first read-out.
plotted() {
    cat <<EOF
click Feuille7.Commande1
wait Feuille1($1)
# the plot drawn to its end
idle
mouse Feuille1($1).Image1 move 7000 5000
EOF
}

{
    open_set_script "$set_file"
    echo "click Feuille7.Coche8"
    plotted 1
    cat <<EOF
mouse Feuille1(1).Image1 down 6000 450
mouse Feuille1(1).Image1 move 6700 6000
mouse Feuille1(1).Image1 move 7110 9900
mouse Feuille1(1).Image1 up 7110 9900
mouse Feuille1(1).Image1 down 6000 6000 right
mouse Feuille1(1).Image1 up 6000 6000 right
EOF
    plotted 2
    cat <<EOF
mouse Feuille1(2).Image1 down 6000 6000
mouse Feuille1(2).Image1 up 6000 6000
box ok
click Feuille3.Commande1
click Feuille2.mnuquit1
EOF
} > "$work/script.txt"

cleanup() { perf probe -q -d "$group:*" 2> /dev/null || true; }
trap cleanup EXIT
cleanup
perf probe -q --no-demangle -x "$qtcore" -a "$group:loopin=$entry"
perf probe -q --no-demangle -x "$qtcore" -a "$group:loopout=$entry%return"

echo "== stretches: $points points, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
sampling=(-F 250 --call-graph dwarf,8192 -e cpu-clock)
[ "${QUOREL_STRETCHES_SAMPLES:-1}" = 0 ] && sampling=()
(cd "$work/$points" && perf record -q -o "$work/perf.data" "${sampling[@]}" \
    -e "$group:loopin/call-graph=no/" -e "$group:loopout__return/call-graph=no/" \
    -e 'syscalls:sys_enter_poll/call-graph=no/' -e 'syscalls:sys_exit_poll/call-graph=no/' \
    -e 'syscalls:sys_enter_ppoll/call-graph=no/' -e 'syscalls:sys_exit_ppoll/call-graph=no/' \
    -- env QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT="$work/script.txt" QUOREL_SCRIPT_NOPACE=1 \
    QUOREL_DRIVES="$work/drives" XDG_CONFIG_HOME="$work/config" HOME="$work/home" "$quorel" \
    > "$work/run.out" 2>&1) || { echo "stretches: the run failed" >&2; cat "$work/run.out" >&2; exit 1; }

perf script -i "$work/perf.data" -F comm,pid,tid,time,event,ip,sym,dso 2> /dev/null > "$work/perf.txt"
python3 - "$work/perf.txt" "$shown" "$quorel" <<'EOF'
import collections, os, re, sys

path, shown, program = sys.argv[1], int(sys.argv[2]), os.path.basename(sys.argv[3])
head = re.compile(r'^\s*(\S.*?)\s+(\d+)/(\d+)\s+([\d.]+):\s+(\S+):(?:\s|$)')
events, samples = [], []
main = None
with open(path, errors='replace') as text:
    current = None
    for line in text:
        m = head.match(line)
        if m:
            comm, pid, tid, time, event = m.groups()
            current = None
            if comm != program and main is None:
                continue
            if main is None:
                main = tid
            if tid != main:
                continue
            t = float(time)
            if event == 'cpu-clock':
                current = (t, [])
                samples.append(current)
            else:
                events.append((t, event.split(':')[-1]))
            continue
        if current is not None and line.strip():
            parts = line.strip().split(None, 1)
            if len(parts) == 2:
                current[1].append(parts[1])

events.sort()
if not events:
    sys.exit('stretches: no event loop seen (are the probes there?)')
begin = samples[0][0] if samples else events[0][0]
end = samples[-1][0] if samples else events[-1][0]

# The moments the loop runs: its entries and returns, and the polls inside
# it; the time a poll waits is the loop's own.
depth, moments = 0, []
for t, name in events:
    if name == 'loopin':
        depth += 1
        moments.append((t, 'in'))
    elif name.startswith('loopout'):
        depth = max(0, depth - 1)
        moments.append((t, 'out'))
    elif depth > 0:
        moments.append((t, 'poll' if 'enter' in name else 'polled'))
stretches = [(moments[0][0] - begin, begin, moments[0][0], 'before the first loop')]
for (t0, k0), (t1, k1) in zip(moments, moments[1:]):
    if k0 != 'poll':
        stretches.append((t1 - t0, t0, t1, k0 + ' .. ' + k1))
stretches.append((end - moments[-1][0], moments[-1][0], end, 'after the last loop'))

def where(frames):
    # The innermost function of the program's own (not of the standard
    # library inlined into it), with the leaf of the sample.
    names = [(f.rsplit(' (', 1)[0], f.rsplit('(', 1)[-1]) for f in frames]
    leaf = names[0][0] if names else '?'
    for name, dso in names:
        if program in dso and not re.match(r'(void |bool )?(std::|__)', name):
            return name if name == leaf else name + '  [' + leaf + ']'
    return leaf

print('run %.2f s, %d loop moments, %d samples' % (end - begin, len(moments), len(samples)))
print('longest stretches without the event loop:')
for length, t0, t1, kind in sorted(stretches, reverse=True)[:shown]:
    inside = [s for s in samples if t0 <= s[0] <= t1]
    counts = collections.Counter(where(s[1]) for s in inside)
    print('%7.1f ms at %6.3f s (%s), %d samples' % (length * 1000, t0 - begin, kind, len(inside)))
    for name, n in counts.most_common(4):
        print('            %4d  %s' % (n, name[:110]))
EOF
