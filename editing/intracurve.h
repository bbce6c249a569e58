#pragma once
// The intra-curve processing "traitement-mono": a formula rewrites the
// abscissae or ordinates of each curve; and the steps the processing
// programs share.
#include <QByteArray>

#include <cstdint>

namespace editing {

struct Formula;

void traitmono();

// Curve c of the open set rewritten by the formula, its ordinates or its
// abscissae, on the working copy: the whole curve is computed, then written
// in one block. False when the user stopped at a warning: nothing of the
// curve is written then.
bool processcurve(std::int16_t c, const Formula &formula, bool ordinates, bool currencymode);
// The n point records from running number first + 1 of the open set, read
// in one block. A count beyond the point records the file holds (a damaged
// curve record) is the end-of-file error before anything is allocated.
QByteArray readpointblock(std::int32_t first, std::int32_t n);
// What the three programs share after their explanation: message 344, the
// file choice, the backup of a data set kept in use, the opening of the
// main file and members 2 and 3, the general record read and ncurves taken
// from it, and the working copy's start. False when the program ends.
bool openprocessed();
// The end of a program opened by openprocessed: the default pointer, then
// the data set as before when an error was answered No or a write failed,
// else the changes put in the data file's place. True when they are.
bool endprocessed(bool abandoned);
// The help lines in msg.prompt shown without a wait, the prompt window's
// four buttons off.
void showhelp();

} // namespace editing
