#include "dataset/replace.h"

#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/runtime/vberror.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

namespace dataset {

namespace {

constexpr qint64 blockSize = 4 << 20;

} // namespace

QString createBeside(const QString &path)
{
    const QString native = files::mapPath(path);
    QTemporaryFile temp(QFileInfo(native).absolutePath() + QStringLiteral("/trans.XXXXXX"));
    temp.setAutoRemove(false);
    if (!temp.open())
        runtime::raise(runtime::err::PathFileAccess);
    return temp.fileName();
}

void replaceWith(const QString &temp, const QString &path)
{
    const QString native = files::mapPath(path);
    if (QFile::exists(native))
        QFile::setPermissions(temp, QFile::permissions(native));
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(native).constData()) != 0)
        runtime::raise(errno == ENOENT ? runtime::err::PathNotFound : runtime::err::PathFileAccess);
}

void discard(const QString &temp)
{
    if (!temp.isEmpty())
        QFile::remove(temp);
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
