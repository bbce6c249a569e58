// Naming the members of the set in use from its base path: the members
// listed follow setbase, the others keep the paths they had, and a number
// that names no member is error 9; the members made or saved go to the
// fallback folder, under the set's title, once the set was moved there.
#include "dataset/members.h"

#include "dataset/state.h"
#include "tests/dataset/helpers.h"

#include <array>
#include <initializer_list>

using dataset::ds;

namespace {

class MemberNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = {};
        ds.setbase = QStringLiteral("/sets/demo");
        for (QString *file : files())
            *file = QStringLiteral("before");
    }
    void TearDown() override { ds = {}; }

    static std::array<QString *, 5> files()
    {
        return {&ds.setfile2, &ds.setfile3, &ds.setfile4, &ds.setfile5, &ds.setfile7};
    }
};

TEST_F(MemberNames, TheListedMembersFollowTheBaseAndTheOthersStay)
{
    const struct {
        const char *name;
        std::initializer_list<int> members;
        const char *expected[5]; // setfile2, 3, 4, 5, 7
    } rows[] = {
        {"all", {2, 3, 4, 5, 7}, {"/sets/demo2", "/sets/demo3", "/sets/demo4", "/sets/demo5", "/sets/demo7"}},
        {"no tunings", {2, 3, 4, 7}, {"/sets/demo2", "/sets/demo3", "/sets/demo4", "before", "/sets/demo7"}},
        {"curves, general, comments", {2, 3, 4}, {"/sets/demo2", "/sets/demo3", "/sets/demo4", "before", "before"}},
        {"weights only", {7}, {"before", "before", "before", "before", "/sets/demo7"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        dataset::namemembers(row.members);
        int i = 0;
        for (const QString *file : files())
            EXPECT_EQ(*file, QString::fromLatin1(row.expected[i++]));
    }
}

TEST_F(MemberNames, ByDefaultAllFiveMembersAreNamed)
{
    dataset::namemembers();
    EXPECT_EQ(ds.setfile2, QStringLiteral("/sets/demo2"));
    EXPECT_EQ(ds.setfile5, QStringLiteral("/sets/demo5"));
    EXPECT_EQ(ds.setfile7, QStringLiteral("/sets/demo7"));
}

TEST_F(MemberNames, ANumberThatNamesNoMemberIsError9)
{
    for (const int member : {0, 1, 6, 8}) {
        SCOPED_TRACE(member);
        EXPECT_EQ(errorOf([&] { dataset::namemembers({member}); }), runtime::err::SubscriptOutOfRange);
    }
}

TEST_F(MemberNames, TheMembersBaseIsTheFallbackFolderOnlyAfterTheSetWentThere)
{
    const struct {
        const char *name;
        const char *altplace;
        const char *expected;
    } rows[] = {
        {"beside the data file", "", "/sets/demo"},
        {"in the fallback folder", "dro", "c:\\tarvosk\\demo"},
    };
    ds.altfolder = QStringLiteral("c:\\tarvosk\\");
    ds.settitle = QStringLiteral("demo");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ds.altplace = QString::fromLatin1(row.altplace);
        EXPECT_EQ(dataset::membersbase(), QString::fromLatin1(row.expected));
    }
}

} // namespace
