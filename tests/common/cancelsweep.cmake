# The cancel sweep: a script run taken again once for each question on its
# road, the k-th question left (Cancel, or the window's close box where
# Cancel asks again) and File > Quit clicked. Each row must end within 20
# seconds more than the road as written took, with no further question, and
# exit 0; every data set must then be
# the one the road started with or the one the complete road leaves (its
# state tag apart), with
# nothing of ours beside it (no marker, member, working file or folder).
#
# A script run becomes a sweep when QUOREL_CANCEL_SWEEP is set in its
# environment: quorel_run (and the import's run_import) run the road as
# written first, so that the scenario's own checks follow as usual, and the
# rows after it. The rows are listed in <WORK>.sweep.txt, one a line:
# "<k> <question> -> <answer>: <outcome>", under a line "-- <script>: <n>
# questions" for each road of the scenario. QUOREL_CANCEL_SWEEP=<n>:<seed>
# takes a sample: n of the road's questions, drawn by the seed, the others
# passed over (CI's share of the sweep, tests cancelsample_*).

# The answer that leaves the question of script line <line>, in <answer>
# (empty when the line is no question), and the window's close box in
# <closing> (empty when the window has none a script can reach).
function(_sweep_leaving line answer closing)
  set(leave "")
  set(close "")
  string(TOLOWER "${line}" lower)
  if(lower MATCHES "^input " AND NOT lower STREQUAL "input cancel")
    set(leave "input cancel")
  elseif(lower MATCHES "^dialog " AND NOT lower STREQUAL "dialog cancel")
    set(leave "dialog cancel")
  elseif(lower MATCHES "^box (ok|yes|no|retry|ignore|abort)$")
    set(leave "box cancel")
  elseif(lower MATCHES "^click (feuille3|feuille4|feuille10)\\.commande1$")
    set(leave "click ${CMAKE_MATCH_1}.commande2")
    # The close box asks whether to end the program: No leaves the road.
    set(close "close ${CMAKE_MATCH_1}\nbox no")
  elseif(lower STREQUAL "click fboxf.commande1")
    # The fractal view dialog: its second button draws the default window,
    # its third is Cancel.
    set(leave "click fboxf.commande3")
  elseif(lower MATCHES "^click (feuille13|sboxs|bboxb)\\.commande1$")
    set(leave "click ${CMAKE_MATCH_1}.commande2")
    # The input box's close box: No leaves the road.
    if(CMAKE_MATCH_1 STREQUAL "feuille13")
      set(close "close feuille13\nbox no")
    endif()
  endif()
  set(${answer} "${leave}" PARENT_SCOPE)
  set(${closing} "${close}" PARENT_SCOPE)
endfunction()

