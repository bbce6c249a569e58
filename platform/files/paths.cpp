#include "platform/files/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace files {

namespace {

bool hasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 128;
}

// The entry of folder whose name equals name ignoring case; the exact name
// wins when several differ only by case. Empty when there is none.
QString findEntry(const QString &folder, const QString &name)
{
    const QString where = folder.isEmpty() ? QStringLiteral(".") : folder;
    if (QFileInfo::exists(where + u'/' + name))
        return name;
    const QStringList entries =
        QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return QString();
}

// Resolves "." and ".." of a path that starts at a drive's root. As on the
// platform, ".." at the root stays there, so that no drive path leads out
// of its drive folder.
QStringList withinDrive(const QStringList &parts)
{
    QStringList resolved;
    for (const QString &part : parts) {
        if (part == QStringLiteral("..")) {
            if (!resolved.isEmpty())
                resolved.removeLast();
        } else if (part != QStringLiteral(".")) {
            resolved.append(part);
        }
    }
    return resolved;
}

QString driveFolder(QChar letter)
{
    const QString folder = driveRoot() + u'/' + letter.toLower();
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}

} // namespace

QString driveRoot()
{
    const QByteArray configured = qgetenv("QUOREL_DRIVES");
    if (!configured.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(configured));
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quorel/drives");
}

QString mapPath(const QString &windowsPath)
{
    if (windowsPath.startsWith(u'/'))
        return windowsPath;

    QString rest = windowsPath;
    rest.replace(u'\\', u'/');
    QString mapped;
    if (hasDriveLetter(rest)) {
        mapped = driveFolder(rest[0]);
        rest = rest.mid(2);
    } else if (rest.startsWith(u'/')) {
        // A path rooted without a drive letter lies on the current drive,
        // which for the system is always c.
        mapped = driveFolder(u'c');
    }

    const bool trailingSlash = rest.endsWith(u'/');
    bool folderExists = true;
    QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    if (!mapped.isEmpty())
        parts = withinDrive(parts);
    for (const QString &part : parts) {
        QString component = part;
        if (folderExists && part != QStringLiteral(".") && part != QStringLiteral("..")) {
            const QString found = findEntry(mapped, part);
            if (found.isEmpty())
                folderExists = false;
            else
                component = found;
        }
        mapped = mapped.isEmpty() ? component : mapped + u'/' + component;
    }
    if (trailingSlash && !mapped.endsWith(u'/'))
        mapped += u'/';
    return mapped;
}

} // namespace files
