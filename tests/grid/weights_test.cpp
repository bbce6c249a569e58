// Weights from the grid on byte-made weighted sets: the place of an added
// weight, the tables and curve records after it, the deletion of the only
// weight, a row without a weight or without numbers, a change on a dated
// set, the answers of the weight question and a failure in the middle of a
// move, each read back from member 7 and member 2.
#include "tests/grid/entryfixture.h"

#include "dataset/opening.h"
#include "dataset/saving.h"
#include "grid/editing.h"
#include "messages/msgstate.h"
#include "platform/files/filenum.h"
#include "tests/dataset/filesizelimit.h"

using dataset::ds;

namespace {

// Each pair is an abscissa and its weight, so {3, 1.5f} weights the point at x = 3, and the list
// may leave points out.
HandCurve weighted(const QByteArray &name, std::vector<std::pair<float, float>> weights)
{
    HandCurve c = curve(name, 5);
    c.weights = std::move(weights);
    return c;
}

} // namespace

// Each test edits through the grid, then compares the tables kept in ds with the records read back
// from the members, because an edit has to change both alike.
class GridWeights : public GridEntryTest {
protected:
    void open(const std::vector<HandCurve> &curves)
    {
        openGrid(handSet(curves));
        f8().List1.setListIndex(2);
        f8().List1_Click();
    }
    // Column 5 holds the weights. The rows run on through the curves, so with five points in curve
    // 1, row 7 is point 2 of curve 2.
    void at(int row)
    {
        g().setRow(row);
        g().setCol(5);
    }
    // Member 7 as (curve, x, weight) records.
    struct W {
        int curve;
        float x, weight;
        std::int32_t seqno;
    };
    // The length of the member decides how many records come back, not ds.nweights, so a deleted
    // record still lying at the end is returned too.
    std::vector<W> member7()
    {
        // The member is read by its path while the program has it open as file 7, so what is still
        // buffered there must go out first.
        files::Flush(7);
        const QByteArray bytes = readAll(ds.setfile7);
        std::vector<W> out;
        for (qsizetype i = 0; i + 14 <= bytes.size(); i += 14) {
            const auto w = dataset::decode<dataset::weightrec>(bytes.mid(i, 14));
            out.push_back({w.curve, w.x, w.weight, w.seqno});
        }
        return out;
    }
    // The curve records are 62 bytes long and numbered from 1: curve 2 starts at byte 62.
    std::int32_t curveweights(int c)
    {
        files::Flush(2);
        return dataset::decode<dataset::curverec>(readAll(ds.setfile2).mid(62 * (c - 1), 62)).nweights;
    }
    // Puts the order of the records into one string such as "1:1 1:3". It stops at the shorter of
    // count and the list, so a member with too few records shows as a different string, not as a
    // read past the end.
    static QString xs(const std::vector<W> &ws, std::size_t count)
    {
        QStringList t;
        for (std::size_t i = 0; i < count && i < ws.size(); ++i)
            t << QStringLiteral("%1:%2").arg(ws[i].curve).arg(double(ws[i].x));
        return t.join(u' ');
    }
};

TEST_F(GridWeights, AddedWeightTakesItsPlaceAmidTheCurvesWeights)
{
    open({weighted("one", {{1, 0.5f}, {3, 1.5f}, {5, 2.5f}}), weighted("two", {{2, 7}})});
    at(4);
    // The answers are queued before the call because addweight asks its questions while it runs:
    // first the confirmation, then the number.
    answer(QStringLiteral("box yes"));
    input(QStringLiteral("0.25"));
    grid::addweight();
    const auto ws = member7();
    // x = 4 falls between 3 and 5, so the records of 1:5 and 2:2 each move one place to make room.
    EXPECT_EQ(xs(ws, 5), QStringLiteral("1:1 1:3 1:4 1:5 2:2"));
    EXPECT_EQ(ws[2].weight, 0.25f);
    EXPECT_EQ(ws[2].seqno, 4) << "the point's record number";
    EXPECT_EQ(ds.weightcount[1], 4);
    // Curve 2 had its first weight at record 4, behind the three of curve 1; the insertion pushes
    // it to 5.
    EXPECT_EQ(ds.weightfirst[2], 5);
    EXPECT_EQ(ds.nweights, 5);
    EXPECT_EQ(curveweights(1), 4);
    EXPECT_EQ(cell(4, 5), QStringLiteral("0.25"));
    EXPECT_TRUE(boxtext(0).startsWith(msgtext(1122) + QStringLiteral("1-4")));
}

