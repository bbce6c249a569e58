// The named tests of the generated curves' one-letter flags accept exactly
// the letters their callers compared.
#include "generated/fractals.h"
#include "generated/generated.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace generated {
namespace {

using testenv::FlagCase;

TEST(GeneratedFlags, NamedTestsAcceptTheirLettersOnly)
{
    const QString keptdone = fr.fracdone;
    const QString keptdiv = gs.divflag;
    testenv::expectFlagTable({
        FlagCase{"fractalcomplete", &fr.fracdone, fractalcomplete, {QStringLiteral("o")}},
        FlagCase{"skipdivision", &gs.divflag, skipdivision, {QStringLiteral("x")}},
        FlagCase{"modifydenominator", &gs.divflag, modifydenominator, {QStringLiteral("w")}},
    });
    fr.fracdone = keptdone;
    gs.divflag = keptdiv;
}

} // namespace
} // namespace generated
