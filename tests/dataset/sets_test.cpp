// Opening, saving and regrouping data sets made byte by byte in the tests,
// with the questions answered through the script.
#include "tests/dataset/handsets.h"
#include "tests/dataset/filesizelimit.h"
#include "tests/common/otherprogram.h"

#include "platform/files/filenum.h"
#include "platform/files/fs.h"

#include "dataset/marker.h"
#include "dataset/replace.h"
#include "messages/msgtext.h"
#include "platform/runtime/process.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dataset;

namespace {

class Sets : public DataSetTest {
protected:
    QString make(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        writeAll(file, bytes);
        choose(file);
        return file;
    }
    QString member(int n) const { return path(QStringLiteral("set") + QString::number(n)); }
    QStringList folderFiles() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(Sets, OpeningSplitsTheRecordsButThePointsIntoMembers)
{
    const QByteArray bytes = handSet({curve("one", 3, 2), curve("two", 7)}, {{1024, 10}, {800, 9}});
    const QString file = make(QStringLiteral("set.xy"), bytes);
    openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    EXPECT_EQ(ds.statkind, QString());
    EXPECT_EQ(ds.setbase, path(QStringLiteral("set")));
    EXPECT_EQ(ds.ncurves, 2);
    EXPECT_EQ(ds.reccount, 10);
    EXPECT_EQ(ds.nweights, 2);
    EXPECT_EQ(ds.hasweights, QStringLiteral("O"));
    EXPECT_EQ(ds.ntunings, 2);
    EXPECT_EQ(ds.npointrecs, 10);
    EXPECT_EQ(ds.weightfirst[2], 3);
    const int P = 110 + 124 + 300 + 28;
    EXPECT_EQ(readAll(member(2)), bytes.mid(103, 124));
    EXPECT_EQ(readAll(member(3)), bytes.mid(0, 101));
    EXPECT_EQ(readAll(member(7)), bytes.mid(107 + 124 + 300, 28));
    EXPECT_EQ(readAll(member(4)), bytes.mid(P - 1, 2050));
    EXPECT_EQ(readAll(member(5)), bytes.mid(P - 1 + 2050 + 2, 92));
    // The count, then the user the marker names: this program.
    EXPECT_EQ(readAll(member(0)).left(7), QByteArray("*****\x01\x00", 7));
    const InUseMarker marker = readmarker(member(0));
    ASSERT_EQ(marker.holders.size(), 1u);
    EXPECT_EQ(marker.holders[0].pid, runtime::thisprocess().pid);
    EXPECT_EQ(marker.holders[0].start, runtime::thisprocess().start);
    EXPECT_EQ(readAll(file), bytes);
    EXPECT_FALSE(files::isOpen(1));
}

TEST_F(Sets, KindIsToldByTheBytes)
{
    HandBytes tms;
    tms.text("00000", 5).text("M", 1).i16(2).text("deas", 4).text(" ", 1).f32(1.5f).fill(4, '\0')
        .f32(2.5f).fill(4, '\0');
    HandBytes lin;
    lin.text("00000", 5).i16(1).i16(1).text("linr", 4).text(" ", 1);
    for (int v = 1; v <= 3; ++v)
        lin.i32(v).fill(4, '\0');
    const struct {
        const char *name;
        QByteArray bytes;
        const char *statkind;
        const char *header;
        const char *values;
        QByteArray expected;
    } rows[] = {
        {"season.xy", tms.data, "deseas", "season", "seasonW", tms.data.mid(13)},
        {"crit.tms", lin.data, "linrelat", "crit", "critY", lin.data.mid(14)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ds = {};
        const QString file = make(QString::fromLatin1(row.name), row.bytes);
        openregroup();
        EXPECT_EQ(ds.openresult, QStringLiteral("o"));
        EXPECT_EQ(ds.statkind, QString::fromLatin1(row.statkind));
        EXPECT_EQ(readAll(path(QString::fromLatin1(row.header))), row.bytes.left(row.bytes.indexOf(' ')));
        EXPECT_EQ(readAll(path(QString::fromLatin1(row.values))), row.expected);
        EXPECT_EQ(readAll(file), row.bytes);
    }
}

TEST_F(Sets, LowerCasePeriodicityIsRefused)
{
    HandBytes tms;
    tms.text("00000", 5).text("m", 1).i16(0).text("deas", 4).text(" ", 1);
    make(QStringLiteral("s.tms"), tms.data);
    answer(QStringLiteral("box ok"));
    openregroup();
    EXPECT_EQ(ds.openresult, QStringLiteral("n"));
}

TEST_F(Sets, EmptyFileIsRefusedSilently)
{
    make(QStringLiteral("set.xy"), {});
    openregroup();
    EXPECT_TRUE(ds.openresult.isEmpty());
    EXPECT_TRUE(cancelled());
}

// A damaged file whose question is declined is not opened and not changed.
TEST_F(Sets, DeclinedDamageQuestionLeavesTheFileUntouched)
{
    const QByteArray sound = handSet({curve("one", 4), curve("two", 4)});
    const std::vector<HandTuning> many(25);
    const struct {
        const char *what;
        QByteArray bytes;
        std::vector<const char *> notices;
    } rows[] = {
        // 25 tunings, of which only 20 are read: more room than the curves
        // claim (question 977)
        {"too long", handSet({curve("one", 4), curve("two", 4)}, many), {}},
        // two point records short: less room than the curves claim (question
        // 976, after the notice of the lost comments)
        {"too short", sound.left(sound.size() - 60) + QByteArray(7, 'y'), {"box ok"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        for (const char *reply : {"box no", "box yes"}) {
            ds = {};
            messages::ops = {};
            const QString file = make(QStringLiteral("set.xy"), row.bytes);
            for (const char *notice : row.notices)
                answer(QString::fromLatin1(notice));
            answer(QString::fromLatin1(reply));
            openregroup();
            const bool accepted = QByteArray(reply) == "box yes";
            EXPECT_EQ(ds.openresult == QStringLiteral("o"), accepted);
            EXPECT_EQ(cancelled(), !accepted);
            EXPECT_EQ(readAll(file), row.bytes);
            regroupement();
        }
    }
}

// A set cut at the end of its comments or inside the end marker behind them
// holds every point, weight and comment: the one question names what is
// missing, the comments are kept, and the set's next rewrite gives back the
// file it was before the cut. One byte more cut takes part of a comment: the
// comments are then told lost, as before.
TEST_F(Sets, ASetCutAfterItsCommentsKeepsThemAndIsToldWhatIsMissing)
{
    const QByteArray plain = handSet({curve("one", 3), curve("two", 4)});
    const QByteArray weighted = handSet({curve("one", 3, 2), curve("two", 4, 1)});
    // The same set with the extended comments: the letter "X" at byte 97
    // and 25 records of 212 bytes.
    QByteArray extended = plain.left(plain.size() - 2 - 25 * 82);
    extended[96] = 'X';
    for (int m = 1; m <= 25; ++m)
        extended += QByteArray("extended comment ").append(QByteArray::number(m)).leftJustified(212, ' ');
    extended += "E5";
    const struct {
        const char *what;
        QByteArray whole;
        int commentlen;
        int cut;
        bool commentsKept;
    } rows[] = {
        {"no end marker", plain, 82, 2, true},
        {"no end marker, weighted", weighted, 82, 2, true},
        {"no end marker, extended comments", extended, 212, 2, true},
        {"half the end marker", weighted, 82, 1, true},
        {"the last comment's last byte gone too", plain, 82, 3, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ds = {};
        messages::ops = {};
        const QByteArray cut = row.whole.left(row.whole.size() - row.cut);
        const QString file = make(QStringLiteral("set.xy"), cut);
        const QString question = path(QStringLiteral("question.txt"));
        if (!row.commentsKept)
            box("ok"); // message 839, the comments lost
        answer(QStringLiteral("text messagef ") + question);
        box("yes");
        openregroup();
        ASSERT_EQ(ds.openresult, QStringLiteral("o"));
        EXPECT_EQ(ds.commentlen, row.commentlen);
        const QString asked = QString::fromUtf8(readAll(question));
        const int points = 7;
        if (row.commentsKept) {
            EXPECT_TRUE(asked.contains(QStringLiteral("its end marker \"E5\" and its tunings are missing ; its "
                                                      "points, weights and comments are whole")))
                << asked.toStdString();
            EXPECT_EQ(ds.npointrecs, points);
            const qint64 comments = row.whole.size() - 2 - 25 * row.commentlen;
            EXPECT_EQ(readAll(member(4)), row.whole.mid(comments, 25 * row.commentlen));
        } else {
            EXPECT_TRUE(asked.contains(messages::msgtext(976).left(40))) << asked.toStdString();
        }
        EXPECT_EQ(ds.ntunings, 0);
        setdirty(2, -1);
        regroupement();
        if (row.commentsKept) {
            EXPECT_EQ(readAll(file), row.whole);
        }
        expectScriptClean();
        ui::Script::instance().reset();
    }
}

TEST_F(Sets, RegroupWithoutChangeGivesBackTheSameBytes)
{
    const QByteArray bytes = handSet({curve("one", 3, 2), curve("two", 5, 1)}, {{1024, 10}});
    const QString file = make(QStringLiteral("set.xy"), bytes);
    openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    regroupement();
    EXPECT_EQ(readAll(file), bytes);
    EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("set.xy")});
}

TEST_F(Sets, FullRewriteGivesBackTheSameBytesApartFromTheTag)
{
    const QByteArray bytes = handSet({curve("one", 3, 2), curve("two", 5, 1)}, {{1024, 10}, {1280, 12}});
    for (const char *flag : {"", "n"}) {
        SCOPED_TRACE(flag);
        ds = {};
        const QString file = make(QStringLiteral("set.xy"), bytes);
        openregroup();
        ASSERT_EQ(ds.openresult, QStringLiteral("o"));
        ds.tagflag = QString::fromLatin1(flag);
        setdirty(2, -1);
        regroupement();
        QByteArray expected = bytes;
        expected.replace(0, 5, ds.tagflag.isEmpty() && *flag == 'n' ? "88888" : "00000");
        EXPECT_EQ(readAll(file), expected);
        EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("set.xy")});
        EXPECT_EQ(ds.modified, 0);
    }
}

TEST_F(Sets, TaggedCloseWithoutRewriteStampsTheTag)
{
    const QByteArray bytes = handSet({curve("one", 2)});
    const QString file = make(QStringLiteral("set.xy"), bytes);
    openregroup();
    ds.tagflag = QStringLiteral("n");
    regroupement();
    EXPECT_EQ(readAll(file), QByteArray("88888") + bytes.mid(5));
    EXPECT_TRUE(ds.tagflag.isEmpty());
}

TEST_F(Sets, ChangedMembersAreWrittenBack)
{
    const QByteArray bytes = handSet({curve("one", 3), curve("two", 2)});
    const QString file = make(QStringLiteral("set.xy"), bytes);
    openregroup();
    HandBytes renamed;
    renamed.i32(3).text("renamed", 40).f32(1).i32(0).i16(1).i32(0).text("    ", 4);
    QFile m2(member(2));
    ASSERT_TRUE(m2.open(QIODevice::ReadWrite));
    m2.write(renamed.data);
    m2.close();
    setdirty(2, -1);
    regroupement();
    QByteArray expected = bytes;
    expected.replace(103, 62, renamed.data);
    EXPECT_EQ(readAll(file), expected);
}

TEST_F(Sets, FailedRegroupKeepsTheFileAndTheMembers)
{
    const QByteArray bytes = handSet({curve("one", 30), curve("two", 20)});
    const QString file = make(QStringLiteral("set.xy"), bytes);
    openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    const QByteArray curves = readAll(member(2));
    setdirty(2, -1);
    answer(QStringLiteral("box ok"));
    {
        FileSizeLimit limit(1000);
        regroupement();
    }
    EXPECT_EQ(readAll(file), bytes);
    EXPECT_EQ(readAll(member(2)), curves);
    for (int n : {0, 3, 4, 7})
        EXPECT_TRUE(QFile::exists(member(n))) << n;
    EXPECT_EQ(ds.dirtyflags[2], -1) << "the set still needs its save";
    EXPECT_EQ(folderFiles().filter(QStringLiteral("quorel")), QStringList{}) << "no temporary file left";
    regroupement();
    EXPECT_EQ(readAll(file), bytes);
}

TEST_F(Sets, FailedSaveKeepsTheModifiedState)
{
    const QByteArray bytes = handSet({curve("one", 40)});
    const QString file = make(QStringLiteral("set.xy"), bytes);
    openregroup();
    setdirty(3, -1);
    answer(QStringLiteral("box ok"));
    {
        FileSizeLimit limit(1000);
        saveset();
    }
    EXPECT_EQ(ds.modified, 1);
    EXPECT_EQ(ds.dirtyflags[3], -1);
    EXPECT_EQ(readAll(file), bytes);
}

TEST_F(Sets, SavesetRewritesAndLeavesTheSetOpen)
{
    const QByteArray bytes = handSet({curve("one", 4)});
    const QString file = make(QStringLiteral("set.xy"), bytes);
    openregroup();
    setdirty(3, -1);
    saveset();
    EXPECT_EQ(ds.modified, 0);
    EXPECT_EQ(ds.dirtyflags[3], 0);
    EXPECT_EQ(ds.tagflag, QStringLiteral("n"));
    EXPECT_TRUE(files::isOpen(1));
    EXPECT_TRUE(files::isOpen(2));
    EXPECT_TRUE(files::isOpen(3));
    closefile(0);
    EXPECT_EQ(readAll(file), bytes);
    EXPECT_TRUE(QFile::exists(member(2)));
}

// saveset leaves the set open; the regrouping that follows with nothing
// changed closes it and stamps the tag that the save decided.
TEST_F(Sets, RegroupAfterASaveStampsTheTag)
{
    const QByteArray bytes = handSet({curve("one", 4, 1)}, {{1024, 10}});
    const QString file = make(QStringLiteral("set.xy"), bytes);
    openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    setdirty(3, -1);
    saveset();
    ASSERT_TRUE(files::isOpen(1));
    regroupement();
    EXPECT_EQ(readAll(file), QByteArray("88888") + bytes.mid(5));
    EXPECT_TRUE(ds.tagflag.isEmpty());
    EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("set.xy")});
}

