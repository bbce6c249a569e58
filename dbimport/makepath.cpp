/*
 * Creates the folders of a path from the top down. makepath puts the hourglass and the error box
 * around the work, makelevels checks the form of the path and extends it level by level, and
 * makelevel creates one folder. The mapped folder reaches state.targetfolder only after every
 * level stands, so a failure keeps the earlier one.
 */
#include "dbimport/makepath.h"

#include "dbimport/state.h"
#include "messages/msgbox.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "surfaces/surfaces.h"

#include <QFileInfo>
#include <QStringList>

namespace dbimport {

namespace {

// Makes one level; true when it exists as a folder afterwards.
bool makelevel(const QString &path)
{
    try {
        files::MkDir(path);
    } catch (const runtime::vberror &error) {
        // This error is let through because an existing folder raises it too; the test below then
        // decides, and a plain file of that name still fails.
        if (error.number() != runtime::err::PathFileAccess)
            return false;
    }
    return QFileInfo(files::mapPath(path)).isDir();
}

bool makelevels(const QString &path)
{
    QString root;
    QChar separator;
    // The backslash after the colon is required, so "c:" and "c:data" are refused as relative.
    if (path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == u':' && path[2] == u'\\') {
        root = path.left(2);
        separator = u'\\';
    } else if (path.startsWith(u'/')) {
        separator = u'/';
    } else {
        return false;
    }
    QString built = root;
    // Empty parts are dropped: "c:\data\\set\" makes "c:\data" and then "c:\data\set".
    const QStringList levels = path.mid(root.size()).split(separator, Qt::SkipEmptyParts);
    for (const QString &level : levels) {
        built += separator + level;
        if (!makelevel(built))
            return false;
    }
    // A bare root has no level to create, so the root itself must exist.
    if (levels.isEmpty() && !QFileInfo(files::mapPath(root.isEmpty() ? QStringLiteral("/") : root + u'\\')).isDir())
        return false;
    state.targetfolder = files::mapPath(built.isEmpty() ? QStringLiteral("/") : built);
    return true;
}

} // namespace

std::int16_t makepath(const QString &path)
{
    surfaces::drz_mousepointer(0, 0, ui::vbHourglass);
    const bool made = makelevels(path);
    surfaces::drz_mousepointer(0, 0, ui::vbDefault);
    if (made)
        return -1;
    messages::msgbox(0,
                     QStringLiteral("Erreur lors de la tentative de cr\u00e9ation des r\u00e9pertoires sur le lecteur de destination."),
                     ui::vbExclamation, QStringLiteral("SETUP"));
    return 0;
}

} // namespace dbimport
