#!/usr/bin/env bash
# The fault run's judge of one faulty run (scripts/faultrun.sh, sourced for
# its routines) on made-up work folders: a data set the writer changes, in
# its state before the run and after a complete one. The judge opens the set
# again through the program, so a new file that a killed rewrite left
# beside it goes and the folder is whole; a scratch file that no opening
# removes, or the same new file beside a set nobody opens, is left behind
# and fails the run.
#
#   bash faultjudge.sh <build folder> <empty folder>
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$here/scripts/faultrun.sh" "$1" 1
root="$2"
rm -rf "$root"
mkdir -p "$root"

mkset() {
    printf 'title %s\ncurve one\n1 10\n2 20\n' "$2" > "$1.txt"
    "$build/tools/quorel_mkxy" "$1.txt" "$1" || { echo "quorel_mkxy failed" >&2; exit 1; }
    rm -f "$1.txt"
}

# The folder a start and a quit of the program leave, as every state of a
# writer's run holds it (its per-user files, its settings).
base="$root/base"
mkdir -p "$base/drives" "$base/config/quorel" "$base/home"
printf '8=0,Arial-8-normal\n' > "$base/config/quorel/settings"
printf 'box ok\nwait Feuille2\nclick Feuille2.mnuquit1\n' > "$root/start.txt"
(cd "$base" && env QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT="$root/start.txt" QUOREL_DRIVES="$base/drives" \
    XDG_CONFIG_HOME="$base/config" HOME="$base/home" timeout 120 "$build/app/quorel" >/dev/null 2>&1) \
    || { echo "the program did not start and quit" >&2; exit 1; }

# One case: the name, whether the judge must find the folder whole, and the
# files to add to the work folder after the fault.
failed=0
judgecase() {
    local name="$1" expect="$2"
    shift 2
    local states="$root/$name/states" work="$root/$name/work"
    mkdir -p "$states"
    cp -a "$base" "$states/old"
    cp -a "$base" "$states/new"
    mkset "$states/old/set.xy" before
    mkset "$states/new/set.xy" after
    cp -a "$states/old" "$work"
    local f
    for f in "$@"; do
        echo "what a killed write left" > "$work/$f"
    done
    whole=0 leftovers=0 broken="" total_broken=0
    judge_run "$states" "$work" "$name"
    if [ "$expect" = whole ] && [ "$whole" -ne 1 ]; then
        echo "$name: judged broken, not whole: $broken"
        failed=1
    elif [ "$expect" = broken ] && [ "$total_broken" -ne 1 ]; then
        echo "$name: judged whole, but something was left"
        failed=1
    fi
    if [ -e "$work/set.xy.quorel-Abc123" ]; then
        echo "$name: the reopening left the new file beside the set"
        failed=1
    fi
}

judgecase "nothing left" whole
judgecase "a new file beside the set, which its opening removes" whole set.xy.quorel-Abc123
judgecase "a scratch file" broken transit
judgecase "a new file beside a file nobody opens" broken notes.txt.quorel-Xyz789
[ "$failed" -eq 0 ] && echo "the judge judged every case right"
exit "$failed"