TEST_F(GridWeights, AddedWeightOfACurveWithoutWeightsGoesAtItsFirstRecord)
{
    HandCurve three = weighted("three", {{1, 9}});
    open({weighted("one", {{1, 1}, {3, 3}}), curve("two", 5), three});
    at(7); // curve 2, point 2
    answer(QStringLiteral("box yes"));
    input(QStringLiteral("2"));
    grid::addweight();
    EXPECT_EQ(xs(member7(), 4), QStringLiteral("1:1 1:3 2:2 3:1"));
    // The new record takes place 3, just behind the two weights of curve 1, and only the curves
    // after curve 2 start one record later.
    EXPECT_EQ(ds.weightfirst[2], 3);
    EXPECT_EQ(ds.weightfirst[3], 4);
    EXPECT_EQ(curveweights(2), 1);
    EXPECT_EQ(curveweights(3), 1);
}

TEST_F(GridWeights, DeletingTheOnlyWeightLeavesAStaleRecord)
{
    open({weighted("one", {{2, 4}}), curve("two", 5)});
    at(2);
    answer(QStringLiteral("box yes"));
    grid::delweight();
    EXPECT_EQ(ds.nweights, 0);
    EXPECT_EQ(ds.hasweights, QStringLiteral("n"));
    // The member is not shortened, so this counter accounts for the record that is left over: one
    // on disk, none in use.
    EXPECT_EQ(ds.delweights, 1);
    EXPECT_EQ(member7().size(), 1u) << "member 7 keeps its length";
    EXPECT_EQ(curveweights(1), 0);
    EXPECT_EQ(ds.weightfirst[2], 1);
    EXPECT_EQ(cell(2, 5), QString());
    EXPECT_EQ(dataset::countweights(), 0) << "no count warning";
    // A weight added after it takes the stale record again.
    answer(QStringLiteral("box yes"));
    input(QStringLiteral("3"));
    grid::addweight();
    // The stale record is used up by the new weight, which is why the counter falls to 0 and the
    // member does not grow.
    EXPECT_EQ(ds.delweights, 0);
    EXPECT_EQ(member7().size(), 1u);
    EXPECT_EQ(dataset::countweights(), 1);
}

TEST_F(GridWeights, NothingToDeleteOrNoNumbersWritesNothing)
{
    open({weighted("one", {{1, 1}, {5, 5}}), curve("two", 5)});
    const QByteArray before = readAll(ds.setfile7);
    at(3); // x = 3 has no weight
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("box ok"));
    grid::delweight();
    EXPECT_EQ(boxtexts().last(), msgtext(1114));
    EXPECT_EQ(ds.nweights, 2);
    EXPECT_EQ(ds.delweights, 0);
    // The ten points fill rows 1 to 10 below the titles, which makes row 11 the blank one.
    g().setRows(12);
    at(11); // a blank row
    answer(QStringLiteral("box ok"));
    grid::addweight();
    EXPECT_EQ(boxtexts().last(), msgtext(118));
    // The row is still the blank one, yet the message changes from 118 to 1108: the column is
    // tested before the row.
    g().setCol(2);
    answer(QStringLiteral("box ok"));
    grid::addweight();
    EXPECT_EQ(boxtexts().last(), msgtext(1108));
    EXPECT_EQ(readAll(ds.setfile7), before);
    EXPECT_EQ(ds.weightcount[1], 2);
}

