#pragma once
// The logistic, bifurcation, vector, polynomial and Bernoulli sequences: the
// command routines, the term steps they are built on, and the questions
// they share.
#include "platform/runtime/vberror.h"

#include <functional>

#include "generated/generated.h"
#include "messages/errors.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace generated {

// --- the commands -----------------------------------------------------------------------
// "suites logistic 1": the choice between varying the coefficient (1, the
// default) and varying the first term (2).
void runlogistic1();
void logisticcoef();
void logisticterm();
// "suites logistic 2": the bifurcation diagram.
void runlogistic2();
// "suites complex jo": the vector sequences.
void runvectorseries();
// "suites chrono param": the polynomial sequences.
void runpolyseries();
// "suites bernouilli".
void runbernoulli();

// --- the term steps -----------------------------------------------------------------------
// Term i of curve seqcurve from seqterm(i - 1, seqcurve): r z (1 - z) in
// double, kept in single; error 6 beyond single. The coefficient variant
// takes r = r1 + (seqcurve - 1) / 10.
float logstepcoef(float r1, std::int32_t i);
float logstepterm(float r, std::int32_t i);
// The ratio of step i of n: 1 + (4.99 - 1) i / n, with the single 4.99.
double bifrate(std::int32_t i, std::int32_t n);
// The bifurcation's points and curve records for npoints ratios and
// ncurves cycles from t1, curve c named base, a blank and c. The tables
// bifterm and bifratio must be allocated; file 1 and 2 open.
void bifcurves(std::int32_t npoints, std::int16_t ncurves, float t1, const QString &base);
// The size negotiation of the plot table for the bifurcation: the points
// kept (cycles and points may be lowered; a lowered number of cycles goes
// into dataset ncurves), 0 after a cancel.
std::int32_t fitpointtab(std::int16_t &cycles, std::int32_t &points);
// x0 + r cos(a pi / 180) and y0 + r sin(a pi / 180), pi the single
// 3.1415927, the sum in single; error 6 beyond single.
float polarx(double x0, double r, double a);
float polary(double y0, double r, double a);
// 1 when k^n r fits the single range; else 0 and the overrun in factor (-1
// when the value is no number, 0 when it cannot be computed). The factor is
// a double: the overrun of a value far beyond the single range is beyond it
// too.
std::int16_t powercheck(float k, std::int16_t n, float r, double &factor);
// The text of powercheck's factor in the warning.
QString factortext(double factor);
// The decimals of a Bernoulli first term ("0.##################" less 2).
std::int16_t bernoulliprecision(double first);
// value rounded to decimals, halves to the even digit.
double rounddecimals(double value, std::int16_t decimals);

// --- the questions the sequence commands share -------------------------------------------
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