// A rewrite killed part-way leaves its new file; the next opening of that
// set removes it, and nothing that only looks like it.
TEST_F(Sets, OpeningRemovesALeftoverOfItsOwnRewriteOnly)
{
    const QByteArray bytes = handSet({curve("one", 2)});
    const QString file = make(QStringLiteral("set.xy"), bytes);
    const QStringList others = {"set.xy.quorel-", "set.xy.quorel-abc", "set.xy.quorel-abcdefg",
                                "other.xy.quorel-a1B2c3", "set.xy.quorel-a1B2c", "trans.a1B2c3"};
    for (const QString &name : others)
        writeAll(path(name), "x");
    writeAll(path(QStringLiteral("set.xy.quorel-a1B2c3")), QByteArray(5000, 'x'));
    openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    regroupement();
    QStringList expected = others;
    expected.append(QStringLiteral("set.xy"));
    expected.sort();
    EXPECT_EQ(folderFiles(), expected);
}

// A set whose name leaves no room for the separator and six letters (250
// characters with accents: 254 bytes of the 255 a name may have) is
// rewritten through a short working name of the folder's own; a killed
// run's short working file goes at the next opening, a user's file that
// only looks like one stays.
TEST_F(Sets, ASetWithTheLongestNameIsRewrittenThroughAShortWorkingName)
{
    const QString name = QString(4, QChar(0xe9)) + QString(243, u'a') + QStringLiteral(".xy");
    ASSERT_EQ(QFile::encodeName(name).size(), 254);
    const QByteArray bytes = handSet({curve("one", 3, 2)}, {{1024, 10}});
    const QString file = make(name, bytes);
    writeAll(path(QStringLiteral(".quorel-Ab12Cd")), "what a killed rewrite left");
    writeAll(path(QStringLiteral(".quorel-notes")), "the user's");
    const QString working = QFileInfo(createBeside(file)).fileName();
    EXPECT_TRUE(working.startsWith(QStringLiteral(".quorel-"))) << working.toStdString();
    discard(path(working));
    openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral(".quorel-Ab12Cd"))));
    setdirty(3, -1);
    saveset();
    EXPECT_EQ(ds.modified, 0);
    regroupement();
    EXPECT_EQ(readAll(file), QByteArray("88888") + bytes.mid(5));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".quorel-notes"), name}));
}

