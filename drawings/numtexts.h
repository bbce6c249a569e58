#pragma once
// Number texts and small routines of the line drawings: the point-decimal
// text of the drawing scripts, the fixed-decimal text of the bellows files,
// the tolerance of equal coordinates, the distance of two points, the last
// place of a letter in either case and the whole numbers the file readers
// take from a checked text.
#include <QString>

#include <optional>

namespace drawings {

// The runtime's general text of the value with its first comma turned into a
// point: the scripts of the outside CAD program always read a point.
QString pointstr(double value);
QString pointstr2(double value);

// True when |a - b|, rounded to single precision, is strictly below 0.0001
// taken as a single.
bool nearequal(double a, double b);

// The distance of (x1, y1) and (x2, y2) in double precision.
double calcdist(double x1, double y1, double x2, double y2);

// The 1-based place of the last find in lower case, else of the last find in
// upper case; 0 when neither occurs.
int lastpos(const QString &text, const QString &find);

// The whole number of a text that shell::checknum accepts from min to max,
// or nullopt. The check reads the digits before a grouping separator only,
// while the conversion reads them all ("1,5" is checked as 1 and converts to
// 15 under a point locale): the number converted must lie in the range too.
// A run-time error of the check is raised.
std::optional<int> wholenumber(QString text, int min, int max);

// True when a check of shell (checkvalue, checknum) accepted its text.
inline bool isok(const QString &check)
{
    return check == QLatin1String("ok");
}

// The value with a fixed count of decimals (1 to 5; any other count gives 6),
// under the user's decimal separator, without grouping.
QString fixedtext(double value, int decimals);

} // namespace drawings
