// The link's DDE transport against the spreadsheet server program: which
// names each verb needs, the connection and its first request, an empty
// item, and the start of the source program when no server answers.
#include "tests/grid/linkfixture.h"

#include "messages/msgtext.h"
#include "tests/dde/sheetserver.h"

#include <QFile>
#include <QThread>

#include <csignal>

using grid::ddeml;
using grid::lienz;

namespace {

// Whether the process is gone: no such process, or one that has ended and
// waits for its parent only.
bool ended(pid_t pid)
{
    // Signal 0 delivers nothing and only tests whether the process exists. A process that has
    // ended but has not been collected by its parent still passes, hence the look at its state
    // below.
    if (::kill(pid, 0) != 0)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state letter follows the command name, which stands in parentheses and may itself hold
    // spaces or a closing parenthesis. Searching from the end finds the right one: in "12 (a) b) Z
    // 1" the letter is two characters after the last parenthesis.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.mid(close + 2, 1) == "Z";
}

} // namespace

// The server member runs only in a test that calls start on it; otherwise the connection finds no
// server and the link has to start the source program itself.
class DdeLink : public LinkTest {
protected:
    // The check for a positive id matters, because kill with 0 would signal the test's own process
    // group.
    void TearDown() override
    {
        // The source program the link started ends with the test.
        if (lienz.srcpid > 0)
            ::kill(pid_t(lienz.srcpid), SIGTERM);
        LinkTest::TearDown();
    }
    // The link named as run_ddelink names it before connecting.
    void name(const QString &service, const QString &topic, const QString &item)
    {
        load();
        lienz.ddeservice = service;
        lienz.srcpath = topic;
        // A failed ASSERT leaves only this helper, so the calling test would carry on with the
        // names not set.
        ASSERT_EQ(grid::ddeinit(service), 1);
        grid::ddesettopic(service, topic);
        grid::ddesetitem(grid::LinkChannel, item);
    }
    testdde::SheetServer server;
};

TEST_F(DdeLink, EachVerbNeedsItsNames)
{
    struct Row {
        const char *verb;
        const char *service, *topic, *item;
        bool ready;
    };
    // Request needs service, topic and item, while Execute does without the item. The verb is
    // matched with its case, so "request" is refused like an unknown verb.
    const Row rows[] = {
        {"Request", "excel", "c:\\x.xls", "l1c1", true},  {"Request", "excel", "c:\\x.xls", "", false},
        {"Request", "", "c:\\x.xls", "l1c1", false},      {"Request", "excel", "", "l1c1", false},
        {"Poke", "excel", "c:\\x.xls", "l1c1", true},     {"Advise", "excel", "c:\\x.xls", "", false},
        {"Execute", "excel", "c:\\x.xls", "", true},      {"Execute", "excel", "", "l1c1", false},
        {"request", "excel", "c:\\x.xls", "l1c1", false}, {"Other", "excel", "c:\\x.xls", "l1c1", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.verb) + " " + r.service + "|" + r.topic + "|" + r.item);
        lienz.ddeverb = QString::fromLatin1(r.verb);
        // The names are written straight into the state, so ddeready is judged without any
        // connection.
        ddeml.convservice = QString::fromLatin1(r.service);
        ddeml.convtopic = QString::fromLatin1(r.topic);
        ddeml.convitem = QString::fromLatin1(r.item);
        EXPECT_EQ(grid::ddeready(), r.ready);
    }
}

TEST_F(DdeLink, TheConnectionRequestsTheFirstCellAndEachCellFollows)
{
    // In l2c2 the first number is the line and the second the column, giving 12,5 with its decimal
    // comma intact. The topic below spells the file name in capitals, so it must be found whatever
    // the case.
    const QString sheet = file(QStringLiteral("link/points.xls"), "1;2;3\r\n2;12,5;7\r\n");
    // The server has to be up before ddeconnect, or the connection would turn to the dialogs for
    // starting a program.
    server.start({QStringLiteral("--service"), QStringLiteral("excel")});
    name(QStringLiteral("excel"), QStringLiteral("c:\\link\\POINTS.xls"), QStringLiteral("l1c1"));
    // Connecting also requests the item already set, so Texte1 is filled before any call to
    // dderequest.
    grid::ddeconnect(grid::LinkChannel, 1);
    EXPECT_FALSE(messages::cancelled());
    EXPECT_NE(ddeml.ddeconv, 0);
    EXPECT_EQ(ddeml.hszservice, 0) << "the names are freed after the attempt";
    EXPECT_EQ(f9().Texte1.Text(), QStringLiteral("1\r\n")) << "the text box keeps the answer up to its NUL";
    EXPECT_TRUE(grid::dderequest(grid::LinkChannel, QStringLiteral("l2c2")));
    EXPECT_EQ(f9().Texte1.Text(), QStringLiteral("12,5\r\n"));
    EXPECT_EQ(ddeml.hszitem, 0);
    EXPECT_FALSE(grid::dderequest(grid::LinkChannel, QStringLiteral("no cell"))) << "no data";
    EXPECT_EQ(f9().Texte1.Text(), QStringLiteral("12,5\r\n")) << "Texte1 keeps the previous answer";
    EXPECT_FALSE(grid::dderequest(7, QStringLiteral("l2c2"))) << "only channel 91 is served";
    EXPECT_EQ(grid::ddelinked(grid::LinkChannel), 0);
    // A second link opens its own conversation on its own topic.
    const QString other = file(QStringLiteral("link/other.xls"), "99\n");
    grid::ddeinit(QStringLiteral("excel"));
    // A new ddeinit drops the earlier conversation, so the handle is zero until the next
    // ddeconnect.
    EXPECT_EQ(ddeml.ddeconv, 0);
    // An empty service does not prevent the connection below; only the topic has to change.
    grid::ddesettopic(QString(), QStringLiteral("c:\\link\\other.xls"));
    grid::ddesetitem(grid::LinkChannel, QStringLiteral("a1"));
    grid::ddeconnect(grid::LinkChannel, 1);
    // The file ends its line with a bare line feed, yet the answer ends with carriage return and
    // line feed.
    EXPECT_EQ(f9().Texte1.Text(), QStringLiteral("99\r\n"));
    (void)sheet;
    (void)other;
}

