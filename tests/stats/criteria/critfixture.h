#pragma once
// The fixture of the linear relation's tests: the class fixture's fresh
// state and recorded plot picture, the module's own state reset, a folder of
// its own for the sets, and the answers of a typed table.
#include "tests/stats/regression/classfixture.h"

#include "stats/criteria/criteria.h"
#include "stats/regression/classshare.h"

#include "messages/msgtext.h"
#include "shell/diagnostics.h"
#include "shell/folders.h"

#include <QTemporaryDir>

namespace crittest {

using messages::msgtext;
using stats::criteria::crt;
using stats::regression::crit;

// A table put straight into the module: xs, ys and counts[i][j].
inline void settable(const std::vector<float> &xs, const std::vector<float> &ys,
                     const std::vector<std::vector<float>> &counts, int tables = 1)
{
    crit.critnx = std::int32_t(xs.size());
    crit.critny = std::int32_t(ys.size());
    crit.critntab = std::int16_t(tables);
    crit.critxval.redim(0, crit.critnx);
    crit.crityval.redim(0, crit.critny);
    for (std::int32_t i = 1; i <= crit.critnx; ++i)
        crit.critxval[i] = xs[std::size_t(i - 1)];
    for (std::int32_t j = 1; j <= crit.critny; ++j)
        crit.crityval[j] = ys[std::size_t(j - 1)];
    crit.critcount.assign(std::size_t(tables + 1) * std::size_t(crit.critny + 1) * std::size_t(crit.critnx + 1), 0.0f);
    for (int t = 1; t <= tables; ++t)
        for (std::int32_t i = 1; i <= crit.critnx; ++i)
            for (std::int32_t j = 1; j <= crit.critny; ++j)
                crit.count(t, j, i) = counts[std::size_t(i - 1)][std::size_t(j - 1)];
    crt.critnumeric = QStringLiteral("o");
}

class CriteriaTest : public regtest::ClassTest {
protected:
    void SetUp() override
    {
        ClassTest::SetUp();
        crt = {};
        crit = {};
        stats::regression::share = {};
        shell::shell.langletter = QStringLiteral("E");
        ASSERT_TRUE(dir.isValid());
        shell::setworkdir(dir.path(), 0);
    }
    void TearDown() override
    {
        ClassTest::TearDown();
        crt = {};
        crit = {};
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    // 593, then 594 answered.
    static void start(bool existing)
    {
        say(QStringLiteral("box ok"));
        say(existing ? QStringLiteral("box yes") : QStringLiteral("box no"));
    }
    // A typed table: the counts of values, the values and the counts, x
    // outer and y inner.
    static void typetable(const std::vector<QString> &answers)
    {
        for (const QString &a : answers)
            type(a);
    }
    // The waits of a short display and of the results, 802 answered No.
    static void toend()
    {
        dismiss();
        dismiss();
        say(QStringLiteral("box no"));
    }
    static int count(const QStringList &texts, const QString &text)
    {
        int n = 0;
        for (const QString &t : texts)
            n += t == text ? 1 : 0;
        return n;
    }
    // Every printed text, in order.
    QStringList printed() const
    {
        QStringList all;
        for (const QString &call : calls) {
            if (call.startsWith(QLatin1String("Print ")))
                all << call.mid(6);
        }
        return all;
    }

    QTemporaryDir dir;
};

// The 2 x 2 table of the reference values: x 1 and 3, y 2 and 5, counts
// n(1,2) = 3, n(1,5) = 1, n(3,2) = 2, n(3,5) = 4.
inline const std::vector<QString> TwoByTwo = {
    QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"),
    QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")};

} // namespace crittest
