// The loader of the statistical tables, driven as a person would: the keep
// offers, a first load in each mode, the size answers, the missing-file
// dialogue and the failures of an open.
#include "tests/stats/regression/tablesfixture.h"

#include "messages/msgtext.h"

#include <QStringList>

#include <cstring>
#include <limits>

namespace {

using namespace stats::regression;
using messages::msgtext;
using tabletest::TablesTest;

// Drives the loading of the Student, chi-square and Fisher tables with scripted answers, then
// checks the cells, sizes, flags, box texts and open file numbers it leaves. Answers are used up
// in the order in which the loader asks, so a test writes its files, queues the boxes and sizes,
// and only then calls load with a mode: statistic0 reads no Fisher table, statistic2 and
// statistic3 do, and tabstatwi goes on to the look-up tool. The tables, flags and script are
// shared state that outlives a load, so a test that loads more than once either relies on what the
// last load left or resets it first.
class Loader : public TablesTest {
protected:
    // The tables' notice and message 583 of a missing table, then in the
    // open dialog a name too long for the file system (its open fails with
    // error 52), the error box answered with <answer>.
    void unopenablechosen(const char *answer)
    {
        queue(QStringLiteral("box ok"));
        queue(QStringLiteral("box ok"));
        // A name of 300 characters passes the 255 that common file systems allow for one name, so
        // the open fails on the name itself. A missing folder would not do here: it starts the
        // load again instead of bringing the error box.
        queue(QStringLiteral("dialog ") + drives.native(QString(300, u'x')));
        queue(QStringLiteral("box ") + QString::fromLatin1(answer));
    }
};

// Each Fisher cell holds its own record number, so a wrong stride shows at once. With 50 cells to
// a row in the file, (2, 1) must read 51 even though only 10 numerators are loaded; stepping by
// the size asked for would give 11. Likewise (57, 3) is 56 * 50 + 3 = 2803.
TEST_F(Loader, FisherModeReadsEachCellFromItsRecordInTheGrid)
{
    // 1200 denominator rows of 50 cells: A counts as 1000 and the 300 rows
    // of Student and chi-square limit the first size.
    writefirst(300, 1200, 50);
    // The first load is given up at the first size because boxvals[1] keeps only the latest
    // prompt: once the numerators are asked, their prompt has taken the place of the one that ends
    // in 300.
    answerload({QStringLiteral("abc")});
    queue(QStringLiteral("box no"));
    load(QStringLiteral("statistic2"));
    EXPECT_TRUE(messages::msg.boxvals[1].endsWith(QStringLiteral(": 300 ) ?"))) << messages::msg.boxvals[1].toStdString();
    EXPECT_EQ(messages::ops.echecflag, QStringLiteral("echec"));

    // The load given up has left "echec" here; it is cleared so that the empty flag expected
    // further down speaks for the second load.
    messages::ops.echecflag.clear();
    answerload({QStringLiteral("100"), QStringLiteral("10")});
    load(QStringLiteral("statistic2"));
    EXPECT_EQ(messages::msg.boxvals[1], msgtext(590) + QStringLiteral("50 ) ?"));
    ASSERT_EQ(stattables.statsizes[0], 100);
    ASSERT_EQ(stattables.statsizes[1], 10);
    for (const auto &[d, n] : {std::pair{1, 1}, {1, 10}, {2, 1}, {57, 3}, {100, 10}}) {
        SCOPED_TRACE(std::to_string(d) + "," + std::to_string(n));
        EXPECT_EQ(fisherat(d, n), float((d - 1) * 50 + n));
    }
    EXPECT_EQ(studentat(100), tabletest::studentvalue(100));
    EXPECT_EQ(chi2at(7).low, 7.25f);
    EXPECT_EQ(chi2at(7).high, 7.75f);
    // One row past 100, one numerator past 10 and Student row 0 each raise error 9, though the
    // files do hold row 101 and numerator 11: the sizes accepted set the bounds, not the files.
    EXPECT_EQ(testenv::errorOf([] { fisherat(101, 1); }), 9);
    EXPECT_EQ(testenv::errorOf([] { fisherat(1, 11); }), 9);
    EXPECT_EQ(testenv::errorOf([] { studentat(0); }), 9);
    EXPECT_EQ(messages::ops.echecflag, QString());
    // Files closed, the dialog's file name cleared.
    for (int number = 1; number <= 3; ++number)
        EXPECT_FALSE(files::isOpen(number)) << number;
}

// The size answers follow Basic's number forms: &H1E is 30, &HA is 10 and &O17 is 15. The first
// case also takes every row of the files, so the upper limit itself is accepted.
TEST_F(Loader, SizesAcceptedInTheOtherFormsOfANumberLoadThatMany)
{
    writefirst(30, 30, 20);
    const struct {
        const char *rows;
        const char *numerators;
        int rowsread, numeratorsread;
    } cases[] = {{"&H1E", "&HA", 30, 10}, {"&O17", "12", 15, 12}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows);
        // Without this the second case would meet the offer to keep the first case's tables, and
        // its queued answers would go to the wrong questions.
        stattables = {};
        answerload({QString::fromLatin1(c.rows), QString::fromLatin1(c.numerators)});
        load(QStringLiteral("statistic2"));
        expectScriptClean();
        EXPECT_EQ(stattables.statsizes[0], c.rowsread);
        EXPECT_EQ(stattables.statsizes[1], c.numeratorsread);
        EXPECT_EQ(studentat(c.rowsread), tabletest::studentvalue(c.rowsread));
        // The stride is the file's 20 numerators, whatever number was accepted: (30, 10) is 29 *
        // 20 + 10 = 590 and (15, 12) is 14 * 20 + 12 = 292.
        EXPECT_EQ(fisherat(c.rowsread, c.numeratorsread), float((c.rowsread - 1) * 20 + c.numeratorsread));
    }
}

