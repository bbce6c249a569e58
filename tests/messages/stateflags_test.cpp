// The named tests of the progress display's one-letter flags accept exactly
// the letters their callers compared.
#include "messages/msgstate.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

using testenv::FlagCase;

TEST(MessagesFlags, NamedTestsAcceptTheirLettersOnly)
{
    msg = {};
    testenv::expectFlagTable({
        FlagCase{"progressoff", &msg.noprogri, progressoff, {QStringLiteral("o")}},
        FlagCase{"progresschosen", &msg.noprogri, progresschosen,
                 {QStringLiteral("o"), QStringLiteral("n")}},
        FlagCase{"noprogresswindow", &msg.noprogwin, noprogresswindow, {QStringLiteral("o")}},
    });
}

} // namespace
} // namespace messages
