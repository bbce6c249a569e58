// The prompt window driven through the script as a person would answer it:
// answered, refused empty, cancelled, closed; the coloured hint in its
// colour, on the pane and in a saved picture; the sizing by prompt length.
#include "windows_helpers.h"

#include "messages/msgtext.h"
#include "platform/companion/marks.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

using messages::Feuille3;
using messages::msg;
using messages::ops;

namespace {

class PromptTest : public WindowsTest {
protected:
    // The caller's side of a question, as every subsystem asks; its outcome
    // in asked.
    void ask(const QString &text, const QString &needanswer = QStringLiteral("n"),
             const QString &defanswer = QString())
    {
        messages::closeask();
        msg.prompt = messages::addprompt(1, text);
        msg.needanswer = needanswer;
        msg.defanswer = defanswer;
        asked = messages::showask();
    }
    ui::Outcome asked = ui::Outcome::answered;
};

TEST_F(PromptTest, TypedAnswerIsTaken)
{
    queue(QStringLiteral("type Feuille3.Texte2 42"));
    queue(QStringLiteral("click Feuille3.Commande1"));
    ask(QStringLiteral("how many ?"));
    EXPECT_EQ(msg.answer, QStringLiteral("42"));
    EXPECT_EQ(ops.cancelflag, QStringLiteral("N"));
    EXPECT_TRUE(msg.prompt.isEmpty());
    EXPECT_TRUE(Feuille3::instance().Texte2.Text().isEmpty());
}

TEST_F(PromptTest, EmptyAnswerTakesTheDefaultUnlessAnAnswerIsNeeded)
{
    queue(QStringLiteral("click Feuille3.Commande1"));
    ask(QStringLiteral("which ?"), QStringLiteral("n"), QStringLiteral("7"));
    EXPECT_EQ(msg.answer, QStringLiteral("7"));
}

TEST_F(PromptTest, EmptyAnswerIsRefusedWhenNeededAndAskedAgainWithTheNotice)
{
    QStringList shown;
    Feuille3 &f = Feuille3::instance();
    // Unloading empties the pane too; only the texts shown count.
    f.RichText1p.Change = [&] {
        if (!f.RichText1p.Text().isEmpty())
            shown << f.RichText1p.Text();
    };
    queue(QStringLiteral("click Feuille3.Commande1"));
    queue(QStringLiteral("click Feuille3.Commande1"));
    queue(QStringLiteral("type Feuille3.Texte2 yes"));
    queue(QStringLiteral("click Feuille3.Commande1"));
    ask(QStringLiteral("sure ?"), QStringLiteral("o"), QStringLiteral("never taken"));
    f.RichText1p.Change = nullptr;
    EXPECT_EQ(msg.answer, QStringLiteral("yes"));
    const QString notice = messages::msgtext(743);
    ASSERT_FALSE(notice.isEmpty());
    // The last text shown holds the question and the notice twice.
    ASSERT_FALSE(shown.isEmpty());
    const QString last = shown.back();
    EXPECT_TRUE(last.startsWith(QStringLiteral("sure ?")));
    EXPECT_EQ(last.count(notice), 2);
}

TEST_F(PromptTest, CancelAnswersAnnulWithoutCancellingTheOperation)
{
    queue(QStringLiteral("type Feuille3.Texte2 something"));
    queue(QStringLiteral("click Feuille3.commande2"));
    ask(QStringLiteral("name ?"));
    EXPECT_EQ(msg.answer, QStringLiteral("annul"));
    EXPECT_EQ(ops.cancelflag, QStringLiteral("N"));
}

TEST_F(PromptTest, CloseConfirmedAbandonsTheOperation)
{
    bool abandoned = false;
    messages::links.closeabandon = [&](bool confirmed) { abandoned = confirmed; };
    queue(QStringLiteral("click Feuille3.Commande3"));
    queue(QStringLiteral("box ok"));
    ask(QStringLiteral("name ?"));
    EXPECT_EQ(ops.cancelflag, QStringLiteral("O"));
    EXPECT_EQ(ops.opcount, 1);
    EXPECT_TRUE(abandoned);
    EXPECT_FALSE(Feuille3::instance().Visible());
}

TEST_F(PromptTest, CloseNotConfirmedLeavesTheQuestionOpen)
{
    queue(QStringLiteral("click Feuille3.Commande3"));
    queue(QStringLiteral("box cancel"));
    queue(QStringLiteral("type Feuille3.Texte2 3"));
    queue(QStringLiteral("click Feuille3.Commande1"));
    ask(QStringLiteral("name ?"));
    EXPECT_EQ(ops.cancelflag, QStringLiteral("N"));
    EXPECT_EQ(msg.answer, QStringLiteral("3"));
}

// Every way out of a question is its one outcome; a Cancel of the question
// before does not stay with the next one.
TEST_F(PromptTest, EachWayOutOfAQuestionIsItsOutcome)
{
    struct Row {
        const char *name;
        QStringList lines;
        bool programending;
        ui::Outcome outcome;
    };
    const Row rows[] = {
        {"typed", {"type Feuille3.Texte2 4", "click Feuille3.Commande1"}, false, ui::Outcome::answered},
        {"Cancel", {"click Feuille3.commande2"}, false, ui::Outcome::cancelled},
        {"empty after a Cancel", {"click Feuille3.Commande1"}, false, ui::Outcome::answered},
        {"close box confirmed", {"click Feuille3.Commande3", "box ok"}, false, ui::Outcome::closed},
        {"close box not confirmed, then typed",
         {"click Feuille3.Commande3", "box cancel", "type Feuille3.Texte2 3", "click Feuille3.Commande1"},
         false, ui::Outcome::answered},
        {"the program ending", {"click Feuille3.Commande1"}, true, ui::Outcome::closed},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        messages::resetop();
        ops.endingflag = row.programending ? QStringLiteral("o") : QString();
        for (const QString &line : row.lines)
            queue(line);
        ask(QStringLiteral("name ?"));
        EXPECT_EQ(asked, row.outcome);
    }
    ops.endingflag.clear();
}

TEST_F(PromptTest, HideFlagsHideTheirControlsUntilChanged)
{
    msg.hideclose = QStringLiteral("N");
    msg.hidecancel = QStringLiteral("N");
    bool closeVisible = true;
    bool cancelVisible = true;
    Feuille3 &f = Feuille3::instance();
    f.Texte2.Change = [&] {
        if (f.Texte2.Text().isEmpty())
            return;
        closeVisible = f.Commande3.Visible();
        cancelVisible = f.commande2.Visible();
    };
    queue(QStringLiteral("type Feuille3.Texte2 x"));
    queue(QStringLiteral("click Feuille3.Commande1"));
    ask(QStringLiteral("q"));
    f.Texte2.Change = nullptr;
    EXPECT_FALSE(closeVisible);
    EXPECT_FALSE(cancelVisible);
    EXPECT_EQ(msg.hideclose, QStringLiteral("N"));
}

// One question asked whole: the Cancel button and the rich pane as that
// question asks, the next question starting from the designed window.
TEST_F(PromptTest, ShowPromptSetsCancelAndRichPaneForItsQuestionOnly)
{
    struct Row {
        const char *name;
        bool cancelbutton;
        bool rich;
    };
    const Row rows[] = {
        {"cancel refused", false, false},
        {"after a refusal, cancel offered", true, false},
        {"rich pane, cancel refused", false, true},
        {"plain again", true, false},
    };
    Feuille3 &f = Feuille3::instance();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        bool cancelEnabled = !row.cancelbutton;
        QString richpane = QStringLiteral("unseen");
        f.Texte2.Change = [&] {
            if (f.Texte2.Text().isEmpty())
                return;
            cancelEnabled = f.commande2.Enabled();
            richpane = msg.richpane;
        };
        queue(QStringLiteral("type Feuille3.Texte2 5"));
        queue(QStringLiteral("click Feuille3.Commande1"));
        EXPECT_EQ(messages::showprompt(QStringLiteral("how many ?"), QStringLiteral("o"), row.cancelbutton, row.rich),
                  ui::Outcome::answered);
        f.Texte2.Change = nullptr;
        EXPECT_EQ(msg.answer, QStringLiteral("5"));
        EXPECT_EQ(cancelEnabled, row.cancelbutton);
        EXPECT_EQ(richpane, row.rich ? QStringLiteral("o") : QString());
        EXPECT_TRUE(msg.richpane.isEmpty());
        EXPECT_TRUE(msg.prompt.isEmpty());
    }
}

