#pragma once
// The listing of a data set's names and comments, and of the two
// statistics sets.
#include <QString>
#include <QStringList>

namespace listing {

// --- names, comments, statistics sets -------------------------------------------
bool listnames();
void listcomments();
void printnames();
void printcomments();
// The comment text cut in chunks of width characters (one empty chunk for
// an empty text).
QStringList commentchunks(const QString &text, int width);
// The statistics listings; false when the file choice is to come back.
bool listdeseas();
bool listlinrelat();

} // namespace listing
