// The "filter" command on small data sets written for each test: the point
// codes on disk, the general record's filter items, the description
// records, the refusals of the dialogue and the all-or-nothing marking.
#include "tests/plot/window/pipelinefixture.h"

#include "dataset/dataset.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/records.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "platform/files/filenum.h"
#include "plot/window/filter.h"
#include "platform/companion/settings.h"
#include "shell/state.h"

#include <QDir>
#include <QTimer>

namespace pipelinetest {
namespace {

class Filter : public Pipeline {
protected:
    void SetUp() override
    {
        Pipeline::SetUp();
        screen(1024, 768);
        // The file dialogs open in the data folder of key 0.
        companion::writeKey(0, 0, dir.path());
    }
    void TearDown() override
    {
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(u'\n').toStdString();
        EXPECT_TRUE(ui::Script::instance().idle()) << "answers left unused";
        Pipeline::TearDown();
    }

    // y = 0..100 at x = 1..101 on one curve, plus the extra lines.
    QString ramp(const QString &general = QString(), int n = 101, const QString &name = QStringLiteral("plot.xy"))
    {
        QString text = general + QStringLiteral("curve a\n");
        for (int k = 1; k <= n; ++k)
            text += QStringLiteral("%1 %2\n").arg(k).arg(k - 1);
        return makeset(text, name);
    }
    // Whether a box answered from the index from on said text.
    static bool boxsince(std::size_t from, const QString &text)
    {
        const auto &seen = ui::Script::instance().answered();
        for (std::size_t i = from; i < seen.size(); ++i)
            if (seen[i].text.contains(text))
                return true;
        return false;
    }

    // One run of the command, the answers queued by the caller after the
    // start box and the file dialog.
    void start(const QString &path)
    {
        // Each run starts as a pass of the command loop with no data set in
        // use, so the file dialog comes at once.
        dataset::ds = {};
        dataset::choice = {};
        // One user: the in-use marker of a run is no other user's.
        dataset::ds.markopt = 0;
        messages::ops = {};
        say("box ok");  // 344
        say(QStringLiteral("dialog ") + path);
    }
    // The input box answered with text.
    static void input(const QString &text)
    {
        say(QStringLiteral("type feuille13.Text2 ") + text);
        say("click feuille13.commande1");
    }
    static void input(const char *text) { input(QString::fromUtf8(text)); }
    void run()
    {
        plot::window::progfilter();
        // The members go back into the data file and the set is closed, as
        // the end of the program does.
        dataset::regroupement();
        dataset::closefile(0);
        files::Reset();
    }

    static QByteArray bytes(const QString &file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        return in.readAll();
    }
    // The filter codes of the n point records, as one text.
    static QString codes(const QString &path, int n, int ncurves = 1)
    {
        const QByteArray data = bytes(path);
        QString text;
        for (int k = 1; k <= n; ++k)
            text += QChar::fromLatin1(data.at(dataset::pointpos(std::int16_t(ncurves), k) - 1 + 22));
        return text;
    }
    static dataset::generalrec general(const QString &path)
    {
        return dataset::decode<dataset::generalrec>(bytes(path).left(dataset::generalrec::length));
    }
    // Comment record m of the data file of one curve of 101 points.
    static QString comment(const QString &path, int record)
    {
        dataset::XyLayout layout;
        layout.ncurves = 1;
        layout.npoints = 101;
        const QByteArray data = bytes(path);
        return dataset::decode<dataset::commentrec>(data.mid(layout.commentPos(record) - 1, 82)).text.trimmed();
    }