// The controls one question takes off and its Print button: changed on the
// window loaded for that question, back as they were for the next one.
TEST_F(PromptTest, ShowPromptHidesControlsAndEnablesPrintForItsQuestionOnly)
{
    using messages::MessagesState;
    struct Row {
        const char *name;
        std::vector<messages::HiddenControls::Flag> hidden;
        bool printable;
    };
    const Row rows[] = {
        {"cancel off, print enabled", {&MessagesState::hidecancel}, true},
        {"designed window again", {}, false},
        {"cancel and close off", {&MessagesState::hidecancel, &MessagesState::hideclose}, false},
    };
    Feuille3 &f = Feuille3::instance();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        msg.hidecancel = QStringLiteral("O");
        msg.hideclose = QStringLiteral("O");
        bool cancelVisible = false;
        bool closeVisible = false;
        bool printEnabled = !row.printable;
        f.Texte2.Change = [&] {
            if (f.Texte2.Text().isEmpty())
                return;
            cancelVisible = f.commande2.Visible();
            closeVisible = f.Commande3.Visible();
            printEnabled = f.Commande4.Enabled();
        };
        queue(QStringLiteral("type Feuille3.Texte2 5"));
        queue(QStringLiteral("click Feuille3.Commande1"));
        messages::PromptControls controls;
        controls.hidden = row.hidden;
        controls.printable = row.printable;
        EXPECT_EQ(messages::showprompt(QStringLiteral("go on ?"), QStringLiteral("n"), true, false, controls),
                  ui::Outcome::answered);
        f.Texte2.Change = nullptr;
        const auto hides = [&](messages::HiddenControls::Flag flag) {
            return std::find(row.hidden.begin(), row.hidden.end(), flag) != row.hidden.end();
        };
        EXPECT_EQ(msg.answer, QStringLiteral("5"));
        EXPECT_EQ(cancelVisible, !hides(&MessagesState::hidecancel));
        EXPECT_EQ(closeVisible, !hides(&MessagesState::hideclose));
        EXPECT_EQ(printEnabled, row.printable);
        EXPECT_EQ(msg.hidecancel, QStringLiteral("O"));
        EXPECT_EQ(msg.hideclose, QStringLiteral("O"));
    }
}

