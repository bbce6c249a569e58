# The whole-program plot runs of plotbench.sh and stretches.sh, sourced by
# both: the program's own folders and the opening of their scripts. Both
# read $work, the folder of the run.

# The program's own folders, so that the user's settings are not touched; a
# stored user font (key 8) as the script runs of the tests have.
empty_home() {
    rm -rf "$work/home" "$work/config" "$work/drives"
    mkdir -p "$work/home" "$work/config/quorel" "$work/drives"
    printf '8=0,Arial-8-normal\n' > "$work/config/quorel/settings"
}

# The script lines up to the options dialog: the set $1 opened through the
# main window's menu, the file option "r" (read the file already open), a
# plain plot. The variation plot is not offered for so many points: its
# message is answered by "box ok", or by $2 where it is offered ("dialog 0"
# declines it for a small set).
open_set_script() {
    cat <<EOF
box ok
wait Feuille2
click Feuille2.mnuopen
dialog $1
click Feuille2.mnuquore
wait Feuille1
click Feuille1.Image1
type Feuille3.Texte2 r
click Feuille3.Commande1
box yes
# message 749: too many points for the variation plot
${2:-box ok}
# message 171: no tuning for this screen and font
box ok
EOF
}