TEST_F(DdeLink, AnEmptyItemAsksForTheNamesThenCancels)
{
    name(QStringLiteral("excel"), QStringLiteral("c:\\x.xls"), QString());
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("box ok"));
    grid::ddeconnect(grid::LinkChannel, 1);
    // Two boxes open in this one call, which is why two OK answers are queued above.
    EXPECT_EQ(boxTexts(), (QStringList{QStringLiteral("Please enter the required data for the transaction."),
                                       messages::msgtext(1449)}));
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(messages::ops.opcount, 1);
}

TEST_F(DdeLink, WithNoServerTheLinkStartsTheSourceProgram)
{
    file(QStringLiteral("src/data.xls"), "first;cell\n");
    const QString staged = testdde::stagedFolder();
    name(QStringLiteral("excel"), QStringLiteral("c:\\src\\data.xls"), QStringLiteral("l1c2"));
    // No to 1386 asks again; Yes shows the dialog to find the program, which
    // is chosen through the file dialog; OK to 524 starts it, No to 501
    // connects at once.
    for (const QString &a : {QStringLiteral("box no"), QStringLiteral("box yes"), QStringLiteral("click Feuille9.check1"),
                             QStringLiteral("dialog ") + staged + QStringLiteral("/excel.exe"),
                             QStringLiteral("click Feuille9.Commande1"), QStringLiteral("box ok"),
                             QStringLiteral("box no")})
        answer(a);
    // All seven answers are used up inside this single call, so their order must follow the order
    // of the dialogs.
    grid::ddeconnect(grid::LinkChannel, 1);
    EXPECT_TRUE(ui::Script::instance().idle());
    // Only four of the seven answers belong to message boxes: No and Yes to 1386, OK to 524, No to
    // 501. The other three are two clicks in Feuille9 and the file dialog.
    EXPECT_EQ(boxTexts(), (QStringList{messages::msgtext(1386), messages::msgtext(1386), messages::msgtext(524),
                                       messages::msgtext(501)}));
    EXPECT_FALSE(messages::cancelled());
    EXPECT_GT(lienz.srcpid, 0);
    EXPECT_EQ(lienz.skipcheck, QStringLiteral("o"));
    EXPECT_EQ(lienz.listmode, QStringLiteral("appp"));
    EXPECT_NE(ddeml.ddeconv, 0);
    // Item l1c2 is the second field of "first;cell", which shows that the started program served
    // the requested file.
    EXPECT_EQ(f9().Texte1.Text(), QStringLiteral("cell\r\n"));
    EXPECT_TRUE(f9().Visible()) << "shown again, modeless";

    // The program's end ends the program that the link started.
    const pid_t started = pid_t(lienz.srcpid);
    // The process id is copied first because endsource sets srcpid back to zero.
    grid::endsource();
    EXPECT_EQ(lienz.srcpid, 0);
    bool gone = false;
    // The process may take a moment to end, so the state is polled up to 100 times, 50 ms apart,
    // about five seconds in all.
    for (int i = 0; i < 100 && !gone; ++i) {
        gone = ended(started);
        if (!gone)
            QThread::msleep(50);
    }
    EXPECT_TRUE(gone) << "the source program " << started << " still runs";
}

TEST_F(DdeLink, AFolderWithoutTheProgramOffersToStartAgain)
{
    // The folder holds a program, but not one named after the service nosuchsheet.
    file(QStringLiteral("progs/other.exe"));
    lienz.progfolder = QStringLiteral("c:\\progs");
    name(QStringLiteral("nosuchsheet"), QStringLiteral("c:\\x.xls"), QStringLiteral("l1c1"));
    for (const char *a : {"box yes", "click Feuille9.Commande1", "box no", "box ok"})
        answer(QString::fromLatin1(a));
    grid::ddeconnect(grid::LinkChannel, 1);
    // The four answers serve three boxes and one click: Yes to 1386, the click on Commande1, No to
    // the offer to start again, then OK to 1449, after which the operation is cancelled.
    EXPECT_EQ(boxTexts(), (QStringList{messages::msgtext(1386), messages::msgtext(1145) + QStringLiteral(". ")
                                                                  + messages::msgtext(375),
                                       messages::msgtext(1449)}));
    EXPECT_EQ(f9().Texte3.Text(), messages::msgtext(494));
    EXPECT_EQ(f9().Fichier1.Pattern(), QStringLiteral("*.exe"));
    EXPECT_EQ(lienz.progfolder, QStringLiteral("c:\\progs")) << "kept by savelinklists";
    EXPECT_TRUE(messages::cancelled());
    // No program was started, so TearDown has nothing to signal.
    EXPECT_EQ(lienz.srcpid, 0);
}
