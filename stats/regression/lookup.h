#pragma once
// The look-up tool of the statistical tables: the user types a request
// such as S(6), K(5) or F(6,30) in the prompt window and reads the table's
// value, until declining another. Entered from loadstattables only, in
// mode "tabstatwi", once the tables are loaded or kept.
#include <QChar>
#include <QString>

namespace stats::regression {

void lookuptables();

// A request read from the user's line: the table's letter (upper case) and
// its degrees of freedom.
struct TableRequest {
    QChar letter;
    int k = 0;  // S and K
    int n = 0;  // F: numerator
    int d = 0;  // F: denominator
};

enum class RequestCheck {
    Found,         // a table and degrees within the loaded sizes
    NotPlaced,     // no brackets, or F without its comma (message 1463)
    UnknownTable,  // a letter other than S, K, F (message 1462)
    BadDegrees,    // not whole numbers within the sizes (message 42)
};

RequestCheck readrequest(const QString &answer, TableRequest &request);
// S and F as the plain conversion writes a Single (a point, a leading
// blank); K's two bounds in the user's decimal form, joined by ";".
QString requestvalue(const TableRequest &request);

} // namespace stats::regression
