#pragma once
// The request sent and its answer shown, with the text tests the answer's
// reading uses.
#include <QString>
#include <QStringList>

namespace webservices {

// The result tag typed in Text1(7), trimmed; empty when it holds nothing.
void getresulttag();
void soapsend();
void soapshowresult(int callnumber);
// "empty" for a text that is empty or all code 0, else "unempty".
QString emptytext(const QString &text);
// The first position (from 1) greater than 0 of the tags from first on in
// text; mode 1 ignores case. 0 when none occurs.
int findtag(const QString &text, const QStringList &tags, int mode, int first);

} // namespace webservices