// A full rewrite while the marker counts another user: the set is
// written, the count lowered, and the members that user works on stay.
TEST_F(Sets, AFullRewriteLeavesTheMembersToAnotherUser)
{
    const QByteArray bytes = handSet({curve("one", 3, 2)}, {{1024, 10}});
    const QString file = make(QStringLiteral("set.xy"), bytes);
    openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    InUseMarker shared = readmarker(member(0));
    shared.count = 2;
    writemarker(member(0), shared);
    setdirty(3, -1);
    regroupement();
    EXPECT_EQ(readAll(file).mid(5), bytes.mid(5));
    EXPECT_EQ(readmarker(member(0)).count, 1);
    for (int n : {2, 3, 4, 7})
        EXPECT_TRUE(QFile::exists(member(n))) << n;
}

// The working files of a run that ended without its cleanup (a killed
// run) go at the next opening of the set; those this run still holds stay,
// whatever their kind: a new file beside the set, an import's staging
// folder. The end of the run then throws away what it holds.
TEST_F(Sets, OpeningRemovesTheWorkingFilesNoLiveRunHolds)
{
    const QString file = make(QStringLiteral("set.xy"), handSet({curve("one", 2)}));
    const pid_t child = ::fork();
    if (child == 0) {
        // A run that makes its working files and ends without a word.
        createBeside(file);
        createStaging(dir.path());
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    const QStringList dead = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    ASSERT_EQ(dead.size(), 3) << dead.join(u' ').toStdString();
    const QString scratch = createBeside(file);
    const QString staging = createStaging(dir.path());
    ASSERT_FALSE(staging.isEmpty());
    openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    regroupement();
    QStringList held = {QFileInfo(scratch).fileName(), QFileInfo(staging).fileName(), QStringLiteral("set.xy")};
    held.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              held);
    discardAll();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("set.xy")});
}