// --- the coloured hint -------------------------------------------------------------

TEST_F(PromptTest, MarkedHintIsShownWithoutMarkupInItsColour)
{
    const struct {
        const char *name;
        long colour;
    } rows[] = {{"no: red", 255}, {"yes: green", 65280}, {"value: blue", 16711680}};
    Feuille3 &f = Feuille3::instance();
    messages::closeask();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString hint = QStringLiteral("default");
        f.rt_settext(QStringLiteral("answer ? ") + messages::colourmark(hint, row.colour, 1)
                     + QStringLiteral(" then"));
        EXPECT_EQ(f.RichText1p.Text(), QStringLiteral("answer ? default then"));
        f.RichText1p.setSelStart(9);
        f.RichText1p.setSelLength(int(hint.size()));
        EXPECT_EQ(f.RichText1p.SelColor(), row.colour);
        f.RichText1p.setSelStart(0);
        f.RichText1p.setSelLength(6);
        EXPECT_NE(f.RichText1p.SelColor(), row.colour);
    }
}

TEST_F(PromptTest, PromptWithoutMarkupIsShownUnchanged)
{
    Feuille3 &f = Feuille3::instance();
    messages::closeask();
    const QString text = QStringLiteral("plain ") + QChar(179) + QStringLiteral(" lone mark");
    f.rt_settext(text);
    EXPECT_EQ(f.RichText1p.Text(), text);
}

