// Data sets under bad input: damaged files, odd names and failing disks go
// through the opening and the closing. Whatever the bytes, the data file
// comes back byte for byte, nothing is left beside it once the set is
// closed, the members never outgrow the file, and the user is told.
#include "tests/dataset/handsets.h"
#include "tests/dataset/filesizelimit.h"
#include "tests/common/testenv.h"

#include "messages/messages.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"

#include <QCoreApplication>

#include <csignal>
#include <functional>
#include <random>

#include <sys/resource.h>

using namespace dataset;

namespace {

// Writes a Long or an Integer over the bytes at a 1-based position.
QByteArray withLong(QByteArray bytes, int position, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[position - 1 + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray withInteger(QByteArray bytes, int position, std::int16_t value)
{
    bytes[position - 1] = static_cast<char>(value & 0xFF);
    bytes[position] = static_cast<char>((static_cast<std::uint16_t>(value) >> 8) & 0xFF);
    return bytes;
}

constexpr int countsOf1 = 104;        // curve record 1: npoints, then nweights at + 48
constexpr int weightsOf1 = 104 + 48;
constexpr int weightsOf2 = 104 + 62 + 48;
constexpr int pointsOf2 = 104 + 62;

QByteArray tmsSet(std::int16_t nperiods, int values, const QByteArray &periodicity = "M")
{
    HandBytes b;
    b.text("00000", 5).text(periodicity, 1).i16(nperiods).text("deas", 4).text(" ", 1);
    for (int i = 1; i <= values; ++i)
        b.f32(static_cast<float>(i)).fill(4, '\0');
    return b.data;
}

QByteArray linSet(std::int16_t dimx, std::int16_t dimy, int values)
{
    HandBytes b;
    b.text("00000", 5).i16(dimx).i16(dimy).text("linr", 4).text(" ", 1);
    for (int i = 1; i <= values; ++i)
        b.i32(i).fill(4, '\0');
    return b.data;
}

qint64 peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// How much the peak memory may grow over a run of openings: far below what a
// trusted huge count allocates (1.4 GB in the worst damaged file found).
// AddressSanitizer keeps freed blocks resident in its quarantine (256 MB by
// default), so a sanitized build adds that much.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 MemoryGrowthKb = (64 + 320) * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr qint64 MemoryGrowthKb = (64 + 320) * 1024;
#else
constexpr qint64 MemoryGrowthKb = 64 * 1024;
#endif
#else
constexpr qint64 MemoryGrowthKb = 64 * 1024;
#endif

// The question boxes of the opening, which a person who wants the file
// opened at any price answers Yes; every other box is a notice (OK).
bool isQuestion(const QString &text)
{
    // A set cut after its comments is asked about in a question of its own.
    if (text.contains(QLatin1String("its end marker \"E5\" and its tunings are missing")))
        return true;
    for (int n : {976, 977, 902, 903, 877, 698}) {
        if (text.contains(messages::msgtext(n).left(40)))
            return true;
    }
    return false;
}

class Damage : public DataSetTest {
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        // Boxes nobody answers are the record of what the user was told;
        // they need no warning each.
        ui::Script::instance().setFailureHook([](const QString &) {});
    }
    void TearDown() override
    {
        ui::Script::instance().setFailureHook(nullptr);
        DataSetTest::TearDown();
    }

    void fresh()
    {
        closefile(0);
        ds = {};
        messages::ops = {};
        ui::Script::instance().reset();
    }

    // Bytes of every file in the test's folder and in the fallback folder
    // of the members, but the data file.
    qint64 bytesBeside(const QString &file) const
    {
        qint64 total = 0;
        for (const QString &where : {dir.path(), fallbackFolder()}) {
            for (const QFileInfo &info : QDir(where).entryInfoList(QDir::Files | QDir::Hidden)) {
                if (info.absoluteFilePath() != QFileInfo(file).absoluteFilePath())
                    total += info.size();
            }
        }
        return total;
    }
    QStringList leftBeside(const QString &file) const
    {
        QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeOne(QFileInfo(file).fileName());
        for (const QString &name : QDir(fallbackFolder()).entryList(QDir::Files | QDir::Hidden))
            names.append(QStringLiteral("tarvosk/") + name);
        return names;
    }
    QString fallbackFolder() const { return drives.native(QStringLiteral("tarvosk")); }

    // What one opening and closing of bytes showed: the texts of the boxes
    // that had no answer queued (each answered Cancel).
    struct Run {
        QStringList unanswered;
        QString openresult;
        qint64 membersBytes = 0;
    };

    // Opens bytes as name with the answers queued, closes the set, and checks
    // what must hold whatever the bytes.
    Run openAndClose(const QString &name, const QByteArray &bytes, const QStringList &answers)
    {
        fresh();
        const QString file = path(name);
        writeAll(file, bytes);
        choose(file);
        for (const QString &line : answers)
            answer(line);
        openregroup();
        Run run;
        run.openresult = ds.openresult;
        run.membersBytes = bytesBeside(file);
        EXPECT_LE(run.membersBytes, bytes.size() + 256) << "members outgrow the file";
        regroupement();
        closefile(0);
        for (const QString &failure : ui::Script::instance().failures())
            run.unanswered.append(failure);
        EXPECT_EQ(readAll(file), bytes) << "the data file changed";
        EXPECT_EQ(leftBeside(file), QStringList{}) << "left after closing";
        ui::Script::instance().reset();
        QFile::remove(file);
        return run;
    }

    // Opens and closes bytes answering every box as one who wants the file
    // opened: the boxes are learnt run by run, each run answering those the
    // runs before it met.
    Run openAccepting(const QString &name, const QByteArray &bytes)
    {
        QStringList answers;
        for (int round = 0; round < 8; ++round) {
            Run run = openAndClose(name, bytes, answers);
            if (run.unanswered.isEmpty())
                return run;
            if (run.unanswered.first().contains(QLatin1String("has no button"))) {
                ADD_FAILURE() << run.unanswered.first().toStdString();
                return run;
            }
            answers.append(isQuestion(run.unanswered.first()) ? QStringLiteral("box yes")
                                                              : QStringLiteral("box ok"));
        }
        ADD_FAILURE() << "more boxes than expected";
        return {};
    }

    testenv::DriveRoot drives;
};

// Each fault found, as small as shows it: the boxes the user sees when no
// question is accepted, and whether the set opens when every one is.
TEST_F(Damage, DamagedFilesAreRefusedOrOpenedWithoutHarm)
{
    const QByteArray sound = handSet({curve("one", 3, 2), curve("two", 4)});
    // One tuning record: the point area is then no whole number of records,
    // and the curves' claims are weighed against it.
    const QByteArray tuned = handSet({curve("one", 3, 2), curve("two", 4)}, {{1024, 10}});
    const struct {
        const char *what;
        const char *name;
        QByteArray bytes;
        std::vector<int> messages; // shown when every question is declined
        bool opensWhenAccepted;
    } rows[] = {
        {"a weight count of 100,000,000", "set.xy", withLong(sound, weightsOf1, 100000000), {839, 977}, true},
        // Points claimed beyond those held: asked before any member is made.
        {"points claimed beyond the end", "set.xy", withLong(tuned, countsOf1, 1000), {976}, true},
        {"one point claimed into the weights", "set.xy", withLong(sound, countsOf1, 4), {976}, true},
        {"one point claimed into the weights' marker", "set.xy", withLong(sound, pointsOf2, 5), {976}, true},
        {"weight counts summing beyond a Long", "set.xy",
         withLong(withLong(sound, weightsOf1, 2000000000), weightsOf2, 2000000000), {883}, false},
        {"point counts summing beyond a Long", "set.xy",
         withLong(withLong(sound, countsOf1, 2000000000), pointsOf2, 2000000000), {883}, false},
        {"a point count of -2", "set.xy", withLong(sound, countsOf1, -2), {36}, false},
        {"a weight count of -1", "set.xy", withLong(sound, weightsOf2, -1), {36}, false},
        {"more curves than the file holds", "set.xy", withInteger(sound, 6, 100), {36}, false},
        {"a negative number of curves", "set.xy", withInteger(sound, 6, -1), {883}, false},
        {".tms with fewer values than it counts", "set.tms", tmsSet(5, 2), {877}, true},
        {".tms with a lower-case periodicity", "set.tms", tmsSet(2, 2, "m"), {36}, false},
        {".tms with a negative number of periods", "set.tms", tmsSet(-3, 2), {36}, false},
        {".lin with fewer values than it counts", "set.lin", linSet(2, 2, 3), {877}, true},
        {".lin with a negative dimension", "set.lin", linSet(2, -1, 2), {36}, false},
        {".lin with both dimensions negative", "set.lin", linSet(-2, -3, 1), {36}, false},
        {".lin with both dimensions -32768", "set.lin", linSet(-32768, -32768, 0), {36}, false},
        {"an empty file", "set.xy", QByteArray(), {}, false},
    };
    const qint64 memoryBefore = peakMemoryKb();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const QString name = QString::fromLatin1(row.name);
        const Run declined = openAndClose(name, row.bytes, {});
        EXPECT_NE(declined.openresult, QStringLiteral("o"));
        ASSERT_EQ(declined.unanswered.size(), qsizetype(row.messages.size())) << declined.unanswered.join(u'\n').toStdString();
        for (std::size_t i = 0; i < row.messages.size(); ++i)
            EXPECT_TRUE(declined.unanswered[i].contains(messages::msgtext(row.messages[i]).left(40)))
                << row.messages[i] << " in " << declined.unanswered[i].toStdString();
        const Run accepted = openAccepting(name, row.bytes);
        EXPECT_EQ(accepted.openresult == QStringLiteral("o"), row.opensWhenAccepted);
    }
    EXPECT_LT(peakMemoryKb() - memoryBefore, MemoryGrowthKb) << "memory beyond the files' size";
}

// The format holds 526 curves (the marker after the curve records stands at
// an Integer position): a set of 526 opens and its file is sound, one that
// counts 527 is refused with its count and the limit, and told damaged.
TEST_F(Damage, ASetHoldsAtMost526Curves)
{
    const struct {
        int curves;
        bool opens;
    } rows[] = {{526, true}, {527, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.curves);
        std::vector<HandCurve> curves;
        for (int c = 1; c <= row.curves; ++c)
            curves.push_back(curve("c" + QByteArray::number(c), 1));
        const QByteArray bytes = handSet(curves);
        const SetDiagnosis d = diagnose(bytes);
        EXPECT_EQ(d.damage == dataset::Damage::none, row.opens);
        const Run run = openAndClose(QStringLiteral("set.xy"), bytes, {});
        EXPECT_EQ(run.openresult == QStringLiteral("o"), row.opens);
        if (row.opens) {
            EXPECT_TRUE(run.unanswered.isEmpty()) << run.unanswered.join(u'\n').toStdString();
        } else {
            EXPECT_EQ(d.damage, dataset::Damage::badCount);
            EXPECT_EQ(d.position, 6);
            ASSERT_EQ(run.unanswered.size(), 1);
            EXPECT_TRUE(run.unanswered[0].contains(QStringLiteral("This file counts 527 curves, more than the 526")))
                << run.unanswered[0].toStdString();
        }
    }
}

// A run whose disk was full at its end could not take back the members it
// had written in the fallback folder: the next opening of the set, with
// nobody else holding it, removes them, so that its closing leaves nothing
// (openAndClose checks both folders).
TEST_F(Damage, MembersLeftInTheFallbackFolderGoAtTheNextOpening)
{
    QDir().mkpath(fallbackFolder());
    for (const char *member : {"set2", "set3", "set4", "set7"})
        writeAll(QDir(fallbackFolder()).filePath(QString::fromLatin1(member)), "what a full disk left");
    const Run run = openAndClose(QStringLiteral("set.xy"), handSet({curve("one", 3, 2), curve("two", 4)}), {});
    EXPECT_EQ(run.openresult, QStringLiteral("o"));
}

// Seeded mutants of the demonstration sets and of small statistics sets:
// bit flips, cuts, counts set to 0, -1 or huge values, wrong markers and
// kind words, each opened with every question declined, and one in four
// again with every question accepted.
TEST_F(Damage, MutantsOfTheDemonstrationSetsDoNoHarm)
{
    struct Seed {
        QString name;
        QByteArray bytes;
    };
    std::vector<Seed> seeds;
    const QDir demo(QCoreApplication::applicationDirPath() + QStringLiteral("/../data/demo"));
    for (const QString &name : demo.entryList({QStringLiteral("*.xy")}, QDir::Files))
        seeds.push_back({QStringLiteral("m.xy"), readAll(demo.filePath(name))});
    ASSERT_GE(seeds.size(), 3u) << demo.path().toStdString();
    seeds.push_back({QStringLiteral("m.tms"), tmsSet(6, 6)});
    seeds.push_back({QStringLiteral("m.lin"), linSet(2, 3, 11)});

    std::mt19937 random(20240613);
    auto below = [&](int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::int32_t odd[] = {0, -1, 1, 32767, 65536, 100000000, 2147483647, -2147483647 - 1};

    // Each mutation says what it did, so that a failing mutant can be made again.
    const std::vector<std::function<QString(QByteArray &)>> mutations = {
        [&](QByteArray &b) {
            const int at = below(b.size());
            b[at] = static_cast<char>(b[at] ^ (1 << below(8)));
            return QStringLiteral("flip at %1").arg(at + 1);
        },
        [&](QByteArray &b) {
            const int keep = below(b.size());
            b.truncate(keep);
            return QStringLiteral("cut to %1").arg(keep);
        },
        [&](QByteArray &b) {
            const int curves = std::max(1, int(b.size() - 111) / 62);
            const int at = 104 + 62 * below(std::min(curves, 4)) + (below(2) ? 48 : 0);
            const std::int32_t value = odd[below(std::size(odd))];
            if (at + 3 <= b.size())
                b = withLong(b, at, value);
            return QStringLiteral("count at %1 = %2").arg(at).arg(value);
        },
        [&](QByteArray &b) {
            const int at = 6 + 2 * below(3);
            const auto value = static_cast<std::int16_t>(odd[below(std::size(odd))]);
            if (at + 1 <= b.size())
                b = withInteger(b, at, value);
            return QStringLiteral("integer at %1 = %2").arg(at).arg(value);
        },
        [&](QByteArray &b) {
            for (const char *marker : {"A1", "B2", "C3", "D4", "E5"}) {
                const qsizetype at = b.indexOf(marker, 100);
                if (at >= 0 && below(2)) {
                    b[at] = 'Z';
                    return QStringLiteral("marker %1 at %2").arg(QLatin1String(marker)).arg(at + 1);
                }
            }
            return QStringLiteral("no marker");
        },
        [&](QByteArray &b) {
            const char *word = below(2) ? "deas" : "linr";
            const int at = *word == 'd' ? 9 : 10;
            if (b.size() >= at + 3)
                b.replace(at - 1, 4, word);
            return QStringLiteral("%1 at %2").arg(QLatin1String(word)).arg(at);
        },
        [&](QByteArray &b) {
            const int extra = below(200);
            for (int i = 0; i < extra; ++i)
                b.append(static_cast<char>(random()));
            return QStringLiteral("%1 bytes added").arg(extra);
        },
    };

    const qint64 memoryBefore = peakMemoryKb();
    for (int m = 0; m < 4000; ++m) {
        const Seed &seed = seeds[below(seeds.size())];
        QByteArray bytes = seed.bytes;
        QStringList done;
        for (int k = 0, n = 1 + below(3); k < n && !bytes.isEmpty(); ++k)
            done.append(mutations[below(mutations.size())](bytes));
        SCOPED_TRACE((QStringLiteral("mutant %1 of %2: ").arg(m).arg(seed.name) + done.join(QStringLiteral(", ")))
                         .toStdString());
        openAndClose(seed.name, bytes, {});
        if (m % 4 == 0)
            openAccepting(seed.name, bytes);
        if (HasFailure())
            break;
    }
    EXPECT_LT(peakMemoryKb() - memoryBefore, MemoryGrowthKb) << "memory beyond the files' size";
}

TEST_F(Damage, OpeningOnAFullDiskLeavesNothingBehind)
{
    const QByteArray bytes = handSet({curve("one", 3, 2), curve("two", 4)}, {{1024, 10}});
    for (rlim_t limit : {rlim_t(0), rlim_t(50), rlim_t(1000)}) {
        SCOPED_TRACE(limit);
        fresh();
        const QString file = path(QStringLiteral("set.xy"));
        writeAll(file, bytes);
        choose(file);
        {
            FileSizeLimit full(limit);
            openregroup();
        }
        regroupement();
        closefile(0);
        ui::Script::instance().reset();
        EXPECT_EQ(readAll(file), bytes);
        EXPECT_EQ(leftBeside(file), QStringList{});
    }
}

// A file the user may not read is not offered read-only access: the
// platform's permission text says why it cannot be opened.
TEST_F(Damage, UnreadableFileIsToldAsSuch)
{
    const QByteArray bytes = handSet({curve("one", 3)});
    const QString file = path(QStringLiteral("set.xy"));
    writeAll(file, bytes);
    QFile::setPermissions(file, QFileDevice::WriteOwner);
    choose(file);
    {
        const testenv::WithoutFileOverrides asAUser;
        ASSERT_FALSE(QFile(file).open(QIODevice::ReadOnly)) << "the file can be read";
        openregroup();
    }
    EXPECT_EQ(ds.openresult, QStringLiteral("n"));
    ASSERT_EQ(ui::Script::instance().failures().size(), 1);
    EXPECT_TRUE(ui::Script::instance().failures().first().contains(runtime::vberror(70).description()));
    ui::Script::instance().reset();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(leftBeside(file), QStringList{});
}

// Names with "*" and "?" are legal on Linux: every file the program deletes
// for such a set is the one it named, never the others of its folder.
TEST_F(Damage, PatternCharactersInANameDeleteNoOtherFile)
{
    const QStringList decoys = {"a.xy", "data1.xy", "dataX.xy", "other.tms", "note0", "x2", "x7", "y.txt", "W"};
    enum class Close { unchanged, rewritten, killed };
    for (const char *name : {"*.xy", "data?.xy", "*.tms", "data?.tms"}) {
        const bool tms = QByteArray(name).endsWith(".tms");
        for (Close close : {Close::unchanged, Close::rewritten, Close::killed}) {
            // killset leaves a variant's header member, as it should.
            if (tms && close == Close::killed)
                continue;
            SCOPED_TRACE(std::string(name) + " closed " + std::to_string(int(close)));
            fresh();
            for (const QString &decoy : decoys)
                writeAll(path(decoy), decoy.toLatin1());
            const QByteArray bytes = tms ? tmsSet(3, 3) : handSet({curve("one", 3, 1)}, {{1024, 10}});
            const QString file = path(QString::fromLatin1(name));
            writeAll(file, bytes);
            choose(file);
            openregroup();
            ASSERT_EQ(ds.openresult, QStringLiteral("o"));
            switch (close) {
            case Close::unchanged:
                regroupement();
                break;
            case Close::rewritten:
                setdirty(tms ? 12 : 2, -1);
                messages::ops.endingflag = QStringLiteral("o");
                regroupement();
                break;
            case Close::killed:
                killset();
                killmembers();
                break;
            }
            closefile(0);
            EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
                << ui::Script::instance().failures().join(u'\n').toStdString();
            for (const QString &decoy : decoys)
                EXPECT_EQ(readAll(path(decoy)), decoy.toLatin1()) << decoy.toStdString();
            EXPECT_TRUE(QFile::exists(file));
            QStringList expected = decoys;
            expected.append(QString::fromLatin1(name));
            expected.sort();
            QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            left.sort();
            EXPECT_EQ(left, expected);
            for (const QString &entry : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(path(entry));
        }
    }
}

} // namespace
