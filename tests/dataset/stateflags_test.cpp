// The named tests of the data sets' one-letter flags accept exactly the
// letters their callers compared.
#include "dataset/dates.h"
#include "dataset/filechoice.h"
#include "dataset/state.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace dataset {
namespace {

using testenv::FlagCase;

// Letter case matters in this table: emptyfile must accept a small "o" but mergedsets a capital
// "O", and keptset takes the three characters "n/a". Some fields serve two tests with opposite
// letters: openresult is read by setopened as "o" and by openrefused as "n", and updexisting and
// tagflag are shared in the same way.
TEST(DataSetFlags, NamedTestsAcceptTheirLettersOnly)
{
    // The flags are globals whose addresses go into the table, so each struct is put back to its
    // defaults first and no letter from an earlier test remains.
    ds = {};
    dates = {};
    choice = {};
    testenv::expectFlagTable({
        FlagCase{"plotsmodel", &ds.modelplot, plotsmodel, {QStringLiteral("O")}},
        FlagCase{"emptyfile", &ds.emptyfile, emptyfile, {QStringLiteral("o")}},
        FlagCase{"setopened", &ds.openresult, setopened, {QStringLiteral("o")}},
        FlagCase{"openrefused", &ds.openresult, openrefused, {QStringLiteral("n")}},
        FlagCase{"declinedsetinuse", &ds.inusedeclined, declinedsetinuse, {QStringLiteral("o")}},
        FlagCase{"updatingset", &ds.updexisting, updatingset, {QStringLiteral("o")}},
        FlagCase{"makingset", &ds.updexisting, makingset, {QStringLiteral("n")}},
        FlagCase{"mergedsets", &ds.merged, mergedsets, {QStringLiteral("O")}},
        FlagCase{"hasgriddata", &ds.hasdata, hasgriddata, {QStringLiteral("o")}},
        FlagCase{"temporaryset", &ds.tagflag, temporaryset, {QStringLiteral("o")}},
        FlagCase{"regrouptag", &ds.tagflag, regrouptag, {QStringLiteral("n")}},
        FlagCase{"steppedback", &dates.stepback, steppedback, {QStringLiteral("O")}},
        FlagCase{"namedeclined", &choice.namecheck, namedeclined, {QStringLiteral("O")}},
        FlagCase{"keptset", &choice.keepfile, keptset, {QStringLiteral("n/a")}},
    });
}

} // namespace
} // namespace dataset
