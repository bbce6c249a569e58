#include "dataset/replace.h"

#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/runtime/vberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>

namespace dataset {

namespace {

constexpr qint64 blockSize = 4 << 20;
// QTemporaryFile puts this many letters and digits in place of "XXXXXX".
constexpr int uniqueLength = 6;

// What the name of a new file of the data file's begins with.
QString newFilePrefix(const QFileInfo &data)
{
    return data.fileName() + QStringLiteral(".quorel-");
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
    const QString separator = QStringLiteral(".quorel-");
    while (text.size() > uniqueLength) {
        if (!isUniqueLetters(text.first(uniqueLength)) || !text.mid(uniqueLength).startsWith(separator))
            return false;
        text = text.mid(uniqueLength + separator.size());
    }
    return isUniqueLetters(text);
}

} // namespace

QString createBeside(const QString &path)
{
    const QFileInfo data(files::mapPath(path));
    QTemporaryFile temp(data.absolutePath() + u'/' + newFilePrefix(data) + QStringLiteral("XXXXXX"));
    temp.setAutoRemove(false);
    if (!temp.open())
        runtime::raise(runtime::err::PathFileAccess);
    return temp.fileName();
}

void replaceWith(const QString &temp, const QString &path)
{
    if (!files::replacefile(temp, files::mapPath(path))) {
        const int error = errno;
        runtime::raise(error == ENOENT                     ? runtime::err::PathNotFound
                       : error == EIO || error == ENOSPC ? runtime::err::DeviceIO
                                                         : runtime::err::PathFileAccess);
    }
}

void discard(const QString &temp)
{
    if (!temp.isEmpty())
        QFile::remove(temp);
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
        if (name.startsWith(prefix) && isUniquePart(QStringView(name).mid(prefix.size())))
            QFile::remove(folder.filePath(name));
    }
}

void copyBytes(int source, qint64 from, qint64 length, int target)
{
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
