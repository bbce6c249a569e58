// The prompt-window question every generator asks: what it hands back, and
// how a closed question ends the operation while a Cancel is left to the
// caller.
#include "tests/generated/fixture.h"

#include "generated/newset.h"

namespace {

using messages::msg;

class PromptQuestion : public GeneratedTest {};

struct Case {
    const char *name;
    QStringList answers;
    const char *need;
    bool answered;
    const char *answer;  // msg.answer after an answered question
    // What the question adds to the operation count: a closing confirmed
    // counts two, the operation it ends one more.
    int opcounted;
};

TEST_F(PromptQuestion, AClosedQuestionCountsTheOperationAndEndsIt)
{
    const Case cases[] = {
        {"a number typed", {"type Feuille3.Texte2 12", "click Feuille3.Commande1"}, "o", true, "12", 0},
        {"an empty answer taken", {"click Feuille3.Commande1"}, "n", true, "", 0},
        {"cancelled: the caller's to test", {"click Feuille3.commande2"}, "o", true, "annul", 0},
        {"closed", {"click Feuille3.Commande3", "box ok"}, "o", false, nullptr, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ui::Script::instance().reset();
        messages::resetop();
        for (const QString &line : c.answers)
            answer(line);
        const int before = messages::ops.opcount;
        EXPECT_EQ(generated::promptanswered(QStringLiteral("how many?"), QString::fromLatin1(c.need), true),
                  c.answered);
        EXPECT_EQ(messages::ops.opcount - before, c.opcounted);
        if (c.answered)
            EXPECT_EQ(msg.answer, QString::fromLatin1(c.answer));
        else
            EXPECT_TRUE(messages::cancelled());
    }
}

} // namespace
