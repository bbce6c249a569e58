#include "tests/common/testenv.h"

#include <QDir>

namespace testenv {

QString dataPath(const QString &name)
{
    const QByteArray source = qgetenv("QUOREL_SOURCE_DIR");
    const QString base = source.isEmpty() ? QStringLiteral(QUOREL_TEST_SOURCE_DIR)
                                          : QString::fromLocal8Bit(source);
    return base + QStringLiteral("/tests/data/") + name;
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
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    return environment;
}

DriveRoot::DriveRoot() : previous_(qgetenv("QUOREL_DRIVES"))
{
    QDir(dir_.path()).mkpath(QStringLiteral("c"));
    qputenv("QUOREL_DRIVES", dir_.path().toLocal8Bit());
}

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

} // namespace testenv
