// The program itself, started as a person starts it with a script that
// quits from the menu: it shows its main window with the menu bar of the
// stored language and the toolbar, ends with status 0 and leaves the
// settings that shut-down writes.
#include "platform/companion/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include "tests/common/testenv.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString errors;
    QImage window;
};

// Runs quorel in its own folder with its own settings file and drive root;
// the stored language is key 2 (written before the run when not empty).
ProgramRun runProgram(const QTemporaryDir &folder, const QString &language)
{
    const QString settings = folder.filePath(QStringLiteral("settings"));
    if (!language.isEmpty()) {
        qputenv("QUOREL_SETTINGS", settings.toLocal8Bit());
        companion::writeKey(2, 0, language);
    }
    QFile script(folder.filePath(QStringLiteral("quit.txt")));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Text));
    script.write("# the first-use notice, then the main window\n"
                 "box ok\n"
                 "wait Feuille2\n"
                 "snap Feuille2 main.png\n"
                 "click Feuille2.mnuquit1\n");
    script.close();

    QProcess process;
    process.setProcessEnvironment(testenv::programEnvironment(folder.path(), script.fileName(), settings));
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(QUOREL_PROGRAM), {});
    ProgramRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        run.errors = process.errorString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    run.window = QImage(folder.filePath(QStringLiteral("main.png")));
    qputenv("QUOREL_SETTINGS", settings.toLocal8Bit());
    return run;
}

// The right end of the menu captions: the last dark pixel of the menu bar.
int menuTextEnd(const QImage &window)
{
    int end = -1;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < window.width(); ++x)
            if (qGray(window.pixel(x, y)) < 80)
                end = std::max(end, x);
    return end;
}

// Pixels of the toolbar row (under the menu bar) in the blue of the flags.
int flagBluePixels(const QImage &window)
{
    int count = 0;
    for (int y = 20; y < 60 && y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if (QColor(window.pixel(x, y)) == QColor(0, 40, 160))
                ++count;
    return count;
}

class Program : public ::testing::Test {
protected:
    void TearDown() override { qunsetenv("QUOREL_SETTINGS"); }
};

TEST_F(Program, QuitFromTheMenuEndsCleanlyAndStoresTheSettings)
{
    QTemporaryDir french, english;
    const ProgramRun fr = runProgram(french, QStringLiteral("fra"));
    ASSERT_EQ(fr.exitCode, 0) << fr.errors.toStdString();
    ASSERT_FALSE(fr.window.isNull());
    EXPECT_GE(fr.window.width(), 700);
    EXPECT_GE(fr.window.height(), 300);
    EXPECT_GT(flagBluePixels(fr.window), 50) << "no toolbar pictures";

    EXPECT_EQ(companion::readKey(2).text, QStringLiteral("fra"));
    EXPECT_EQ(companion::readKey(3).value, 0);
    EXPECT_EQ(companion::readKey(4).value, 0);
    // A run that set no option keeps the defaults: key 5 clear, the model's
    // palette not read.
    EXPECT_EQ(companion::readKey(5).value, 0);
    EXPECT_TRUE(companion::readKey(8).text.endsWith(QStringLiteral("-normal")));

    // No stored language gives English; shut-down then stores it.
    const ProgramRun en = runProgram(english, QString());
    ASSERT_EQ(en.exitCode, 0) << en.errors.toStdString();
    ASSERT_FALSE(en.window.isNull());
    EXPECT_EQ(companion::readKey(2).text, QStringLiteral("eng"));
    // "Fichier Affichage Grille Mise à jour ..." runs longer than
    // "File Display Grid Update ...".
    EXPECT_GT(menuTextEnd(fr.window), menuTextEnd(en.window) + 40);
    EXPECT_GT(menuTextEnd(en.window), 200);
}

} // namespace
