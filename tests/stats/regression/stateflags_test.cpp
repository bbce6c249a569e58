// The named tests of the regression's one-letter flags accept exactly the
// letters their callers compared.
#include "stats/regression/regression.h"
#include "stats/regression/tables.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace stats::regression {
namespace {

using testenv::FlagCase;

TEST(RegressionFlags, NamedTestsAcceptTheirLettersOnly)
{
    const QString keptnotables = stattables.notables;
    const QString kepteq = cls.eqclasses;
    const QString kepttables = cls.clstables;
    const QStringList n{QStringLiteral("n")};
    testenv::expectFlagTable({
        FlagCase{"notables", &stattables.notables, notables, n},
        FlagCase{"unequalclasses", &cls.eqclasses, unequalclasses, n},
        FlagCase{"classnotables", &cls.clstables, classnotables, n},
    });
    stattables.notables = keptnotables;
    cls.eqclasses = kepteq;
    cls.clstables = kepttables;
}

} // namespace
} // namespace stats::regression
