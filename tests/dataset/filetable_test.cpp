// Files by number and record access over files made by the tests.
#include "tests/dataset/handsets.h"

#include "platform/files/filenum.h"
#include "platform/files/fs.h"

using namespace dataset;

namespace {

// Checks opening files by number and reading records from them, on small files the tests write
// themselves. The first group covers openfile(), openset() and closefile(), and compares two views
// of the same state: ds.opentable, kept by the dataset code, and files::isOpen(), which asks the
// platform layer. The second group reads and copies records through those numbers, with the member
// paths taken from ds. Where a message box is expected, its answer is queued before the call.
class FileTable : public DataSetTest {};

TEST_F(FileTable, RefusedNamesOpenNothing)
{
    // One name holds a quote and a backslash, the other a zero character. The message state is
    // cleared for each, or the error flag of the first name would make the second pass.
    for (const QString &name : {QStringLiteral("a\"\\b"), QStringLiteral("a") + QChar(0)}) {
        SCOPED_TRACE(name.toStdString());
        messages::ops = {};
        answer(QStringLiteral("box ok"));
        EXPECT_EQ(openfile(0, name, 3, QStringLiteral("r"), 62, 0), 99);
        EXPECT_EQ(messages::ops.fileerr, QStringLiteral("O"));
        EXPECT_EQ(ds.opentable[3], 0);
        EXPECT_FALSE(files::isOpen(3));
    }
}

TEST_F(FileTable, UnknownModeLetterOpensNothing)
{
    // The mode letter is rejected before the file system is touched, so no file appears under that
    // name.
    EXPECT_EQ(openfile(0, path("x"), 3, QStringLiteral("z"), 0, 0), 1);
    EXPECT_FALSE(files::isOpen(3));
    EXPECT_FALSE(QFile::exists(path("x")));
}

TEST_F(FileTable, OpeningAnOpenNumberAgainKeepsItRecorded)
{
    ASSERT_EQ(openfile(0, path("a"), 4, QStringLiteral("b"), 0, 0), 0);
    EXPECT_EQ(openfile(0, path("a"), 4, QStringLiteral("b"), 0, 0), 0);
    // The entry is a flag, not a count: opening twice leaves 1, and a single close is enough.
    EXPECT_EQ(ds.opentable[4], 1);
}

TEST_F(FileTable, FailedOpenIsNeverCountedAsOpen)
{
    // The missing folder's box offers OK and Cancel; Cancel is "go on".
    answer(QStringLiteral("box cancel"));
    const QString missing = path("nofolder/x.txt");
    // The folder itself is missing, which gives a different error from the 53 of a missing file in
    // an existing folder.
    EXPECT_EQ(openfile(0, missing, 5, QStringLiteral("i"), 0, 0), runtime::err::PathNotFound);
    EXPECT_EQ(ds.opentable[5], 0);
    EXPECT_FALSE(files::isOpen(5));
    EXPECT_EQ(messages::ops.fileerr, QStringLiteral("O"));
}

TEST_F(FileTable, SilentAndRaisingErrorModes)
{
    // The first argument selects how an error is delivered: -2 returns its number without setting
    // the message state, 2 raises it, and 0, as in the tests above, shows a box.
    EXPECT_EQ(openfile(-2, path("missing"), 5, QStringLiteral("i"), 0, 0), 53);
    EXPECT_TRUE(messages::ops.fileerr.isEmpty());
    EXPECT_EQ(errorOf([&] { openfile(2, path("missing"), 5, QStringLiteral("i"), 0, 0); }), 53);
    EXPECT_EQ(testopen(path("missing")), 53);
    EXPECT_EQ(fileexists(path("missing")), 0);
    writeAll(path("there"), "x");
    EXPECT_EQ(fileexists(path("there")), -1);
}

TEST_F(FileTable, ReadOnlySettingDecidesAccess)
{
    writeAll(path("m2"), QByteArray(62, 'a'));
    ds.readonly = 1;
    // ds.readonly takes effect when the last argument is 0, so the Put has to fail. With 1 the
    // same file is opened for writing despite the setting. The record length of 62 equals the file
    // size, so one Put replaces the whole content.
    ASSERT_EQ(openfile(0, path("m2"), 2, QStringLiteral("r"), 62, 0), 0);
    EXPECT_NE(errorOf([] { files::Put(2, 1, QByteArray(62, 'b')); }), 0);
    closefile(2);
    ASSERT_EQ(openfile(0, path("m2"), 2, QStringLiteral("r"), 62, 1), 0);
    EXPECT_EQ(errorOf([] { files::Put(2, 1, QByteArray(62, 'b')); }), 0);
    closefile(2);
    EXPECT_EQ(readAll(path("m2")), QByteArray(62, 'b'));
}

TEST_F(FileTable, ReadOnlyAttributeRefusesWritingEvenForPrivilegedUsers)
{
    writeAll(path("ro"), "abc");
    files::SetAttr(path("ro"), files::vbReadOnly);
    // The attribute stops an open that wants to write; once ds.readonly asks for reading alone,
    // the same call succeeds.
    EXPECT_EQ(openfile(-1, path("ro"), 2, QStringLiteral("b"), 0, 0), runtime::err::PathFileAccess);
    ds.readonly = 1;
    EXPECT_EQ(openfile(-1, path("ro"), 2, QStringLiteral("b"), 0, 0), 0);
}

TEST_F(FileTable, OpensetOpensTheMaskedMembersUnderTheirNumbers)
{
    ds.datafile = path("set.xy");
    ds.setfile2 = path("set2");
    ds.setfile7 = path("set7");
    // Each character of the mask stands for one member, but position and number are not always
    // equal: the first two select numbers 1 and 2, while the sixth selects number 7. A mask of
    // zeros succeeds and opens nothing.
    EXPECT_EQ(openset(0, QStringLiteral("000000"), 82), 0);
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(files::isOpen(n)) << n;
    EXPECT_EQ(openset(0, QStringLiteral("100000"), 0), 0);
    EXPECT_TRUE(files::isOpen(1));
    EXPECT_FALSE(files::isOpen(2));
    EXPECT_EQ(openset(0, QStringLiteral("010001"), 0), 0);
    EXPECT_EQ(ds.opentable[2], 1);
    EXPECT_EQ(ds.opentable[7], 1);
    EXPECT_EQ(ds.opentable[3], 0);
}

TEST_F(FileTable, SharemodeMakesEveryMemberReadOnly)
{
    writeAll(path("set.xy"), "main");
    writeAll(path("set2"), QByteArray(62, 'c'));
    ds.datafile = path("set.xy");
    ds.setfile2 = path("set2");
    shell::shell.sharemode = 1;
    ASSERT_EQ(openset(0, QStringLiteral("110000"), 0), 0);
    EXPECT_NE(errorOf([] { files::Put(1, 1, QByteArray("x")); }), 0);
    EXPECT_NE(errorOf([] { files::Put(2, 1, QByteArray("x")); }), 0);
}

TEST_F(FileTable, CloseAllSparesTheNumbersKeptOpen)
{
    closefile(0);
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(ds.opentable[n], 0);
    openfile(0, path("a"), 3, QStringLiteral("b"), 0, 0);
    openfile(0, path("b"), 9, QStringLiteral("b"), 0, 0);
    // A number marked this way is passed over by closefile(0) until the mark is removed. Left in
    // place, it would keep number 9 open through later calls that close everything.
    keepopen(9, true);
    closefile(0);
    EXPECT_FALSE(files::isOpen(3));
    EXPECT_TRUE(files::isOpen(9));
    EXPECT_EQ(ds.opentable[9], 1);
    keepopen(9, false);
    closefile(0);
    EXPECT_FALSE(files::isOpen(9));
}

TEST_F(FileTable, SetdirtyClearingLeavesModified)
{
    setdirty(3, -1);
    EXPECT_EQ(ds.modified, 1);
    // Reset by hand, so that a clearing call which wrongly set it again would be seen.
    ds.modified = 0;
    setdirty(3, 0);
    EXPECT_EQ(ds.dirtyflags[3], 0);
    EXPECT_EQ(ds.modified, 0);
}

class RecordAccess : public DataSetTest {
protected:
    // Member 7 of the given bytes and the weight tables of its curves, each
    // curve's first record and count in curve order.
    void weightMember(const QByteArray &bytes, const std::vector<std::pair<std::int32_t, std::int32_t>> &curves)
    {
        writeAll(path("m7"), bytes);
        ds.setfile7 = path("m7");
        const int n = static_cast<int>(curves.size());
        ds.ncurves = static_cast<std::int16_t>(n);
        // The tables run from 0 to n and are indexed by curve number, so curve c sits at index c
        // while its pair in the vector is at c - 1.
        ds.weightfirst.redim(0, n);
        ds.weightcount.redim(0, n);
        for (int c = 1; c <= n; ++c) {
            ds.weightfirst[c] = curves[std::size_t(c - 1)].first;
            ds.weightcount[c] = curves[std::size_t(c - 1)].second;
        }
    }
};

TEST_F(RecordAccess, GetrecReadsWithinTheFileOnly)
{
    HandBytes curves;
    // The fields add up to 4 + 40 + 4 + 4 + 2 + 4 + 4 = 62 bytes, one whole record of member 2.
    curves.i32(7).text("first", 40).f32(1).i32(0).i16(2).i32(0).text("    ", 4);
    writeAll(path("m2"), curves.data);
    ds.setfile2 = path("m2");
    // Not open: opened under its own number and recorded.
    EXPECT_EQ(getrec(0, 2, 1, 0, 2, QStringLiteral("r")), 0);
    EXPECT_EQ(ds.opentable[2], 1);
    EXPECT_EQ(ds.curvebuf.npoints, 7);
    // A value the file does not contain, to tell a buffer left alone from one read again. The
    // return value cannot tell, as it is 0 in both cases.
    ds.curvebuf.npoints = 99;
    EXPECT_EQ(getrec(0, 2, 2, 0, 2, QStringLiteral("r")), 0);
    EXPECT_EQ(ds.curvebuf.npoints, 99) << "a record beyond the end reads nothing";
    EXPECT_EQ(getrec(0, 2, 1, 0, 9, QStringLiteral("r")), 1);
    EXPECT_EQ(getrec(0, 2, 1, 0, 2, QStringLiteral("x")), 1);
    EXPECT_EQ(getrec(1, 22, 0, 1, 2, QStringLiteral("r")), 0);
    // The buffer went from 99 back to 7, so the call with number 22 did read the first record.
    EXPECT_EQ(ds.curvebuf.npoints, 7);
}

TEST_F(RecordAccess, GetrecReadsAnIntegerAtAPosition)
{
    writeAll(path("main"), QByteArray::fromHex("0000000000" "0300"));
    openfile(0, path("main"), 1, QStringLiteral("b"), 0, 0);
    std::int16_t value = 0;
    // Positions count from 1, so position 6 is the byte after the five zeros; 03 00 with the low
    // byte first is 3. At position 7 one byte is left, too few for an Integer.
    EXPECT_EQ(getrec(0, 1, 6, 0, 1, QStringLiteral("b"), &value), 0);
    EXPECT_EQ(value, 3);
    value = -1;
    getrec(0, 1, 7, 0, 1, QStringLiteral("b"), &value);
    EXPECT_EQ(value, -1) << "an Integer across the end is not read";
}

TEST_F(RecordAccess, Getf4ClosesOnlyWhenAsked)
{
    HandBytes comments;
    for (int m = 1; m <= 2; ++m)
        comments.text(" ", 1).text("text", 70).text("label" + QByteArray::number(m), 10).text(" ", 1);
    writeAll(path("m4"), comments.data);
    ds.setfile4 = path("m4");
    // The second argument decides whether the file is closed afterwards: 2 closes it, 0 leaves it
    // open. The label comes back at its full width of ten, blanks included.
    EXPECT_EQ(getf4(2, 2), QStringLiteral("label2    "));
    EXPECT_FALSE(files::isOpen(4));
    EXPECT_EQ(getf4(1, 0), QStringLiteral("label1    "));
    EXPECT_TRUE(files::isOpen(4));
}

TEST_F(RecordAccess, FindweightReadsConsecutiveWeightsOnce)
{
    HandBytes weights;
    weights.i32(1).i16(1).f32(1).f32(0.5f).i32(2).i16(1).f32(2).f32(0.25f).i32(3).i16(2).f32(1).f32(4);
    // Curve 1 owns the two records from record 1 on, and curve 2 the single record 3.
    weightMember(weights.data, {{1, 2}, {3, 1}});
    std::int32_t rec = -1;
    std::int32_t errors = 0;
    EXPECT_EQ(findweight(1, 1, 1.0f, rec, errors), 0.5f);
    EXPECT_EQ(rec, 1);
    EXPECT_EQ(ds.weightcursor, 1);
    // With 0 as first argument the search goes on from the cursor instead of starting over.
    // Ascending x values are therefore found in one pass, while going back to 1.0 misses.
    EXPECT_EQ(findweight(0, 1, 2.0f, rec, errors), 0.25f);
    EXPECT_EQ(rec, 2);
    EXPECT_EQ(ds.weightcursor, 2);
    EXPECT_EQ(findweight(0, 1, 1.0f, rec, errors), 0.0f) << "behind the cursor";
    EXPECT_EQ(rec, 0);
    EXPECT_EQ(findweight(0, 2, 1.0f, rec, errors), 4.0f);
    EXPECT_EQ(rec, 3);
    // Three searches found a weight; the one behind the cursor is not counted.
    EXPECT_EQ(ds.weightsused, 3);
}

TEST_F(RecordAccess, FindweightCountsOutOfRangeCurves)
{
    ds.ncurves = 1;
    ds.weightfirst.redim(0, 1);
    ds.weightcount.redim(0, 1);
    std::int32_t rec = 0;
    std::int32_t errors = 0;
    answer(QStringLiteral("box ok"));
    EXPECT_EQ(findweight(1, 5, 1.0f, rec, errors), 0.0f);
    EXPECT_EQ(errors, 1);
    // Only one answer is queued, so a second box would go unanswered, yet the error count still
    // rises.
    EXPECT_EQ(findweight(1, 5, 1.0f, rec, errors), 0.0f) << "the message is shown once";
    EXPECT_EQ(errors, 2);
}

// A damaged curve record can claim far more weight records than member 7
// holds: the search ends with the member's last record, and a record with a
// wrong curve number is told of once, not once for every claimed record.
TEST_F(RecordAccess, FindweightStopsAtTheEndOfTheWeightMember)
{
    const struct {
        const char *what;
        std::int16_t lastCurve;   // curve number of the member's second record
        float x;
        float weight;
        std::int32_t rec;
        int boxes;                // message 1137
    } rows[] = {
        {"a match in the member", 1, 2.0f, 0.25f, 2, 0},
        {"no match", 1, 7.0f, 0.0f, 0, 0},
        {"a wrong curve number last", 9, 7.0f, 0.0f, 0, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Member 7 has to be closed before its file is written anew for the next row.
        closefile(0);
        ui::Script::instance().reset();
        HandBytes weights;
        weights.i32(1).i16(1).f32(1).f32(0.5f).i32(2).i16(row.lastCurve).f32(2).f32(0.25f);
        // The curve claims 1000 records, but the member holds two.
        weightMember(weights.data, {{1, 1000}});
        for (int i = 0; i < row.boxes; ++i)
            answer(QStringLiteral("box ok"));
        std::int32_t rec = -1;
        std::int32_t errors = 0;
        EXPECT_EQ(findweight(1, 1, row.x, rec, errors), row.weight);
        EXPECT_EQ(rec, row.rec);
        expectScriptClean();
    }
}

TEST_F(RecordAccess, CopytuningsMarksInvalidAndSkipsHashed)
{
    HandBytes tunings;
    auto tuning = [&](std::int16_t width, std::int16_t size, const char *status) {
        tunings.i16(width).i16(size).text("po", 2).fill(36, '\0').text(status, 1).text("   ", 3);
    };
    // Each record takes 2 + 2 + 2 + 36 + 1 + 3 = 46 bytes, which puts the status character at
    // offset 42.
    tuning(1024, 10, " ");
    tuning(1000, 10, " ");
    tuning(800, 9, "#");
    tuning(1400, 13, " ");
    writeAll(path("m5"), tunings.data);
    ds.setfile5 = path("m5");
    openfile(0, path("m5"), 6, QStringLiteral("r"), 46, 0);
    openfile(0, path("out"), 1, QStringLiteral("b"), 0, 0);
    ds.ntunings = 4;
    answer(QStringLiteral("box ok"));
    copytunings();
    closefile(0);
    const QByteArray out = readAll(path("out"));
    // The record marked "#" is left out, so three of four remain. The third one written, at offset
    // 92, is the fourth of the source, at 3 * 46 = 138.
    ASSERT_EQ(out.size(), 3 * 46);
    EXPECT_EQ(out.mid(0, 46), tunings.data.mid(0, 46));
    EXPECT_EQ(out.at(46 + 42), '*');
    EXPECT_EQ(out.mid(92, 4), tunings.data.mid(138, 4));
    EXPECT_EQ(out.at(92 + 42), '*');
}

TEST_F(RecordAccess, TrimxyCutsTheFileAndLeavesItWhenNothingIsBeyond)
{
    writeAll(path("set.xy"), "0123456789");
    ds.datafile = path("set.xy");
    openfile(0, ds.datafile, 1, QStringLiteral("b"), 0, 0);
    // Position 11 is just past the ten bytes, so nothing lies beyond it to cut.
    files::Seek(1, 11);
    EXPECT_TRUE(trimxy());
    closefile(1);
    EXPECT_EQ(readAll(path("set.xy")), QByteArray("0123456789"));
    openfile(0, ds.datafile, 1, QStringLiteral("b"), 0, 0);
    // Writing two bytes at position 1 moves the position to 3, and trimxy() cuts the file there:
    // ten bytes become two.
    files::Put(1, 1, QByteArray("ab"));
    EXPECT_TRUE(trimxy());
    EXPECT_FALSE(files::isOpen(1));
    EXPECT_EQ(readAll(path("set.xy")), QByteArray("ab"));
    // The set must be the single file in the folder, so no working copy was left behind by the
    // cut.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("set.xy")});
}

} // namespace
