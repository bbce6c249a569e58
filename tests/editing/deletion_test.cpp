// The deletion program driven through its windows by the script: runs of
// records inside one curve, across curves and reaching beyond the curves,
// whole curves, declined deletions, refused answers and forced failures,
// each checked on the bytes of the data file afterwards.
#include "editing/deletion.h"

#include "tests/dataset/filesizelimit.h"

#include "editing/addstate.h"
#include "editing/links.h"
#include "editing/rebuild.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"
#include "tests/dataset/filesizelimit.h"
#include "tests/editing/programfixture.h"
#include "tests/editing/xyfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dataset::ds;
using namespace xyfixture;
using namespace programfixture;

class DeletionTest : public ProgramTest {};

// The fixture's points without the records first..first+count-1 (running
// numbers), renumbered by the new counts.
std::vector<dataset::pointrec> kept(const std::vector<int> &counts, int first, int count,
                                    const std::vector<int> &after)
{
    std::vector<dataset::pointrec> all;
    int running = 0;
    for (int c = 1; c <= int(counts.size()); ++c) {
        for (int k = 1; k <= counts[std::size_t(c - 1)]; ++k) {
            ++running;
            if (running < first || running >= first + count)
                all.push_back(point(c, k));
        }
    }
    std::size_t i = 0;
    for (int c = 1; c <= int(after.size()); ++c) {
        for (int k = 1; k <= after[std::size_t(c - 1)]; ++k, ++i) {
            all[i].curve = std::int16_t(c);
            all[i].point = k;
        }
    }
    return all;
}

std::string choicename(const testing::TestParamInfo<int> &info)
{
    return info.param == 1 ? "Points" : "Curve";
}

struct RunRow {
    const char *name;
    std::vector<int> counts;
    int first, count;
    std::vector<int> after;
    int deleted;  // the records of the run that the curves hold
};

std::string rowname(const testing::TestParamInfo<RunRow> &info)
{
    std::string name;
    for (const char *c = info.param.name; *c; ++c)
        if (*c != ' ')
            name += *c;
    return name;
}

class RunDeleted : public DeletionTest, public testing::WithParamInterface<RunRow> {};

