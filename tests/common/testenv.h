#pragma once
// Shared helpers of the test executables.
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace testenv {

// Path of a file under the source tree's tests/data folder.
QString dataPath(const QString &name);

// The environment of a program run by a test: the test's own (its offscreen
// 1024 x 768 screen included), with the script, the settings file, the drive
// root and the user's folders all inside folder, so nothing of the real
// user's is touched.
QProcessEnvironment programEnvironment(const QString &folder, const QString &script,
                                       const QString &settings);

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
