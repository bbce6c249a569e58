#pragma once
// The questions the sequence commands share, and the start and end of each
// of their new data sets.
#include "generated/generated.h"
#include "messages/errors.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace generated {

// A question in the prompt window, an empty answer refused and the Cancel
// button disabled. False when the operation was cancelled; opcount + 1 and
// abortop are then done.
bool seqask(const QString &question);
// The same, an empty answer taking def, the Cancel button as asked.
bool seqaskdefault(const QString &question, const QString &def, bool cancelbutton);
// Asked again until the answer is a number; typed holds it with the
// decimal separator of the machine.
bool seqnumber(const QString &question, QString &typed);
// A whole number from an answer, halves to the even integer; a value too
// large for any count stays as large.
double roundedcount(const QString &typed);
// The number of points 2..20000: message 275 and " 2" below, 236 above.
bool seqpoints(const QString &question, std::int32_t &n);
// How the computation of the curves ended: every curve written, again from
// curve 1 after "annul" at a name, or the operation ended.
enum class Run { Done, Restart, Ended };
// A term computed under the overflow guard of the sequences: Value when
// step gave it; after an overflow, the box: OK ends the curve at the points
// before it (CurveEnds), Cancel ends the operation (Ended).
enum class Term { Value, CurveEnds, Ended };
Term guardedterm(std::int16_t curve, std::int32_t n, const std::function<void()> &step);
// Curve c of a sequence plotted against its term numbers: the first term z1,
// then term t = step(t) (under the overflow guard) up to term n, each point
// written at record k, which moves on. The count of points written, or
// nothing when the operation ended.
std::optional<std::int32_t> writeindexed(std::int16_t c, std::int32_t n, double z1, std::int32_t &k,
                                         const std::function<double(std::int32_t t)> &step);
// What the naming of a curve leaves the computation to do.
Run afternaming(Naming named);
// The start of every sequence command: the module word, empty record
// buffers and the new set opened (with its number of curves for the words
// that ask it). False when it was given up, the half-made set removed.
bool openseqset(const QString &word, messages::ErrorScope &scope);
// The end of every sequence command: the curves computed under the
// long-operation notice for total points (again while they ask Restart),
// then the general record with the four values of its default title and
// the marks of item 21, the comments and the save.
void writeseqset(messages::ErrorScope &scope, std::int32_t total, const std::function<Run()> &curves,
                 std::int32_t count, float val1, float val2, float val3, std::int16_t marks = 0);
// The explanation lines printed on the plot picture after those of the
// new set, the lines numbered in green (counting from 1) in bright green.
void printexplanation(const QStringList &lines, const QList<int> &green = {});

} // namespace generated