TEST_F(Loader, TwoVariableModeNeverOpensTheFisherTableAndLeavesItAbsent)
{
    // Only Student and chi-square exist: a Fisher file looked for would ask
    // the missing-file box, which the script does not answer.
    writefile(first(QStringLiteral("studnt95")), studentfile(40));
    writefile(first(QStringLiteral("ki295")), chi2file(30));
    answerload({QStringLiteral("30")});
    load(QStringLiteral("statistic0"));
    // Student has 40 rows and chi-square 30; the prompt offers the smaller count, as one size
    // serves both tables.
    EXPECT_TRUE(messages::msg.boxvals[1].endsWith(QStringLiteral(": 30 ) ?"))) << messages::msg.boxvals[1].toStdString();
    EXPECT_EQ(stattables.statsizes[0], 30);
    // A second size of 0 is how absent Fisher values are recorded, and the loader goes by it later
    // when it decides whether to offer the tables to a Fisher mode.
    EXPECT_EQ(stattables.statsizes[1], 0);
    EXPECT_EQ(testenv::errorOf([] { fisherat(1, 1); }), 9);
    EXPECT_EQ(studentat(30), tabletest::studentvalue(30));
    EXPECT_FALSE(messages::cancelled());
}

// The rows run in order on the same tables, which are never reset between them. The fourth row
// reloads and is cancelled, yet the fifth is still offered size 20: a reload given up before any
// table is read leaves the old tables in force. The name in message 583 also shows the order of
// opening, Fisher first in statistic2 and Student first in statistic0.
TEST_F(Loader, KeepOffersInEachMode)
{
    writefirst(30, 30, 10);
    answerload({QStringLiteral("20"), QStringLiteral("5")});
    load(QStringLiteral("statistic2"));
    ASSERT_EQ(stattables.statsizes[1], 5);
    // Kept tables cost no file access: the files are gone.
    QDir(first(QString())).removeRecursively();
    const QString sizes = msgtext(710) + QStringLiteral("20") + msgtext(1468);
    const struct {
        const char *mode;
        QStringList answers;
        QStringList texts;
    } rows[] = {
        {"statistic0", {"yes"}, {sizes}},
        {"statistic3", {"yes"}, {sizes}},
        {"statistic2", {"yes", "yes"}, {sizes, msgtext(711) + QStringLiteral("5") + msgtext(1468)}},
        // No to the second size reloads: 709 is the next box.
        // No reloads: 709, then the first table is missing and 583's
        // Cancel gives up.
        {"statistic2",
         {"yes", "no", "ok", "cancel"},
         {sizes, msgtext(711) + QStringLiteral("5") + msgtext(1468), msgtext(709),
          msgtext(583) + QStringLiteral("fisher95") + msgtext(584)}},
        {"statistic0", {"no", "ok", "cancel"}, {sizes, msgtext(709), msgtext(583) + QStringLiteral("studnt95") + msgtext(584)}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mode + std::string(" ") + row.answers.join(QLatin1Char(' ')).toStdString());
        ui::Script::instance().reset();
        for (const QString &answer : row.answers)
            queue(QStringLiteral("box ") + answer);
        // A cancelled row leaves "echec" behind, which would otherwise be taken for the result of
        // the next row.
        messages::ops.echecflag.clear();
        load(QString::fromLatin1(row.mode));
        expectScriptClean();
        EXPECT_EQ(boxtexts(), row.texts);
        EXPECT_EQ(messages::ops.echecflag, row.answers.last() == QLatin1String("cancel") ? QStringLiteral("echec") : QString());
    }
}

