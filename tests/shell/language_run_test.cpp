// The program started in French (key 2 "fra") and switched to English with
// the toolbar's language button: the visible menu tree changes, the about
// box shows its text, and shut-down stores "eng".
#include "platform/companion/settings.h"
#include "tests/common/testenv.h"
#include "tests/common/settingsfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The right end of the menu captions: the last dark pixel of the menu bar.
int menuTextEnd(const QImage &window)
{
    int end = -1;
    for (int y = 0; y < 18 && y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if (qGray(window.pixel(x, y)) < 80)
                end = std::max(end, x);
    return end;
}

TEST(LanguageRun, FrenchToEnglishWithTheToolbarButton)
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("settings"));
    const testenv::SettingsFile settingsfile(settings);
    companion::writeKey(2, 0, QStringLiteral("fra"));

    QProcess process;
    process.setProcessEnvironment(testenv::programEnvironment(
        folder.path(), testenv::dataPath(QStringLiteral("language_run.txt")), settings));
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(QUOREL_PROGRAM), {});
    ASSERT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    const QImage french(folder.filePath(QStringLiteral("main_fr.png")));
    const QImage english(folder.filePath(QStringLiteral("main_en.png")));
    const QImage about(folder.filePath(QStringLiteral("about.png")));
    ASSERT_FALSE(french.isNull());
    ASSERT_FALSE(english.isNull());
    ASSERT_FALSE(about.isNull());
    // "Fichier Affichage Grille Mise à jour ..." runs longer than
    // "File Display Grid Update ...".
    EXPECT_GT(menuTextEnd(french), menuTextEnd(english) + 40);
    // The about box's picture is light yellow behind its text.
    EXPECT_EQ(QColor(about.pixel(about.width() / 2, about.height() - 120)), QColor(255, 255, 0));

    QFile printed(folder.filePath(QStringLiteral("about.txt")));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(printed.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("Messages libraries : internal"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Personal Data Folder : ")));
    EXPECT_TRUE(text.contains(QLatin1String("Vemo-Quorel_c3.1.2")));

    EXPECT_EQ(companion::readKey(2).text, QStringLiteral("eng"));
    // The per-user check copied the shipped files into the user's folder.
    const QString user = folder.filePath(QStringLiteral("drives/c/appdata/local/Vemo-Quorel_c3.1.2/"));
    EXPECT_TRUE(QFile::exists(user + QStringLiteral("inf3.gif")));
    EXPECT_TRUE(QFile::exists(user + QStringLiteral("stat_tables/fisher95")));
    EXPECT_TRUE(QFile::exists(user + QStringLiteral("demo_files/sine_cosine.xy")));
}

} // namespace
