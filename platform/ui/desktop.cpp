/*
 * Opens documents through the desktop, except under an active script, where one process-wide list,
 * created on first use, collects the paths until the caller clears it.
 */
#include "platform/ui/desktop.h"

#include "platform/ui/script.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

namespace {

QStringList &recorded()
{
    static QStringList paths;
    return paths;
}

} // namespace

bool openDocument(const QString &nativePath)
{
    if (Script::instance().active()) {
        recorded().append(nativePath);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(nativePath));
}

const QStringList &openedDocuments()
{
    return recorded();
}

void clearOpenedDocuments()
{
    recorded().clear();
}

} // namespace ui