// Both loads end in the tool's own question, and cancelling that is what sets the cancelled state.
// It is reset between the two, so the last check proves that the tool ran again after the tables
// were kept.
TEST_F(Loader, LookUpModeOffersBothSizesInOneBoxThenRunsTheTool)
{
    writefirst(30, 30, 10);
    answerload({QStringLiteral("20"), QStringLiteral("5")});
    // The look-up tool's question, cancelled at once.
    queue(QStringLiteral("click Feuille3.commande2"));
    load(QStringLiteral("tabstatwi"));
    EXPECT_TRUE(messages::cancelled());
    messages::resetop();

    queue(QStringLiteral("box yes"));
    queue(QStringLiteral("click Feuille3.commande2"));
    load(QStringLiteral("tabstatwi"));
    // The script is not reset after the first load, so its boxes are still in the list and only
    // the last text belongs to the offer.
    EXPECT_EQ(boxtexts().last(),
              msgtext(710) + QStringLiteral("20 ; ") + msgtext(711) + QStringLiteral("5") + msgtext(1469));
    EXPECT_TRUE(messages::cancelled());
}

TEST_F(Loader, TablesWithoutFisherAreNotOfferedToAFisherMode)
{
    writefirst(30, 30, 10);
    answerload({QStringLiteral("20")});
    load(QStringLiteral("statistic0"));
    ASSERT_EQ(stattables.statsizes[1], 0);
    // statistic3 and tabstatwi load afresh: 709 comes first, no offer.
    for (const char *mode : {"statistic3", "tabstatwi"}) {
        SCOPED_TRACE(mode);
        ui::Script::instance().reset();
        // The empty size brings message 588, whose Cancel ends the load. By then the first box has
        // already shown whether an offer was made, and the tables still lack Fisher values for the
        // next mode.
        answerload({QString()});
        queue(QStringLiteral("box cancel"));
        messages::ops.echecflag.clear();
        load(QString::fromLatin1(mode));
        EXPECT_EQ(boxtexts().first(), msgtext(709));
        EXPECT_EQ(messages::ops.echecflag, QStringLiteral("echec"));
    }
}

// With 30 rows in the files, 31 is the first size too large, and 30, given when asked again, is
// the last one accepted. Message 337 is answered by Yes or No and the empty answer's 588 by OK or
// Cancel, hence the two pairs of answers.
TEST_F(Loader, SizeAnswersOutsideTheFilesOrNotWholeAreRefused)
{
    writefirst(30, 30, 10);
    const struct {
        const char *answer;
        int message;
    } rows[] = {{"0", 337}, {"1001", 337}, {"12.5", 337}, {"abc", 337}, {"31", 337}, {"", 588}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        // Asking again, then giving up.
        for (const char *second : {"again", "giveup"}) {
            SCOPED_TRACE(second);
            ui::Script::instance().reset();
            stattables = {};
            // The operation count has to start from 0 for the check below: giving up counts one
            // operation, asking again counts none.
            messages::resetstate();
            const bool again = std::string(second) == "again";
            answerload({QString::fromLatin1(row.answer)});
            queue(QStringLiteral("box ") + (row.message == 588 ? (again ? "ok" : "cancel") : (again ? "yes" : "no")));
            if (again)
                answerbox(QStringLiteral("30"));
            load(QStringLiteral("statistic0"));
            expectScriptClean();
            EXPECT_EQ(boxtexts().last(), msgtext(row.message));
            EXPECT_EQ(stattables.statsizes[0], again ? 30 : 0);
            EXPECT_EQ(messages::ops.echecflag, again ? QString() : QStringLiteral("echec"));
            EXPECT_EQ(messages::ops.opcount, again ? 0 : 1);
        }
    }
}

