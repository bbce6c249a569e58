// The number question: each way out (a number in range, an empty or a
// refused answer declined, the operation cancelled) after the questions
// asked on the way, and the answers asked again in between.
#include "shellfixture.h"

#include "messages/msgtext.h"
#include "shell/asknumber.h"

#include <vector>

namespace {

using shell::Asked;

// These tests queue the answers a user would give, call shell::asknumber, then compare its way
// out, the typed text and the boxes the script recorded as answered. A table walks the accepted,
// declined and repeated answers; two further tests take a cancelled operation and the title of a
// question. Answers must be queued before the call, because the call itself consumes them.
class AskNumber : public ShellFilesTest {};

TEST_F(AskNumber, EachAnswerEndsOrAsksAgainAsTheUserSays)
{
    // An answer is typed text or "cancel" (an empty answer); "yes" and "no"
    // answer the question that follows it.
    const struct {
        const char *name;
        std::vector<const char *> answers;
        Asked result;
        const char *number;
        std::vector<int> questions;  // the messages asked, in order
    } rows[] = {
        {"in range", {"7"}, Asked::Number, "7", {}},
        {"the bounds included", {"2"}, Asked::Number, "2", {}},
        {"below the range, then in it", {"1", "yes", "12"}, Asked::Number, "12", {337}},
        {"above the range, declined", {"13", "no"}, Asked::Refused, "", {337}},
        {"not a number, declined", {"abc", "no"}, Asked::Refused, "", {337}},
        {"not whole, then whole", {"2.5", "yes", "3"}, Asked::Number, "3", {337}},
        {"empty, asked again", {"cancel", "yes", "5"}, Asked::Number, "5", {97}},
        {"empty, declined", {"cancel", "no"}, Asked::Empty, "", {97}},
        {"empty then refused", {"cancel", "yes", "x", "no"}, Asked::Refused, "", {97, 337}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one script instance, so it is reset here; boxes answered in an earlier
        // row would otherwise be counted again below.
        reset();
        for (const char *a : row.answers) {
            const QString answer = QString::fromLatin1(a);
            // The words turn into different script steps: {"1", "yes", "12"} queues the typed text
            // 1, a click on Yes, then the typed text 12.
            if (answer == u"cancel")
                cancelBox();
            else if (answer == u"yes" || answer == u"no")
                queue(QStringLiteral("box ") + answer);
            else
                answerBox(answer);
        }
        QString typed;
        EXPECT_EQ(shell::asknumber(QStringLiteral("how many ?"), QStringLiteral("count"), 2, 12, 99, typed),
                  row.result);
        // The typed text is a result only when a number was accepted; the other ways out leave it
        // unchecked.
        if (row.result == Asked::Number) {
            EXPECT_EQ(typed, QLatin1String(row.number));
        }
        std::vector<int> asked;
        for (const auto &box : ui::Script::instance().answered()) {
            // Boxes are recognised by their text, and one matching neither message is passed over.
            // The row "empty then refused" thus collects 97, then 337.
            for (int n : {97, 337})
                if (box.text == messages::msgtext(n))
                    asked.push_back(n);
        }
        EXPECT_EQ(asked, row.questions);
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(u'\n').toStdString();
    }
}

TEST_F(AskNumber, AnAnswerAfterTheOperationWasCancelledAsksNothingMore)
{
    // The mark is set before the call, so even 5, well within 1 to 9, ends as Closed and not as
    // Number.
    messages::markcancelled();
    answerBox(QStringLiteral("5"));
    QString typed;
    EXPECT_EQ(shell::asknumber(QStringLiteral("how many ?"), QStringLiteral("count"), 1, 9, 99, typed),
              Asked::Closed);
    EXPECT_TRUE(ui::Script::instance().answered().empty());
}

TEST_F(AskNumber, TheEmptyAnswersQuestionTakesTheTitleGiven)
{
    cancelBox();
    queue(QStringLiteral("box no"));
    QString typed;
    EXPECT_EQ(shell::asknumber(QStringLiteral("how many ?"), QStringLiteral("count"), 1, 9, 259, typed),
              Asked::Empty);
    // Calling back() on an empty list is undefined, so the test stops here if no box was answered.
    ASSERT_FALSE(ui::Script::instance().answered().empty());
    EXPECT_EQ(ui::Script::instance().answered().back().caption, messages::msgtext(259));
}

} // namespace
