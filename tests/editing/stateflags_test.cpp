// The named test of the added data's step back accepts exactly the letter
// its callers compared.
#include "editing/addstate.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace editing {
namespace {

TEST(AddDataFlags, NamedTestsAcceptTheirLettersOnly)
{
    const QString kept = ad.stepback2;
    testenv::expectFlagTable({
        testenv::FlagCase{"steppingback", &ad.stepback2, steppingback, {QStringLiteral("O")}},
    });
    ad.stepback2 = kept;
}

} // namespace
} // namespace editing
