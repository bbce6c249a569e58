// yesno in every mode and language; the input box answered with OK, Cancel
// and its close box, each telling its outcome, and placed where askbox says.
#include "windows_helpers.h"
#include "tests/common/boxcloser.h"

using messages::askbox;
using messages::feuille13;
using messages::ops;
using messages::yesno;

namespace {

// The input box's reply, the box asked to end as answered.
QString answered(const QString &title, const QString &defaulttext, float left = 0)
{
    QString reply;
    EXPECT_EQ(askbox(reply, QStringLiteral("value ?"), title, defaulttext, left, 0), ui::Outcome::answered);
    return reply;
}

TEST(YesNo, EveryModeAndLanguage)
{
    const struct {
        const char *lang;
        const char *text;
        const char *mode;
        const char *result;
    } rows[] = {
        // empty answer: the mode's default
        {"A", "", "", "N"}, {"A", "", "non", "N"}, {"A", "", "oui", "O"}, {"A", "", "undef", "undef"},
        // "1" and "0" in every mode
        {"A", "1", "", "O"}, {"A", "1", "non", "O"}, {"A", "1", "oui", "O"}, {"A", "1", "undef", "O"},
        {"F", "0", "", "N"}, {"F", "0", "non", "N"}, {"F", "0", "oui", "N"}, {"F", "0", "undef", "N"},
        // the yes letter by language
        {"F", "Y", "", "N"}, {"F", "oui", "", "O"}, {"F", "Yes", "undef", "undef"},
        {"A", "Y", "", "O"}, {"U", "yes", "non", "O"}, {"A", "O", "", "N"}, {"U", "Oui", "undef", "undef"},
        // "oui": anything but N and 0 is yes, in either language
        {"A", "O", "oui", "O"}, {"F", "Y", "oui", "O"}, {"A", "maybe", "oui", "O"},
        {"A", "no", "oui", "N"}, {"F", "n", "undef", "N"},
        // an unknown mode gives nothing
        {"A", "Y", "yes", ""}, {"F", "N", "OUI", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 '%2' mode '%3'")
                         .arg(QLatin1String(row.lang), QLatin1String(row.text), QLatin1String(row.mode))
                         .toStdString());
        shell::shell.langletter = QString::fromLatin1(row.lang);
        EXPECT_EQ(yesno(QString::fromUtf8(row.text), QString::fromLatin1(row.mode)),
                  QString::fromLatin1(row.result));
    }
    shell::shell = {};
}

class InputBoxTest : public WindowsTest {};

TEST_F(InputBoxTest, OkGivesTheTypedTextOrTheUnchangedDefault)
{
    queue(QStringLiteral("type feuille13.Text2 12.5"));
    queue(QStringLiteral("click feuille13.commande1"));
    EXPECT_EQ(answered(QStringLiteral("entry"), QStringLiteral("1")), QStringLiteral("12.5"));
    EXPECT_FALSE(feuille13::instance().Loaded());

    queue(QStringLiteral("click feuille13.commande1"));
    EXPECT_EQ(answered(QStringLiteral("entry"), QStringLiteral("1")), QStringLiteral("1"));
}

TEST_F(InputBoxTest, CancelGivesAnEmptyText)
{
    queue(QStringLiteral("click feuille13.commande2"));
    QString reply = QStringLiteral("left over");
    EXPECT_EQ(askbox(reply, QStringLiteral("value ?"), QStringLiteral("entry"), QStringLiteral("1"), 0, 0),
              ui::Outcome::cancelled);
    EXPECT_EQ(reply, QString());
    EXPECT_TRUE(ops.inputclosed.isEmpty());
    // The next box answered is answered, whatever the last one was.
    queue(QStringLiteral("click feuille13.commande1"));
    EXPECT_EQ(answered(QStringLiteral("entry"), QStringLiteral("1")), QStringLiteral("1"));
}

// The caption is the product's name, then the caller's title unless that
// title is the product's name itself.
TEST_F(InputBoxTest, TheCaptionNamesTheProductOnce)
{
    const struct {
        const char *title, *caption;
    } rows[] = {
        {"entry", "Vemo-Quorel  entry"},
        {"Vemo-Quorel", "Vemo-Quorel"},
        {"", "Vemo-Quorel"},
    };
    feuille13 &box = feuille13::instance();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.title);
        QString caption;
        box.Text2.Change = [&] {
            if (!box.Text2.Text().isEmpty())
                caption = box.Caption();
        };
        queue(QStringLiteral("type feuille13.Text2 x"));
        queue(QStringLiteral("click feuille13.commande1"));
        answered(QString::fromUtf8(row.title), QString());
        box.Text2.Change = nullptr;
        EXPECT_EQ(caption, QString::fromUtf8(row.caption));
    }
}

TEST_F(InputBoxTest, PromptTitleAndPlaceAreShown)
{
    QString caption, prompt;
    double left = -1, top = -1;
    feuille13 &box = feuille13::instance();
    // Unloading empties the boxes as well; only the shown state counts.
    box.Text2.Change = [&] {
        if (box.Text2.Text().isEmpty())
            return;
        caption = box.Caption();
        prompt = box.Text1.Text();
        left = box.Left();
        top = box.Top();
    };
    queue(QStringLiteral("type feuille13.Text2 x"));
    queue(QStringLiteral("click feuille13.commande1"));
    answered(QStringLiteral("entry"), QString(), 1500);
    box.Text2.Change = nullptr;
    EXPECT_EQ(caption, QStringLiteral("Vemo-Quorel  entry"));
    EXPECT_EQ(prompt, QStringLiteral("value ?"));
    EXPECT_NEAR(left, 1500, 15);
    EXPECT_NEAR(top, 0, 15);

    box.Text2.Change = [&] {
        if (!box.Text2.Text().isEmpty()) {
            left = box.Left();
            top = box.Top();
        }
    };
    queue(QStringLiteral("type feuille13.Text2 x"));
    queue(QStringLiteral("click feuille13.commande1"));
    answered(QStringLiteral("entry"), QString());
    box.Text2.Change = nullptr;
    EXPECT_NEAR(left, (ui::Screen::Width() - box.Width()) / 2, 15);
    EXPECT_NEAR(top, (ui::Screen::Height() - box.Height()) / 2, 15);
}

// The close box answered No: the user stays in the program but leaves the
// road, so the operation is cancelled and the box answers nothing.
TEST_F(InputBoxTest, CloseBoxSetsInputClosedAndCancelsTheOperation)
{
    feuille13 &box = feuille13::instance();
    // The close box is the window's own, not a control: a person's click on
    // it is the window's close request once the box is up.
    // It closes the box only once the script has seen it up, so the queued
    // wait is always used.
    testenv::InputBoxCloser closer;
    closer.start();
    QString reply;
    const ui::Outcome outcome =
        askbox(reply, QStringLiteral("value ?"), QStringLiteral("entry"), QStringLiteral("def"), 0, 0);
    closer.stop();
    EXPECT_EQ(outcome, ui::Outcome::closed);
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_EQ(ops.inputclosed, QStringLiteral("O"));
    EXPECT_EQ(messages::testflag(3), -1);
    EXPECT_TRUE(messages::cancelled());
    EXPECT_FALSE(box.Loaded());
}

} // namespace
