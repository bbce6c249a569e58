#include "dataset/replace.h"

#include "dataset/layout.h"
#include "dataset/services.h"
#include "dataset/state.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/fullwrite.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/files/working.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>

namespace dataset {

namespace {

constexpr qint64 blockSize = 4 << 20;
// QTemporaryFile puts this many letters and digits in place of "XXXXXX".
constexpr int uniqueLength = 6;
constexpr QLatin1String separator(".quorel-");
constexpr QLatin1String stagingPrefix(".quorel-import-");
// The longest file name the system takes, in bytes.
constexpr int maxNameBytes = 255;
// The members that hold a set's records: curves, general record, comments,
// tunings, weights. A new set may leave these and its in-use marker.
constexpr int recordMembers[] = {2, 3, 4, 5, 7};

// What the name of a new file of the data file's begins with: the data
// file's own name, so that the next opening of the set knows it.
QString newFilePrefix(const QFileInfo &data)
{
    return data.fileName() + separator;
}

bool isUniqueLetters(QStringView text)
{
    if (text.size() != uniqueLength)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 128 && c.isLetterOrNumber();
    });
}

// The six letters of a new file, or of a new file written beside a new file
// of a killed run ("….quorel-abc123.quorel-def456").
bool isUniquePart(QStringView text)
{
    while (text.size() > uniqueLength) {
        if (!isUniqueLetters(text.first(uniqueLength)) || !text.mid(uniqueLength).startsWith(separator))
            return false;
        text = text.mid(uniqueLength + separator.size());
    }
    return isUniqueLetters(text);
}

// True for the name of a new file of ours beside a data file named prefix,
// or for a short one of the folder's, which any set's opening may take.
bool isNewFileOf(const QString &name, const QString &prefix)
{
    for (const QString &start : {prefix, QString(separator)}) {
        if (name.startsWith(start) && isUniquePart(QStringView(name).mid(start.size())))
            return true;
    }
    return false;
}

// The working files and folders this run holds, by native path.
std::map<QString, int> &holds()
{
    static std::map<QString, int> table;
    return table;
}

void holdworking(const QString &native)
{
    holds()[native] = files::hold(native);
}

void releaseworking(const QString &native)
{
    const auto found = holds().find(native);
    if (found == holds().end())
        return;
    files::release(found->second);
    files::forgetuserfile(native);
    holds().erase(found);
}

QString makeBeside(const QString &path);

// The files this run read and may rewrite, by native path, each kept open
// as it was read.
std::map<QString, int> &readings()
{
    static std::map<QString, int> table;
    return table;
}

// True when the file at native is no longer the one this run read: another
// run or program put a file of its own in its place since.
bool changedElsewhere(const QString &native)
{
    const auto found = readings().find(native);
    return found != readings().end() && !files::stillnames(native, found->second);
}

// A free name beside the data file at native for this run's content when
// another run's file holds the data file's name: " (2)", " (3)", ... before
// the extension, the name cut where it would pass the length a file name
// may have.
QString keptName(const QString &native)
{
    const QFileInfo data(native);
    const QString extension = data.suffix().isEmpty() ? QString() : u'.' + data.suffix();
    QString stem = data.fileName().chopped(extension.size());
    for (int n = 2;; ++n) {
        const QString mark = QStringLiteral(" (%1)").arg(n) + extension;
        while (!stem.isEmpty() && QFile::encodeName(stem + mark).size() > maxNameBytes)
            stem.chop(stem.back().isLowSurrogate() ? 2 : 1);
        const QString name = data.absolutePath() + u'/' + stem + mark;
        if (!QFileInfo::exists(name))
            return name;
    }
}

// Renames temp to target, or to a free name beside it when another run
// replaced target since this run read it; the name it took.
QString putInPlace(const QString &temp, const QString &target)
{
    // The rewrite of a file read takes the folder's lock, the one the in-use
    // marker's updates take: no other run's rewrite of a set it read falls
    // between this check and this rename, nor a choice of the same free
    // name. Other rewrites do not: the folder may be a staging folder of
    // this run's, which its hold keeps from an exclusive lock.
    std::optional<files::FolderLock> lock;
    if (readings().count(target) != 0)
        lock.emplace(QFileInfo(target).absolutePath());
    const QString landed = changedElsewhere(target) ? keptName(target) : target;
    if (!files::replacefile(temp, landed)) {
        const int error = errno;
        runtime::raise(error == ENOENT                     ? runtime::err::PathNotFound
                       : error == EIO || error == ENOSPC ? runtime::err::DeviceIO
                                                         : runtime::err::PathFileAccess);
    }
    return landed;
}

// The user's change went to kept because another run rewrote the set at
// target: the run goes on with kept, which holds its change whole and
// agrees with its members, and the user is told where it is.
void followKept(const QString &target, const QString &kept)
{
    forgetreading(target);
    notereading(kept);
    if (files::mapPath(ds.datafile) == target)
        ds.datafile = kept;
    link::msgbox(0, messages::msgtext(1486).arg(setnameof(target), kept), ui::vbExclamation, messages::msgtext(37));
}

void removeunheld(const QString &native)
{
    if (files::held(native))
        return;
    if (QFileInfo(native).isDir())
        QDir(native).removeRecursively();
    else
        QFile::remove(native);
}

} // namespace

