#pragma once
// The fixture of the class sharing and of the regression by classes: a data
// set of curves written into a temporary folder and opened as the grid
// leaves it (main file 1, curve records 2, general record 3), each point
// with its filter code, and the answers of the prompt window.
#include "tests/stats/regression/classfixture.h"

#include "tests/stats/regression/setwriter.h"
#include "stats/regression/classshare.h"

#include <QTemporaryDir>

namespace regtest {

using CodedCurve = SetCurve;

class ShareTest : public ClassTest {
protected:
    void SetUp() override
    {
        ClassTest::SetUp();
        stats::regression::share = {};
        stats::regression::crit = {};
        stats::regression::links.fromgrid = [this] { return fromgrid; };
    }

    void openset(const std::vector<CodedCurve> &curves)
    {
        fromgrid = QStringLiteral("grille");
        dataset::ds.datafile = writeopenset(dir.path(), curves);
        dataset::ds.ncurves = std::int16_t(curves.size());
    }

    static CodedCurve curve(const std::vector<Point> &points)
    {
        CodedCurve coded;
        for (const Point &p : points)
            coded.push_back({p.x, p.y});
        return coded;
    }

    // Files and channels closed for the next run of a table of cases.
    static void nextrun()
    {
        files::Reset();
        shell::diag = {};
        shell::initdiag();
    }

    // The two pages of introduction read.
    static void introduction()
    {
        say(QStringLiteral("click Feuille3.Commande1"));
        say(QStringLiteral("click Feuille3.Commande1"));
    }
    // One answer of the prompt window.
    static void reply(const QString &text)
    {
        say(QStringLiteral("type Feuille3.Texte2 ") + text);
        say(QStringLiteral("click Feuille3.Commande1"));
    }

    QString fromgrid;
    QTemporaryDir dir;
};

// The regression by classes, from a data set or from the grid: the shipped
// tables and a Fisher table of 40 by 20 loaded, the class tests counted
// instead of run.
class RegClassTest : public ShareTest {
protected:
    static constexpr long DarkBlue = 0x800000;
    static constexpr long Blue = 0xFF0000;
    static constexpr long Red = 0x0000FF;

    void SetUp() override
    {
        ShareTest::SetUp();
        shippedtables();
        fishertable(40, 20);
        stats::regression::links.clstests = [this] { ++testsrun; };
    }

    // The two questions of the tables already in memory: kept (both Yes).
    static void keeptables()
    {
        say(QStringLiteral("box yes"));
        say(QStringLiteral("box yes"));
    }

    int testsrun = 0;
};

} // namespace regtest
