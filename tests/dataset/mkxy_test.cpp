// The data set writer tool: what it writes from a description, the shipped
// demonstration sets kept in step with their descriptions, and the
// descriptions it refuses without touching the output.
#include "dataset/dataset.h"

#include "tests/common/testenv.h"
#include "tests/dataset/helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dataset;

namespace {

// Paths are taken from the folder above the one holding the test program, so the tool and the
// built demonstration sets are found whatever the current directory is. cleanPath folds the "/../"
// away.
QString buildPath(const QString &relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../")
                           + relative);
}

// An empty name gives the demonstration folder itself, which is how the tests below list it.
QString demoSource(const QString &name)
{
    return QDir::cleanPath(testenv::dataPath(QStringLiteral("../../data/demo/") + name));
}

// A function that returns a value cannot use ASSERT, so a file that does not open is recorded as a
// failure and gives empty bytes, and the calling test carries on.
QByteArray contents(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

struct ToolRun {
    int exitCode;
    QString errors;
};

// The arguments go to the tool as a list, without a shell, so blanks in a path need no quoting. A
// tool that cannot start or runs past 30 seconds fails the expectation here. Standard error is
// read after the tool has ended, so the text is whole.
ToolRun mkxy(const QString &description, const QString &output)
{
    QProcess tool;
    tool.start(buildPath(QStringLiteral("tools/quorel_mkxy")), {description, output});
    EXPECT_TRUE(tool.waitForFinished(30000));
    return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardError())};
}

