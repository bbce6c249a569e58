#pragma once
// Shared helpers of the test executables.
#include "platform/runtime/vberror.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdint>
#include <ostream>

// Texts printed readably when an expectation fails.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace testenv {

// Runs a call and gives the run-time error number it raised, 0 when none.
template <typename Call>
int errorOf(Call &&call)
{
    try {
        call();
    } catch (const runtime::vberror &e) {
        return e.number();
    }
    return 0;
}

// Path of a file under the source tree's tests/data folder.
QString dataPath(const QString &name);

// The font configuration of the test runs, in the build tree: only the faces
// the set-up installs, whatever else the machine has.
QString pinnedFontConfig();

// The lines of a reference file under tests/data, read one at a time. A file
// that cannot be opened fails the test and reads as empty.
class DataLines {
public:
    explicit DataLines(const QString &name);
    bool atEnd() const { return in_.atEnd(); }
    QString next() { return in_.readLine(); }
    // The lines from the next one up to the line "end", which is passed
    // over (or up to the end of the file).
    QStringList block();

private:
    QFile file_;
    QTextStream in_;
};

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

// For its life, the calling thread reads, writes and searches files as their
// mode bits allow, as an ordinary user's program would, even when the tests
// run as root (as CI does): the superuser's overrides of file permissions
// leave the thread's effective capabilities and come back afterwards. For
// any other user it changes nothing. Routines checked on a file or folder
// they may not use run inside one.
class WithoutFileOverrides {
public:
    WithoutFileOverrides();
    ~WithoutFileOverrides();
    WithoutFileOverrides(const WithoutFileOverrides &) = delete;
    WithoutFileOverrides &operator=(const WithoutFileOverrides &) = delete;

private:
    bool lowered_ = false;
    std::uint32_t effective_[2] = {0, 0};
};

} // namespace testenv
