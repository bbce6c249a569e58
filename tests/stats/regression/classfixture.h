#pragma once
// The fixture of the class computations' tests: classes put straight into
// the class tables (as curves or as shared classes of one curve), a Fisher
// table whose values name their cell, the statistics log in a temporary
// drive, and the reference fixtures of classref.txt.
#include "tests/stats/regression/regfixture.h"

#include "platform/runtime/cp1252.h"
#include "shell/diagnostics.h"
#include "stats/regression/classprivate.h"

#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace regtest {

using stats::regression::cls;
using stats::regression::clsresbuf;
using stats::regression::known;

using Classes = std::vector<std::vector<Point>>;

// One fixture of classref.txt: its classes and the values computed apart.
struct ClassReference {
    QString name;
    Classes classes;
    std::map<QString, double> values;
};

inline std::vector<ClassReference> classreference()
{
    testenv::DataLines in(QStringLiteral("../stats/regression/classref.txt"));
    std::vector<ClassReference> all;
    while (!in.atEnd()) {
        const QStringList w = in.next().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty() || w[0] == QLatin1String("end"))
            continue;
        if (w[0] == QLatin1String("fixture")) {
            all.push_back({w[1], {}, {}});
        } else if (w[0] == QLatin1String("class")) {
            std::vector<Point> points;
            for (int k = 1; k + 1 < w.size(); k += 2)
                points.push_back({w[k].toDouble(), w[k + 1].toDouble()});
            all.back().classes.push_back(points);
        } else {
            all.back().values[w[0]] = w[1].toDouble();
        }
    }
    return all;
}

inline ClassReference referencenamed(const QString &name)
{
    for (const ClassReference &one : classreference()) {
        if (one.name == name)
            return one;
    }
    ADD_FAILURE() << "no reference fixture " << name.toStdString();
    return {};
}

enum class Source { Curves, Shared };

class ClassTest : public RegressionTest {
protected:
    void SetUp() override
    {
        RegressionTest::SetUp();
        shell::diag = {};
        shell::initdiag();
        shell::shell.tempdir = QStringLiteral("c:\\temp\\z312");
        QDir().mkpath(drives_.native(QStringLiteral("temp/z312")));
    }

    // The classes as the flow leaves them before calcul2: every curve a class,
    // or the shared classes of one curve (always "of different sizes").
    static void setclasses(const Classes &classes, Source source)
    {
        const int n = int(classes.size());
        cls.classpts.redim(n);
        cls.nclasses = n;
        cls.classcount.redim(0, n);
        std::size_t largest = 0;
        for (const auto &one : classes)
            largest = std::max(largest, one.size());
        bool unequal = false;
        reg.storedpoints.redim(0, n);
        for (int i = 1; i <= n; ++i) {
            const auto &one = classes[std::size_t(i - 1)];
            cls.classpts.sizeclass(i, std::int32_t(one.size()));
            for (std::size_t k = 0; k < one.size(); ++k) {
                cls.classpts(1, std::int32_t(k + 1), i) = one[k].x;
                cls.classpts(2, std::int32_t(k + 1), i) = one[k].y;
            }
            cls.classcount[i] = float(one.size());
            reg.storedpoints[i] = std::int32_t(one.size());
            unequal = unequal || one.size() != largest;
        }
        reg.nclasscurves = source == Source::Curves ? std::int16_t(n) : std::int16_t(1);
        cls.eqclasses = source == Source::Shared || unequal ? QStringLiteral("n") : QString();
        cls.classsize = std::int16_t(largest);
        cls.clstables = QStringLiteral("o");
    }

    // A Fisher table of rows denominators and cols numerators whose cell
    // (d, n) holds d + n / 100.
    static void fishertable(int rows, int cols)
    {
        stattables.fishertab.redim(0, rows);
        for (int d = 0; d <= rows; ++d) {
            stattables.fishertab[d].redim(0, cols);
            for (int n = 1; n <= cols; ++n)
                stattables.fishertab[d][n] = float(d) + float(n) / 100.0f;
        }
        stattables.statsizes[0] = std::int16_t(rows);
        stattables.statsizes[1] = std::int16_t(cols);
    }

    // The computing part alone, for the tests of what follows it.
    static void compute(const Classes &classes, Source source)
    {
        setclasses(classes, source);
        ASSERT_EQ(stats::regression::clscompute(), stats::regression::ClassStep::On);
    }

    // The lines written to the statistics log, without the date line its
    // opening writes.
    QStringList loglines() const
    {
        files::Reset();
        QFile file(drives_.native(QStringLiteral("temp/z312/statistics.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList all = runtime::cp1252::decode(file.readAll()).split(QStringLiteral("\r\n"));
        if (!all.isEmpty() && all.last().isEmpty())
            all.removeLast();
        if (!all.isEmpty())
            all.removeFirst();
        return all;
    }

    testenv::DriveRoot drives_;
};

} // namespace regtest