// The set a working file stands for, whatever working names were added to
// its name; any other name is its own.
TEST(WorkingNames, NameTheSetTheyStandFor)
{
    const struct {
        const char *path, *set;
    } rows[] = {
        {"/d/bif.xy.quorel-oAHbtc", "/d/bif.xy"},
        {"/d/bif.xy.quorel-oAHbtc.quorel-Def456", "/d/bif.xy"},
        {"/d/bif.xy", "/d/bif.xy"},
        {"/d/bif.xy.quorel-abc", "/d/bif.xy.quorel-abc"},
        {"/d/bif.xy.quorel-ab_c12", "/d/bif.xy.quorel-ab_c12"},
        {".quorel-abc123", ".quorel-abc123"},
        {"/d/.quorel-abc123", "/d/.quorel-abc123"},
        {"/d/.quorel-abc123.quorel-Def456", "/d/.quorel-abc123"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(setnameof(QString::fromUtf8(row.path)), QString::fromUtf8(row.set));
    }
}

TEST_F(Sets, SavedSetWithoutPointsIsNotMarkedForDeletion)
{
    const QByteArray bytes = handSet({curve("empty", 0)});
    make(QStringLiteral("set.xy"), bytes);
    // The opening refuses a set without points; the members are made by hand.
    answer(QStringLiteral("box ok"));
    openregroup();
    messages::ops = {};
    writeAll(member(2), bytes.mid(103, 62));
    writeAll(member(3), bytes.mid(0, 101));
    ds.setfile2 = member(2);
    ds.setfile3 = member(3);
    setdirty(2, -1);
    saveset();
    EXPECT_NE(ds.tagflag, QStringLiteral("o"));
}

TEST_F(Sets, ReadOnlyAccessHoldsForOneSetOnly)
{
    const QString ro = make(QStringLiteral("ro.xy"), handSet({curve("one", 2)}));
    files::SetAttr(ro, files::vbReadOnly);
    answer(QStringLiteral("box yes"));
    openregroup();
    EXPECT_EQ(ds.openresult, QStringLiteral("o"));
    EXPECT_EQ(shell::shell.sharemode, 1);
    regroupement();
    make(QStringLiteral("rw.xy"), handSet({curve("one", 2)}));
    openregroup();
    EXPECT_EQ(ds.openresult, QStringLiteral("o"));
    EXPECT_EQ(shell::shell.sharemode, -1);
}

TEST_F(Sets, InUseMarkerCountsUsersAndKeepsTheirMembers)
{
    const QString file = make(QStringLiteral("set.xy"), handSet({curve("one", 2)}));
    writeAll(member(0), QByteArray("*****\x02\x00", 7));
    answer(QStringLiteral("box yes"));
    openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    // The count, then the one user the marker names: this program, on
    // this machine.
    EXPECT_EQ(readAll(member(0)).left(9), QByteArray("*****\x03\x00\x01\x00", 9));
    const std::string host = runtime::thisprocess().host;
    EXPECT_EQ(readAll(member(0)).mid(9 + 12),
              HandBytes().i16(std::int16_t(host.size())).raw(QByteArray::fromStdString(host)).data);
    answer(QStringLiteral("box ok"));
    regroupement();
    EXPECT_EQ(readAll(member(0)), QByteArray("*****\x02\x00", 7));
    EXPECT_TRUE(QFile::exists(member(2)));

    ds = {};
    messages::ops = {};
    choose(file);
    answer(QStringLiteral("box no"));
    openregroup();
    EXPECT_TRUE(cancelled());
    EXPECT_NE(ds.openresult, QStringLiteral("o"));
    EXPECT_EQ(ds.inusedeclined, QStringLiteral("o"));
}

// The pid of a process that has ended and been reaped.
std::int32_t endedprocess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return std::int32_t(child);
}