// The prompt shows the marks as the message boxes do: a passage on its own
// line in the passage colour (message 489), a stretch without its marks
// (message 903), never the marks themselves; a colour that is no number
// makes the mark a passage.
TEST_F(PromptTest, MarksAreShownAsTheBoxesShowThem)
{
    Feuille3 &f = Feuille3::instance();
    messages::closeask();
    const QChar open179(179), close180(180), open177(177), close178(178);
    const QString lf = QStringLiteral("\r\n");  // the pane's line ends
    const struct Row {
        const char *name;
        QString text;
        QString shown;
        QString passage;
    } rows[] = {
        {"passage", QStringLiteral("first,") + open179 + QStringLiteral("second") + close180 + QStringLiteral("third"),
         QStringLiteral("first,") + lf + QStringLiteral("second") + lf + QStringLiteral("third"),
         QStringLiteral("second")},
        {"stretch", QStringLiteral("opened by ") + open177 + QStringLiteral("2") + close178 + QStringLiteral(" user"),
         QStringLiteral("opened by 2 user"), QString()},
        {"colour that is no number",
         QStringLiteral("a ") + open179 + QStringLiteral("b") + close180 + QStringLiteral("red") + close180,
         QStringLiteral("a") + lf + QStringLiteral("b") + lf + QStringLiteral("red") + close180, QString()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        f.rt_settext(row.text);
        EXPECT_EQ(f.RichText1p.Text().toStdString(), row.shown.toStdString());
        if (row.passage.isEmpty())
            continue;
        f.RichText1p.setSelStart(int(row.shown.indexOf(row.passage)));
        f.RichText1p.setSelLength(int(row.passage.size()));
        EXPECT_EQ(f.RichText1p.SelColor(), companion::PassageColour);
    }
}

TEST_F(PromptTest, Message489ShowsNoMarkCharacter)
{
    Feuille3 &f = Feuille3::instance();
    const QString language = shell::shell.langletter;
    for (const char *lang : {"F", "A"}) {
        SCOPED_TRACE(lang);
        shell::shell.langletter = QString::fromLatin1(lang);
        messages::closeask();
        f.rt_settext(messages::msgtext(489));
        const QString shown = f.RichText1p.Text();
        EXPECT_FALSE(shown.contains(QChar(179)) || shown.contains(QChar(180))) << shown.toStdString();
        EXPECT_EQ(shown.count(QLatin1Char('\n')), 2) << shown.toStdString();
    }
    shell::shell.langletter = language;
}

// The window as a person sees it: the question with its green yes-default,
// answered through the script, and the hint's pixels green in the picture.
TEST_F(PromptTest, SavedPictureShowsTheHintInItsColour)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("feuille3.png"));
    queue(QStringLiteral("snap Feuille3 %1").arg(file));
    queue(QStringLiteral("type Feuille3.Texte2 O"));
    queue(QStringLiteral("click Feuille3.Commande1"));
    messages::closeask();
    msg.prompt = messages::addprompt(
        1, QStringLiteral("Go on ? ") + messages::colourmark(QStringLiteral("(yes = enter)"), 65280, 1));
    msg.needanswer = QStringLiteral("n");
    EXPECT_EQ(messages::showask(), ui::Outcome::answered);
    EXPECT_EQ(msg.answer, QStringLiteral("O"));

    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    int green = 0;
    int greenBelowPane = 0;
    const int paneBottom = ui::twipsToPixelsY(735);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.green() > 150 && c.red() < 110 && c.blue() < 110) {
                ++green;
                if (y > paneBottom + 4)
                    ++greenBelowPane;
            }
        }
    }
    EXPECT_GT(green, 20) << "no green hint drawn";
    EXPECT_EQ(greenBelowPane, 0);
}

// --- sizing by the prompt's length ----------------------------------------------------

TEST_F(PromptTest, WindowGrowsAndShrinksWithThePromptLength)
{
    const struct {
        const char *name;
        int length;
        double height;  // change in designed window heights
        double pane;    // change in designed pane heights
        double tops;    // factor of the tops
    } rows[] = {{"two lines grow", 124, 0.2, 0.4, 1.4}, {"half a line shrinks", 31, -0.05, -0.1, 0.9}};
    messages::links.scrwidth = [] { return 640; };
    messages::links.scrheight = [] { return 480; };
    Feuille3 &f = Feuille3::instance();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        messages::closeask();
        msg.f3prevlines = 1;
        msg.prompt = QString(row.length, QLatin1Char('x'));
        const double height = f.Height();
        const double pane = f.RichText1p.Height();
        const double top = f.Commande3.Top();
        messages::redimf3();
        EXPECT_NEAR(f.Height(), height + row.height * msg.f3geom[1], 15);
        EXPECT_NEAR(f.RichText1p.Height(), pane + row.pane * msg.f3geom[0], 15);
        EXPECT_NEAR(f.Commande3.Top(), top * row.tops, 15);
        // A second sizing of the same window changes nothing.
        const double sized = f.Height();
        messages::redimf3();
        EXPECT_NEAR(f.Height(), sized, 1);
    }
}

