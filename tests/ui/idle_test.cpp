// The script's lines that read the windows wait until the program is idle:
// not while the program's work lets events through, not between the answer
// of a modal window and the program's going on, not while a timer of its
// own is due; and "idle" fails with a clear line when that never comes.
#include "platform/runtime/events.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {

using ui::Script;

// A console in the manner of the main plot window: a picture the program
// prints on, and an OK button that unloads it from a modal show.
class Console : public ui::Form {
public:
    ui::PictureBox Picture1{this, QStringLiteral("Picture1")};
    ui::CommandButton Commande1{this, QStringLiteral("Commande1")};
    ui::Timer Timer1{this, QStringLiteral("Timer1")};
    std::function<void()> answered;

    Console() : Form(QStringLiteral("Console"))
    {
        Picture1.Move(0, 0, 6000, 4000);
        Picture1.setAutoRedraw(true);
        Commande1.Move(0, 4200, 1200, 375);
        Timer1.setEnabled(false);
        Commande1.Click = [this] {
            Hide();
            if (answered)
                answered();
        };
    }
    void print(int lines)
    {
        for (int i = 1; i <= lines; ++i)
            Picture1.Print(QStringLiteral("line %1").arg(i));
    }
};

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<none>");
}

QString lines(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    return text;
}

class IdleTest : public testenv::ScriptTest {
protected:
    QString file(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// The events of a moment, as a loaded machine runs the driver's timer
// before the answered window's loop returns.
void runEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// The listing is printed once the modal answer returns; the text line
// queued right after the answer must see all of it, even when the driver's
// timer comes round before the modal loop has returned.
TEST_F(IdleTest, TextAfterAnAnswerSeesWhatTheProgramPrintsOnceItGoesOn)
{
    Console console;
    console.answered = [] { runEventsFor(60); };
    Script &script = Script::instance();
    script.queue(QStringLiteral("click Console.Commande1"));
    script.queue(QStringLiteral("text Console.Picture1 ") + file(QStringLiteral("listing.txt")));
    script.queue(QStringLiteral("click Console.Commande1"));
    console.print(2);
    console.Show(ui::vbModal);
    console.print(22);
    console.Show(ui::vbModal);
    EXPECT_EQ(readText(file(QStringLiteral("listing.txt"))), lines(2) + lines(22));
}

// A pass that lets the windows repaint as it prints is the program's work:
// the text line waits for its end.
TEST_F(IdleTest, TextWaitsForTheEndOfAPassThatLetsEventsThrough)
{
    Console console;
    Script &script = Script::instance();
    script.queue(QStringLiteral("text Console.Picture1 ") + file(QStringLiteral("pass.txt")));
    script.queue(QStringLiteral("click Console.Commande1"));
    console.Show(ui::vbModeless);
    for (int i = 1; i <= 20; ++i) {
        console.Picture1.Print(QStringLiteral("line %1").arg(i));
        runtime::DoEvents();
        QThread::msleep(2);
    }
    console.Hide();
    console.Show(ui::vbModal);
    EXPECT_EQ(readText(file(QStringLiteral("pass.txt"))), lines(20));
}

// The end-of-plot wait lets events through as a wait for the user: a text
// line runs inside it.
TEST_F(IdleTest, TextRunsInsideAWaitForTheUser)
{
    Console console;
    bool done = false;
    console.answered = [&] { done = true; };
    Script &script = Script::instance();
    script.queue(QStringLiteral("text Console.Picture1 ") + file(QStringLiteral("wait.txt")));
    script.queue(QStringLiteral("click Console.Commande1"));
    console.Show(ui::vbModeless);
    console.print(3);
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000) {
        runtime::WaitEvents();
        QThread::msleep(1);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(readText(file(QStringLiteral("wait.txt"))), lines(3));
}

// The same inside the wait that sleeps until an event comes: the text line
// runs inside it, and the click that answers the console ends it.
TEST_F(IdleTest, TextRunsInsideAWaitThatSleepsUntilAnEvent)
{
    Console console;
    bool done = false;
    console.answered = [&] { done = true; };
    Script &script = Script::instance();
    script.queue(QStringLiteral("text Console.Picture1 ") + file(QStringLiteral("sleep.txt")));
    script.queue(QStringLiteral("click Console.Commande1"));
    console.Show(ui::vbModeless);
    console.print(3);
    // An event that ends the wait even if the click never comes.
    bool late = false;
    QTimer::singleShot(10000, [&late] { late = true; });
    runtime::WaitUntil([&] { return done || late; });
    EXPECT_TRUE(done);
    EXPECT_EQ(readText(file(QStringLiteral("sleep.txt"))), lines(3));
}

// A timer of the program that is always due never lets the program be
// idle: the line fails in its time, naming the timer, and nothing hangs.
TEST_F(IdleTest, IdleFailsInItsTimeNamingWhatKeepsTheProgramBusy)
{
    Console console;
    console.Timer1.setInterval(1);
    console.Timer1.setEnabled(true);
    console.Show(ui::vbModeless);
    Script &script = Script::instance();
    script.queue(QStringLiteral("idle 200"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(script.waitUntilDone(5000));
    EXPECT_LT(clock.elapsed(), 4000);
    ASSERT_EQ(script.failures().size(), 1);
    EXPECT_EQ(script.failures().front(),
              QStringLiteral("script line 1: the program was not idle within 0.2 seconds: the timer Console.Timer1 is due"));
    console.Timer1.setEnabled(false);
    console.Hide();
    script.reset();
}

TEST_F(IdleTest, IdleTakesAnOptionalNumberOfMilliseconds)
{
    struct Row {
        const char *line;
        bool read;
    };
    const Row rows[] = {{"idle", true}, {"idle 250", true}, {"idle 0", true},
                        {"idle -5", false}, {"idle soon", false}, {"idle 1 2", false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.line);
        Script &script = Script::instance();
        script.reset();
        script.queue(QString::fromLatin1(row.line));
        const bool refused = !script.failures().isEmpty();
        EXPECT_EQ(refused, !row.read);
        EXPECT_TRUE(script.waitUntilDone(5000) || refused);
        script.reset();
    }
}

} // namespace