TEST_P(RunDeleted, TheOtherRecordsAreRenumberedAndTheCountsLowered)
{
    const RunRow &row = GetParam();
    makeset(SetSpec{row.counts, true, false, 46});
    points(row.count, row.first, "Y");
    reply(QString());  // the record-count line
    editing::progsupp();
    expectScriptClean();
    EXPECT_FALSE(messages::cancelled());
    const Read r = readback();
    ASSERT_EQ(r.curves.size(), row.counts.size());
    for (std::size_t c = 0; c < row.after.size(); ++c)
        EXPECT_EQ(r.curves[c].npoints, row.after[c]) << "curve " << c + 1;
    expectpoints(r.points, kept(row.counts, row.first, row.deleted, row.after));
    // Curve 1 weighs each of its points: the weights of its deleted points
    // go, the others keep their records, with the running numbers past
    // the run lowered.
    QByteArray weights;
    const int cutlast = row.first + row.deleted - 1;
    for (int k = 1; k <= row.counts[0]; ++k) {
        if (k >= row.first && k <= cutlast)
            continue;
        dataset::weightrec w;
        w.seqno = k > cutlast ? k - row.deleted : k;
        w.curve = 1;
        w.x = float(10 + k);
        w.weight = float(k) / 2;
        weights += dataset::encode(w);
    }
    EXPECT_EQ(r.tail, "C3" + weights + "D4" + bytes.comments + "E5" + bytes.tunings)
        << "the kept weights, comments and tunings as they were";
    EXPECT_EQ(r.curves[0].nweights, int(weights.size() / dataset::weightrec::length));
    EXPECT_EQ(r.general.ncurves, std::int16_t(row.counts.size()));
    EXPECT_EQ(ds.reccount, bytes.npoints - row.deleted);
    EXPECT_EQ(editing::dl.delcount, row.deleted);
    EXPECT_FALSE(transitleft());
    EXPECT_EQ(detected, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunDeleted,
                         testing::Values(RunRow{"inside one curve", {10, 4, 6}, 5, 3, {7, 4, 6}, 3},
                                         RunRow{"across three curves", {5, 4, 6}, 4, 9, {3, 0, 3}, 9},
                                         RunRow{"exactly the first curve", {5, 4, 6}, 1, 5, {0, 4, 6}, 5},
                                         RunRow{"the end of the last curve", {5, 4, 6}, 12, 4, {5, 4, 2}, 4},
                                         RunRow{"an empty curve inside the run", {3, 0, 4}, 2, 4, {1, 0, 2}, 4},
                                         RunRow{"reaching beyond the curves", {5, 4, 6}, 14, 4, {5, 4, 4}, 2}),
                         rowname);

TEST_F(DeletionTest, TheAttributionListsEachCurveTheRunCrosses)
{
    ds.ncurves = 3;
    ds.storedpoints.redim(0, 3);
    ds.storedpoints[1] = 5;
    ds.storedpoints[2] = 0;
    ds.storedpoints[3] = 6;
    editing::listdeleted(4, 5);
    EXPECT_EQ(editing::dl.delcount, 5);
    EXPECT_EQ(editing::dl.delpercurve[1], 2);
    EXPECT_EQ(editing::dl.delpercurve[2], 0);
    EXPECT_EQ(editing::dl.delpercurve[3], 3);
    EXPECT_EQ(editing::dl.curveends[3], 11);
    editing::listdeleted(12, 3);
    EXPECT_EQ(editing::dl.delcount, 0) << "a run beyond the curves";
}

// A main file holding fewer point records than its curves count: the
// records the curves would give to the rebuild are not all there, so the
// deletion is refused after its confirmation, the set left as it was, and
// the check offered.
class ShortFile : public DeletionTest, public testing::WithParamInterface<int> {};

TEST_P(ShortFile, TheDeletionIsRefusedAndTheCheckOffered)
{
    const int choice = GetParam();
    makeset(SetSpec{{5, 4, 6}, false, false, 46}, 2);
    if (choice == 1) {
        points(1, 2, "Y", true);
        reply(QString());  // the record-count line
    } else {
        start(true);
        replies({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("Y")});
        reply(QString());  // the record-count line
    }
    box("yes");  // message 760
    editing::progsupp();
    expectScriptClean();
    files::Reset();
    EXPECT_EQ(read(file), bytes.main());
    EXPECT_EQ(detected, 1);
    EXPECT_FALSE(transitleft());
}

INSTANTIATE_TEST_SUITE_P(Choices, ShortFile, testing::Values(1, 2), choicename);

TEST_F(DeletionTest, ADeclinedDeletionChangesNothing)
{
    makeset(SetSpec{{5, 4, 6}, false, false, 46});
    points(3, 2, "");
    reply(QString());  // another choice: yes by default
    replies({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("N"), QStringLiteral("N")});
    reply(QString());  // no check by default
    editing::progsupp();
    expectScriptClean();
    files::Reset();
    EXPECT_EQ(read(file), bytes.main());
    EXPECT_EQ(detected, 0);
}

TEST_F(DeletionTest, RefusedCountsAndFirstRecordsAreAskedAgain)
{
    makeset(SetSpec{{5, 4, 6}, false, false, 46});
    start();
    reply(QStringLiteral("3"));  // neither 1 nor 2
    box("yes");                  // message 9: the listing again
    reply(QStringLiteral("1"));
    for (const char *count : {"0", "-2", "abc"}) {
        reply(QString::fromLatin1(count));
        box("yes");  // message 9
    }
    for (const char *count : {"32767", "16"}) {
        reply(QString::fromLatin1(count));
        box("yes");  // message 765
    }
    reply(QStringLiteral("2.5"));  // two, the half to the even neighbour
    for (const char *first : {"0", "16", "1.5"}) {
        reply(QString::fromLatin1(first));
        box("yes");  // message 337
    }
    replies({QStringLiteral("15"), QStringLiteral("Y"), QString()});
    editing::progsupp();
    expectScriptClean();
    const Read r = readback();
    EXPECT_EQ(r.curves[2].npoints, 5) << "of the two records from 15 only the first exists";
    EXPECT_EQ(editing::dl.delcount, 1);
}

class CurveDeleted : public DeletionTest, public testing::WithParamInterface<int> {};

TEST_P(CurveDeleted, ItsRecordGoesAndTheLaterCurveNumbersAreLowered)
{
    const int deleted = GetParam();
    const std::vector<int> counts{5, 4, 6};
    makeset(SetSpec{counts, true, false, 46});
    start();
    reply(QStringLiteral("2"));
    reply(QString::number(deleted));
    reply(QStringLiteral("Y"));
    editing::progsupp();
    expectScriptClean();
    const Read r = readback();
    EXPECT_EQ(r.general.ncurves, 2);
    std::vector<dataset::pointrec> want;
    std::vector<QByteArray> curves;
    for (int c = 1; c <= 3; ++c) {
        if (c == deleted)
            continue;
        curves.push_back(bytes.curves.mid(62 * (c - 1), 62));
        for (int k = 1; k <= counts[std::size_t(c - 1)]; ++k) {
            dataset::pointrec p = point(c, k);
            p.curve = std::int16_t(c > deleted ? c - 1 : c);
            want.push_back(p);
        }
    }
    ASSERT_EQ(r.curves.size(), 2u);
    for (std::size_t c = 0; c < 2; ++c)
        EXPECT_EQ(dataset::encode(r.curves[c]), curves[c]);
    expectpoints(r.points, want);
    // Curve 1 carries the weights: they go with it, and stay with it when
    // another curve goes.
    const QByteArray rest = "D4" + bytes.comments + "E5" + bytes.tunings;
    EXPECT_EQ(r.tail, deleted == 1 ? "C3" + rest : tailbefore());
    EXPECT_FALSE(transitleft());
}

std::string curvename(const testing::TestParamInfo<int> &info)
{
    static const char *const names[] = {"", "First", "Middle", "Last"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveDeleted, testing::Values(1, 2, 3), curvename);

// A set whose curves 1 and 3 carry weights (running numbers of their
// points as their first field), each curve in the language of a row: the
// deleted curve's weights go, the later curve's weights take its new
// number and running numbers, and the curve records count what the weight
// section holds, so the set opens again without a word.
class WeightedCurveDeleted : public DeletionTest, public testing::WithParamInterface<int> {};

TEST_P(WeightedCurveDeleted, TakesItsWeightsAndTheLaterWeightsAreRenumbered)
{
    struct Weight {
        std::int32_t seqno;
        std::int16_t curve;
        float x;
    };
    const struct {
        const char *language;
        int deleted;
        std::vector<Weight> after;
        std::vector<int> nweights;
    } rows[] = {
        {"A", 1, {{5, 2, 31}, {6, 2, 32}}, {0, 2}},
        {"F", 1, {{5, 2, 31}, {6, 2, 32}}, {0, 2}},
        {"A", 2, {{1, 1, 11}, {2, 1, 12}, {3, 1, 13}, {4, 1, 14}, {5, 1, 15}, {6, 2, 31}, {7, 2, 32}}, {5, 2}},
        {"F", 3, {{1, 1, 11}, {2, 1, 12}, {3, 1, 13}, {4, 1, 14}, {5, 1, 15}}, {5, 0}},
    };
    {
        const auto &row = rows[GetParam()];
        SCOPED_TRACE(testing::Message() << row.language << " curve " << row.deleted);
        shell::shell.langletter = QLatin1String(row.language);
        makeset(SetSpec{{5, 4, 6}, true, false, 46});
        // Two weights on curve 3, points 1 and 2 (running numbers 10, 11).
        for (int k = 1; k <= 2; ++k) {
            dataset::weightrec w;
            w.seqno = 9 + k;
            w.curve = 3;
            w.x = float(30 + k);
            w.weight = 3;
            bytes.weights += dataset::encode(w);
        }
        bytes.curves[62 * 2 + 48] = 2;
        bytes.nweights += 2;
        write(file, bytes.main());
        start();
        reply(QStringLiteral("2"));
        reply(QString::number(row.deleted));
        reply(QLatin1String(row.language) == QLatin1String("F") ? QStringLiteral("O") : QStringLiteral("Y"));
        editing::progsupp();
        expectScriptClean();
        const Read r = readback();
        ASSERT_EQ(r.curves.size(), 2u);
        for (std::size_t c = 0; c < 2; ++c)
            EXPECT_EQ(r.curves[c].nweights, row.nweights[c]) << "curve " << c + 1;
        ASSERT_GE(r.tail.size(), 2 + 14 * qsizetype(row.after.size()) + 2);
        EXPECT_EQ(r.tail.left(2), QByteArray("C3"));
        for (std::size_t j = 0; j < row.after.size(); ++j) {
            SCOPED_TRACE(j + 1);
            const auto w = dataset::decode<dataset::weightrec>(r.tail.mid(2 + 14 * qsizetype(j), 14));
            EXPECT_EQ(w.seqno, row.after[j].seqno);
            EXPECT_EQ(w.curve, row.after[j].curve);
            EXPECT_EQ(w.x, row.after[j].x);
        }
        EXPECT_EQ(r.tail.mid(2 + 14 * qsizetype(row.after.size())), "D4" + bytes.comments + "E5" + bytes.tunings);
        const dataset::SetDiagnosis d = dataset::diagnose(read(file));
        EXPECT_EQ(d.damage, dataset::Damage::none);
        dataset::closefile(0);
        ui::Script::instance().reset();
    }
    shell::shell.langletter.clear();
}

INSTANTIATE_TEST_SUITE_P(Rows, WeightedCurveDeleted, testing::Values(0, 1, 2, 3));

// Points of the weighted curve 1 deleted (records 2 to 3, and 4 to 6 across
// into curve 2): their weights go, the others keep their abscissae and have
// their running numbers lowered past the cut, and curve 1's record counts
// the weights it keeps.
class WeightedPointsDeleted : public DeletionTest, public testing::WithParamInterface<int> {};

TEST_P(WeightedPointsDeleted, TakeTheirWeights)
{
    const struct {
        int first, count;
        std::vector<std::pair<std::int32_t, float>> after;  // (first field, abscissa)
        int nweights;
    } rows[] = {
        {2, 2, {{1, 11}, {2, 14}, {3, 15}}, 3},
        {4, 3, {{1, 11}, {2, 12}, {3, 13}}, 3},
    };
    {
        const auto &row = rows[GetParam()];
        SCOPED_TRACE(row.first);
        makeset(SetSpec{{5, 4, 6}, true, false, 46});
        points(row.count, row.first, "Y");
        reply(QString());
        editing::progsupp();
        expectScriptClean();
        const Read r = readback();
        EXPECT_EQ(r.curves[0].nweights, row.nweights);
        EXPECT_EQ(r.tail.left(2), QByteArray("C3"));
        for (std::size_t j = 0; j < row.after.size(); ++j) {
            SCOPED_TRACE(j + 1);
            const auto w = dataset::decode<dataset::weightrec>(r.tail.mid(2 + 14 * qsizetype(j), 14));
            EXPECT_EQ(w.seqno, row.after[j].first);
            EXPECT_EQ(w.curve, 1);
            EXPECT_EQ(w.x, row.after[j].second);
        }
        EXPECT_EQ(r.tail.mid(2 + 14 * qsizetype(row.after.size())), "D4" + bytes.comments + "E5" + bytes.tunings);
        EXPECT_EQ(dataset::diagnose(read(file)).damage, dataset::Damage::none);
        dataset::closefile(0);
        ui::Script::instance().reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, WeightedPointsDeleted, testing::Values(0, 1));

TEST_F(DeletionTest, ADeclinedCurveDeletionGoesBackOrOffersTheCheck)
{
    makeset(SetSpec{{5, 4, 6}, false, false, 46});
    start();
    reply(QStringLiteral("2"));
    reply(QStringLiteral("4"));
    box("yes");  // message 337
    reply(QStringLiteral("1"));
    reply(QString());            // no by default
    reply(QStringLiteral("Y"));  // back to the choice
    replies({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("N"), QStringLiteral("N")});
    box("yes");  // message 760
    editing::progsupp();
    expectScriptClean();
    files::Reset();
    EXPECT_EQ(read(file), bytes.main());
    EXPECT_EQ(detected, 1);
}

// The points of a curve to delete are listed on the plot picture page by
// page, 19 point lines after the count on the first page and 20 on each
// later one: what stays on the picture is the last page, the lines at the
// places a line-by-line list leaves them.
struct PageRow {
    const char *name;
    int points;
    int firstshown;  // the first point on the last page
};

class ListedPages : public DeletionTest, public testing::WithParamInterface<PageRow> {};

TEST_P(ListedPages, TheListOfACurvesPointsEndsOnItsLastPage)
{
    const PageRow &row = GetParam();
    makeset(SetSpec{{row.points, 3}, false, false, 46});
    start();
    replies({QStringLiteral("2"), QStringLiteral("1")});
    replies({QStringLiteral("N"), QStringLiteral("N")});
    box("no");  // message 760
    editing::progsupp();
    expectScriptClean();
    QStringList expected;
    for (int k = row.firstshown; k <= row.points; ++k) {
        const dataset::pointrec p = point(1, k);
        expected << QStringLiteral("point nø :\t%1\tabscisse/abscissa :\t%2\tordonnée/ordinate :\t%3")
                        .arg(k)
                        .arg(QString::number(p.x, 'g', 15), QString::number(p.y, 'g', 15));
    }
    const auto &image = plot::window::mainplot().Image1;
    const QStringList printed = image.printedTexts();
    ASSERT_GE(printed.size(), expected.size());
    EXPECT_EQ(printed.mid(printed.size() - expected.size()), expected);
    if (row.firstshown > 1) {
        EXPECT_EQ(printed.size(), expected.size()) << "the earlier pages are cleared";
        EXPECT_TRUE(image.printedPlaces().first().startsWith(QStringLiteral("0 0 point"))) << "at the top";
    } else {
        EXPECT_EQ(printed[printed.size() - expected.size() - 1],
                  QStringLiteral("points deleted have following coordinates "));
    }
    files::Reset();
    EXPECT_EQ(read(file), bytes.main()) << "declined";
}

INSTANTIATE_TEST_SUITE_P(Pages, ListedPages,
                         testing::Values(PageRow{"OnePage", 19, 1}, PageRow{"ALastPageOfOne", 20, 20},
                                         PageRow{"ThreePages", 45, 40}),
                         [](const testing::TestParamInfo<PageRow> &info) { return std::string(info.param.name); });

// The scratch file cannot be written (the disk is full): the failure
// answered No leaves the data file and its members byte for byte as they
// were, for either deletion.
class FailedDeletion : public DeletionTest, public testing::WithParamInterface<int> {};

TEST_P(FailedDeletion, LeavesTheFilesAsTheyWere)
{
    const int choice = GetParam();
    // The members the opening writes stay under the limit; the kept points
    // are over it.
    makeset(SetSpec{{50, 40, 60}, true, false, 46});
    const FileSizeLimit full(3000);
    start();
    reply(QString::number(choice));
    if (choice == 1) {
        reply(QStringLiteral("3"));
        reply(QStringLiteral("5"));
    } else {
        reply(QStringLiteral("2"));
    }
    reply(QStringLiteral("Y"));
    box("no");  // the error: do not resume
    editing::progsupp();
    expectScriptClean();
    EXPECT_TRUE(messages::cancelled());
    files::Reset();
    EXPECT_EQ(read(file), bytes.main());
    EXPECT_EQ(read(ds.setfile2), bytes.curves);
    EXPECT_EQ(read(ds.setfile3), bytes.general);
}

INSTANTIATE_TEST_SUITE_P(Choices, FailedDeletion, testing::Values(1, 2), choicename);

} // namespace
