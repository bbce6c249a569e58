// The named tests of the selection's one-letter flags accept exactly the
// letters their callers compared.
#include "dbimport/selection.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace dbimport {
namespace {

using testenv::FlagCase;

TEST(SelectionFlags, NamedTestsAcceptTheirLettersOnly)
{
    // The tests read the global selection and the table takes pointers into it, so its values are
    // copied here and put back once the table has run.
    const Selection kept = sel;
    // The first five tests accept the letter in either case; the two criterion tests, given the
    // second list, accept the small o only.
    const QStringList either{QStringLiteral("O"), QStringLiteral("o")};
    const QStringList o{QStringLiteral("o")};
    testenv::expectFlagTable({
        FlagCase{"selectionmade", &sel.selmade, selectionmade, either},
        FlagCase{"selectionended", &sel.selended, selectionended, either},
        FlagCase{"selectionrestarted", &sel.selrestart, selectionrestarted, either},
        FlagCase{"sortfirst", &sel.sortfirst, sortfirst, either},
        FlagCase{"fieldmoved", &sel.fieldmoved, fieldmoved, either},
        FlagCase{"criterionpending", &sel.critpending, criterionpending, o},
        FlagCase{"anothercriterion", &sel.critagain, anothercriterion, o},
    });
    sel = kept;
}

} // namespace
} // namespace dbimport