# The data sets under ${WORK} (the program's own folders left out), as a
# list of "path=hash".
function(_sweep_sets result)
  file(GLOB_RECURSE found LIST_DIRECTORIES false ${WORK}/*.xy ${WORK}/*.XY)
  set(sets "")
  foreach(path IN LISTS found)
    # The program's own folders, and the working folders of ours (a staging
    # folder a killed import left, which a run may remove), hold no set of
    # the user's.
    string(FIND "${path}" "${WORK}/home/" inhome)
    string(FIND "${path}" "${WORK}/config/" inconfig)
    string(FIND "${path}" "/.quorel-" working)
    if(inhome EQUAL 0 OR inconfig EQUAL 0 OR NOT working EQUAL -1)
      continue()
    endif()
    # A set may differ in its state tag, the first 5 bytes, which an
    # opening and its closing rewrite.
    file(READ ${path} bytes OFFSET 5 HEX)
    string(SHA256 hash "${bytes}")
    list(APPEND sets "${path}=${hash}")
  endforeach()
  set(${result} "${sets}" PARENT_SCOPE)
endfunction()

# What of ours stands beside the sets in <folders>, as a list of paths:
# names holding ".quorel-", a set's name followed by a member's digit, an
# empty data set.
function(_sweep_ours folders result)
  set(ours "")
  foreach(folder IN LISTS folders)
    file(GLOB entries LIST_DIRECTORIES true ${folder}/* ${folder}/.*)
    file(GLOB sets ${folder}/*.xy ${folder}/*.XY)
    set(bases "")
    foreach(set IN LISTS sets)
      get_filename_component(base ${set} NAME_WLE)
      list(APPEND bases ${base})
    endforeach()
    foreach(entry IN LISTS entries)
      get_filename_component(name ${entry} NAME)
      if(name STREQUAL "." OR name STREQUAL "..")
        continue()
      endif()
      set(mine OFF)
      if(name MATCHES "\\.quorel-")
        set(mine ON)
      elseif(name MATCHES "\\.[xX][yY]$" AND NOT IS_DIRECTORY ${entry})
        file(SIZE ${entry} size)
        if(size EQUAL 0)
          set(mine ON)
        endif()
      else()
        foreach(base IN LISTS bases)
          if(name MATCHES "^(.*)[023457]$" AND CMAKE_MATCH_1 STREQUAL base)
            set(mine ON)
          endif()
        endforeach()
      endif()
      if(mine)
        list(APPEND ours ${entry})
      endif()
    endforeach()
  endforeach()
  set(${result} "${ours}" PARENT_SCOPE)
endfunction()

# The folders that hold a set of <sets> (as _sweep_sets lists them).
function(_sweep_folders sets result)
  set(folders "")
  foreach(entry IN LISTS sets)
    if(entry STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "=[0-9a-f]+$" "" path "${entry}")
    get_filename_component(folder "${path}" DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${result} "${folders}" PARENT_SCOPE)
endfunction()

# Empty when the row left every set as the road started with it or as the
# complete road leaves it, and nothing of ours beside them; else what is
# wrong.
function(_sweep_judge before after result)
  _sweep_sets(now)
  set(wrong "")
  set(all ${before} ${after} ${now})
  set(paths "")
  foreach(entry IN LISTS all)
    string(REGEX REPLACE "=[0-9a-f]+$" "" path "${entry}")
    list(APPEND paths ${path})
  endforeach()
  list(REMOVE_DUPLICATES paths)
  foreach(path IN LISTS paths)
    set(state "")
    foreach(entry IN LISTS now)
      if(entry MATCHES "^(.*)=([0-9a-f]+)$" AND CMAKE_MATCH_1 STREQUAL path)
        set(state "${entry}")
      endif()
    endforeach()
    if(state STREQUAL "")
      # A set the row did not make: it must not have been there before.
      foreach(entry IN LISTS before)
        if(entry MATCHES "^(.*)=" AND CMAKE_MATCH_1 STREQUAL path)
          string(APPEND wrong " ${path} is gone;")
        endif()
      endforeach()
    else()
      list(FIND before "${state}" was)
      list(FIND after "${state}" will)
      if(was EQUAL -1 AND will EQUAL -1)
        string(APPEND wrong " ${path} is neither as it was nor as the whole road leaves it;")
      endif()
    endif()
  endforeach()
  _sweep_folders("${before};${after};${now}" folders)
  _sweep_ours("${folders}" ours)
  foreach(entry IN LISTS ours)
    file(RELATIVE_PATH shown ${WORK} ${entry})
    if(NOT EXISTS ${WORK}.sweepbase/${shown} AND NOT EXISTS ${WORK}.sweepfinal/${shown})
      string(APPEND wrong " ${shown} is left beside a set;")
    endif()
  endforeach()
  set(${result} "${wrong}" PARENT_SCOPE)
endfunction()

# Puts ${WORK} back as <copy> holds it. What the row left as it was stays
# in place, untouched: another run of the program may hold files of the
# folder open (a run stopped with the set open while this road runs beside
# it), and a file removed and copied back would be a new file to it. A file
# is told changed by its bytes, not its time: a rewrite may keep the time.
function(_sweep_restore copy)
  file(GLOB_RECURSE present LIST_DIRECTORIES true RELATIVE ${WORK} ${WORK}/*)
  foreach(entry IN LISTS present)
    if(NOT EXISTS ${copy}/${entry} AND (EXISTS ${WORK}/${entry} OR IS_SYMLINK ${WORK}/${entry}))
      file(REMOVE_RECURSE ${WORK}/${entry})
    endif()
  endforeach()
  file(GLOB_RECURSE kept LIST_DIRECTORIES true RELATIVE ${copy} ${copy}/*)
  foreach(entry IN LISTS kept)
    if(IS_DIRECTORY ${copy}/${entry})
      if(NOT IS_DIRECTORY ${WORK}/${entry})
        file(REMOVE_RECURSE ${WORK}/${entry})
        file(MAKE_DIRECTORY ${WORK}/${entry})
      endif()
      continue()
    endif()
    if(IS_DIRECTORY ${WORK}/${entry})
      file(REMOVE_RECURSE ${WORK}/${entry})
    elseif(EXISTS ${WORK}/${entry})
      file(SIZE ${copy}/${entry} was)
      file(SIZE ${WORK}/${entry} now)
      if(was EQUAL now)
        file(SHA256 ${copy}/${entry} washash)
        file(SHA256 ${WORK}/${entry} nowhash)
        if(washash STREQUAL nowhash)
          continue()
        endif()
      endif()
    endif()
    file(COPY_FILE ${copy}/${entry} ${WORK}/${entry})
  endforeach()
endfunction()

# The questions of the road of <lines> that a sample of <size> drawn by
# <seed> leaves, as a list of their numbers k in <result>.
function(_sweep_drawn lines size seed result)
  set(count 0)
  foreach(line IN LISTS lines)
    _sweep_leaving("${line}" answer closing)
    if(NOT answer STREQUAL "")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  set(left ${count})
  set(drawn "")
  set(turn 0)
  while(left GREATER 0 AND size GREATER 0)
    math(EXPR turn "${turn} + 1")
    string(RANDOM LENGTH 6 ALPHABET 0123456789 RANDOM_SEED ${seed}${turn} number)
    # Leading zeros off (math reads them as octal), one digit kept: a
    # digit appended instead made every number even, and a road of two
    # questions never drew its second.
    string(REGEX REPLACE "^0+([0-9])" "\\1" number "${number}")
    math(EXPR k "${number} % ${count} + 1")
    list(FIND drawn ${k} known)
    if(known EQUAL -1)
      list(APPEND drawn ${k})
      math(EXPR size "${size} - 1")
      math(EXPR left "${left} - 1")
    endif()
  endwhile()
  set(${result} "${drawn}" PARENT_SCOPE)
endfunction()

# The questions of the road of <lines> that share <part> of <parts> of its
# whole sweep leaves (the k-th for k = part modulo parts), as a list of
# their numbers k in <result>.
function(_sweep_share lines part parts result)
  set(k 0)
  set(share "")
  foreach(line IN LISTS lines)
    _sweep_leaving("${line}" answer closing)
    if(NOT answer STREQUAL "")
      math(EXPR k "${k} + 1")
      math(EXPR mine "(${k} - ${part}) % ${parts}")
      if(mine EQUAL 0)
        list(APPEND share ${k})
      endif()
    endif()
  endforeach()
  set(${result} "${share}" PARENT_SCOPE)
endfunction()

# One row: the script <lines> up to line <at>, <answer> in its place, then
# File > Quit; <outcome> says how it ended ("" when it passed).
function(_sweep_row script lines at answer quit command outcome)
  set(row "")
  math(EXPR last "${at} - 1")
  if(last GREATER_EQUAL 0)
    foreach(i RANGE ${last})
      list(GET lines ${i} line)
      string(APPEND row "${line}\n")
    endforeach()
  endif()
  string(APPEND row "# the sweep: the question left, then File > Quit\n${answer}\nwait Feuille2\nclick Feuille2.${quit}\n")
  file(WRITE ${script} "${row}")
  # A row replays the road up to its question: the road's own time (as
  # written, in sweep_road_seconds of the caller's run) comes on top, so
  # that a late question on a slow display is not taken for a hang.
  set(road 0)
  if(sweep_road_seconds)
    set(road ${sweep_road_seconds})
  endif()
  math(EXPR limit "20 * ${TIME_SCALE} + ${road}")
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${limit})
  set(said "")
  if(status MATCHES "timeout|Process terminated")
    set(said "did not end within ${limit} s")
  elseif(err MATCHES "script line [0-9]+: (.*)$")
    string(REPLACE "\n" " " said "${CMAKE_MATCH_1}")
  elseif(NOT status EQUAL 0)
    set(said "ended with ${status}")
  endif()
  if(NOT said STREQUAL "")
    # The failed row's script and the program's error output, for a run of
    # the row by hand (the last failed row of the question stays).
    file(WRITE ${WORK}.failedrow.txt "${row}")
    file(WRITE ${WORK}.failedrow.err "${err}")
  endif()
  set(${outcome} "${said}" PARENT_SCOPE)
endfunction()

# The row again from the road's starting files, with <answers> at its
# question (the caller's sweepscript, lines, at, quit and command): its
# outcome in outcome.
function(_sweep_rerun answers)
  _sweep_restore(${WORK}.sweepbase)
  _sweep_row(${sweepscript} "${lines}" ${at} "${answers}" ${quit} "${command}" outcome)
  set(outcome "${outcome}" PARENT_SCOPE)
endfunction()

# The lines of <lines> that began and that end the command within which
# line <at> stands (a menu item of the main window clicked, or a button of
# the grid or the viewer; the next one clicked), in <first> and <next>; 0
# for the road's own start and end.
function(_sweep_command lines at first next)
  set(start 0)
  set(end 0)
  list(LENGTH lines count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 1 ${last})
    list(GET lines ${i} line)
    if((line MATCHES "^click Feuille2\\.mnu" AND NOT line MATCHES "^click Feuille2\\.mnuquit")
       OR line MATCHES "^click Feuille[58]\\.[Cc]ommande[0-9]+$")
      if(i LESS at)
        set(start ${i})
      elseif(end EQUAL 0)
        set(end ${i})
      endif()
    endif()
  endforeach()
  set(${first} ${start} PARENT_SCOPE)
  set(${next} ${end} PARENT_SCOPE)
endfunction()

# The window of its own that the command of line <at> runs in, the grid or
# the viewer, when a line of its command before <at> shows or drives it:
# its name in <name> ("" for the main window) and the lines that close it
# in <closing> (the viewer's close box asks whether to leave the program).
function(_sweep_host lines at name closing)
  _sweep_command("${lines}" ${at} start end)
  set(host "")
  set(close "")
  math(EXPR last "${at} - 1")
  foreach(i RANGE ${start} ${last})
    list(GET lines ${i} line)
    if(line MATCHES "^[a-z]+ Feuille8([. ]|$)")
      set(host grid)
      set(close "close Feuille8")
    elseif(line MATCHES "^[a-z]+ Feuille5([. ]|$)")
      set(host viewer)
      set(close "close Feuille5\nbox no")
    endif()
  endforeach()
  set(${name} "${host}" PARENT_SCOPE)
  set(${closing} "${close}" PARENT_SCOPE)
endfunction()

# The sets as the road leaves them when it quits at line <start>, the
# start of a command (as _sweep_sets lists them), in <result>; the row's
# own state in ${WORK} is kept.
function(_sweep_found script lines start quit command result)
  file(REMOVE_RECURSE ${WORK}.sweeprow)
  file(COPY ${WORK}/ DESTINATION ${WORK}.sweeprow)
  _sweep_restore(${WORK}.sweepbase)
  # A command of the grid or the viewer: that window closed first.
  list(GET lines ${start} line)
  set(leaving "# the command's start")
  if(line MATCHES "^click Feuille8\\.")
    set(leaving "close Feuille8")
  elseif(line MATCHES "^click Feuille5\\.")
    set(leaving "close Feuille5\nbox no")
  endif()
  _sweep_row(${script} "${lines}" ${start} "${leaving}" ${quit} "${command}" outcome)
  _sweep_sets(found)
  _sweep_restore(${WORK}.sweeprow)
  file(REMOVE_RECURSE ${WORK}.sweeprow)
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

# The sweep of the road of <script>, run by <command> (a list in which
# @SCRIPT@ stands for the script's path), after the road as written has run
# and left ${WORK} as the scenario's checks expect it: that state is put
# back at the end. Stops the test when a row fails.
function(quorel_sweep script before)
  _sweep_sets(after)
  file(REMOVE_RECURSE ${WORK}.sweepfinal)
  file(COPY ${WORK}/ DESTINATION ${WORK}.sweepfinal)
  file(STRINGS ${script} lines ENCODING UTF-8)
  set(quit mnuquit1)
  string(FIND "${lines}" "click Feuille2.mnulang1;input F" french)
  if(NOT french EQUAL -1)
    set(quit mnuquit)
  endif()
  list(LENGTH lines count)
  set(sampled OFF)
  if("$ENV{QUOREL_CANCEL_SWEEP}" MATCHES "^([0-9]+):([0-9]+)$")
    set(sampled ON)
    _sweep_drawn("${lines}" ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} drawn)
    message("the sweep's sample: QUOREL_CANCEL_SWEEP=$ENV{QUOREL_CANCEL_SWEEP}, questions ${drawn}")
  elseif("$ENV{QUOREL_CANCEL_SWEEP}" MATCHES "^part:([0-9]+)/([0-9]+)$" AND CMAKE_MATCH_2 GREATER 1)
    # One of the tests a long road's whole sweep is split into.
    set(sampled ON)
    _sweep_share("${lines}" ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} drawn)
    message("the sweep's share $ENV{QUOREL_CANCEL_SWEEP}: questions ${drawn}")
  elseif("$ENV{QUOREL_CANCEL_SWEEP}" MATCHES "^at:([0-9,]+)$")
    # Named questions only: the rows of a road a sample found faulty.
    set(sampled ON)
    string(REPLACE "," ";" drawn "${CMAKE_MATCH_1}")
    message("the sweep's questions: ${drawn}")
  endif()
  set(rows "")
  set(failed "")
  set(k 0)
  set(sweepscript ${WORK}/sweep.txt)
  string(REPLACE "@SCRIPT@" "${sweepscript}" command "${ARGN}")
  math(EXPR lastline "${count} - 1")
  foreach(at RANGE ${lastline})
    list(GET lines ${at} line)
    _sweep_leaving("${line}" answer closing)
    if(answer STREQUAL "")
      continue()
    endif()
    math(EXPR k "${k} + 1")
    if(sampled)
      list(FIND drawn ${k} taken)
      if(taken EQUAL -1)
        continue()
      endif()
    endif()
    # Message 271, after a click on a plot (its text read or not; or named
    # by its comment when the click came from the picture's option box):
    # its Cancel keeps the plot on the screen for more clicks, as it is
    # meant to; not a question to leave.
    set(previous "")
    set(back ${at})
    # The box's own reading lines (its text, picture or place, the wait for
    # it) stand between the click and its answer too.
    while(back GREATER 0 AND (previous STREQUAL "" OR previous MATCHES "^#|^(text|snap|geometry) messagef |^wait messagef$"))
      math(EXPR back "${back} - 1")
      list(GET lines ${back} previous)
    endwhile()
    set(above "")
    if(at GREATER 0)
      math(EXPR index "${at} - 1")
      list(GET lines ${index} above)
    endif()
    if(line STREQUAL "box ok" AND (previous MATCHES "^(click|mouse) Feuille1\\([0-9]+\\)\\.Image1( up .*)?$"
                                   OR above MATCHES "^# message 271"))
      string(APPEND rows "${k} ${line} -> (none): message 271, whose Cancel keeps the plot: not a question to leave\n")
      continue()
    endif()
    # Message 744, the confirmation of the prompt window's own close button:
    # its OK is the leaving itself, and its Cancel goes back to the
    # question, as it is meant to.
    if(line STREQUAL "box ok" AND previous MATCHES "^(click|press) [Ff]euille3\\.Commande3$")
      string(APPEND rows "${k} ${line} -> (none): the confirmation of the prompt window's close button, whose Cancel goes back to the question: not a question to leave\n")
      continue()
    endif()
    # The option box of a right click on a model picture: its Cancel
    # applies no choice and the plot stays for more clicks.
    if(line MATCHES "^dialog " AND previous MATCHES "^mouse Feuille1\\([0-9]+\\)\\.Image1 up .* right$")
      string(APPEND rows "${k} ${line} -> (none): the picture's option box, whose Cancel keeps the plot: not a question to leave\n")
      continue()
    endif()
    # The result font's dialog (its comment names the font): its Cancel
    # keeps the proposed font and the road goes on, as it is meant to.
    set(comment "")
    if(at GREATER 0)
      math(EXPR above "${at} - 1")
      list(GET lines ${above} comment)
    endif()
    if(line MATCHES "^dialog " AND comment MATCHES "^#.*[Ff]ont")
      string(APPEND rows "${k} ${line} -> (none): the font dialog, whose Cancel keeps the proposed font: not a question to leave\n")
      continue()
    endif()
    # The plot's colour question, print dialog and print file (their
    # comments name them): their Cancel leaves out the paper only and the
    # plot goes on on the screen, as it is meant to.
    if(comment MATCHES "^# the (colour question|plot's print dialog|plot's print file)$")
      string(APPEND rows "${k} ${line} -> (none): ${CMAKE_MATCH_1}, whose Cancel leaves out the paper and keeps the plot: not a question to leave\n")
      continue()
    endif()
    _sweep_rerun("${answer}")
    set(used "${answer}")
    set(note "")
    # A confirmed Cancel must end the road itself: no close box after it.
    set(closable ON)
    # A Cancel that is a step of the module keeps what the module did
    # before it: only what is left beside the sets is judged.
    set(anystate OFF)
    if(outcome MATCHES "has no button 'cancel'")
      set(note "no Cancel on this box: not a question to leave")
      set(outcome "")
    elseif(outcome MATCHES "You have selected +'cancel'|Vous avez sélectionné 'annuler'")
      # The program asks whether the Cancel means to give up: Yes ends the
      # road.
      set(used "${answer}\nbox yes")
      _sweep_rerun("${used}")
      set(note "Cancel confirmed")
      set(closable OFF)
    elseif(outcome MATCHES "You must select a file name|vous devez sélectionner un nom de fichier")
      # The link's new target unnamed: Cancel goes back to the link dialog,
      # whose own Cancel ends the link.
      set(used "${answer}\nbox cancel\nclick Feuille9.Commande2")
      _sweep_rerun("${used}")
      set(note "back to the link dialog, cancelled there")
      set(closable OFF)
    elseif(outcome MATCHES "confirm your cancel|confirmer votre annulation|or go back to start|ou revenir au début")
      # The program asks to confirm the Cancel, or to choose again or go
      # back to the start: its Cancel does.
      set(used "${answer}\nbox cancel")
      _sweep_rerun("${used}")
      set(note "Cancel confirmed")
      set(closable OFF)
      if(outcome MATCHES "continue without using statistical tables|continuer sans utiliser les tables statistiques")
        # The size of the statistical tables given up: the module offers
        # to go on without them, and No ends it.
        set(used "${used}\nbox no")
        _sweep_rerun("${used}")
        set(note "Cancel confirmed, no tables refused")
      endif()
    elseif(outcome MATCHES "The selection of the file has failed|La sélection du fichier a échoué|Cancel was selected|Annuler a été sélectionné|data error, do you want to continue|valeur erronnée, voulez-vous continuer|do you want to reenter the datum|voulez-vous resaisir la donnée")
      # The program offers to choose again: No ends the road.
      set(used "${answer}\nbox no")
      _sweep_rerun("${used}")
      set(note "no second try")
    elseif(outcome MATCHES "invalid entry, do you want to enter another value|réponse invalide, voulez-vous recommencer")
      # A question that must have an answer: Cancel offers its default.
      set(note "must have an answer: Cancel offers the default")
      set(outcome "")
    elseif(outcome MATCHES "Processing of (ordinates|abscissae) completed|[Oo]pération de retraitement (des abscisses )?terminée")
      # Intra-curve's offer of an earlier curve's formula: its Cancel skips
      # the curve, as the box says, and after the last curve the run ends
      # with its closing notice, the curves before kept. Told by the box's
      # text, read in the row itself.
      set(first "${outcome}")
      set(used "text messagef ${WORK}.question.txt\n${answer}\nbox ok")
      file(REMOVE ${WORK}.question.txt)
      _sweep_rerun("${used}")
      set(offer "")
      if(EXISTS ${WORK}.question.txt)
        file(READ ${WORK}.question.txt offer)
      endif()
      if(offer MATCHES "keep the following formula|conserver la formule suivante")
        set(used "${answer}\nbox ok")
        set(note "Cancel skips the last curve: the run ends with its closing notice, the curves before kept")
        set(closable OFF)
        set(anystate ON)
      else()
        # Another question whose Cancel goes on to the end: a fault.
        set(used "${answer}")
        set(outcome "${first}")
      endif()
      file(REMOVE ${WORK}.question.txt)
    endif()
    if(closable AND NOT outcome STREQUAL "" AND NOT closing STREQUAL "")
      # Cancel steps back and asks again here, or to an earlier question
      # (or the window has none): the window's close box must still end the
      # road.
      set(why "Cancel asks again: closed")
      if(outcome MATCHES "disabled or hidden")
        set(why "no Cancel here: closed")
      endif()
      _sweep_rerun("${closing}")
      set(used "${closing}")
      if(outcome MATCHES "do you confirm the end of the module|confirmez-vous la fin du module")
        # The module asks whether to give up its other curves: Yes does.
        set(used "${closing}\nbox yes")
        _sweep_rerun("${used}")
      endif()
      set(note "${why}")
    endif()
    if(outcome MATCHES "the form Feuille2 was not shown")
      # A question asked inside the grid or the viewer: leaving it goes
      # back to that window, as its command is meant to, and the window's
      # close box ends the road.
      _sweep_host("${lines}" ${at} host hostclose)
      if(NOT host STREQUAL "")
        set(used "${used}\n${hostclose}")
        _sweep_rerun("${used}")
        if(note STREQUAL "")
          set(note "back to the ${host}, closed there")
        else()
          set(note "${note}, back to the ${host}, closed there")
        endif()
      endif()
    endif()
    if(outcome STREQUAL "" AND note MATCHES "^no Cancel on|^must have")
      set(judged "")
    elseif(outcome STREQUAL "")
      set(accepted ${after})
      if(anystate)
        _sweep_sets(kept)
        list(APPEND accepted ${kept})
      endif()
      _sweep_judge("${before}" "${accepted}" judged)
      if(NOT judged STREQUAL "")
        _sweep_command("${lines}" ${at} start end)
      endif()
      if(NOT judged STREQUAL "" AND (start GREATER 0 OR end GREATER 0))
        # A road of several commands: leaving one must leave the sets as
        # that command found them (the commands before it change them on
        # purpose) or as it leaves them when it has written before the
        # question (a point written, then "another point ?").
        set(found "")
        foreach(boundary ${start} ${end})
          if(boundary GREATER 0)
            _sweep_found(${sweepscript} "${lines}" ${boundary} ${quit} "${command}" sets)
            list(APPEND found ${sets})
          endif()
        endforeach()
        _sweep_judge("${before}" "${after};${found}" judged)
      endif()
    else()
      set(judged "")
    endif()
    if(NOT outcome STREQUAL "")
      set(result "FAILED (${outcome})")
    elseif(NOT judged STREQUAL "")
      set(result "FAILED:${judged}")
    elseif(NOT note STREQUAL "")
      set(result "${note}")
    else()
      set(result "ok")
    endif()
    string(REPLACE "\n" " / " used "${used}")
    string(APPEND rows "${k} ${line} -> ${used}: ${result}\n")
    if(result MATCHES "^FAILED")
      string(APPEND failed "${k} ${line} -> ${used}: ${result}\n")
    endif()
  endforeach()
  _sweep_restore(${WORK}.sweepfinal)
  file(REMOVE_RECURSE ${WORK}.sweepfinal ${WORK}.failedbase)
  if(failed STREQUAL "")
    file(REMOVE_RECURSE ${WORK}.sweepbase)
  else()
    # The state a failed row starts from, beside its script.
    file(RENAME ${WORK}.sweepbase ${WORK}.failedbase)
  endif()
  # A scenario may run several roads: each adds its rows under its name.
  get_filename_component(road ${script} NAME)
  file(APPEND ${WORK}.sweep.txt "-- ${road}: ${k} questions\n${rows}")
  message("cancel sweep of ${script}: ${k} questions\n${rows}")
  if(NOT failed STREQUAL "")
    message(FATAL_ERROR "the cancel sweep failed:\n${failed}")
  endif()
endfunction()

# True in <var> when this run is a sweep; then the state the road starts
# from is kept aside and its sets listed in <before>.
function(quorel_sweep_begin var before)
  if(NOT DEFINED ENV{QUOREL_CANCEL_SWEEP})
    set(${var} OFF PARENT_SCOPE)
    return()
  endif()
  file(REMOVE_RECURSE ${WORK}.sweepbase ${WORK}.failedrow.txt ${WORK}.failedrow.err)
  # The rows of an earlier run of the test go at its first road.
  get_property(begun GLOBAL PROPERTY quorel_sweep_begun)
  if(NOT begun)
    file(REMOVE ${WORK}.sweep.txt)
    set_property(GLOBAL PROPERTY quorel_sweep_begun ON)
  endif()
  file(COPY ${WORK}/ DESTINATION ${WORK}.sweepbase)
  _sweep_sets(sets)
  set(${var} ON PARENT_SCOPE)
  set(${before} "${sets}" PARENT_SCOPE)
endfunction()