// A marker whose every user is a process that no longer runs (one that
// ended, or this program's number with another start) is stale: the
// opening removes it with the members and the new files the killed run
// left beside the set and its members, says so once and opens the set. A
// marker that names this program only is this run's own, left by an
// earlier opening of the set: the set opens with no word. A marker of
// another running user asks as before.
TEST_F(Sets, AStaleMarkerIsClearedAndToldOnce)
{
    const runtime::ProcessStamp me = runtime::thisprocess();
    enum class Told { Stale, Nothing, Asked };
    const struct {
        const char *name;
        std::int16_t count;
        std::vector<runtime::ProcessStamp> users;
        Told told;
    } rows[] = {
        {"an ended process", 1, {{endedprocess(), 1}}, Told::Stale},
        {"this number, another start", 1, {{me.pid, me.start + 1}}, Told::Stale},
        {"two ended users", 2, {{endedprocess(), 1}, {endedprocess(), 2}}, Told::Stale},
        {"this program", 1, {me}, Told::Nothing},
        {"this program twice", 2, {me, me}, Told::Nothing},
        {"an ended user and this program", 2, {{endedprocess(), 1}, me}, Told::Stale},
        {"a user it does not name and this program", 2, {me}, Told::Asked},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ds = {};
        messages::ops = {};
        const QString file = make(QStringLiteral("set.xy"), handSet({curve("one", 2)}));
        writemarker(member(0), InUseMarker{row.count, row.users});
        const QStringList left = {"set.xy.quorel-a1B2c3", "set.xy.quorel-a1B2c3.quorel-d4E5f6",
                                  "set2.quorel-g7H8i9", "set7"};
        for (const QString &name : left)
            writeAll(path(name), "left by the killed run");
        ui::Script::instance().reset();
        if (row.told != Told::Nothing)
            answer(row.told == Told::Stale ? QStringLiteral("box ok") : QStringLiteral("box no"));
        openregroup();
        expectScriptClean();
        ASSERT_EQ(ui::Script::instance().answered().size(), row.told == Told::Nothing ? 0u : 1u);
        if (row.told == Told::Asked) {
            EXPECT_EQ(ui::Script::instance().answered().front().text, messages::msgtext(903));
            EXPECT_TRUE(cancelled());
            EXPECT_EQ(readmarker(member(0)).count, row.count);
            EXPECT_TRUE(QFile::exists(path(left[0])));
        } else {
            EXPECT_EQ(ds.openresult, QStringLiteral("o"));
            if (row.told == Told::Stale) {
                const QString said = ui::Script::instance().answered().front().text;
                EXPECT_TRUE(said.contains(file)) << said.toStdString();
                for (const QString &name : left.mid(0, 3))
                    EXPECT_FALSE(QFile::exists(path(name))) << name.toStdString();
            }
            const InUseMarker now = readmarker(member(0));
            EXPECT_EQ(now.count, 1);
            ASSERT_EQ(now.holders.size(), 1u);
            EXPECT_EQ(now.holders[0].pid, me.pid);
            regroupement();
            if (row.told == Told::Stale)
                EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("set.xy")});
            else
                EXPECT_FALSE(QFile::exists(member(0)));
        }
        for (const QString &name : folderFiles())
            QFile::remove(path(name));
    }
}

