// The yes flag tested in either case: only a lone "O" or "o" is set; a
// blank, a second letter or the digit zero is not.
#include "shell/flags.h"

#include <gtest/gtest.h>

namespace {

TEST(Flags, TheYesFlagInEitherCaseIsALoneLetterO)
{
    const struct {
        const char *flag;
        bool set;
    } rows[] = {
        {"O", true}, {"o", true}, {"N", false}, {"n", false}, {"", false},
        {"0", false}, {" O", false}, {"O ", false}, {"oui", false}, {"OO", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.flag);
        EXPECT_EQ(shell::isOany(QString::fromLatin1(row.flag)), row.set);
        // The upper-case test sets only the capital.
        EXPECT_EQ(shell::isO(QString::fromLatin1(row.flag)), row.set && row.flag[0] == 'O');
    }
}

} // namespace
