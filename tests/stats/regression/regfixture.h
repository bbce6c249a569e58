#pragma once
// The fixture of the two-variable regression's tests: fresh state of every
// subsystem the module touches, the real main plot window (its picture's
// calls recorded), a series put straight into the module, tables in memory
// (the shipped ones or small ones whose rows tell apart which row was read),
// and the answers a user gives, queued for the script driver.
#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"
#include "stats/regression/links.h"
#include "stats/regression/tables.h"

#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/links.h"
#include "messages/msgstate.h"
#include "platform/files/filenum.h"
#include "platform/runtime/numtext.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/form.h"
#include "plot/window/links.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "tests/common/scriptfixture.h"
#include "tests/common/testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

namespace regtest {

using stats::regression::reg;
using stats::regression::stattables;

inline void resetall()
{
    plot::window::releaseplotwindows();
    surfaces::clearRegistry();
    surfaces::drz = {};
    plot::curves::cv = {};
    plot::frame::pf = {};
    plot::window::pw = {};
    plot::content::pc = {};
    dataset::ds = {};
    shell::shell = {};
    shell::forms = {};
    shell::links = {};
    messages::ops = {};
    messages::msg = {};
    messages::links = {};
    plot::window::links = {};
    stats::regression::links = {};
    reg = {};
    stats::regression::cls = {};
    stats::regression::clsresbuf = {};
    stattables = {};
    files::Reset();
}

struct Point {
    double x, y;
};

class RegressionTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        resetall();
        surfaces::drz.nest = std::make_unique<surfaces::nestimg>();
        shell::getscreenmetrics();
        plot::window::registerplotwindows();
        plot::window::mainplot().Load();
        plot::window::mainplot().Image1.setRecorder(&calls);
        // A window the script cannot answer cancels the operation, so that
        // a question asked again in a loop ends too.
        ui::Script::instance().setFailureHook([](const QString &) { messages::markcancelled(); });
    }
    void TearDown() override
    {
        plot::window::mainplot().Image1.setRecorder(nullptr);
        ScriptTest::TearDown();
        ui::Script::instance().setFailureHook({});
        resetall();
    }

    // The series as the module holds it before calculs, as curve 1 of 1.
    static void setseries(const std::vector<Point> &points, const QString &name = QString())
    {
        const int n = int(points.size());
        reg.regn = n;
        for (int j = 1; j <= 2; ++j)
            reg.regdata[j].redim(1, n);
        for (int col = 1; col <= 8; ++col)
            reg.regwork[col].redim(1, n);
        reg.regfit.redim(1, n);
        reg.regfit2.redim(1, n);
        for (int i = 1; i <= n; ++i) {
            reg.regdata[1][i] = points[i - 1].x;
            reg.regdata[2][i] = points[i - 1].y;
        }
        reg.regcurve = 1;
        reg.nclasscurves = 1;
        reg.storedpoints.redim(1, 1);
        reg.storedpoints[1] = n;
        reg.curvenames.redim(1, 1);
        reg.curvenames[1] = name;
    }

    // Tables of the given rows: t = 100 + k, the chi-square bounds k + 1/4
    // and k + 3/4, so a printed value names its row.
    static void smalltables(int rows)
    {
        stattables.studtab[1].redim(0, rows);
        stattables.studtab[2].redim(0, rows);
        for (int j = 1; j <= 3; ++j)
            stattables.chi2tab[j].redim(0, rows);
        for (int k = 1; k <= rows; ++k) {
            stattables.studtab[1][k] = float(k);
            stattables.studtab[2][k] = 100.0f + float(k);
            stattables.chi2tab[1][k] = float(k);
            stattables.chi2tab[2][k] = float(k) + 0.25f;
            stattables.chi2tab[3][k] = float(k) + 0.75f;
        }
        stattables.statsizes[0] = std::int16_t(rows);
    }

    // The tables the program ships, read from their files' bytes.
    static void shippedtables()
    {
        using namespace stats::regression;
        QFile student(testenv::dataPath(QStringLiteral("../../data/stat_tables/studnt95")));
        QFile chi2(testenv::dataPath(QStringLiteral("../../data/stat_tables/ki295")));
        ASSERT_TRUE(student.open(QIODevice::ReadOnly));
        ASSERT_TRUE(chi2.open(QIODevice::ReadOnly));
        const QByteArray s = student.readAll();
        const QByteArray c = chi2.readAll();
        const int rows = int(s.size() / studentrec::length);
        smalltables(rows);
        for (int k = 1; k <= rows; ++k) {
            stattables.studtab[2][k] = decode<studentrec>(s.mid((k - 1) * studentrec::length, studentrec::length)).t;
            const chi2rec rec = decode<chi2rec>(c.mid((k - 1) * chi2rec::length, chi2rec::length));
            stattables.chi2tab[2][k] = rec.qlow;
            stattables.chi2tab[3][k] = rec.qhigh;
        }
    }

    static void say(const QString &line) { ui::Script::instance().queue(line); }
    // The input box answered with a text (OK), or closed with Cancel for "".
    static void type(const QString &text)
    {
        if (text.isEmpty()) {
            say(QStringLiteral("click feuille13.commande2"));
            return;
        }
        say(QStringLiteral("type feuille13.Text2 ") + text);
        say(QStringLiteral("click feuille13.commande1"));
    }
    // The user ends a wait on the plot window.
    static void dismiss() { say(QStringLiteral("click Feuille1.Commande1")); }

    static QStringList boxtexts()
    {
        QStringList texts;
        for (const auto &box : ui::Script::instance().answered())
            texts << box.text;
        return texts;
    }

    // The texts printed on the picture, page by page: a Cls starts a page.
    std::vector<QStringList> pages() const
    {
        std::vector<QStringList> all(1);
        for (const QString &call : calls) {
            if (call == QLatin1String("Cls"))
                all.emplace_back();
            else if (call.startsWith(QLatin1String("Print ")))
                all.back() << call.mid(6);
        }
        return all;
    }
    // The calls of one kind ("Line ", "PSet "), in order.
    QStringList only(const QString &prefix) const
    {
        QStringList kept;
        for (const QString &call : calls) {
            if (call.startsWith(prefix))
                kept << call;
        }
        return kept;
    }

    std::vector<QString> calls;
};

} // namespace regtest