// Gives each test a folder of its own. write() reuses one file name and truncates it, so a test
// can run the tool on several descriptions in turn; output() is a bare path, and nothing exists
// there until the tool or the test makes it.
class Mkxy : public testing::Test {
protected:
    QString write(const QByteArray &text)
    {
        const QString path = dir.filePath(QStringLiteral("set.txt"));
        // The file closes as it goes out of scope at the return, which flushes the text before the
        // tool is started on it.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    QString output() const { return dir.filePath(QStringLiteral("set.xy")); }

    QTemporaryDir dir;
};

// Record positions count from 1 and QByteArray from 0, hence the minus one. A position too near
// the end gives a short slice, which decode refuses with error 9 instead of filling in.
template <typename Rec>
Rec recordAt(const QByteArray &bytes, std::int64_t position)
{
    return decode<Rec>(bytes.mid(position - 1, Rec::length));
}

TEST(DemoSets, ShippedCopiesAreWhatTheBuildMakesOfTheirDescriptions)
{
    const QStringList names = QDir(demoSource(QString())).entryList({QStringLiteral("*.txt")});
    // The number is fixed so that an empty or wrong folder cannot pass by looping over nothing. A
    // new demonstration set must raise it.
    ASSERT_EQ(names.size(), 4);
    for (const QString &txt : names) {
        const QString xy = QString(txt).replace(QStringLiteral(".txt"), QStringLiteral(".xy"));
        SCOPED_TRACE(xy.toStdString());
        const QByteArray built = contents(buildPath(QStringLiteral("data/demo/") + xy));
        EXPECT_EQ(contents(demoSource(xy)), built);
        // Equal copies could share the same damage, so the built bytes are diagnosed as well.
        EXPECT_EQ(diagnose(built).damage, Damage::none);
    }
}

// A first user opens every demonstration set without the question about
// names that end as the members' names do.
TEST(DemoSets, NoNameEndsAsAMemberDoes)
{
    const QStringList names = QDir(demoSource(QString())).entryList({QStringLiteral("*.xy")});
    ASSERT_FALSE(names.isEmpty());
    for (const QString &xy : names) {
        SCOPED_TRACE(xy.toStdString());
        // completeBaseName drops just the last suffix: growth.xy gives growth, whose last letter h
        // is accepted, while a name such as run3.xy would fail.
        const QString base = QFileInfo(xy).completeBaseName();
        EXPECT_FALSE(QStringLiteral("2345").contains(base.back()));
    }
}

TEST(DemoSets, DatedSeriesHoldsDayNumbersAndWeights)
{
    const QByteArray bytes = contents(demoSource(QStringLiteral("monthly_temperature.xy")));
    const generalrec g = decode<generalrec>(bytes);
    EXPECT_EQ(g.xdates, QStringLiteral("o"));
    // Its x axis is shifted to its first day, 1 January 2023: read from its
    // file, a set without a shift plots from day 0.
    EXPECT_EQ(g.xshift, QStringLiteral("O"));
    // A Single holds whole numbers exactly up to 16777216, so day numbers of this size can be
    // compared for equality.
    EXPECT_EQ(g.xshiftval, 738536.0f);
    EXPECT_EQ(g.weighted, QStringLiteral("O"));
    EXPECT_EQ(g.ncurves, 1);
    const XyLayout layout = diagnose(bytes).layout;
    // The counts are asserted because the positions of the records read below follow from them.
    ASSERT_EQ(layout.npoints, 12);
    ASSERT_EQ(layout.nweights, 2);
    // 1 January 2000 is day 730135; 23 years later with 6 leap years.
    EXPECT_EQ(recordAt<pointrec>(bytes, pointpos(1, 1)).x, 730135 + 23 * 365 + 6);
    // pointpos takes the number of curves in the set, then the running number of the point over
    // the whole set.
    const pointrec december = recordAt<pointrec>(bytes, pointpos(1, 12));
    // 334 days lie before 1 December in a year that is not a leap year.
    EXPECT_EQ(december.x, 738536 + 334);
    EXPECT_EQ(december.y, 5.0);
    EXPECT_EQ(december.point, 12);
    const weightrec july = recordAt<weightrec>(bytes, layout.weightPos(1));
    // Numbered by the record numbers of their points.
    EXPECT_EQ(july.seqno, 7);
    EXPECT_EQ(july.curve, 1);
    // 181 days lie before 1 July: 31 + 28 + 31 + 30 + 31 + 30.
    EXPECT_EQ(july.x, 738536.0f + 181);
    EXPECT_EQ(july.weight, 2.0f);
    EXPECT_EQ(recordAt<weightrec>(bytes, layout.weightPos(2)).seqno, 8);
}

TEST(DemoSets, HistogramNamesItsClasses)
{
    const QByteArray bytes = contents(demoSource(QStringLiteral("histogram.xy")));
    EXPECT_EQ(decode<generalrec>(bytes).nnames, 8);
    const XyLayout layout = diagnose(bytes).layout;
    // A label fills ten characters, so the seven of 160-165 are followed by three blanks.
    EXPECT_EQ(recordAt<commentrec>(bytes, layout.commentPos(3)).label,
              QStringLiteral("160-165   "));
    EXPECT_TRUE(recordAt<commentrec>(bytes, layout.commentPos(1))
                    .text.startsWith(QStringLiteral("Number of adults")));
}

// The set the options dialog offers the mouse filter for: positive
// abscissae and ordinates, no dates, weights or names.
TEST(DemoSets, GrowthHasPositiveValuesOnly)
{
    const QByteArray bytes = contents(demoSource(QStringLiteral("growth.xy")));
    const generalrec g = decode<generalrec>(bytes);
    // The letter is compared without regard to case because xdates may hold a small o, as the
    // dated series above does.
    EXPECT_NE(g.xdates.toUpper(), QStringLiteral("O"));
    EXPECT_NE(g.weighted, QStringLiteral("O"));
    EXPECT_EQ(g.nnames, 0);
    EXPECT_EQ(g.ncurves, 2);
    const XyLayout layout = diagnose(bytes).layout;
    ASSERT_EQ(layout.npoints, 48);
    // k is the running number over both curves, so the one loop reaches all 48 points.
    for (int k = 1; k <= layout.npoints; ++k) {
        SCOPED_TRACE(k);
        const pointrec point = recordAt<pointrec>(bytes, pointpos(g.ncurves, k));
        EXPECT_GT(point.x, 0);
        EXPECT_GT(point.y, 0);
    }
}

TEST_F(Mkxy, WritesEveryFieldTheDescriptionGives)
{
    // The title is given in UTF-8. Lines before the first curve describe the set; those after a
    // curve line belong to that curve, until comment and label. A "w" line names its point by
    // abscissa, so "w 2 3.5" weights the point at x = 2, not the second point as such.
    const QString description = write("# a test set\n"
                                      "title Essai \xc5\x93uvre\n"
                                      "tag 88888\n"
                                      "extcomments 1\n"
                                      "dateopt 3\n"
                                      "xshiftval 2.5\n"
                                      "\n"
                                      "curve first\n"
                                      "weight 0.5\n"
                                      "color 4\n"
                                      "xshift -7\n"
                                      "1 10\n"
                                      "2 20\n"
                                      "w 2 3.5\n"
                                      "curve second\n"
                                      "0.25 -1e3\n"
                                      "w 0.25 4\n"
                                      "comment Une ligne\n"
                                      "label lab\n");
    const ToolRun run = mkxy(description, output());
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QByteArray bytes = contents(output());
    const SetDiagnosis d = diagnose(bytes);
    ASSERT_EQ(d.damage, Damage::none);
    // "extcomments 1" selects the wide comment record of 212 bytes, which is why the comment is
    // decoded as commentxrec below.
    EXPECT_EQ(d.layout.commentlen, commentxrec::length);
    EXPECT_EQ(d.layout.ntunings, 0);

    const generalrec g = decode<generalrec>(bytes);
    EXPECT_EQ(g.tag, QStringLiteral("88888"));
    EXPECT_EQ(g.title.trimmed(), QString::fromUtf8("Essai œuvre"));
    EXPECT_EQ(g.ncurves, 2);
    EXPECT_EQ(g.dateopt, 3);
    EXPECT_EQ(g.xshiftval, 2.5f);
    // The description has no line for this flag; it follows from the "w" lines.
    EXPECT_EQ(g.weighted, QStringLiteral("O"));
    // The description says nothing of lines, columns or the spare field: 25, 80 and v6 are filled
    // in by the tool.
    EXPECT_EQ(g.nlines, 25);
    EXPECT_EQ(g.ncols, 80);
    EXPECT_EQ(g.nnames, 1);
    EXPECT_EQ(g.spare1, QStringLiteral("v6"));

    const curverec first = recordAt<curverec>(bytes, d.layout.curvePos(1));
    EXPECT_EQ(first.name.trimmed(), QStringLiteral("first"));
    EXPECT_EQ(first.npoints, 2);
    EXPECT_EQ(first.nweights, 1);
    EXPECT_EQ(first.weight, 0.5f);
    EXPECT_EQ(first.color, 4);
    EXPECT_EQ(first.xshift, -7);
    const curverec second = recordAt<curverec>(bytes, d.layout.curvePos(2));
    EXPECT_EQ(second.npoints, 1);
    // A curve without a weight line gets 1.
    EXPECT_EQ(second.weight, 1.0f);

    // The first curve has two points, so the only point of the second is record 3 of the set, yet
    // its own number starts again at 1.
    const pointrec last = recordAt<pointrec>(bytes, pointpos(2, 3));
    EXPECT_EQ(last.x, 0.25);
    EXPECT_EQ(last.y, -1000.0);
    EXPECT_EQ(last.curve, 2);
    EXPECT_EQ(last.point, 1);
    EXPECT_EQ(last.filtercode, QStringLiteral("0"));
    const weightrec w = recordAt<weightrec>(bytes, d.layout.weightPos(1));
    // The abscissa 2 belongs to the second point of the first curve, hence record 2.
    EXPECT_EQ(w.seqno, 2);
    EXPECT_EQ(w.curve, 1);
    EXPECT_EQ(w.x, 2.0f);
    EXPECT_EQ(w.weight, 3.5f);
    // The second curve's point is record 3 of the set.
    const weightrec w2 = recordAt<weightrec>(bytes, d.layout.weightPos(2));
    EXPECT_EQ(w2.seqno, 3);
    EXPECT_EQ(w2.curve, 2);
    const commentxrec c = recordAt<commentxrec>(bytes, d.layout.commentPos(1));
    EXPECT_EQ(c.text.trimmed(), QStringLiteral("Une ligne"));
    EXPECT_EQ(c.label.trimmed(), QStringLiteral("lab"));
}

TEST_F(Mkxy, RefusesAWrongLineAndLeavesTheOutputAlone)
{
    const struct {
        const char *text;
        const char *line;
    } rows[] = {
        {"title t\n1 2\n", ":2:"},
        {"curve a\n2023-02-29 1\n", ":2:"},
        {"curve a\n2024-02-29 1\n2023-13-01 1\n", ":3:"},
        {"xshift NO\n", ":1:"},
        {"dateopt 40000\n", ":1:"},
        {"curve a\n1 2 3\n", ":2:"},
        {"curve a\n1\n", ":2:"},
        {"curve a\nw 1\n", ":2:"},
        {"curve a\n1 2\nw 3 1\n", ":3:"},
        {"curve a\ntitle late\n", ":2:"},
        {"w 1 2\n", ":1:"},
    };
    const QByteArray before("previous contents");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        {
            QFile old(output());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(before);
        }
        const ToolRun run = mkxy(write(row.text), output());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QLatin1String(row.line))) << run.errors.toStdString();
        // The refusal must come before the output is opened for writing, or these bytes would be
        // gone.
        EXPECT_EQ(contents(output()), before);
    }
}

// A set of a hundred curves is made (the gallery plots one); past 250,
// the most the curve list shows, the description is refused.
TEST_F(Mkxy, AHundredCurvesAreMadeAndMoreThan250Refused)
{
    const auto curves = [](int n) {
        QByteArray text;
        for (int c = 1; c <= n; ++c)
            text += "curve c\n1 1\n";
        return text;
    };
    EXPECT_EQ(mkxy(write(curves(100)), output()).exitCode, 0);
    // The set just made is removed so that the last check shows the refused run created nothing.
    QFile::remove(output());
    const ToolRun run = mkxy(write(curves(251)), output());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QLatin1String(":501:"))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(output()));
}

} // namespace
