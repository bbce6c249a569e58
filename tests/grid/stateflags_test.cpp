// The named tests of the grid's one-letter flags accept exactly the letters
// their callers compared.
#include "grid/linkrun.h"
#include "grid/state.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace grid {
namespace {

using testenv::FlagCase;

TEST(GridFlags, NamedTestsAcceptTheirLettersOnly)
{
    const GridState keptgrid = grid;
    const QString keptcancel = linkrun.targetcancel;
    const QStringList o{QStringLiteral("o")};
    testenv::expectFlagTable({
        FlagCase{"critmode", &grid.critmode, critmode, o},
        FlagCase{"critpages", &grid.critpages, critpages, o},
        FlagCase{"fixedwidths", &grid.autowidth, fixedwidths, {QStringLiteral("n")}},
        FlagCase{"targetabandoned", &linkrun.targetcancel, targetabandoned, o},
    });
    grid = keptgrid;
    linkrun.targetcancel = keptcancel;
}

} // namespace
} // namespace grid