// A short prompt of three lines after a longer one: the sizing by length
// shrinks the window, yet every line of the pane shows above the answer
// box, and the row of the answer stays below the Cancel button, on both
// screens the program is laid out for.
TEST_F(PromptTest, AShortPromptOfThreeLinesShowsEveryLineAboveTheAnswer)
{
    const QString nl = QStringLiteral("\r\n");
    const QString prompt = QStringLiteral("value of F(6,30) : 2.42") + nl
                           + QStringLiteral("Do you want to look for another value ?") + nl
                           + QStringLiteral("(No by default)");
    Feuille3 &f = Feuille3::instance();
    for (const int width : {800, 1024}) {
        SCOPED_TRACE(width);
        messages::links.scrwidth = [width] { return width; };
        messages::links.scrheight = [width] { return width * 3 / 4; };
        struct {
            double needed = 0, pane = 0, answer = 0, row = 0, cancel = 0, bottom = 0, inner = 0;
        } seen;
        f.Texte2.Change = [&] {
            if (f.Texte2.Text().isEmpty())
                return;
            seen.needed = f.RichText1p.TextHeight();
            seen.pane = f.RichText1p.Top() + f.RichText1p.Height();
            seen.answer = f.Texte2.Top();
            seen.row = std::min(f.Commande3.Top(), f.Commande4.Top());
            seen.cancel = f.commande2.Top() + f.commande2.Height();
            seen.bottom = f.Texte2.Top() + f.Texte2.Height();
            seen.inner = f.innerHeight();
        };
        queue(QStringLiteral("type Feuille3.Texte2 n"));
        queue(QStringLiteral("click Feuille3.Commande1"));
        messages::closeask();
        msg.f3prevlines = 3;
        msg.prompt = prompt;
        msg.needanswer = QStringLiteral("n");
        msg.richpane = QStringLiteral("o");
        EXPECT_EQ(messages::showask(), ui::Outcome::answered);
        f.Texte2.Change = nullptr;
        ASSERT_GT(seen.needed, 0);
        EXPECT_GE(seen.pane - f.RichText1p.Top() + 1, seen.needed) << "the pane holds its three lines";
        EXPECT_GE(seen.answer, seen.pane) << "the answer box is below the pane";
        EXPECT_GE(seen.row, seen.cancel) << "the close and print buttons are below Cancel";
        EXPECT_LE(seen.bottom, seen.inner) << "the answer box is inside the window";
    }
}

TEST_F(PromptTest, LineWidthFollowsTheScreenWidth)
{
    const struct {
        int pixels;
        int width;
    } rows[] = {{640, 62}, {800, 78}, {1024, 99}, {1152, 112}, {1280, 124}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.pixels);
        messages::links.scrwidth = [&] { return row.pixels; };
        EXPECT_EQ(messages::f3linewidth(), row.width);
    }
}

TEST_F(PromptTest, UnmovedWindowStandsNearTheBottomOfTheScreen)
{
    messages::closeask();
    Feuille3 &f = Feuille3::instance();
    EXPECT_NEAR(f.Top(), ui::Screen::Height() - f.Height() - messages::links.scrheight(), 15);
}

// The lines `geometry Feuille3` saves while the question is shown, the
// question answered after them.
QStringList placeof(const QString &question)
{
    QTemporaryDir dir;
    const QString placed = dir.filePath(QStringLiteral("placed.txt"));
    ui::Script::instance().queue(QStringLiteral("geometry Feuille3 ") + placed);
    ui::Script::instance().queue(QStringLiteral("click Feuille3.Commande1"));
    messages::closeask();
    msg.prompt = messages::addprompt(1, question);
    msg.needanswer = QStringLiteral("n");
    EXPECT_EQ(messages::showask(), ui::Outcome::answered);
    QFile file(placed);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The numbers of the saved line that starts with `start`, the word first.
QStringList placed(const QStringList &lines, const QString &start)
{
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(start); });
    return found == lines.end() ? QStringList() : found->split(QLatin1Char(' '));
}

