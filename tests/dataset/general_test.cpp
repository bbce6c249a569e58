// Reading the general record: from a main file by path, and into the record
// in use from member 3, strictly or as the record reader does it; its flags
// of dates and weights.
#include "dataset/general.h"

#include "tests/dataset/handsets.h"

#include "platform/files/filenum.h"

using namespace dataset;

namespace {

class GeneralRead : public DataSetTest {};

TEST_F(GeneralRead, TheMainFileByPathIsReadAndClosedAgain)
{
    writeAll(path("two.xy"), handSet({curve("a", 2), curve("b", 1)}));
    const generalrec g = readgeneralrec(path("two.xy"));
    EXPECT_EQ(g.ncurves, 2);
    EXPECT_EQ(g.title.trimmed(), QLatin1String("hand made"));
    EXPECT_EQ(g.spare1, QLatin1String("v6"));
    EXPECT_FALSE(files::isOpen(MainFile));
    EXPECT_EQ(ds.opentable[MainFile], 0);
}

TEST_F(GeneralRead, AMainFileThatCannotBeOpenedIsRaisedAndLeavesNothingOpen)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.xy")));
    EXPECT_EQ(errorOf([&] { readgeneralrec(path("folder.xy")); }), runtime::err::PathFileAccess);
    EXPECT_FALSE(files::isOpen(MainFile));
    EXPECT_EQ(ds.opentable[MainFile], 0);
}

// The strict reading takes whatever member 3 holds, zero bytes beyond its
// end; the record reader's way opens the member itself and keeps the record
// in use when the member holds no whole record.
TEST_F(GeneralRead, AShortMemberReplacesTheRecordInUseOnlyWhenReadStrictly)
{
    const QByteArray whole = handSet({curve("a", 1)}).left(generalrec::length);
    const struct {
        const char *name;
        QByteArray member;
        bool strict;
        const char *tag;
        std::int16_t ncurves;
    } rows[] = {
        {"whole, strict", whole, true, "00000", 1},
        {"whole, reader", whole, false, "00000", 1},
        {"short, strict", "88888", true, "88888", 0},
        {"short, reader", "88888", false, "kept!", 7},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        closefile(0);
        ds.setfile3 = path("member3");
        writeAll(ds.setfile3, row.member);
        ds.generalbuf = newgeneralrec();
        ds.generalbuf.tag = QStringLiteral("kept!");
        ds.generalbuf.ncurves = 7;
        if (row.strict) {
            ASSERT_EQ(openfile(0, ds.setfile3, 3, QStringLiteral("r"), generalrec::length, 0), 0);
            EXPECT_EQ(&loadgeneralrec(), &ds.generalbuf);
        } else {
            EXPECT_EQ(&refreshgeneralrec(), &ds.generalbuf);
            EXPECT_EQ(ds.opentable[3], 1) << "the member is opened when it is not";
        }
        EXPECT_EQ(ds.generalbuf.tag, QLatin1String(row.tag));
        EXPECT_EQ(ds.generalbuf.ncurves, row.ncurves);
    }
}

TEST(GeneralFlags, DatesAndWeightsAreTheLetterOInEitherCase)
{
    const struct {
        const char *letter;
        bool set;
    } rows[] = {{"O", true}, {"o", true}, {"n", false}, {"N", false}, {" ", false}, {"", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.letter);
        generalrec g = newgeneralrec();
        g.xdates = QString::fromLatin1(row.letter);
        EXPECT_EQ(isdated(g), row.set);
        EXPECT_FALSE(isweighted(g));
        g.weighted = g.xdates;
        g.xdates = QStringLiteral("n");
        EXPECT_EQ(isweighted(g), row.set);
        EXPECT_FALSE(isdated(g));
    }
}

} // namespace
