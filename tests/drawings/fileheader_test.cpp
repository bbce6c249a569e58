// The header-line reader the lines file and the rib-link file share: which
// lines it counts, what it hands to the key reader and when it gives up.
#include "files.h"

#include "drawings/fileheader.h"

#include <gtest/gtest.h>

namespace {

using drawingtest::DrawingFileTest;

class HeaderLines : public DrawingFileTest {};

// A line is a key line when it starts with "k"; the line "no" is refused.
struct Case {
    const char *name;
    QStringList lines;
    int count;
    int keyless;
    bool read;
    QStringList seen;  // "line@position", as the key reader received them
};

TEST_F(HeaderLines, CountKeyLinesAndTheFirstKeylessOnes)
{
    const Case cases[] = {
        {"key lines only", {"k1", "k2", "k3", "k4"}, 3, 0, true, {"k1@1", "k2@2", "k3@3"}},
        {"empty lines are not handed over", {"k1", "", "K2", "", "k3"}, 3, 0, true, {"k1@1", "k2@2", "k3@3"}},
        {"the first keyless line counts, the next not", {"a", "k1", "b", "k2"}, 3, 1, true,
         {"a@1", "k1@2", "b@3", "k2@3"}},
        {"the file ends first", {"k1", "x"}, 3, 0, false, {"k1@1", "x@2"}},
        {"a refused line ends the reading", {"k1", "no", "k2"}, 3, 0, false, {"k1@1", "no@2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList seen;
        const auto keys = [&seen](const QString &line, int position, bool &found) {
            seen << QStringLiteral("%1@%2").arg(line).arg(position);
            found = line.startsWith(QLatin1Char('k'));
            return line != QLatin1String("no");
        };
        EXPECT_EQ(drawings::readheaderlines(openlines(c.lines), c.count, c.keyless, keys), c.read);
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(HeaderLines, NoToTheDefaultCancelsTheOperation)
{
    answer(QStringLiteral("box yes"));
    EXPECT_TRUE(drawings::trydefault(1441));
    EXPECT_FALSE(messages::cancelled());
    answer(QStringLiteral("box no"));
    EXPECT_FALSE(drawings::trydefault(1441));
    EXPECT_TRUE(messages::cancelled());
}

} // namespace
