// The named tests of the curves' one-letter flags accept exactly the letters
// their callers compared.
#include "plot/curves/state.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace plot::curves {
namespace {

using testenv::FlagCase;

// Case counts: weighted takes the capital "O" alone, filtered the small "o" alone, and datedx
// both. Changing a letter's case in a caller can therefore switch a flag off.
TEST(CurvesFlags, NamedTestsAcceptTheirLettersOnly)
{
    cv = {};
    const QStringList o{QStringLiteral("o")};
    // Each row ties a flag's storage to its test. polarwindow needs a window number, so a lambda
    // fixes it at 5, the same element whose address is given.
    testenv::expectFlagTable({
        FlagCase{"weighted", &cv.weighton, weighted, {QStringLiteral("O")}},
        FlagCase{"filtered", &cv.filteron, filtered, o},
        FlagCase{"datedx", &cv.xdates, datedx, {QStringLiteral("O"), QStringLiteral("o")}},
        FlagCase{"filteradded", &cv.filterfresh, filteradded, {QStringLiteral("n")}},
        FlagCase{"overflowresumed", &cv.overflowok, overflowresumed, o},
        FlagCase{"newgraphfonts", &cv.newgraph, newgraphfonts, o},
        FlagCase{"keepslayout", &cv.graphinit, keepslayout, o},
        FlagCase{"polarwindow", &cv.winpolar[5], [] { return polarwindow(5); }, o},
    });
    cv = {};
}

} // namespace
} // namespace plot::curves