// The last record claims 500 degrees of freedom, but the file holds 20 + 1 = 21 records and
// chi-square 40. The limit is therefore 21, and the answer 22, one past it, is refused.
TEST_F(Loader, LastRecordClaimingMoreRowsThanTheFileHoldsIsNotBelieved)
{
    QByteArray student = studentfile(20);
    student += encode(studentrec{500, 1.0f});
    writefile(first(QStringLiteral("studnt95")), student);
    writefile(first(QStringLiteral("ki295")), chi2file(40));
    answerload({QStringLiteral("22")});
    queue(QStringLiteral("box no"));
    load(QStringLiteral("statistic0"));
    EXPECT_TRUE(messages::msg.boxvals[1].endsWith(QStringLiteral(": 21 ) ?"))) << messages::msg.boxvals[1].toStdString();
    EXPECT_EQ(boxtexts().last(), msgtext(337));
    EXPECT_EQ(stattables.statsizes[0], 0);
}

// A value that is no finite number in any of the three tables refuses the
// tables: the box names the file, no table is in force, and the operation
// is cancelled.
TEST_F(Loader, ATableHoldingNanOrInfIsRefusedNamingItsFile)
{
    // The bad records all lie within the 20 rows and 10 numerators asked for. Fisher record 7 is
    // the cell (1, 7), and chi-square record 20 is the last row read, so a check that stopped one
    // row short would miss it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char *file;
        int record;
        float value;
    } rows[] = {{"studnt95", 5, nan}, {"ki295", 3, inf}, {"fisher95", 7, -inf}, {"ki295", 20, nan}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.file);
        stattables = {};
        messages::resetstate();
        ui::Script::instance().reset();
        writefirst(30, 30, 10);
        const QString name = QString::fromLatin1(row.file);
        QByteArray bytes = name == QLatin1String("studnt95") ? studentfile(30)
                           : name == QLatin1String("ki295")  ? chi2file(30)
                                                             : fisherfile(30, 10);
        const int reclen = name == QLatin1String("studnt95") ? studentrec::length
                           : name == QLatin1String("ki295")  ? chi2rec::length
                                                             : fisherrec::length;
        // The value is the record's last field.
        QByteArray value(4, '\0');
        std::memcpy(value.data(), &row.value, 4);
        // Records count from 1, so record * reclen is the end of the record and its last four
        // bytes start 4 before that. Four bytes replace four, which keeps the file's length and
        // every other record in place.
        bytes.replace(qsizetype(row.record) * reclen - 4, 4, value);
        writefile(first(name), bytes);
        answerload({QStringLiteral("20"), QStringLiteral("10")});
        queue(QStringLiteral("box ok"));
        load(QStringLiteral("statistic2"));
        expectScriptClean();
        const QStringList texts = boxtexts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_TRUE(texts.last().startsWith(msgtext(36))) << texts.last().toStdString();
        EXPECT_TRUE(texts.last().endsWith(name)) << texts.last().toStdString();
        // Both sizes are 0 whichever table was bad: tables read before the fault was found are not
        // left in force on their own.
        EXPECT_EQ(stattables.statsizes[0], 0);
        EXPECT_EQ(stattables.statsizes[1], 0);
        EXPECT_TRUE(messages::cancelled());
        for (int number = 1; number <= 3; ++number)
            EXPECT_FALSE(files::isOpen(number)) << number;
    }
}

// The boxes are 709 and 585 alone, so message 583 never came. The cell (30, 10) is the last of the
// file: 29 * 10 + 10 = 300.
TEST_F(Loader, TablesInThePerUserFolderAreReadWithoutAsking)
{
    writetables([](const QString &name) { return user(name); }, 30, 30, 10);
    answerload({QStringLiteral("30"), QStringLiteral("10")});
    load(QStringLiteral("statistic3"));
    EXPECT_EQ(boxtexts(), (QStringList{msgtext(709), msgtext(585)}));
    EXPECT_EQ(stattables.statsizes[1], 10);
    EXPECT_EQ(fisherat(30, 10), 300.0f);
    // The first place is made, and nothing is created in it.
    EXPECT_TRUE(QFileInfo(first(QString())).isDir());
    EXPECT_TRUE(QDir(first(QString())).isEmpty());
}