// Another program that still runs has the set open: its members hold
// changes that this opening would take away, and its rewrite would then
// take away this run's. The set is refused with the reason and the other
// program's process; its marker and members stay, also once this run has
// closed its set.
TEST_F(Sets, ASetOpenInAnotherRunningProgramIsRefused)
{
    const QString file = make(QStringLiteral("set.xy"), handSet({curve("one", 2)}));
    const testenv::OtherProgram other;
    const runtime::ProcessStamp stamp = other.stamp();
    ASSERT_GT(stamp.pid, 0);
    writemarker(member(0), InUseMarker{1, {stamp}});
    writeAll(member(3), "the other program's title");
    answer(QStringLiteral("box ok"));
    openregroup();
    expectScriptClean();
    ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
    const QString said = ui::Script::instance().answered().front().text;
    EXPECT_TRUE(said.contains(file + QStringLiteral(" is open in another run of the program (process ")
                              + QString::number(stamp.pid) + u')'))
        << said.toStdString();
    EXPECT_TRUE(cancelled());
    EXPECT_NE(ds.openresult, QStringLiteral("o"));
    regroupement();
    EXPECT_EQ(readAll(member(3)), QByteArray("the other program's title"));
    const InUseMarker marker = readmarker(member(0));
    EXPECT_EQ(marker.count, 1);
    ASSERT_EQ(marker.holders.size(), 1u);
    EXPECT_EQ(marker.holders[0].pid, stamp.pid);
}

// The bytes of a marker as a program that named no machines wrote it: the
// count, the number of users, each user's number and start.
QByteArray markerWithoutMachines(const std::vector<runtime::ProcessStamp> &users)
{
    HandBytes b;
    b.text("*****", 5).i16(std::int16_t(users.size())).i16(std::int16_t(users.size()));
    for (const runtime::ProcessStamp &user : users)
        b.i32(user.pid).i32(std::int32_t(user.start & 0xffffffff)).i32(std::int32_t(user.start >> 32));
    return b.data;
}

// Each user of a marker carries its machine after the stamps, its length
// first; a marker without them, or whose machines are cut short, names
// users of this machine.
TEST(Marker, NamesEachUsersMachine)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/set0");
    writemarker(file, InUseMarker{2, {{7, 0x100000002, "alpha"}, {9, 3, ""}}});
    HandBytes expected;
    expected.text("*****", 5).i16(2).i16(2).i32(7).i32(2).i32(1).i32(9).i32(3).i32(0);
    expected.i16(5).text("alpha", 5).i16(0);
    EXPECT_EQ(readAll(file), expected.data);
    const struct {
        const char *name;
        QByteArray bytes;
        std::string first;
    } rows[] = {
        {"the machines written", expected.data, "alpha"},
        {"no machines", expected.data.left(7 + 2 + 24), ""},
        {"the machines cut short", expected.data.left(expected.data.size() - 1), ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        writeAll(file, row.bytes);
        const InUseMarker marker = readmarker(file);
        EXPECT_EQ(marker.count, 2);
        ASSERT_EQ(marker.holders.size(), 2u);
        EXPECT_EQ(marker.holders[0].pid, 7);
        EXPECT_EQ(marker.holders[0].start, 0x100000002);
        EXPECT_EQ(marker.holders[0].host, row.first);
        EXPECT_EQ(marker.holders[1].host, "");
    }
}

// A folder may be shared by several machines: a user of another machine
// whose number no process of this one has is not known to have ended, nor
// known to run. Its marker is neither cleared as a killed run's nor refused
// as that of a run seen running: the user is asked whether to share the set,
// and declining leaves the marker and the members as they were. A marker
// written before machines were named reads as one of this machine.
TEST_F(Sets, AMarkerOfAnotherMachineIsAskedAbout)
{
    const testenv::OtherProgram other;
    ASSERT_GT(other.stamp().pid, 0);
    const runtime::ProcessStamp me = runtime::thisprocess();
    const std::string elsewhere = me.host + "-elsewhere";
    const runtime::ProcessStamp ended{endedprocess(), 1, me.host};
    enum class Told { Refused, Stale, Asked };
    const struct {
        const char *name;
        QByteArray marker;
        Told told;
    } rows[] = {
        {"a running program of this machine", {}, Told::Refused},
        {"an ended program of this machine", {}, Told::Stale},
        {"an ended program's number on another machine", {}, Told::Asked},
        {"a running program's number on another machine", {}, Told::Asked},
        {"this program's number and start on another machine", {}, Told::Asked},
        {"an ended and a running program of another machine", {}, Told::Asked},
        {"an ended program, written without machines", markerWithoutMachines({ended}), Told::Stale},
        {"a running program, written without machines", markerWithoutMachines({other.stamp()}), Told::Refused},
    };
    const auto onanother = [&](runtime::ProcessStamp stamp) {
        stamp.host = elsewhere;
        return stamp;
    };
    const std::vector<InUseMarker> written = {
        {1, {other.stamp()}},
        {1, {ended}},
        {1, {onanother(ended)}},
        {1, {onanother(other.stamp())}},
        {1, {onanother(me)}},
        {2, {ended, onanother(other.stamp())}},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto &row = rows[i];
        SCOPED_TRACE(row.name);
        ds = {};
        messages::ops = {};
        const QString file = make(QStringLiteral("set.xy"), handSet({curve("one", 2)}));
        if (row.marker.isEmpty())
            writemarker(member(0), written.at(i));
        else
            writeAll(member(0), row.marker);
        const QByteArray marker = readAll(member(0));
        writeAll(member(3), "the other program's title");
        ui::Script::instance().reset();
        answer(row.told == Told::Asked ? QStringLiteral("box no") : QStringLiteral("box ok"));
        openregroup();
        expectScriptClean();
        ASSERT_EQ(ui::Script::instance().answered().size(), 1u);
        const QString said = ui::Script::instance().answered().front().text;
        switch (row.told) {
        case Told::Refused:
            EXPECT_TRUE(said.contains(QStringLiteral("is open in another run of the program (process ")
                                      + QString::number(other.stamp().pid)))
                << said.toStdString();
            break;
        case Told::Asked:
            EXPECT_EQ(said, messages::msgtext(903));
            break;
        case Told::Stale:
            EXPECT_TRUE(said.contains(QStringLiteral("was left marked in use"))) << said.toStdString();
            EXPECT_EQ(ds.openresult, QStringLiteral("o"));
            break;
        }
        if (row.told != Told::Stale) {
            EXPECT_TRUE(cancelled());
            regroupement();
            EXPECT_EQ(readAll(member(0)), marker);
            EXPECT_EQ(readAll(member(3)), QByteArray("the other program's title"));
        } else {
            regroupement();
        }
        for (const QString &name : folderFiles())
            QFile::remove(path(name));
    }
}

