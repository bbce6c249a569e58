// The assistance window: the guide of the user's language as the build
// stages it, searched as a user does, on the screen the test runs on (also
// 800 x 600 in CTest's run of the same tests): the window stands inside
// the screen and the guide's pane takes most of it at a readable size.
#include "platform/companion/assistance.h"
#include "platform/ui/screen.h"
#include "platform/ui/script.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using companion::AssistanceWindow;

struct Guide {
    bool french;
    const char *heading;  // the guide's first line as shown
    const char *words;    // words the guide holds more than once
};
const Guide guides[] = {
    {false, "Quorel: a guide to the everyday tasks", "Unlock"},
    {true, "Quorel : guide des tâches courantes", "Déverrouillage"},
};

// The guide is laid out from its Markdown without its pictures, and a
// search goes from place to place, then from the top again.
TEST(AssistanceWindow, ShowsTheGuideOfTheLanguageAndFindsInIt)
{
    for (const Guide &guide : guides) {
        SCOPED_TRACE(guide.heading);
        AssistanceWindow window;
        window.Load();
        window.setLanguage(guide.french);
        const QString text = window.RichTextBox1.Text();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(guide.heading))) << text.left(80).toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("**"))) << "the Markdown is laid out, not shown";
        EXPECT_FALSE(text.contains(QLatin1String("pictures/"))) << "the pictures are left out";
        EXPECT_TRUE(window.RichTextBox1.Locked());

        const QString words = QString::fromUtf8(guide.words);
        const qsizetype first = text.indexOf(words, 0, Qt::CaseInsensitive);
        const qsizetype second = text.indexOf(words, first + 1, Qt::CaseInsensitive);
        ASSERT_GE(second, 0);
        // Typed in lower case: the search ignores the case.
        window.Text1.setText(words.toLower());
        window.findnext();
        EXPECT_EQ(window.RichTextBox1.SelStart(), first);
        EXPECT_EQ(window.RichTextBox1.SelText(), text.mid(first, words.size()));
        window.findnext();
        EXPECT_EQ(window.RichTextBox1.SelStart(), second);
        EXPECT_TRUE(window.Label2.Caption().isEmpty());
        // Past the last place the search starts from the top and says so.
        for (int i = 0; i < 40 && window.Label2.Caption().isEmpty(); ++i)
            window.findnext();
        EXPECT_EQ(window.RichTextBox1.SelStart(), first);
        EXPECT_FALSE(window.Label2.Caption().isEmpty());
        window.Text1.setText(QStringLiteral("zqxw"));
        window.findnext();
        EXPECT_EQ(window.Label2.Caption(),
                  guide.french ? QStringLiteral("introuvable dans le guide") : QStringLiteral("not in the guide"));
        window.Unload();
    }
}

TEST(AssistanceWindow, StandsInsideTheScreenWithARoomyPane)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ui::Script &script = ui::Script::instance();
    script.reset();
    script.queue(QStringLiteral("wait assistance"));
    script.queue(QStringLiteral("click assistance.commande2"));
    EXPECT_EQ(companion::assistance('F', 1), 1);
    EXPECT_TRUE(script.failures().isEmpty()) << script.failures().join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(script.idle());

    AssistanceWindow window;
    window.Load();
    window.Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << screen.width() << "x" << screen.height();
    QWidget *pane = window.RichTextBox1.widget();
    const double share = double(pane->width()) * pane->height() / (double(screen.width()) * screen.height());
    EXPECT_GT(share, 0.6) << "the guide's pane is " << pane->width() << " x " << pane->height();
    EXPECT_GE(window.RichTextBox1.FontSize(), 10);
    EXPECT_LT(window.commande2.widget()->geometry().right(), window.clientArea()->width());
    window.Unload();
}

} // namespace
