#!/usr/bin/env bash
# The fault run: every script run that writes a user's file is run again and
# again with the program killed (SIGKILL, through QUOREL_KILL_AFTER_MS) at a
# random moment, and each file of its work folder must then be whole: the
# one the run started with or the one a complete run leaves, byte for byte,
# or absent where one of those two is absent. A data set may differ from
# both in its state tag alone (the first five bytes: the set was in use), or
# be a version between them that a run saving twice leaves (whole by its
# own counts and markers, tools/checkxy.cpp); a
# settings file is whole when every line is "key=value" (the program writes
# it more than once in a run); a report past its first line (its date and
# time); a PDF when it ends with its end marker (its date differs from run
# to run). The program's temporary folder is not the
# user's. After each faulty run every data set the writer changes is opened
# again through the program (its Open item, then Quit), as a user starts
# again after the fault; then nothing of ours may be left in the work
# folder: no new file beside a target (".quorel-" and six letters), no
# scratch file or folder, no member, nothing that neither the state before
# the run nor a complete run holds. Each script run is then run as often on
# a full disk (tests/common/fulldisk.cpp): its work folder may take the
# bytes the program writes at a start in a fresh home (its per-user files,
# the main window's kept picture) and a random part of what the complete run
# writes past them, so that the disk fills during the writer's own writes;
# its files are judged the same way.
#
#   bash scripts/faultrun.sh <build folder> [runs per writer, 12 by default]
# FAULTRUN_WRITERS="<test> ..." runs those script runs only; FAULTRUN_OUT=<folder>
# keeps the states there (build/faultrun by default), for runs side by side.
set -uo pipefail

build="$1"
runs="${2:-12}"
shim="$(realpath -m "$build/tests/libquorel_fulldisk.so")"
checkxy="$(realpath -m "$build/tools/quorel_checkxy")"
out="${FAULTRUN_OUT:-$build/faultrun}"
read -r -a writers <<< "${FAULTRUN_WRITERS:-}"
[ ${#writers[@]} -gt 0 ] || writers=(editing_scriptrun progajout_scriptrun editing_pointweight_scriptrun progsupp_scriptrun
         traitmono_scriptrun progintero_scriptrun generated_scriptrun generated_logistic_scriptrun
         generated_merge_scriptrun grid_entry_scriptrun grid_scriptrun grid_link_scriptrun dbimport_writerun
         linescript_genercase_scriptrun printing_tofile_scriptrun paramfile_scriptrun
         detection_scriptrun deseason_scriptrun optionsdlg_tuning_scriptrun)


# Runs one script run, with the kill after $2 ms when given; prints its
# wall time in milliseconds.
run_once() {
    local start end
    start=$(date +%s%N)
    if [ -n "${2:-}" ]; then
        QUOREL_KILL_AFTER_MS="$2" ctest --test-dir "$build" -R "^$1\$" --timeout 300 >/dev/null 2>&1
    else
        ctest --test-dir "$build" -R "^$1\$" --timeout 300 >/dev/null 2>&1
    fi
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

# Runs one script run on a full disk: the files of its work folder $2 may
# take $3 bytes in all; without $3 nothing fails and the bytes the run
# wrote are counted into the file $4.
run_fulldisk() {
    local limits=()
    [ -n "${3:-}" ] && limits+=(QUOREL_FULLDISK_BYTES="$3")
    [ -n "${4:-}" ] && limits+=(QUOREL_FULLDISK_COUNT="$(realpath -m "$4")")
    env QUOREL_FULLDISK_SHIM="$shim" QUOREL_FULLDISK_UNDER="$(realpath -m "$2")" "${limits[@]}" \
        ctest --test-dir "$build" -R "^$1\$" --timeout 300 >/dev/null 2>&1
}

# The bytes of the files of new/ under $1 that differ from old/: what the
# writer itself wrote.
changed_bytes() {
    local f sum=0
    while read -r f; do
        [ -n "$f" ] || continue
        cmp -s "$1/new/$f" "$1/old/$f" 2>/dev/null || sum=$((sum + $(stat -c %s "$1/new/$f")))
    done < <(files_of "$1/new")
    echo "$sum"
}

# A random whole number from 0 to $1.
random_upto() {
    local n=$((RANDOM * 32768 + RANDOM))
    echo $((n % ($1 + 1)))
}

# The data sets of the writer's run: every one of the work folder outside
# the drives (where the program keeps its own copies of the demonstration
# sets), and every one a complete run changes, adds or removes (relative,
# one a line).
targets_of() {
    { files_of "$1/old"; files_of "$1/new"; files_of "$2"; } | grep -i '\.xy$' | sort -u | while read -r f; do
        case "$f" in
            ./drives/*) cmp -s "$1/old/$f" "$1/new/$f" 2>/dev/null || echo "$f" ;;
            # A file inside an import's staging folder is no set of the user's.
            */.quorel-import-*) ;;
            *) echo "$f" ;;
        esac
    done
}