TEST_F(Loader, MissingInBothPlacesAsksWhereTheTableIs)
{
    writefile(first(QStringLiteral("ki295")), chi2file(30));
    const QString elsewhere = drives.native(QStringLiteral("mine/student"));
    writefile(elsewhere, studentfile(25));
    // The answers go, in order, to the notice 709, to message 583 for the Student table, to the
    // open dialog, to 585 and to the size. Chi-square is found in the first place and asks
    // nothing.
    queue(QStringLiteral("box ok"));
    queue(QStringLiteral("box ok"));
    queue(QStringLiteral("dialog ") + elsewhere);
    queue(QStringLiteral("box ok"));
    answerbox(QStringLiteral("25"));
    load(QStringLiteral("statistic0"));
    const auto &boxes = ui::Script::instance().answered();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, msgtext(583) + QStringLiteral("studnt95") + msgtext(584));
    EXPECT_EQ(boxes[1].caption, msgtext(58) + QStringLiteral(" : STUDNT95"));
    EXPECT_EQ(studentat(25), tabletest::studentvalue(25));
    // The chosen file is read where it lies and not copied to the first place, which is why the
    // next load has to ask for it again.
    EXPECT_FALSE(QFile::exists(first(QStringLiteral("studnt95"))));

    // Cancel gives up: echecflag, every file closed.
    ui::Script::instance().reset();
    messages::ops.echecflag.clear();
    // The No declines the offer to keep the 25 rows just loaded. They are still in force at the
    // end, since the reload is given up before it replaces them.
    queue(QStringLiteral("box no"));
    queue(QStringLiteral("box ok"));
    queue(QStringLiteral("box cancel"));
    load(QStringLiteral("statistic0"));
    EXPECT_EQ(messages::ops.echecflag, QStringLiteral("echec"));
    EXPECT_FALSE(files::isOpen(2));
    EXPECT_FALSE(QFile::exists(first(QStringLiteral("studnt95"))));
    EXPECT_EQ(stattables.statsizes[0], 25);
}

