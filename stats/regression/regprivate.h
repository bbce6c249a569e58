#pragma once
// The two-variable regression's own helpers, shared by its files and its
// tests: the questions it asks, the wait on the plot window, and the plot
// layout of one curve with the two passes that draw it.
#include <QString>

#include <cstdint>

namespace stats::regression {

inline const QString NotAvailable = QStringLiteral("n/a");

// The plot picture of the main plot window.
inline constexpr int PlotPicture = 11;

// Yes/No box with the question icon: true for Yes.
bool askyes(const QString &text, const QString &title);
// The prompt window unloaded when it is shown.
void closeprompt();

// One answer of the input box, checked as the statistics modules check
// them: Typed holds the answer; Closed the box was closed (or the operation
// cancelled); Again the user asked to retype; Refused the user gave up.
enum class Answer { Typed, Closed, Again, Refused };
// An empty answer asks message 97 under the title of message titleno.
Answer emptyanswer(int titleno);
// A refused value asks message 337 (title message 98).
Answer refusedvalue();

// The opening of a statistics run, each part a step of the run's resume
// scope: the run's start, then its choice of data. True when the run goes
// on, neither step abandoned and the choice answering On. failed is what a
// choice that failed leaves: On goes on after the handler's box, any other
// step ends the run there.
template <class Scope, class Run, class Step>
bool runopens(Scope &scope, Run &run, Step (Run::*choose)(), Step failed)
{
    Step step = failed;
    scope.step([&] { run.start(); });
    scope.step([&] { step = (run.*choose)(); });
    return !scope.abandoned() && step == Step::On;
}

// Above this many points the loops show the progress line, once per block
// of points rather than at every point, and test the cancel flag there.
inline constexpr std::int32_t ProgressAbove = 10000;
inline constexpr std::int32_t ProgressEvery = 8192;
// Whether point k of a loop over total points shows the progress line: a
// loop calls pointprogress only then, so that its pass stays a plain loop.
inline bool progressdue(std::int32_t total, std::int32_t k)
{
    return total > ProgressAbove && (k == 1 || k % ProgressEvery == 0);
}

// The progress line of a loop over the points of a curve, shown above
// 10000 points once per block of points rather than at every point. False
// when the operation was cancelled.
bool pointprogress(std::int32_t total, std::int32_t k, std::int16_t curve);
// The same with the number of this call in the whole loop (1 at its first
// point): a loop over classes counts on from class to class, so that the
// line is set up once.
bool pointprogress(std::int32_t total, std::int32_t k, std::int16_t curve, std::int32_t callno);

// The wait on the plot window between pages: the P key prints it, the
// window's button hides it again. True when the run must stop (the
// program is ending or the operation was cancelled).
bool waitplot();

// Reading the data set (the file and grid entries): every point of every
// curve into reg.classpts, the members opened unless file 1 already is.
// ChooseAgain: a lone curve was too short and the user asked for another
// file (the files are closed).
enum class ReadStep { On, Leave, ChooseAgain };
ReadStep readset();

// The two passes of a curve's plots and the plot window's button:
// regplot.h, included below.

// A forecast on a line y = a x + b fitted to n points whose x have the mean
// xbar and the centred sum of squares sxx, with h = t s: the point forecast,
// the 95% interval of an individual value and that of the mean value.
struct Forecast {
    double point = 0, low = 0, high = 0, mlow = 0, mhigh = 0;
};
Forecast forecastat(double x, double a, double b, double n, double xbar, double sxx, double h);

// After the report of a request of the forecasts, message 263: true for
// another request; No shows message 264 and counts the operation.
bool anotherrequest();

// The request question of the forecasts (message 260 under 259): 1, 2 or 3,
// or 0 to leave (the box closed, the operation cancelled, or No after an
// empty answer, which counts the operation). An empty answer asks message
// emptyno under title emptytitle, whose Yes asks again; any other answer
// asks message 261, whose Yes takes request 1 and No asks again. shown is
// the answer the box opens with; isstopped tells when the box was closed or
// the operation cancelled (the regression's own test by default).
int askforecastrequest(int emptyno, int emptytitle, const QString &shown = QString(), bool (*isstopped)() = nullptr);

// The statistical tables, loaded when a curve of the run has at most 1000
// points (tables "o", else "n" and message 785); after a failed load,
// message 270 asks whether to go on without them. False when the run ends.
bool loadtablesforrun(QString &tables);

} // namespace stats::regression

#include "stats/regression/regplot.h"