// Run by the next test only (left out of the CTests): another run that
// takes the marker QUOREL_RACE_MARKER as one more user.
TEST(Marker, JoinForRace)
{
    const QString marker = qEnvironmentVariable("QUOREL_RACE_MARKER");
    if (marker.isEmpty())
        GTEST_SKIP() << "run by the test of two runs taking the marker at once";
    updatemarker(marker, [](InUseMarker &held) {
        joinmarker(held);
        return true;
    });
}

// True once the process pid waits for a lock (its request in /proc/locks).
bool waitsForALock(qint64 pid)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray waiting = " " + QByteArray::number(pid) + " ";
    for (const QByteArray &line : locks.readAll().split('\n')) {
        if (line.contains("-> FLOCK") && line.contains(waiting))
            return true;
    }
    return false;
}

// Two runs that take the marker at the same instant: the other run reads
// it after this one has read it and before this one writes it. It must wait
// for this run's rewrite and count this run, so that neither run's claim
// is lost and neither takes the set for nobody's.
TEST_F(Sets, TwoRunsTakingTheMarkerAtOnceAreBothCounted)
{
    const QString marker = member(0);
    QProcess other;
    updatemarker(marker, [&](InUseMarker &held) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUOREL_RACE_MARKER"), marker);
        other.setProcessEnvironment(env);
        other.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                    {QStringLiteral("--gtest_filter=Marker.JoinForRace")});
        // Until the other run waits on the lock, or has done without one.
        while (other.state() != QProcess::NotRunning && !waitsForALock(other.processId()))
            other.waitForFinished(10);
        joinmarker(held);
        return true;
    });
    if (other.state() != QProcess::NotRunning) {
        ASSERT_TRUE(other.waitForFinished(60000));
    }
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardOutput().toStdString();
    const InUseMarker now = readmarker(marker);
    EXPECT_EQ(now.count, 2);
    EXPECT_EQ(now.holders.size(), 2u);
}

class Backups : public Sets {
protected:
    void SetUp() override
    {
        Sets::SetUp();
        make(QStringLiteral("mydata.xy"), handSet({curve("one", 2)}));
        shell::shell.modword = QStringLiteral("symxy");
    }
};

TEST_F(Backups, CopiesRollOverToTheNextPrefix)
{
    const QByteArray original = readAll(ds.datafile);
    answer(QStringLiteral("box yes"));
    EXPECT_EQ(backupdata(), ui::Outcome::answered);
    const QString first = path(QStringLiteral("&#mydata"));
    EXPECT_EQ(readAll(first), original);
    EXPECT_TRUE(files::GetAttr(first) & files::vbReadOnly);
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("box ok"));
    EXPECT_EQ(backupdata(), ui::Outcome::answered);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("A#mydata"))));
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("box ok"));
    EXPECT_EQ(backupdata(), ui::Outcome::answered);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("B#mydata"))));
    EXPECT_TRUE(ds.backupabort.isEmpty());
}

TEST_F(Backups, WritableOlderCopyIsReplaced)
{
    const QString old = path(QStringLiteral("&#mydata"));
    writeAll(old, "stale");
    answer(QStringLiteral("box yes"));
    EXPECT_EQ(backupdata(), ui::Outcome::answered);
    EXPECT_EQ(readAll(old), readAll(ds.datafile));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("A#mydata"))));
}

TEST_F(Backups, TwoSetsOfOneFolderKeepApart)
{
    answer(QStringLiteral("box yes"));
    EXPECT_EQ(backupdata(), ui::Outcome::answered);
    make(QStringLiteral("yourdata.xy"), handSet({curve("other", 3)}));
    answer(QStringLiteral("box yes"));
    EXPECT_EQ(backupdata(), ui::Outcome::answered);
    EXPECT_EQ(readAll(path(QStringLiteral("&#yourdata"))), readAll(ds.datafile));
    EXPECT_NE(readAll(path(QStringLiteral("&#mydata"))), readAll(ds.datafile));
}

