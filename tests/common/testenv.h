#pragma once
// Shared helpers of the test executables.
#include <QString>
#include <QTemporaryDir>

namespace testenv {

// Path of a file under the source tree's tests/data folder.
QString dataPath(const QString &name);

// A temporary folder that stands in for the drive root of mapped Windows
// paths ("c:\..." lands in <root>/c/...) for the life of the object.
class DriveRoot {
public:
    DriveRoot();
    ~DriveRoot();
    QString path() const { return dir_.path(); }
    // Native path of a file under the root's drive c.
    QString native(const QString &relative) const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

} // namespace testenv
