#pragma once
// The steps of a new data set that the generators of this folder share and
// no other subsystem calls.
#include "dataset/records.h"
#include "messages/errors.h"
#include "messages/prompt.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace generated {

// The generators' questions go through the prompt window's own routines.
using messages::promptanswered;
using messages::showprompt;

// The explanation of the generator on the plot picture (surface 11), one
// text a line, with frame 0 hidden.
void showexplanation(const QStringList &lines);
// The plot window shown without waiting, its button hidden, the P key
// printing the window.
void showplotwindow();
// The file of the new set chosen in the save dialog (with filter), its
// names formed and its members 1 to 4 opened. False when the user gave up
// (the operation is then ended) or an open failed.
bool choosenewset(const QString &filter);
// Marks item 21 of the general record with the length of the comment
// records written (commentreclen), and with the generator's own bits.
void markcommentlength(dataset::generalrec &g, std::int16_t marks = 0);
// Saves the new set and puts it in its name's place, over the file it
// replaces when there is one.
// False when the save failed (the set stays open for dropnewset).
bool savenewset();
// A step of a generator's error scope in which a missing file (error 53)
// goes on with the next statement, as every generator's handler does.
void resumeon53(messages::ErrorScope &scope, const std::function<void()> &body);

} // namespace generated