TEST_F(Backups, AnswersNoAndCancelAndOtherWords)
{
    answer(QStringLiteral("box no"));
    EXPECT_EQ(backupdata(), ui::Outcome::answered);
    EXPECT_TRUE(ds.backupabort.isEmpty());
    answer(QStringLiteral("box cancel"));
    EXPECT_EQ(backupdata(), ui::Outcome::cancelled);
    EXPECT_EQ(ds.backupabort, QStringLiteral("op1"));
    shell::shell.modword = QStringLiteral("center");
    EXPECT_EQ(backupdata(), ui::Outcome::answered);
    EXPECT_TRUE(ds.backupabort.isEmpty());
    EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("mydata.xy")});
}

class Tunings : public Sets {
protected:
    void SetUp() override
    {
        Sets::SetUp();
        ds.setbase = path(QStringLiteral("set"));
        ds.tuningchanged = 1;
        links.currenttuning = [] {
            CurrentTuning t;
            t.margins[0] = {1.5f, 2.5f};
            t.margins[4] = {9.5f, 0};
            t.plotfontsize = 10;
            t.scrwidth = 1024;
            t.paperorient = QStringLiteral("po");
            return t;
        };
    }
    static QByteArray stored(std::int16_t width, std::int16_t size, float syv)
    {
        HandBytes b;
        b.i16(width).i16(size).text("po", 2).f32(syv).fill(32, '\0').text(" ", 1).text("   ", 3);
        return b.data;
    }
};

TEST_F(Tunings, SavedReplacedAndAppended)
{
    answer(QStringLiteral("box yes"));
    savetuning();
    const QByteArray first = readAll(member(5));
    ASSERT_EQ(first.size(), 46);
    EXPECT_EQ(first.mid(0, 4), QByteArray::fromHex("0004" "0a00"));
    EXPECT_EQ(files::ByteReader(first.mid(6, 4)).f32(), 1.5f);
    EXPECT_EQ(files::ByteReader(first.mid(38, 4)).f32(), 9.5f);
    EXPECT_EQ(ds.dirtyflags[5], -1);
    EXPECT_EQ(ds.tuningchanged, 0);

    writeAll(member(5), stored(1024, 10, 7) + stored(1024, 10, 8));
    ds.tuningchanged = 1;
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("box no"));
    answer(QStringLiteral("box ok"));
    answer(QStringLiteral("box yes"));
    savetuning();
    const QByteArray replaced = readAll(member(5));
    ASSERT_EQ(replaced.size(), 92);
    EXPECT_EQ(files::ByteReader(replaced.mid(6, 4)).f32(), 7.0f);
    EXPECT_EQ(files::ByteReader(replaced.mid(46 + 6, 4)).f32(), 1.5f);

    writeAll(member(5), stored(800, 10, 7));
    ds.tuningchanged = 1;
    answer(QStringLiteral("box yes"));
    savetuning();
    EXPECT_EQ(readAll(member(5)).size(), 92);
}

TEST_F(Tunings, DeclinedOrUnchangedSavesNothing)
{
    answer(QStringLiteral("box no"));
    savetuning();
    EXPECT_EQ(ds.tuningchanged, 0);
    savetuning();
    EXPECT_FALSE(QFile::exists(member(5)));
}

} // namespace

// The shell's naming of a command-line set and the end of a set at shut-down.
TEST_F(Sets, CommandLineSetIsNamedByItsFileName)
{
    namecmdlineset(QStringLiteral("/data/curves.xy"), QStringLiteral("curves.xy"));
    EXPECT_EQ(ds.datafile, QStringLiteral("/data/curves.xy"));
    EXPECT_EQ(ds.selname, QStringLiteral("curves.xy"));
    EXPECT_EQ(ds.setbase, QStringLiteral("curves.xy"));
    EXPECT_EQ(ds.settitle, QStringLiteral("curves"));
    clearset();
    EXPECT_EQ(ds.datafile, QString());
    EXPECT_EQ(ds.setbase, QString());
    resetchoice();
    EXPECT_EQ(ds.selname, QStringLiteral("123456789"));
    EXPECT_EQ(ds.chosenfile, QString());
}

// The main window loaded again with a set in use keeps that set's name.
TEST_F(Sets, TheNameOfTheSetInUseOutlivesTheMainWindowsReload)
{
    namecmdlineset(QStringLiteral("/data/curves.xy"), QStringLiteral("curves.xy"));
    ds.chosenfile = ds.datafile;
    resetchoice();
    EXPECT_EQ(ds.selname, QStringLiteral("curves.xy"));
    EXPECT_EQ(ds.chosenfile, QString());
}

TEST_F(Sets, ShutDownDeletesATemporaryDataFileAndKeepsAnyOther)
{
    const QString temporary = path(QStringLiteral("temp.xy"));
    writeAll(temporary, "x");
    ds.datafile = temporary;
    ds.tagflag = QStringLiteral("o");
    finishdataset();
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_EQ(ds.tagflag, QString());

    // A set of the user's is regrouped, not deleted.
    const QString file = make(QStringLiteral("set.xy"), handSet({curve("one", 3)}));
    openregroup();
    ASSERT_EQ(ds.openresult, QStringLiteral("o"));
    finishdataset();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(member(1)));
}
