// The module driven as a user drives it: a typed table, saved as a ".lin"
// set in the chosen folder and opened again, the questions with their
// refusals, the class-shared tables of an xy data set, the detail pages.
#include "tests/stats/criteria/critfixture.h"

#include "dataset/layout.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "platform/files/bytes.h"
#include "plot/frame/state.h"
#include "tests/dataset/handsets.h"

#include <QDir>
#include <QFile>

namespace crittest {
namespace {

using stats::criteria::run_criteria;

QByteArray readfile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Criteria : public CriteriaTest {};

TEST_F(Criteria, TypedTableIsShownAndComputedWithoutSaving)
{
    start(false);
    say(QStringLiteral("box no"));  // 307
    typetable(TwoByTwo);
    toend();
    dataset::ds.datafile = QStringLiteral("/kept/set.xy");
    run_criteria();
    const std::vector<QStringList> shown = pages();
    // The lists and the table, then the results on a fresh picture.
    ASSERT_EQ(shown.size(), 3u);
    const QStringList &table = shown[1];
    const QStringList expected = {
        msgtext(1350),
        msgtext(807),
        QString(),
        msgtext(607),
        QString(),
        QStringLiteral("2  ;"),
        QStringLiteral("5  ;"),
        QString(),
        msgtext(606),
        QString(),
        QStringLiteral("1:1  ;"),
        QStringLiteral("2:3  ;"),
        QString(),
        msgtext(608) + QStringLiteral("1 2:      ;"),
        QStringLiteral("1:3  ;"),
        QStringLiteral("2:2  ;"),
        msgtext(608) + QStringLiteral("2 5:      ;"),
        QStringLiteral("1:1  ;"),
        QStringLiteral("2:4  ;"),
    };
    // No class sharing ran, so no class log is named after the table.
    EXPECT_EQ(table, expected);
    ASSERT_EQ(shown[2].size(), 21);
    EXPECT_EQ(shown[2][0], msgtext(789));
    EXPECT_EQ(shown[2][2], msgtext(793) + QStringLiteral("\t2.2"));
    EXPECT_EQ(shown[2][20], msgtext(612) + QStringLiteral("\t0.408248"));
    EXPECT_EQ(plot::frame::pf.curmodule, QStringLiteral("linrelat"));
    EXPECT_EQ(shell::shell.modword, QStringLiteral("statistic1"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(dataset::ds.datafile, QStringLiteral("/kept/set.xy"));
    EXPECT_TRUE(dataset::ds.statkind.isEmpty());
    EXPECT_FALSE(plot::window::mainplot().Commande1.Default());
}

// The main file as laid out: header, a blank, then x values, y values and
// counts (x outer, y inner), 8 bytes each.
TEST_F(Criteria, SavedTableLiesInTheChosenFolderAndOpensAgain)
{
    const QString lin = path(QStringLiteral("pupils.lin"));
    const QStringList before = QDir::current().entryList(QDir::Files);
    start(false);
    say(QStringLiteral("box yes"));  // 307
    say(QStringLiteral("dialog ") + lin);
    typetable(TwoByTwo);
    toend();
    run_criteria();
    const QStringList first = pages().back();
    ASSERT_EQ(first.size(), 21);
    const QByteArray bytes = readfile(lin);
    ASSERT_EQ(bytes.size(), 78);
    EXPECT_EQ(bytes.left(5), QByteArray("00000"));
    EXPECT_EQ(files::ByteReader(bytes.mid(5, 2)).i16(), 2);
    EXPECT_EQ(files::ByteReader(bytes.mid(7, 2)).i16(), 2);
    EXPECT_EQ(bytes.mid(9, 5), QByteArray("linr "));
    const std::int32_t values[] = {1, 3, 2, 5, 3, 1, 2, 4};
    for (int r = 1; r <= 8; ++r) {
        SCOPED_TRACE(r);
        const qsizetype at = dataset::linValuePos(r) - 1;
        EXPECT_EQ(files::ByteReader(bytes.mid(at, 4)).i32(), values[r - 1]);
        EXPECT_EQ(bytes.mid(at + 4, 4), QByteArray(4, '\0'));
    }
    // The counts are records 5 to 8.
    EXPECT_EQ(dataset::linCellRecord(2, 2, 1, 1), 5);
    EXPECT_EQ(dataset::ds.datafile, lin);
    EXPECT_EQ(dataset::ds.statkind, QStringLiteral("linrelat"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("pupils"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("pupilsY"))));
    EXPECT_FALSE(dataset::anydirty(10, 11));
    EXPECT_EQ(QDir::current().entryList(QDir::Files), before);

    ui::Script::instance().reset();
    calls.clear();
    dataset::closefile(0);
    dataset::ds = {};
    crit = {};
    start(true);
    say(QStringLiteral("dialog ") + lin);
    toend();
    run_criteria();
    EXPECT_EQ(crt.critnumeric, QStringLiteral("o"));
    EXPECT_EQ(pages().back(), first);
}

TEST_F(Criteria, RefusedAndEmptyAnswersWhileSaving)
{
    const QString lin = path(QStringLiteral("part.lin"));
    start(false);
    say(QStringLiteral("box yes"));
    say(QStringLiteral("dialog ") + lin);
    for (const char *refused : {"1", "0", "32768", "two"}) {
        type(QString::fromLatin1(refused));
        say(QStringLiteral("box yes"));  // 337
    }
    typetable({QStringLiteral("2"), QStringLiteral("2")});
    type(QStringLiteral("2.5"));       // a saved value is a whole number
    say(QStringLiteral("box yes"));
    typetable({QStringLiteral("1"), QStringLiteral("3")});
    type(QString());
    say(QStringLiteral("box yes"));    // 101: the same question again
    typetable({QStringLiteral("2"), QStringLiteral("5")});
    type(QStringLiteral("-1"));        // no negative count
    say(QStringLiteral("box yes"));
    type(QStringLiteral("3"));
    type(QString());
    say(QStringLiteral("box no"));     // 101: the run ends
    run_criteria();
    const QStringList boxes = boxtexts();
    EXPECT_EQ(count(boxes, msgtext(337)), 6);
    EXPECT_EQ(count(boxes, msgtext(101)), 2);
    // What was typed before the end stays, nothing after it is written.
    const QByteArray bytes = readfile(lin);
    ASSERT_EQ(bytes.size(), 14 + 8 * 5);
    const std::int32_t values[] = {1, 3, 2, 5, 3};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(files::ByteReader(bytes.mid(dataset::linValuePos(r) - 1, 4)).i32(), values[r - 1]) << r;
    EXPECT_TRUE(pages().front().isEmpty());
    EXPECT_EQ(pages().size(), 1u);
}

TEST_F(Criteria, SavedTableStaysOpenable)
{
    const QString lin = path(QStringLiteral("big.lin"));
    start(false);
    say(QStringLiteral("box yes"));
    say(QStringLiteral("dialog ") + lin);
    // 2 + 1365 + 2 x 1365 values are more than an opening reads.
    typetable({QStringLiteral("2"), QStringLiteral("1365")});
    say(QStringLiteral("box yes"));
    type(QStringLiteral("1364"));
    type(QString());
    say(QStringLiteral("box no"));
    run_criteria();
    EXPECT_EQ(count(boxtexts(), msgtext(337)), 1);
    EXPECT_EQ(readfile(lin).size(), 14);
}

// Day numbers as criterion values, 3 May 1990 and 5 January 2027 among
// them: saved whole in the value records and read back the same.
TEST_F(Criteria, DayNumbersAsValuesAreSavedAndReadBackWhole)
{
    const QString lin = path(QStringLiteral("days.lin"));
    start(false);
    say(QStringLiteral("box yes"));
    say(QStringLiteral("dialog ") + lin);
    typetable({QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("726605"), QStringLiteral("740001"),
               QStringLiteral("700001"), QStringLiteral("-740009"), QStringLiteral("1"), QStringLiteral("2"),
               QStringLiteral("3"), QStringLiteral("4")});
    toend();
    run_criteria();
    const QByteArray bytes = readfile(lin);
    const std::int32_t values[] = {726605, 740001, 700001, -740009};
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(files::ByteReader(bytes.mid(dataset::linValuePos(r) - 1, 4)).i32(), values[r - 1]);
    }

    ui::Script::instance().reset();
    calls.clear();
    dataset::closefile(0);
    dataset::ds = {};
    crit = {};
    start(true);
    say(QStringLiteral("dialog ") + lin);
    toend();
    run_criteria();
    EXPECT_EQ(crit.critxval[1], 726605.0f);
    EXPECT_EQ(crit.critxval[2], 740001.0f);
    EXPECT_EQ(crit.crityval[1], 700001.0f);
    EXPECT_EQ(crit.crityval[2], -740009.0f);
}

// Without saving any number in the single range is taken.
TEST_F(Criteria, UnsavedValuesKeepTheirFractions)
{
    start(false);
    say(QStringLiteral("box no"));
    typetable({QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2.5"), QStringLiteral("1e30")});
    type(QString());
    say(QStringLiteral("box no"));
    run_criteria();
    EXPECT_FLOAT_EQ(crit.critxval[1], 2.5f);
    EXPECT_FLOAT_EQ(crit.critxval[2], 1e30f);
    EXPECT_EQ(count(boxtexts(), msgtext(337)), 0);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// An xy data set shared into classes of 10 on both axes: one table for
// both curves, or one per curve, each with its curve part.
TEST_F(Criteria, XySetGivesPooledAndPerCurveTables)
{
    for (bool pooled : {true, false}) {
        SCOPED_TRACE(pooled);
        // A set of its own each time: the first stays in use.
        const QString xy = path(pooled ? QStringLiteral("two.xy") : QStringLiteral("each.xy"));
        writeAll(xy, handSet({{"first", {{0, 0}, {15, 5}, {20, 20}}, {}}, {"second", {{5, 15}, {12, 12}}, {}}}));
        ui::Script::instance().reset();
        files::Reset();
        calls.clear();
        dataset::ds = {};
        crit = {};
        start(true);
        say(QStringLiteral("dialog ") + xy);
        say(QStringLiteral("click Feuille3.Commande1"));  // the introduction of the sharing
        say(QStringLiteral("click Feuille3.Commande1"));
        say(pooled ? QStringLiteral("box yes") : QStringLiteral("box no"));  // 968
        for (const char *answer : {"0", "0", "10", "10"}) {
            say(QStringLiteral("type Feuille3.Texte2 ") + QString::fromLatin1(answer));
            say(QStringLiteral("click Feuille3.Commande1"));
        }
        for (int t = 0; t < (pooled ? 1 : 2); ++t)
            toend();
        run_criteria();
        expectScriptClean();
        EXPECT_TRUE(crt.critnumeric.isEmpty());
        QStringList titles;
        for (const QString &text : printed()) {
            if (text.startsWith(msgtext(789)))
                titles << text.mid(msgtext(789).size());
        }
        if (pooled) {
            EXPECT_EQ(titles, QStringList{QString::fromUtf8("two courbes/curves : 1 à/to :2")});
        } else {
            EXPECT_EQ(titles, (QStringList{QStringLiteral("each courbe/curve :1"), QStringLiteral("each courbe/curve :2")}));
        }
        // The class labels stand for the values.
        EXPECT_TRUE(printed().contains(QStringLiteral("1:0.0-10.0  ;")));
        // Nothing was made beside the set.
        EXPECT_FALSE(QFile::exists(path(pooled ? QStringLiteral("twoY") : QStringLiteral("eachY"))));
    }
}

// The largest counts make a table no 32-bit program holds: the error box,
// whose No ends the run.
TEST_F(Criteria, TableBeyondMemoryIsAnError)
{
    start(false);
    say(QStringLiteral("box no"));
    typetable({QStringLiteral("32767"), QStringLiteral("32767")});
    say(QStringLiteral("box no"));  // out of memory: no resuming
    run_criteria();
    ASSERT_EQ(boxtexts().size(), 4);
    EXPECT_TRUE(boxtexts().back().endsWith(msgtext(698))) << boxtexts().back().toStdString();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_TRUE(crit.critcount.empty());
}

} // namespace
} // namespace crittest
