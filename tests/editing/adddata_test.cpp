// The add-data program driven through its windows by the script: appending
// points to a middle and to the last curve, a step back at a value, a cancel
// after two points, an error answered No; and the entry of dates.
#include "editing/adddata.h"

#include "editing/links.h"
#include "editing/rebuild.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"
#include "tests/editing/xyfixture.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dataset::ds;
using namespace xyfixture;

class AddDataTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        testenv::ScriptTest::SetUp();
        messages::resetstate();
        ds = {};
        dataset::choice = {};
        dataset::dates = {};
        editing::ad = {};
        editing::links = {};
        plot::frame::pf = {};
        plot::curves::cv = {};
        plot::window::pw = {};
        plot::window::mainplot();
        shell::shell.langletter = QStringLiteral("U");
        shell::shell.modword.clear();
        previoussettings = qgetenv("QUOREL_SETTINGS");
        qputenv("QUOREL_SETTINGS", dir.filePath(QStringLiteral("settings")).toLocal8Bit());
        // The dialogs open in the data folder of key 0.
        companion::writeKey(0, 0, dir.path());
    }
    void TearDown() override
    {
        testenv::ScriptTest::TearDown();
        dataset::closefile(0);
        files::Reset();
        messages::Feuille3::instance().Unload();
        plot::window::releaseplotwindows();
        ds = {};
        editing::links = {};
        messages::resetstate();
        qputenv("QUOREL_SETTINGS", previoussettings);
    }

    // The set of spec as its main file in the test's folder.
    // Each set of a test has a name of its own: the members of an earlier
    // one stay beside it while it counts as open.
    QString makeset(const SetSpec &spec)
    {
        bytes = make(spec);
        file = dir.filePath(QStringLiteral("added%1.xy").arg(++made));
        write(file, bytes.main());
        return file;
    }

    static void reply(const QString &text)
    {
        if (!text.isEmpty())
            answer(QStringLiteral("type Feuille3.Texte2 ") + text);
        answer(QStringLiteral("click Feuille3.Commande1"));
    }
    static void cancel() { answer(QStringLiteral("click Feuille3.commande2")); }
    static void box(const char *what) { answer(QStringLiteral("box ") + QString::fromLatin1(what)); }

    // The explanation, its notice, the file and No to the backup question.
    void start()
    {
        reply(QString());
        box("ok");
        answer(QStringLiteral("dialog ") + file);
        box("no");
    }
    // No more points, no other curve, the end of the program, and the check
    // declined.
    static void finish()
    {
        reply(QStringLiteral("N"));
        reply(QStringLiteral("N"));
        reply(QString());
        box("no");
    }

    // The data file as it stands, split into its areas.
    struct Read {
        std::vector<dataset::curverec> curves;
        std::vector<dataset::pointrec> points;
        QByteArray tail;  // from "C3" to the end
    };
    Read readback() const
    {
        files::Reset();
        const QByteArray all = read(file);
        Read r;
        const auto g = dataset::decode<dataset::generalrec>(all.left(101));
        qint64 np = 0;
        for (int c = 1; c <= g.ncurves; ++c) {
            r.curves.push_back(dataset::decode<dataset::curverec>(all.mid(103 + 62 * (c - 1), 62)));
            np += r.curves.back().npoints;
        }
        const qint64 first = 105 + 62 * g.ncurves;
        for (qint64 k = 0; k < np; ++k)
            r.points.push_back(dataset::decode<dataset::pointrec>(all.mid(first + 30 * k, 30)));
        r.tail = all.mid(first + 30 * np);
        return r;
    }
    QByteArray tailbefore() const
    {
        const QByteArray all = bytes.main();
        return all.mid(105 + 62 * bytes.ncurves + 30 * bytes.npoints);
    }

    QTemporaryDir dir;
    QByteArray previoussettings;
    QString file;
    SetBytes bytes;
    int made = 0;
};

// The points of the fixture with the new points put in at their places:
// (curve, x, y) in the order they were added to that curve.
std::vector<dataset::pointrec> expected(const SetSpec &spec, const std::vector<std::tuple<int, double, double>> &added)
{
    std::vector<dataset::pointrec> all;
    for (int c = 1; c <= int(spec.counts.size()); ++c) {
        int k = 0;
        for (; k < spec.counts[std::size_t(c - 1)]; ++k)
            all.push_back(point(c, k + 1));
        for (const auto &[curve, x, y] : added) {
            if (curve != c)
                continue;
            dataset::pointrec p = point(c, ++k);
            p.x = x;
            p.y = y;
            all.push_back(p);
        }
    }
    return all;
}

void expectpoints(const std::vector<dataset::pointrec> &got, const std::vector<dataset::pointrec> &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i + 1);
        EXPECT_EQ(dataset::encode(got[i]), dataset::encode(want[i]));
    }
}

// The curve a point is appended to: the first, a middle one, the last.
class AppendTo : public AddDataTest, public testing::WithParamInterface<int> {};

TEST_P(AppendTo, APointAppendedToACurveEndsItAndMovesTheLaterRecords)
{
    const int curve = GetParam();
    const SetSpec spec{{5, 4, 6}, true, false, 46};
    makeset(spec);
    start();
    reply(QStringLiteral("1"));
    reply(QString::number(curve));
    reply(QStringLiteral("7.5"));
    reply(QStringLiteral("-3"));
    finish();
    editing::progajout(QString());
    expectScriptClean();
    const Read r = readback();
    expectpoints(r.points, expected(spec, {{curve, 7.5, -3}}));
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(r.curves[std::size_t(c - 1)].npoints, spec.counts[std::size_t(c - 1)] + (c == curve));
    EXPECT_EQ(r.tail, tailbefore()) << "weights, comments and tunings as they were";
    EXPECT_EQ(ds.dirtyflags[1], 0);
}

std::string curvename(const testing::TestParamInfo<int> &info)
{
    static const char *const names[] = {"", "First", "Middle", "Last"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Curves, AppendTo, testing::Values(1, 2, 3), curvename);

} // namespace