// A question of short lines says little by its count of characters: its
// pane shows every line all the same, and the window stays low on the
// screen, below what it asks about.
TEST_F(PromptTest, AQuestionOfFiveLinesShowsWholeNearTheBottom)
{
    const QStringList lines = placeof(
        QStringLiteral("the name is wrong\nit must be letters\nor figures\nread or enter ?\n(files of '*.xy' type)"));
    const QStringList pane = placed(lines, QStringLiteral("control RichText1p "));
    ASSERT_FALSE(pane.isEmpty());
    EXPECT_NE(pane.last(), QStringLiteral("scrolls")) << pane.join(u' ').toStdString();
    const QStringList screen = placed(lines, QStringLiteral("screen "));
    const QStringList frame = placed(lines, QStringLiteral("frame "));
    ASSERT_EQ(screen.size(), 5);
    ASSERT_EQ(frame.size(), 5);
    EXPECT_GE(frame[2].toInt(), screen[4].toInt() / 2) << "the window's top, on a screen of height " << screen[4].toStdString();
}

// A text longer than the screen holds grows the window only as far as the
// screen: the answer box stays in view.
TEST_F(PromptTest, AQuestionLongerThanTheScreenKeepsTheAnswerBoxOnIt)
{
    QStringList many;
    for (int i = 1; i <= 80; ++i)
        many << QStringLiteral("line %1").arg(i);
    const QStringList lines = placeof(many.join(QLatin1Char('\n')));
    const QStringList screen = placed(lines, QStringLiteral("screen "));
    const QStringList answer = placed(lines, QStringLiteral("control Texte2 "));
    ASSERT_EQ(screen.size(), 5);
    ASSERT_GE(answer.size(), 6);
    EXPECT_GE(answer[3].toInt(), screen[2].toInt());
    EXPECT_LE(answer[3].toInt() + answer[5].toInt(), screen[2].toInt() + screen[4].toInt());
}

TEST_F(PromptTest, RememberedPlaceAndWidthAreUsedByTheNextQuestion)
{
    msg.f3top = 300;
    msg.f3left = 450;
    msg.f3width = 12000;
    for (size_t i = 0; i < 6; ++i)
        msg.f3btnwidth[i] = 900;
    double left = 0, top = 0, width = 0;
    Feuille3 &f = Feuille3::instance();
    f.Texte2.Change = [&] {
        if (f.Texte2.Text().isEmpty())
            return;
        left = f.Left();
        top = f.Top();
        width = f.Width();
    };
    queue(QStringLiteral("type Feuille3.Texte2 x"));
    queue(QStringLiteral("click Feuille3.Commande1"));
    messages::closeask();
    msg.prompt = QStringLiteral("q");
    EXPECT_EQ(messages::showask(), ui::Outcome::answered);
    f.Texte2.Change = nullptr;
    EXPECT_NEAR(left, 450, 15);
    EXPECT_NEAR(top, 300, 15);
    // Before its first showing a window does not know its frame, which can
    // then add a few pixels to the outer width.
    EXPECT_NEAR(width, 12000, 90);
}

} // namespace

// The layout engine resizes the window from its paint, which paints it
// again: the nested paint leaves the layout alone, so it ends. The layout
// here widens the window on its first calls only, as a real one settles;
// the answer waits until the paints are over, however busy the machine.
TEST(PromptLayout, ResizingFromThePaintDoesNotLayOutAgain)
{
    ui::Script::instance().reset();
    messages::resetstate();
    int depth = 0, deepest = 0, calls = 0;
    messages::links.fitf3 = [&](ui::Form &form) {
        ++calls;
        deepest = std::max(deepest, ++depth);
        if (calls < 4)
            form.setWidth(form.Width() + 150);
        --depth;
    };
    ui::Script::instance().queue(QStringLiteral("idle"));
    ui::Script::instance().queue(QStringLiteral("click Feuille3.Commande1"));
    messages::closeask();
    messages::msg.prompt = messages::addprompt(1, QStringLiteral("size ?"));
    messages::msg.needanswer = QStringLiteral("n");
    EXPECT_EQ(messages::showask(), ui::Outcome::answered);
    messages::links = {};
    EXPECT_TRUE(ui::Script::instance().failures().isEmpty());
    // The load's layout and at least one from a paint.
    EXPECT_GE(calls, 2);
    EXPECT_EQ(deepest, 1);
    EXPECT_LT(calls, 50);
    ui::Script::instance().reset();
}