# Starts the program again in the writer's run $2 (the states in $1) and
# opens each of its data sets that is in the work folder through it, as a
# user does after a fault: the Open item, the stale-run notice when a marker
# of the killed run is still there, then Quit. Prints what went wrong,
# nothing when all went well.
reopen_sets() {
    local states="$1" work f lines="" open=mnuopen quit=mnuquit1 program
    work="$(realpath -m "$2")"
    program="$(realpath "$build/app/quorel")"
    # The per-user folders the writer's run used: the import runs keep
    # theirs under home/ (tests/dbimport/importscript.cmake), where the
    # killed run's journal of working files is.
    local config="$work/config" data="$work/home/.local/share" cache="$work/home/.cache"
    if [ -d "$work/home/config/quorel" ]; then
        config="$work/home/config" data="$work/home/data" cache="$work/home/cache"
    fi
    grep -qs '^2=.*fra' "$config/quorel/settings" && open=mnuopen1 quit=mnuquit
    while read -r f; do
        [ -n "$f" ] && [ -f "$work/$f" ] || continue
        lines+="click Feuille2.$open"$'\n'"dialog $(realpath "$work/$f")"$'\n'
        # The in-use marker is the set's member 0.
        [ -f "$work/${f%.*}0" ] && lines+="box ok"$'\n'
        lines+="wait Feuille2"$'\n'
    done < <(targets_of "$states" "$work")
    # With no set to open again the program is still started once: a start
    # removes what the journal of the killed run's working files names.
    printf 'box ok\nwait Feuille2\n%sclick Feuille2.%s\n' "$lines" "$quit" > "$work/script-reopen.txt"
    local said
    if ! said=$(cd "$work" && env QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT="$work/script-reopen.txt" \
            QUOREL_DRIVES="$work/drives" XDG_CONFIG_HOME="$config" HOME="$work/home" \
            XDG_DATA_HOME="$data" XDG_CACHE_HOME="$cache" timeout 120 "$program" 2>&1 >/dev/null); then
        echo "the reopening failed: $(echo $said | cut -c1-300)"
    fi
}

# What is in the work folder $2, was there before the reopening (in the
# list $3: what the reopening itself writes is not the fault's) and is in
# none of the states of $1 (before the run, after a complete one, before
# the first start): what a fault left behind.
left_behind() {
    comm -12 <(files_of "$2") <(echo "$3") \
        | comm -23 - <(for s in old new start; do files_of "$1/$s"; done | sort -u)
}

# Checks the work folder $2 against the states of $1 after one faulty run
# described by $3, the state before the run being $4 (old/ unless given):
# judges the files as the fault left them, opens the writer's sets again,
# then counts a folder whose files were whole and where nothing is left
# into `whole`, and one with a broken file, a failed reopening or anything
# left into `broken` (what is left also into `leftovers`).
judge_run() {
    local bad left reopened
    local before
    bad=$(broken_files "$1" "$2" "${4:-old}")
    before=$(files_of "$2")
    reopened=$(reopen_sets "$1" "$2")
    left=$(left_behind "$1" "$2" "$before")
    [ -n "$left" ] && leftovers=$((leftovers + $(echo "$left" | wc -l)))
    bad+="$reopened${left:+ left: $(echo $left)}"
    if [ -z "$bad" ]; then
        whole=$((whole + 1))
    else
        broken+="[$3: $(echo $bad)] "
        total_broken=$((total_broken + 1))
    fi
}

# The files of a work folder, relative, without the scenario's own script,
# the pictures its `snap` lines save and the program's temporary folder.
files_of() {
    [ -d "$1" ] && (cd "$1" && find . -type f ! -name 'script*.txt' ! -name '*.png' ! -path './drives/c/temp/*' | sort)
}

# True when $1 is whole as its kind of file is: the same as $2 or $3 (for a
# data set past its state tag), or a settings file or PDF complete in itself.
whole_file() {
    local file="$1" old="$2" new="$3"
    cmp -s "$file" "$old" || cmp -s "$file" "$new" && return 0
    case "$file" in
        *.xy|*.XY)
            local f
            for f in "$old" "$new"; do
                [ -f "$f" ] && cmp -s <(tail -c +6 "$file") <(tail -c +6 "$f") && return 0
            done
            # A run that saves the set more than once (an edit, then another)
            # leaves whole versions between the two. Where the edits change
            # its length (a curve added, then a point deleted) such a version
            # is neither byte for byte: it is whole when its own counts,
            # section markers and length agree, as the opening checks them.
            [ -f "$old" ] && [ -f "$new" ] || return 1
            "$checkxy" "$file" 2>/dev/null && return 0
            # Of the same length, each byte past the state tag is the old
            # one's or the new one's.
            [ "$(stat -c %s "$file")" = "$(stat -c %s "$old")" ] || return 1
            [ "$(stat -c %s "$file")" = "$(stat -c %s "$new")" ] || return 1
            [ -z "$(comm -12 <(cmp -l "$file" "$old" | awk '$1 > 5 {print $1}' | sort) \
                             <(cmp -l "$file" "$new" | awk '$1 > 5 {print $1}' | sort))" ] ;;
        */settings)
            ! grep -qvE '^[0-9]+=' "$file" ;;
        *.txt|*.doc)
            # A report of an output channel starts with its date and time.
            local f
            for f in "$old" "$new"; do
                [ -f "$f" ] && cmp -s <(tail -n +2 "$file") <(tail -n +2 "$f") && return 0
            done
            return 1 ;;
        *)
            # A PDF, under any name, is whole with its end marker.
            [ "$(head -c 5 "$file")" = "%PDF-" ] && tail -c 8 "$file" | grep -q '%%EOF' ;;
    esac
}

