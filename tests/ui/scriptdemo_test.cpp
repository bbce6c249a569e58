// Runs the script demo program with QUOREL_SCRIPT, as an acceptance run of
// the program is driven: every action line, then the saved picture and texts.
#include "tests/common/testenv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct DemoRun {
    int exitCode = -1;
    QString errors;
};

DemoRun runDemo(const QString &script, const QString &folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUOREL_SCRIPT"), testenv::dataPath(script));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // The demo is built next to the test executables.
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quorel_scriptdemo"), {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        return {-1, process.program() + QStringLiteral(": ") + process.errorString()};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

std::string contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return "<missing " + path.toStdString() + ">";
    return file.readAll().toStdString();
}

TEST(ScriptDemo, EveryActionLineDrivesTheProgram)
{
    QTemporaryDir folder;
    const DemoRun run = runDemo(QStringLiteral("scriptdemo.txt"), folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("demo.txt"))),
              contentOf(testenv::dataPath(QStringLiteral("scriptdemo-expected.txt"))));
    const QImage picture(folder.filePath(QStringLiteral("demo.png")));
    ASSERT_FALSE(picture.isNull());
    // 3000 twips less the border; the mouse drew a red line at y = 40 px
    // from x = 20 to x = 100.
    EXPECT_EQ(picture.size(), QSize(198, 198));
    EXPECT_EQ(picture.pixelColor(60, 40), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(150, 40), QColor(255, 255, 255));
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("demo-form.png"))).width(), 600);
}

TEST(ScriptDemo, ABadLineExitsWithStatusOneNamingTheLine)
{
    QTemporaryDir folder;
    const DemoRun run = runDemo(QStringLiteral("scriptdemo-bad.txt"), folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("script line 3: no control Demo.NoSuchButton")))
        << run.errors.toStdString();
}

} // namespace
