/*
 * Plain fallbacks for the links: reports become Qt warnings, and without an application object the
 * program folder is empty.
 */
#include "printing/pdf/links.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace printing::plain {

void logbox(const QString &text, const QString &title, int)
{
    qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
}

QString programfolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

} // namespace printing::plain
