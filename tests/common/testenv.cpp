/*
 * Finds the tests' reference files and sets up the surroundings that tests and the programs they
 * start run in. DriveRoot and WithoutFileOverrides change state in their constructors, an
 * environment variable and the thread's capabilities, and put it back in their destructors, so
 * their scope decides how long the change lasts.
 */
#include "tests/common/testenv.h"

#include <QDir>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testenv {

QString dataPath(const QString &name)
{
    const QByteArray source = qgetenv("QUOREL_SOURCE_DIR");
    const QString base = source.isEmpty() ? QStringLiteral(QUOREL_TEST_SOURCE_DIR)
                                          : QString::fromLocal8Bit(source);
    return base + QStringLiteral("/tests/data/") + name;
}

QString pinnedFontConfig()
{
    return QStringLiteral(QUOREL_TEST_FONT_CONFIG);
}

DataLines::DataLines(const QString &name) : file_(dataPath(name))
{
    // A non-fatal check, since a constructor cannot use the fatal kind; block() on an unopened
    // file then gives an empty list.
    EXPECT_TRUE(file_.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
    in_.setDevice(&file_);
}

QStringList DataLines::block()
{
    QStringList lines;
    while (!in_.atEnd()) {
        const QString line = in_.readLine();
        // The match is exact, so "end" with a trailing space is kept as a data line.
        if (line == QLatin1String("end"))
            break;
        lines << line;
    }
    return lines;
}

QProcessEnvironment programEnvironment(const QString &folder, const QString &script,
                                       const QString &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUOREL_SCRIPT"), script);
    environment.insert(QStringLiteral("QUOREL_SETTINGS"), settings);
    environment.insert(QStringLiteral("QUOREL_DRIVES"), folder + QStringLiteral("/drives"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    return environment;
}

DriveRoot::DriveRoot() : previous_(qgetenv("QUOREL_DRIVES"))
{
    QDir(dir_.path()).mkpath(QStringLiteral("c"));
    qputenv("QUOREL_DRIVES", dir_.path().toLocal8Bit());
}

// Runs before dir_ is destroyed, so the variable stops naming the folder before it is removed. An
// empty earlier value counts as unset.
DriveRoot::~DriveRoot()
{
    if (previous_.isEmpty())
        qunsetenv("QUOREL_DRIVES");
    else
        qputenv("QUOREL_DRIVES", previous_);
}

QString DriveRoot::native(const QString &relative) const
{
    return dir_.path() + QStringLiteral("/c/") + relative;
}

namespace {

// The calling thread's capability sets (the kernel's two 32-bit words).
bool capabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

WithoutFileOverrides::WithoutFileOverrides()
{
    __user_cap_data_struct data[2]{};
    if (!capabilities(data))
        return;
    effective_[0] = data[0].effective;
    effective_[1] = data[1].effective;
    // Each word holds 32 capabilities. These two are numbers 1 and 2, so both fall in word 0 and
    // bits 2 and 4 are cleared. The permitted set is left alone, which lets the destructor raise
    // them again.
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[cap / 32].effective &= ~(1u << (cap % 32));
    lowered_ = setCapabilities(data);
}

WithoutFileOverrides::~WithoutFileOverrides()
{
    // The sets are read afresh so that only the effective words change. Capabilities belong to a
    // thread, so this has to run on the one that made the object.
    __user_cap_data_struct data[2]{};
    if (!lowered_ || !capabilities(data))
        return;
    data[0].effective = effective_[0];
    data[1].effective = effective_[1];
    setCapabilities(data);
}

} // namespace testenv
