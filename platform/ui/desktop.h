// Opening a finished document in the desktop's default program for its type
// (a PDF file in the user's PDF viewer). The path goes to the desktop as one
// argument: no command line is built from it and no program is looked for.
// Under a script nothing starts; the path is recorded for the test instead.
#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// Asks the desktop to open the file; false when the desktop refused it.
// Under a script the path is recorded and the answer is true.
bool openDocument(const QString &nativePath);

// The paths openDocument recorded under a script, oldest first.
const QStringList &openedDocuments();
void clearOpenedDocuments();

} // namespace ui