TEST_F(GridWeights, WeightQuestionAnswers)
{
    open({weighted("one", {{1, 1}}), curve("two", 5)});
    at(2);
    // One call takes all these answers. -1 and "abc" are each refused with a box and asked again,
    // until 0 is accepted.
    answer(QStringLiteral("box yes"));
    input(QStringLiteral("-1"));
    answer(QStringLiteral("box ok"));
    input(QStringLiteral("abc"));
    answer(QStringLiteral("box ok"));
    input(QStringLiteral("0"));
    grid::addweight();
    const QStringList texts = boxtexts();
    // The first box is the confirmation and is skipped; the two refusals follow in the order
    // typed.
    EXPECT_EQ(texts.mid(1), (QStringList{msgtext(236), msgtext(118)}));
    ASSERT_EQ(member7().size(), 2u);
    EXPECT_EQ(member7()[1].weight, 0.0f) << "0 is a weight";
    at(3);
    answer(QStringLiteral("box yes"));
    // An empty input brings up a question of its own, and No to it cancels the whole entry.
    input(QString());
    answer(QStringLiteral("box no"));
    grid::addweight();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(member7().size(), 2u) << "a cancel writes nothing";
    EXPECT_EQ(ds.nweights, 2);
}

TEST_F(GridWeights, ChangeOnADatedSetShowsTheDateOfTheAbscissa)
{
    QByteArray set = handSet({weighted("one", {{3, 1}}), curve("two", 5)});
    set[10] = 'O'; // the abscissae are day numbers
    openGrid(set);
    grid::grid.weightupdate = QStringLiteral("o");
    at(3);
    input(QStringLiteral("4"));
    f8().Grid1_DblClick();
    // The abscissa 3 is shown as day 3 of month 1 of year 1, so day number 1 is the first day of
    // year 1.
    const QString prompt = messages::msg.boxvals[1];
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("année/year         =1\r\nmois/month         =1\r\n"
                                                 "jour/day              =3\r\n\r\n")))
        << prompt.toStdString();
    EXPECT_EQ(member7()[0].weight, 4.0f);
    EXPECT_EQ(cell(3, 5), QStringLiteral("4"));
    // A cell of 0.7 with no such weight: 1114.
    at(4);
    g().setText(QStringLiteral("0.7"));
    answer(QStringLiteral("box ok"));
    f8().Grid1_DblClick();
    EXPECT_EQ(boxtexts().last(), msgtext(1114));
}

TEST_F(GridWeights, FailedMovePutsTheMembersBack)
{
    open({weighted("one", {{1, 1}, {3, 3}, {5, 5}}), weighted("two", {{1, 1}})});
    const QByteArray before7 = readAll(ds.setfile7);
    const QByteArray before2 = readAll(ds.setfile2);
    // The new weight belongs behind the one at x = 1, so three records have to move before it can
    // be written.
    at(2);
    answer(QStringLiteral("box yes"));
    input(QStringLiteral("1"));
    answer(QStringLiteral("box no")); // the error box
    {
        // The four records take 56 bytes and the fifth would end at 70; a limit of 62 makes the
        // write fail inside it. The block lifts the limit again before the members are read.
        FileSizeLimit limit(before7.size() + 6);
        grid::addweight();
    }
    EXPECT_EQ(readAll(ds.setfile7), before7);
    EXPECT_EQ(readAll(ds.setfile2), before2);
    // The tables must return with the files: had they kept the fifth weight, curve 2 would be
    // looked up one record too far.
    EXPECT_EQ(ds.nweights, 4);
    EXPECT_EQ(ds.weightcount[1], 3);
    EXPECT_EQ(ds.weightfirst[2], 4);
    EXPECT_EQ(ds.dirtyflags[7], 0);
}
