#include "platform/files/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

bool writewholefile(const QString &nativePath, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(nativePath).absolutePath()))
        return false;
    QSaveFile file(nativePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace files
