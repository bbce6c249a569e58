// The named test of the criteria's kind accepts exactly the letter its
// callers compared.
#include "stats/criteria/criteria.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace stats::criteria {
namespace {

TEST(CriteriaFlags, NamedTestsAcceptTheirLettersOnly)
{
    const QString kept = crt.critnumeric;
    testenv::expectFlagTable({
        testenv::FlagCase{"numericcriteria", &crt.critnumeric, numericcriteria, {QStringLiteral("o")}},
    });
    crt.critnumeric = kept;
}

} // namespace
} // namespace stats::criteria
