#pragma once
// The writing of the gathered points as a new xy data set, on the criteria
// form or on the browser form: the target folder, the dates, the points, the
// graph's parameters, the curves' names and weights, the records and the
// save. The new main file and its members are written in a staging folder
// beside the target and put in place only once the save has completed, so a
// failed or cancelled writing leaves an existing set as it was.
#include <QString>

namespace dbimport {

class DbForm;

enum class WriteEnd {
    Written,   // the set is in place
    Returned,  // cancelled or failed on the way: nothing is left of it
    Unloaded,  // the form was unloaded (Abort, or the program ending)
    Ending,    // the import ends: the folder question cancelled, or the
               // target folder could not be made
};

// datewarn: wrong dates are reported (the criteria form only).
WriteEnd writeset(DbForm &form, bool datewarn);

// The answers of the last writing, kept for the plot parameters.
struct WriterAnswers {
    QString xdates = QStringLiteral("n");
    QString xshift, yshift, xshiftupd = QStringLiteral("n");
    QString weighton;
    QString plottitle;
    int xdigits = 5, ydigits = 5, graphcols = 75, graphlines = 20;
};
inline WriterAnswers answers;

} // namespace dbimport
