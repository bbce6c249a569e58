// A question whose annul steps back to a step of the program: an answer
// goes on with the step code untouched, a Cancel (after message 29) sets
// the step code the caller names and stops. The box of a wrong answer asks
// again on Yes and abandons the operation on No.
#include "tests/editing/editfixture.h"

#include "editing/ask.h"

namespace {

class AskOrBack : public EditTest {};

TEST_F(AskOrBack, AnAnswerGoesOnAndACancelSetsTheStepBack)
{
    const struct {
        const char *name;
        const char *typed; // nullptr: Cancel
        const char *back;
        bool answered;
        const char *stepcode;
    } rows[] = {
        {"answered", "12", "files", true, "before"},
        {"cancelled to files", nullptr, "files", false, "files"},
        {"cancelled to parasel", nullptr, "parasel", false, "parasel"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        messages::setstepcode(QStringLiteral("before"));
        if (row.typed) {
            reply(QString::fromLatin1(row.typed));
        } else {
            cancel();
            box("ok"); // message 29
        }
        EXPECT_EQ(editing::askorback(QStringLiteral("which one ?"), true, false, row.back), row.answered);
        EXPECT_EQ(messages::stepcode(), QString::fromLatin1(row.stepcode));
        if (row.typed) {
            EXPECT_EQ(messages::msg.answer, QString::fromLatin1(row.typed));
        }
        expectScriptClean();
    }
}

TEST_F(AskOrBack, AWrongAnswerIsAskedAgainOnYesAndAbandonedOnNo)
{
    const struct {
        const char *name;
        const char *button;
        bool again;
        int opcounted;
    } rows[] = {
        {"yes asks again", "yes", true, 0},
        {"no abandons", "no", false, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        shell::shell.chain = QStringLiteral("next");
        const int before = messages::ops.opcount;
        box(row.button);
        EXPECT_EQ(editing::retryorabort(89, 118), row.again);
        EXPECT_EQ(messages::ops.opcount - before, row.opcounted);
        EXPECT_EQ(shell::shell.chain.isEmpty(), !row.again);
        expectScriptClean();
    }
}

} // namespace