// The three answers part ways after the same error box: Ignore goes on without tables and sets
// notables to "n", Retry searches again and needs one more answer for message 583, and Abort sets
// the ending flag and the command word "progdied". Only Abort may touch the ending flag.
TEST_F(Loader, BadFileNameAsksAbortRetryOrIgnore)
{
    writefile(first(QStringLiteral("ki295")), chi2file(30));
    writefile(first(QStringLiteral("fisher95")), fisherfile(30, 10));
    const struct {
        const char *mode;
        const char *answer;
        bool notables;
    } rows[] = {{"statistic0", "ignore", true}, {"statistic0", "retry", false}, {"statistic0", "abort", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        ui::Script::instance().reset();
        resetall();
        unopenablechosen(row.answer);
        // Retry looks again in both places, then asks where the table is.
        if (std::string(row.answer) == "retry")
            queue(QStringLiteral("box cancel"));
        load(QString::fromLatin1(row.mode));
        expectScriptClean();
        EXPECT_TRUE(boxtexts().contains(msgtext(725)));
        EXPECT_EQ(stattables.notables, row.notables ? QStringLiteral("n") : QString());
        if (std::string(row.answer) == "abort") {
            EXPECT_EQ(messages::ops.endingflag, QStringLiteral("o"));
            EXPECT_EQ(shell::shell.cmdword, QStringLiteral("progdied"));
        } else {
            EXPECT_TRUE(messages::ops.endingflag.isEmpty());
        }
    }
}

// A path through a folder that does not exist brings no error box: the load starts over and
// message 583 comes a second time. The notice 709 is not repeated, so it stands once in the
// expected texts.
TEST_F(Loader, MissingFolderStartsTheLoadAgainFromTheFirstTable)
{
    writefile(first(QStringLiteral("fisher95")), fisherfile(30, 10));
    writefile(first(QStringLiteral("ki295")), chi2file(30));
    const QString missing = msgtext(583) + QStringLiteral("studnt95") + msgtext(584);
    queue(QStringLiteral("box ok"));
    queue(QStringLiteral("box ok"));
    queue(QStringLiteral("dialog ") + drives.native(QStringLiteral("nofolder/studnt95")));
    // Again from the Fisher table, which opens, to the Student table.
    queue(QStringLiteral("box cancel"));
    load(QStringLiteral("statistic2"));
    QStringList texts = boxtexts();
    // Entries without a text are dropped so that the comparison is between message boxes only.
    texts.removeAll(QString());
    EXPECT_EQ(texts, (QStringList{msgtext(709), missing, missing}));
    EXPECT_EQ(messages::ops.echecflag, QStringLiteral("echec"));
    // The Fisher table is already open when the Student question is cancelled, so giving up has to
    // close it as well.
    EXPECT_FALSE(files::isOpen(1));
}

// The look-up mode can work with Student and chi-square alone. Ignoring the Fisher table therefore
// leaves notables empty and the second size 0, and a Fisher look-up then raises error 9.
TEST_F(Loader, IgnoredFisherTableInTheLookUpModeGoesOnWithoutIt)
{
    writefile(first(QStringLiteral("studnt95")), studentfile(30));
    writefile(first(QStringLiteral("ki295")), chi2file(30));
    unopenablechosen("ignore");
    // 585 and the one size: no numerator is asked.
    queue(QStringLiteral("box ok"));
    answerbox(QStringLiteral("30"));
    queue(QStringLiteral("click Feuille3.commande2"));
    load(QStringLiteral("tabstatwi"));
    EXPECT_EQ(stattables.statsizes[0], 30);
    EXPECT_EQ(stattables.statsizes[1], 0);
    EXPECT_TRUE(stattables.notables.isEmpty());
    EXPECT_EQ(testenv::errorOf([] { fisherat(1, 1); }), 9);
}

// The same answer as in the look-up mode ends differently here: statistic2 loads nothing, although
// the other two tables are present, and sets notables. The error box carries message 724 for the
// Fisher table, where the Student table brings 725.
TEST_F(Loader, IgnoredFisherTableInTheClassModeLeavesWithoutTables)
{
    writefile(first(QStringLiteral("studnt95")), studentfile(30));
    writefile(first(QStringLiteral("ki295")), chi2file(30));
    unopenablechosen("ignore");
    load(QStringLiteral("statistic2"));
    EXPECT_TRUE(boxtexts().contains(msgtext(724)));
    EXPECT_EQ(stattables.notables, QStringLiteral("n"));
    EXPECT_EQ(stattables.statsizes[0], 0);
}

// Nothing is reset between the two loads, so the "n" at the end is the one left by the ignored
// table. Code that reads notables cannot conclude from it that no table is in force; here 30 rows
// are.
TEST_F(Loader, NoTablesStaysAfterALaterSuccessfulLoad)
{
    writefile(first(QStringLiteral("ki295")), chi2file(30));
    unopenablechosen("ignore");
    load(QStringLiteral("statistic0"));
    ASSERT_EQ(stattables.notables, QStringLiteral("n"));

    writefile(first(QStringLiteral("studnt95")), studentfile(30));
    answerload({QStringLiteral("30")});
    load(QStringLiteral("statistic0"));
    EXPECT_EQ(stattables.statsizes[0], 30);
    EXPECT_EQ(stattables.notables, QStringLiteral("n"));
}

// This test has no fixture, so it resets the shared state itself and makes its own drive root for
// the path on c:.
TEST(Echecop, CountsClosesAndMarksTheFailure)
{
    messages::resetstate();
    testenv::DriveRoot drives;
    // A file is left open on purpose, as the check that echecop closes files would prove nothing
    // without one.
    files::Open(QStringLiteral("c:\\a"), files::Mode::Output, 1);
    echecop();
    EXPECT_EQ(messages::ops.opcount, 1);
    EXPECT_FALSE(files::isOpen(1));
    EXPECT_EQ(messages::ops.echecflag, QStringLiteral("echec"));
    EXPECT_EQ(messages::ops.cancelflag, QStringLiteral("N"));
    // The flags are global and would otherwise carry the failure into whichever test runs next.
    messages::resetstate();
}

} // namespace
