// Functions to points: the whole command driven by script, the sets it
// writes read back against bytes laid out by hand, and the polynomial rules.
#include "tests/generated/fixture.h"
#include "tests/common/otherprogram.h"

#include "dataset/marker.h"

#include "messages/msgtext.h"
#include "platform/files/bytes.h"
#include "platform/runtime/locale.h"

#include <cstring>

using dataset::ds;
using generated::gs;
using messages::msgtext;

namespace {

double f64at(const QByteArray &bytes, int pos)
{
    double v = 0;
    std::memcpy(&v, bytes.constData() + pos, 8);
    return v;
}

std::int32_t i32at(const QByteArray &bytes, int pos)
{
    std::int32_t v = 0;
    std::memcpy(&v, bytes.constData() + pos, 4);
    return v;
}

} // namespace

class FunctionsTest : public GeneratedTest {
protected:
    // The questions up to the polynomials: curves, points, first x, step.
    void plan(const QString &file, const QString &curves, const QString &points, const QString &x0,
              const QString &step)
    {
        answer(QStringLiteral("dialog ") + file);
        boxreply(curves);
        boxreply(points);
        boxreply(x0);
        boxreply(step);
    }
    // One curve's degrees and coefficients, then Yes to its text.
    void poly(const QStringList &num, const QStringList &den)
    {
        for (const QString &c : num)
            reply(c);
        for (const QString &c : den)
            reply(c);
        answer(QStringLiteral("box yes"));
    }
    // Default names, parameters and comments.
    void ending(int curves)
    {
        for (int c = 0; c < curves; ++c)
            reply(QString());
        defaultparams();
        reply(QString());
    }
    const runtime::ScopedLocale point_{runtime::Locale(u'.', u',')};
};

TEST_F(FunctionsTest, AParabolaIsWrittenAndSaved)
{
    const QString file = path(QStringLiteral("parabola"));
    plan(file, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1"));
    reply(QStringLiteral("2"));
    reply(QStringLiteral("0"));
    poly({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}, {QStringLiteral("1")});
    ending(1);
    generated::genfnpoints();
    EXPECT_FALSE(messages::cancelled());
    const QByteArray bytes = readAll(file + QStringLiteral(".xy"));
    // General record, "A1", one curve record, "B2", three points, "C3",
    // "D4", 25 comments of 82 bytes, "E5".
    ASSERT_EQ(bytes.size(), 101 + 2 + 62 + 2 + 3 * 30 + 2 + 2 + 25 * 82 + 2);
    EXPECT_EQ(bytes.mid(5, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(bytes.mid(7, 4), QByteArray("nnnn"));
    EXPECT_EQ(bytes.at(96), ' ') << "item 21 of short comments";
    EXPECT_EQ(bytes.mid(97, 2), QByteArray("v6"));
    EXPECT_EQ(i32at(bytes, 103), 3);
    EXPECT_EQ(bytes.mid(107, 40), QByteArray("(x^2)/(1)").leftJustified(40));
    const double xs[] = {0, 1, 2};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int at = 167 + 30 * k;
        EXPECT_EQ(f64at(bytes, at), xs[k]);
        EXPECT_EQ(f64at(bytes, at + 8), xs[k] * xs[k]);
        EXPECT_EQ(bytes.mid(at + 16, 2), QByteArray("\x01\x00", 2));
        EXPECT_EQ(i32at(bytes, at + 18), k + 1);
        EXPECT_EQ(bytes.mid(at + 22, 8), QByteArray(8, ' ')) << "an empty record's fields";
    }
    EXPECT_EQ(bytes.mid(257, 2), QByteArray("C3"));
    EXPECT_EQ(bytes.mid(261, 82), QByteArray(82, ' '));
}

TEST_F(FunctionsTest, ReplacingAnExistingSetAsksAndKeepsNoneOfItsBytes)
{
    const QString file = path(QStringLiteral("old.xy"));
    writeAll(file, QByteArray(3000, 'Z'));
    writeAll(path(QStringLiteral("old3")), QByteArray(101, 'Q'));
    answer(QStringLiteral("dialog ") + file);
    answer(QStringLiteral("box yes"));
    boxreply(QStringLiteral("1"));
    boxreply(QStringLiteral("3"));
    boxreply(QStringLiteral("0"));
    boxreply(QStringLiteral("1"));
    reply(QStringLiteral("0"));
    reply(QStringLiteral("0"));
    poly({QStringLiteral("7")}, {QStringLiteral("1")});
    ending(1);
    generated::genfnpoints();
    const QByteArray bytes = readAll(file);
    EXPECT_FALSE(bytes.contains('Z'));
    EXPECT_FALSE(bytes.contains('Q'));
    EXPECT_EQ(bytes.size(), 101 + 2 + 62 + 2 + 3 * 30 + 2 + 2 + 25 * 82 + 2);
    EXPECT_EQ(ds.datafile, file);
    // The members are the new set's working members; nothing was left
    // beside the replaced file, and no member kept the old bytes.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.contains(QStringLiteral("quorel-")));
        EXPECT_FALSE(readAll(path(name)).contains('Q'));
    }
}

// Another running program has the set of the name chosen open: its members
// hold its work, and its save will write them back into the file. The new
// set is refused before anything of the old one goes, in the words of an
// opening, and no set is current, so that nothing done later touches it.
TEST_F(FunctionsTest, ReplacingASetAnotherRunHasOpenIsRefusedAndRemovesNothing)
{
    const testenv::OtherProgram other;
    ASSERT_GT(other.stamp().pid, 0);
    const QString file = path(QStringLiteral("old.xy"));
    const QStringList names = {QStringLiteral("old.xy"), QStringLiteral("old0"), QStringLiteral("old2"),
                               QStringLiteral("old3"), QStringLiteral("old4"), QStringLiteral("old7")};
    writeAll(file, QByteArray(3000, 'Z'));
    dataset::writemarker(path(QStringLiteral("old0")), dataset::InUseMarker{1, {other.stamp()}});
    for (const QString &member : names.mid(2))
        writeAll(path(member), QByteArray(60, 'Q') + member.toLatin1());
    std::vector<QByteArray> before;
    for (const QString &name : names)
        before.push_back(readAll(path(name)));
    answer(QStringLiteral("dialog ") + file);
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("box ok"));
    generated::genfnpoints();
    expectScriptClean();
    const QString said = ui::Script::instance().answered().back().text;
    EXPECT_TRUE(said.contains(file + QStringLiteral(" is open in another run of the program (process ")
                              + QString::number(other.stamp().pid) + u')'))
        << said.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), names);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(readAll(path(names[int(i)])), before[i]) << names[int(i)].toStdString();
    EXPECT_TRUE(ds.datafile.isEmpty());
    EXPECT_TRUE(ds.setfile2.isEmpty());
}