QString followrewritten(const QString &path)
{
    const QString native = files::mapPath(path);
    const auto found = readings().find(native);
    if (found == readings().end() || files::stillnames(native, found->second))
        return path;
    const QString temp = makeBeside(native);
    try {
        files::copykept(found->second, temp);
    } catch (...) {
        discard(temp);
        throw;
    }
    // The other's file still holds the name: the copy takes a free one.
    const QString kept = putInPlace(temp, native);
    releaseworking(temp);
    followKept(native, kept);
    return kept;
}

QString createBeside(const QString &path)
{
    return makeBeside(followrewritten(QString(path)));
}

namespace {

QString makeBeside(const QString &path)
{
    const QFileInfo data(files::mapPath(path));
    QTemporaryFile temp(data.absolutePath() + u'/' + files::workingstem(data.fileName()) + QStringLiteral("XXXXXX"));
    temp.setAutoRemove(false);
    if (!temp.open())
        runtime::raise(runtime::err::PathFileAccess);
    const QString made = temp.fileName();
    holdworking(made);
    // A fault box names the user's file, which a short working name cannot.
    files::noteuserfile(made, data.absoluteFilePath());
    return made;
}

} // namespace

QString beginNewSet(const QString &path, const QString &base)
{
    const bool replacing = QFileInfo(files::mapPath(path)).isFile();
    removeleftovers(path);
    const QString file = createBeside(path);
    QStringList members{files::mapPath(memberPath(base, 0))};
    for (int member : recordMembers)
        members << files::mapPath(memberPath(base, member));
    if (!files::noteworkingset(file, files::mapPath(path), members) && errno == ENOSPC) {
        discard(file);
        files::raiseFileError(ENOSPC, files::mapPath(path));
    }
    if (replacing) {
        for (int member : recordMembers)
            QFile::remove(files::mapPath(memberPath(base, member)));
    }
    return file;
}

void dropNewSet(const QString &file, const QString &base)
{
    for (int member : recordMembers)
        QFile::remove(files::mapPath(memberPath(base, member)));
    discard(files::mapPath(file));
}

QString createStaging(const QString &folder)
{
    QTemporaryDir dir(QDir(files::mapPath(folder)).filePath(QString(stagingPrefix) + QStringLiteral("XXXXXX")));
    if (!dir.isValid())
        return QString();
    dir.setAutoRemove(false);
    holdworking(dir.path());
    return dir.path();
}

void replaceWith(const QString &temp, const QString &path)
{
    const QString target = files::mapPath(path);
    // The hold stays until the rename: another run's opening in the folder
    // must not take the complete new file for a leftover.
    const QString landed = putInPlace(temp, target);
    releaseworking(temp);
    if (landed != target)
        return followKept(target, landed);
    // The hold was on the file the rename replaced.
    if (holds().count(target) != 0) {
        releaseworking(target);
        holdworking(target);
    }
    // The file read is now this run's own.
    if (readings().count(target) != 0)
        notereading(target);
}

void notereading(const QString &path)
{
    const QString native = files::mapPath(path);
    forgetreading(native);
    const int kept = files::keep(native);
    if (kept >= 0)
        readings()[native] = kept;
}

void forgetreading(const QString &path)
{
    const auto found = readings().find(files::mapPath(path));
    if (found == readings().end())
        return;
    files::release(found->second);
    readings().erase(found);
}

void forgetreadings()
{
    while (!readings().empty())
        forgetreading(readings().begin()->first);
}

void discard(const QString &temp)
{
    if (temp.isEmpty())
        return;
    releaseworking(temp);
    if (QFileInfo(temp).isDir())
        QDir(temp).removeRecursively();
    else
        QFile::remove(temp);
}

void discardAll()
{
    while (!holds().empty())
        discard(holds().begin()->first);
}

void removeleftovers(const QString &path)
{
    const QFileInfo data(files::mapPath(path));
    const QString prefix = newFilePrefix(data);
    const QDir folder = data.absoluteDir();
    // Every name is compared whole: the data file's name may hold "*" or
    // "?", which a name filter would take as a pattern.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (isNewFileOf(name, prefix))
            removeunheld(folder.filePath(name));
    }
    removestagings(folder.path());
}

void removestagings(const QString &folder)
{
    const QDir dir(files::mapPath(folder));
    const QStringList names = dir.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (name.startsWith(stagingPrefix) && isUniqueLetters(QStringView(name).mid(stagingPrefix.size())))
            removeunheld(dir.filePath(name));
    }
}

QString setnameof(const QString &path)
{
    QString name = path;
    // Each working name adds its separator and six letters to the name it
    // stands for.
    for (;;) {
        const qsizetype at = name.size() - uniqueLength - separator.size();
        // A folder's short working name stands for no set it could name.
        if (at <= 0 || name.at(at - 1) == u'/' || name.at(at - 1) == u'\\'
            || !QStringView(name).mid(at).startsWith(separator)
            || !isUniqueLetters(QStringView(name).mid(at + separator.size())))
            return name;
        name.truncate(at);
    }
}

void copyBytes(int source, qint64 from, qint64 length, int target)
{
    // A full disk tells the whole copy's bytes, not the block's.
    const files::WholeWriteNeeds needs(length);
    QByteArray block;
    while (length > 0) {
        const qint64 size = std::min(length, blockSize);
        block.resize(size);
        files::Get(source, from, block);
        files::Put(target, 0, block);
        from += size;
        length -= size;
    }
}

} // namespace dataset