# Prints the files of the work folder $2 that are neither as in the state
# $3 (old/ unless given) nor as in new/ of $1 (leftover new files apart).
broken_files() {
    local states="$1" work="$2" before="${3:-old}" f
    { files_of "$states/$before"; files_of "$states/new"; } | sort -u | while read -r f; do
        if [ -f "$work/$f" ]; then
            whole_file "$work/$f" "$states/$before/$f" "$states/new/$f" || echo "$f"
        elif [ -f "$states/$before/$f" ] && [ -f "$states/new/$f" ]; then
            echo "$f (missing)"
        fi
    done
}

# The bytes a start and a quit of the program write in a fresh work folder,
# set up as the script runs set theirs up (tests/common/scriptrun.cmake):
# the part of every full-disk budget that the start takes before the writer
# runs.
start_bytes() {
    local work program
    work="$(realpath -m "$out/startonly")"
    program="$(realpath "$build/app/quorel")"
    rm -rf "$work"
    mkdir -p "$work/drives" "$work/config/quorel" "$work/home"
    printf '8=0,Arial-8-normal\n' > "$work/config/quorel/settings"
    printf 'box ok\nwait Feuille2\nclick Feuille2.mnuquit1\n' > "$work/script.txt"
    (cd "$work" && env QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT="$work/script.txt" QUOREL_DRIVES="$work/drives" \
        XDG_CONFIG_HOME="$work/config" HOME="$work/home" LD_PRELOAD="$shim" \
        QUOREL_FULLDISK_UNDER="$work" QUOREL_FULLDISK_COUNT="$work/count" \
        timeout 120 "$program" >/dev/null 2>&1)
    sort -n "$work/count" 2>/dev/null | tail -1 | grep . || echo 0
}

# Sourced (tests/common/faultjudge.sh), the script only defines its
# routines.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

rm -rf "$out"
mkdir -p "$out"
startbytes=$(start_bytes)
echo "a start writes $startbytes bytes"
total_broken=0
printf '%-34s %5s %5s %6s %9s %s\n' writer fault runs whole leftovers broken
for t in "${writers[@]}"; do
    work="$build/tests/$t"
    states="$out/$t"
    mkdir -p "$states"
    full_ms=$(run_once "$t")
    [ -d "$work" ] || { echo "$t: no work folder $work" >&2; continue; }
    cp -a "$work" "$states/new"
    run_once "$t" 0 >/dev/null
    cp -a "$work" "$states/old"
    whole=0 leftovers=0 broken=""
    for _ in $(seq "$runs"); do
        delay=$(random_upto "$full_ms")
        run_once "$t" "$delay" >/dev/null
        judge_run "$states" "$work" "killed at ${delay} ms"
    done
    printf '%-34s %5s %5d %6d %9d %s\n' "$t" kill "$runs" "$whole" "$leftovers" "$broken"

    # The same on a full disk: the disk holds what the program's start
    # writes and a random part of what the complete run writes past it;
    # every other run, it fills while the writer's changed files are
    # written (the last bytes of the run, as many as they hold).
    # The folder before the program's first start is the state a full disk
    # must leave whole: what the program makes at its start (its per-user
    # files) may be missing after it.
    rm -rf "$states/count" "$states/start"
    QUOREL_FULLDISK_SNAPSHOT="$(realpath -m "$states/start")" run_fulldisk "$t" "$work" "" "$states/count"
    written=$(sort -n "$states/count" 2>/dev/null | tail -1)
    written=${written:-0}
    changed=$(changed_bytes "$states")
    start=$startbytes
    [ "$start" -lt "$written" ] || start=0
    own=$((written - start))
    [ "$changed" -le "$own" ] || changed=$own
    whole=0 leftovers=0 broken=""
    for k in $(seq "$runs"); do
        if [ $((k % 2)) -eq 0 ] && [ "$changed" -gt 0 ]; then
            budget=$((written - $(random_upto "$changed")))
        else
            budget=$((start + $(random_upto "$own")))
        fi
        run_fulldisk "$t" "$work" "$budget"
        judge_run "$states" "$work" "disk full at ${budget} of ${written} bytes" start
    done
    printf '%-34s %5s %5d %6d %9d %s\n' "$t" disk "$runs" "$whole" "$leftovers" "$broken"
done
[ "$total_broken" -eq 0 ] && echo "Fault run passed: every file whole after every kill and every full disk" && exit 0
echo "Fault run: $total_broken faulty runs left a file that is neither the old nor the new one"
exit 1