TEST_F(FunctionsTest, ACancelAfterTheChoiceLeavesTheOldSetAndNoMember)
{
    const QString file = path(QStringLiteral("old.xy"));
    writeAll(file, QByteArray(300, 'Z'));
    answer(QStringLiteral("dialog ") + file);
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("type feuille13.Text2 1"));
    answer(QStringLiteral("click feuille13.commande2"));   // Cancel: empty answer
    answer(QStringLiteral("box no"));                      // message 9: end
    generated::genfnpoints();
    EXPECT_EQ(readAll(file), QByteArray(300, 'Z'));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("old.xy")}));
    EXPECT_TRUE(ds.datafile.isEmpty());

    answer(QStringLiteral("dialog ") + path(QStringLiteral("new")));
    answer(QStringLiteral("type feuille13.Text2 1"));
    answer(QStringLiteral("click feuille13.commande2"));
    answer(QStringLiteral("box no"));
    generated::genfnpoints();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("old.xy")}));
}

TEST_F(FunctionsTest, PointCountsAndStepsOutsideTheSumTablesAreRefused)
{
    answer(QStringLiteral("dialog ") + path(QStringLiteral("n")));
    boxreply(QStringLiteral("1"));
    boxreply(QStringLiteral("20000"));
    boxreply(QStringLiteral("0"));
    boxreply(QStringLiteral("1"));
    answer(QStringLiteral("box ok"));                      // message 281
    boxreply(QStringLiteral("0.5"));
    // Then the degree question: the window closed ends the command.
    answer(QStringLiteral("click Feuille3.Commande3"));
    answer(QStringLiteral("box ok"));
    generated::genfnpoints();
    ASSERT_FALSE(boxtexts().isEmpty());
    EXPECT_EQ(boxtexts().at(0), msgtext(281));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(FunctionsTest, AStepTooSmallToMoveTheAbscissasIsRefusedAsAZeroStep)
{
    // In single precision x + step would stay x from the first abscissa
    // (or the last one, for a negative step) and the curve would never end.
    const struct {
        const char *x0, *step;
    } rows[] = {{"1000", "0.000001"}, {"-16000", "0.0005"}, {"100", "-0.000001"}, {"0", "0"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.x0 + std::string(" by ") + r.step);
        // Each row runs the command from a fresh start.
        TearDown();
        SetUp();
        answer(QStringLiteral("dialog ") + path(QStringLiteral("n")));
        boxreply(QStringLiteral("1"));
        boxreply(QStringLiteral("3"));
        boxreply(QLatin1String(r.x0));
        boxreply(QLatin1String(r.step));
        answer(QStringLiteral("box ok"));  // message 236
        boxreply(QStringLiteral("1"));
        // Then the degree question: the window closed ends the command.
        answer(QStringLiteral("click Feuille3.Commande3"));
        answer(QStringLiteral("box ok"));
        generated::genfnpoints();
        expectScriptClean();
        ASSERT_FALSE(boxtexts().isEmpty());
        EXPECT_EQ(boxtexts().at(0), msgtext(236));
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(FunctionsTest, ADivisionByZeroSkipsThePointOrRecomputesIt)
{
    // 1 / x from -1 over 3 points (x = -1, 0, 1), twice: Yes skips x = 0,
    // No gives a new denominator x + 1 for the same point.
    const QString file = path(QStringLiteral("div"));
    plan(file, QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("-1"), QStringLiteral("1"));
    for (int c = 0; c < 2; ++c) {
        reply(QStringLiteral("0"));
        reply(QStringLiteral("1"));
    }
    poly({QStringLiteral("1")}, {QStringLiteral("0"), QStringLiteral("1")});
    poly({QStringLiteral("1")}, {QStringLiteral("0"), QStringLiteral("1")});
    answer(QStringLiteral("box yes"));                     // curve 1, x = 0: skip
    reply(QString());
    answer(QStringLiteral("box no"));                      // curve 2, x = 0: modify
    reply(QStringLiteral("1"));
    reply(QStringLiteral("1"));
    answer(QStringLiteral("box yes"));
    reply(QString());
    defaultparams();
    reply(QString());
    generated::genfnpoints();
    const QByteArray bytes = readAll(file + QStringLiteral(".xy"));
    ASSERT_GT(bytes.size(), 101 + 2 + 124 + 2);
    EXPECT_EQ(i32at(bytes, 103), 2) << "the skipped point is not written";
    EXPECT_EQ(i32at(bytes, 103 + 62), 3) << "and the next curve is not lengthened";
    const int points = 101 + 2 + 124 + 2;
    EXPECT_EQ(f64at(bytes, points + 30), 1.0);        // curve 1: x = 1
    EXPECT_EQ(f64at(bytes, points + 60 + 8), -1.0);   // curve 2, x = -1
    EXPECT_EQ(f64at(bytes, points + 90), 0.0);        // curve 2, x = 0
    EXPECT_EQ(f64at(bytes, points + 90 + 8), 1.0) << "recomputed with the new denominator";
}

TEST_F(FunctionsTest, AnnulAtTheSecondNameWritesEveryPointOnce)
{
    const QString file = path(QStringLiteral("annul"));
    plan(file, QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1"));
    for (int c = 0; c < 2; ++c) {
        reply(QStringLiteral("0"));
        reply(QStringLiteral("0"));
    }
    poly({QStringLiteral("1")}, {QStringLiteral("1")});
    poly({QStringLiteral("2")}, {QStringLiteral("1")});
    reply(QString());
    answer(QStringLiteral("click Feuille3.commande2"));    // "annul" at curve 2
    answer(QStringLiteral("box ok"));
    ending(2);
    generated::genfnpoints();
    const QByteArray bytes = readAll(file + QStringLiteral(".xy"));
    EXPECT_EQ(bytes.size(), 101 + 2 + 124 + 2 + 6 * 30 + 2 + 2 + 25 * 82 + 2);
}

TEST_F(FunctionsTest, PolynomialTextsAndValues)
{
    EXPECT_EQ(generated::polytext(2, {3, 0, 2}), QStringLiteral("2 * (x^2)+3"));
    EXPECT_EQ(generated::polytext(1, {0, 1}), QStringLiteral("(x^1)"));
    EXPECT_EQ(generated::polytext(-2, {1, 0, 5}), QStringLiteral("1+5 * (x^-2)"));
    EXPECT_EQ(generated::polytext(1, {0, 0}), QStringLiteral("0"));

    ds.ncurves = 2;
    gs.numdeg.redim(0, 2);
    gs.dendeg.redim(0, 2);
    gs.numdeg[1] = 3;
    gs.numdeg[2] = -5;
    gs.dendeg[1] = gs.dendeg[2] = 0;
    gs.numcoef.redim(0, 5, 0, 2);
    gs.dencoef.redim(0, 0, 0, 2);
    EXPECT_EQ(gs.numcoef.ubound1(), 5);
    generated::initfnsums();
    EXPECT_EQ(gs.numsum.ubound1(), 32766);
    // 2 + 3/x at x = 0: the numerator of a negative degree is 0 there.
    gs.numdeg[1] = -1;
    gs.numcoef(0, 1) = 2;
    gs.numcoef(1, 1) = 3;
    gs.dencoef(0, 1) = 1;
    EXPECT_EQ(generated::evalratio(1, 0), 0.0f);
    gs.numsum(gs.sumoffset + 1, 1) = gs.densum(gs.sumoffset + 1, 1) = 0;
    EXPECT_EQ(generated::evalratio(1, 1), 5.0f);
    // Beyond single precision: error 6, never an infinity.
    gs.numdeg[1] = 0;
    gs.numcoef(0, 1) = 3e38f;
    gs.dencoef(0, 1) = 1e-10f;
    gs.numsum(gs.sumoffset + 2, 1) = gs.densum(gs.sumoffset + 2, 1) = 0;
    EXPECT_EQ(testenv::errorOf([] { generated::evalratio(1, 2); }), 6);
}
