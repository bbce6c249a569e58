// Shared main of every test executable: an offscreen Qt application on a
// 1024 x 768 screen at 96 dpi (another size by QUOREL_TEST_SCREEN) with a
// pinned font among pinned faces, so window tests need no display and text
// metrics do not drift from one machine to the next.
#include "tests/common/testenv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The screen's size in pixels: 1024 x 768, or QUOREL_TEST_SCREEN ("800x600")
// for the tests that lay windows out on other screens.
QSize testScreenSize()
{
    const QList<QByteArray> parts = qgetenv("QUOREL_TEST_SCREEN").split('x');
    if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
        return {parts[0].toInt(), parts[1].toInt()};
    return {1024, 768};
}

void useOffscreenScreen(const QString &configDir)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString config = configDir + QStringLiteral("/screen.json");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        const QSize size = testScreenSize();
        file.write(QStringLiteral(R"({"screens":[{"name":"screen0","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                       .arg(size.width())
                       .arg(size.height())
                       .toUtf8());
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", (QStringLiteral("offscreen:configfile=") + config).toLocal8Bit());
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
    qputenv("XDG_CACHE_HOME", (scratch.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    // Whatever the caller's environment says: a family name must give the
    // same face here and in the programs the tests start as on every other
    // machine.
    qputenv("FONTCONFIG_FILE", testenv::pinnedFontConfig().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    return RUN_ALL_TESTS();
}
