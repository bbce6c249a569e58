// Shared main of every test executable: an offscreen Qt application on a
// 1024 x 768 screen at 96 dpi with a pinned font, so window tests need no
// display and text metrics do not drift from one machine to the next.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

void useOffscreenScreen(const QString &configDir)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString config = configDir + QStringLiteral("/screen.json");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({"screens":[{"name":"screen0","x":0,"y":0,"width":1024,"height":768,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir scratch;
    useOffscreenScreen(scratch.path());
    // Settings and per-user files of a test run never touch the real user's.
    qputenv("XDG_CONFIG_HOME", (scratch.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (scratch.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    return RUN_ALL_TESTS();
}
