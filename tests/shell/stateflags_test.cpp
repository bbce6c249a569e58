// The named tests of the shell's one-letter flags accept exactly the letters
// their callers compared.
#include "shell/state.h"
#include "shell/userfiles.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using testenv::FlagCase;

TEST(ShellFlags, NamedTestsAcceptTheirLettersOnly)
{
    const ShellState keptshell = shell;
    const UserFilesState keptfiles = userfiles;
    testenv::expectFlagTable({
        FlagCase{"french", &shell.langletter, french, {QStringLiteral("F")}},
        FlagCase{"english", &shell.langletter, english, {QStringLiteral("A")}},
        FlagCase{"chained", &shell.chain, chained, {QStringLiteral("o")}},
        FlagCase{"noprintdialog", &userfiles.noprndlg, noprintdialog, {QStringLiteral("O")}},
    });
    shell = keptshell;
    userfiles = keptfiles;
}

// American English is neither of the two languages the texts are chosen by.
TEST(ShellFlags, AmericanEnglishIsNeitherFrenchNorEnglish)
{
    const QString kept = shell.langletter;
    shell.langletter = QStringLiteral("U");
    EXPECT_FALSE(french());
    EXPECT_FALSE(english());
    shell.langletter = kept;
}

} // namespace
} // namespace shell