    // The codes of y = 0..100 with those inside given by a predicate.
    template <typename Inside>
    static QString expected(Inside inside, QChar in = u'1', QChar out = u'0')
    {
        QString text;
        for (int y = 0; y <= 100; ++y)
            text += inside(y) ? in : out;
        return text;
    }
};

TEST_F(Filter, AFirstFilterOnYFromTheMaximumMarksTheTopOfTheRange)
{
    const QString path = ramp();
    start(path);
    input("y");
    input("1");
    input("10");
    say("box yes");  // the shift of variable of y
    say("box ok");   // 185
    run();
    EXPECT_EQ(codes(path, 101), expected([](int y) { return y >= 90; }));
    const dataset::generalrec g = general(path);
    EXPECT_EQ(g.filter, QLatin1String("1"));
    EXPECT_EQ(g.filterscope, 10.0f);
    EXPECT_EQ(g.filteraxis, QLatin1String("Y"));
    EXPECT_EQ(g.yshift, QLatin1String("O"));
    EXPECT_EQ(comment(path, 25), QLatin1String("filter : 1 ; axis : y ; from : max. value ; scope : 10"));
    EXPECT_TRUE(anyboxsays(messages::msgtext(994)));
    EXPECT_EQ(messages::ops.opcount, 1);
    EXPECT_FALSE(messages::cancelled());
}

// The second filter adds its bit to the codes inside and leaves the others;
// the fourth run, on a set with three filters, starts again from filter 1.
TEST_F(Filter, FiltersAddUpToThreeAndTheFourthStartsAgain)
{
    const QString path = ramp();
    start(path);
    input("y");
    input("1");
    input("10");  // y >= 90: filter 1
    say("box no");    // no shift of variable
    say("box ok");
    run();

    start(path);
    say("box yes");   // 990: keep the first filter
    input("x");
    input("2");
    input("4");   // x <= 5, y <= 4: filter 2
    say("box no");
    say("box ok");
    run();
    EXPECT_EQ(codes(path, 101), expected([](int y) { return y >= 90 || y <= 4; }).replace(0, 5, QStringLiteral("22222")));
    dataset::generalrec g = general(path);
    EXPECT_EQ(g.filter, QLatin1String("2"));
    EXPECT_EQ(g.nlines, 23) << "the comment lines stop before the descriptions";
    EXPECT_EQ(comment(path, 24), QLatin1String("filter : 2 ; axis : x ; from : min. value ; scope : 4"));
    EXPECT_TRUE(comment(path, 25).startsWith(QLatin1String("filter : 1 ;")));

    start(path);
    say("box yes");   // keep both
    input("y");
    input("3");
    input(">=");
    input("95");  // y >= 95: filter 3, no position asked
    say("box no");
    say("box ok");
    run();
    QString third = expected([](int y) { return y >= 90; });
    for (int y = 95; y <= 100; ++y)
        third[y] = u'5';
    third.replace(0, 5, QStringLiteral("22222"));
    EXPECT_EQ(codes(path, 101), third);
    g = general(path);
    EXPECT_EQ(g.filter, QLatin1String("3"));
    EXPECT_EQ(g.filterscope, -239.0f);
    EXPECT_EQ(comment(path, 23), QLatin1String("filter : 3 ; axis : y ; scope : >= ; spec. val. : 95"));

    start(path);
    say("box no");    // 993: no, the filters stay
    run();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(codes(path, 101), third);

    start(path);
    say("box yes");   // 993: go on, the earlier filters are lost
    input("y");
    input("2");
    input("0");   // y <= 0
    say("box no");
    say("box ok");
    run();
    EXPECT_EQ(codes(path, 101), expected([](int y) { return y == 0; }));
    EXPECT_EQ(general(path).filter, QLatin1String("1"));
}

// Reference values: scope 0 keeps the reference alone with no position
// asked, a negative scope keeps nothing (message 187, no description), a
// scope of four characters is a scope like any other, and the positions
// place the band.
TEST_F(Filter, ReferenceValuesAndPositions)
{
    struct Row {
        const char *name;
        QStringList answers;
        std::function<bool(int)> inside;
        const char *item13;
        const char *description;
    };
    const Row rows[] = {
        {"scope 0", {"0", "50"}, [](int y) { return y == 50; }, "1",
         "filter : 1 ; axis : y ; scope : 0 ; spec. val. : 50 : top"},
        {"negative scope", {"-5", "50"}, [](int) { return false; }, "n", ""},
        {"a scope of four characters", {"1000", "0", "+"}, [](int) { return true; }, "1",
         "filter : 1 ; axis : y ; scope : 1000 ; spec. val. : 0 : bottom"},
        {"centred", {"2", "10", "*"}, [](int y) { return y >= 8 && y <= 12; }, "1",
         "filter : 1 ; axis : y ; scope : 2 ; spec. val. : 10 : center"},
        {"ending at the reference", {"3", "10", "-"}, [](int y) { return y >= 7 && y <= 10; },
         "1", "filter : 1 ; axis : y ; scope : 3 ; spec. val. : 10 : top"},
        {"a comparison of four characters asked again", {">>==", "<", "3"},
         [](int y) { return y < 3; }, "1", "filter : 1 ; axis : y ; scope : < ; spec. val. : 3"},
    };
    int number = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t from = ui::Script::instance().answered().size();
        const QString path = ramp(QString(), 101, QStringLiteral("set%1.xy").arg(QChar(u'a' + number++)));
        start(path);
        input("y");
        input("3");
        for (const QString &answer : row.answers)
            input(answer);
        say("box no");  // the shift of variable
        say("box ok");  // 185 or 187
        run();
        EXPECT_EQ(codes(path, 101), expected(row.inside));
        EXPECT_EQ(general(path).filter, QLatin1String(row.item13));
        EXPECT_EQ(comment(path, 25), QLatin1String(row.description));
        EXPECT_EQ(boxsince(from, messages::msgtext(187)), QLatin1String(row.item13) == u"n");
    }
}

// Refused answers: Yes asks the same question again, No ends the command;
// a scope typed in scientific form is read as the number it stands for.
TEST_F(Filter, RefusedAnswersAndScientificScopes)
{
    const QString path = ramp();
    start(path);
    input("z");    // not an axis
    say("box yes");
    input("y");
    input("4");    // not a mode
    say("box yes");
    input("1");
    input("e39");  // beyond the exponents
    say("box yes");
    input("e1");   // 1e1
    say("box no");
    say("box ok");
    run();
    EXPECT_EQ(codes(path, 101), expected([](int y) { return y >= 90; }));
    EXPECT_FALSE(anyboxsays(messages::msgtext(1082)));
    EXPECT_EQ(comment(path, 25), QLatin1String("filter : 1 ; axis : y ; from : max. value ; scope : 10"));

    const QByteArray before = bytes(path);
    start(path);
    say("box no");     // 990: a fresh filter
    input("y");
    input("1");
    input("");      // an empty scope
    say("box no");     // and out
    run();
    EXPECT_EQ(bytes(path), before);
    EXPECT_EQ(messages::ops.opcount, 1);
}

TEST_F(Filter, ScientificTexts)
{
    struct Row {
        const char *typed;
        std::int16_t verdict;
        const char *text;
    };
    const Row rows[] = {
        {"e3", -1, "1e3"}, {"2 e 5", -1, "2e5"}, {"1.5", -1, "1.5"}, {"1e39", 0, "1e39"},
        {"1e-46", 0, "1e-46"}, {"1e2.5", 0, "1e2.5"}, {"xe+/-y", 0, "xe+/-y"}, {"abc", 0, "abc"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        QString text = QString::fromLatin1(row.typed);
        EXPECT_EQ(plot::window::isscitext(text), row.verdict);
        EXPECT_EQ(text, QLatin1String(row.text));
    }
    EXPECT_TRUE(ui::Script::instance().answered().empty()) << "no message for a bad exponent";
}

// Dated abscissae take a whole number of days as the scope.
TEST_F(Filter, ADatedAxisTakesWholeDays)
{
    const QString path = makeset(QStringLiteral("xdates o\nxdigits 0\ncurve a\n2001-01-01 1\n2001-01-20 2\n"
                                                "2001-02-10 3\n2001-03-01 4\n"));
    start(path);
    input("x");
    input("1");
    input("30.5");
    say("box yes");    // refused: not a whole number of days
    input("30");
    say("box no");
    say("box ok");
    run();
    EXPECT_EQ(codes(path, 4), QLatin1String("0011"));
    const dataset::generalrec g = general(path);
    EXPECT_EQ(g.filterpos, QLatin1String("a")) << "a filter on x from the maximum records its set";
    EXPECT_GT(g.filterorigin, 730000.0);
}

// A cancel during the marking pass leaves the data file byte for byte as
// it was, and no copy beside it.
TEST_F(Filter, ACancelDuringTheMarkingLeavesTheFileAsItWas)
{
    const QString path = ramp(QString(), 20000);
    const QByteArray before = bytes(path);
    start(path);
    input("y");
    input("1");
    input("10");
    // The pass works on a copy beside the file: the cancel comes with the
    // first progress line shown once that copy exists.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QStringList names = QDir(dir.path()).entryList({QStringLiteral("*.quorel-*")}, QDir::Files);
        if (!names.isEmpty())
            messages::markcancelled();
    });
    watch.start(0);
    run();
    watch.stop();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(bytes(path), before);
    EXPECT_EQ(general(path).filter, QLatin1String("n"));
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.quorel-*")}, QDir::Files).isEmpty());
}

TEST_F(Filter, TheBandsAreInclusiveInSinglePrecision)
{
    using plot::window::FilterBand;
    using plot::window::inband;
    struct Row {
        const char *name;
        FilterBand band;
        float v;
        bool inside;
    };
    const Row rows[] = {
        {"max, at the bound", {1, {}, 10, 0, {}}, 90, true},
        {"max, below", {1, {}, 10, 0, {}}, 89.99f, false},
        {"min, at the bound", {2, {}, 10, 0, {}}, 10, true},
        {"> excludes the reference", {3, QStringLiteral(">"), 0, 5, {}}, 5, false},
        {"<= includes it", {3, QStringLiteral("<="), 0, 5, {}}, 5, true},
        {"+ ends at ref + scope", {3, {}, 2, 5, u'+'}, 7, true},
        {"+ starts at ref", {3, {}, 2, 5, u'+'}, 4.99f, false},
        {"- with a negative scope is empty", {3, {}, -2, 5, u'-'}, 5, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(inband(row.band, row.v, 0, 100), row.inside);
    }
}

} // namespace
} // namespace pipelinetest
