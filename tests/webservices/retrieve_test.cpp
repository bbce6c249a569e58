// The question whether to take a parameter file up again (message 1200),
// in English: yes or no as the answer reads under its mode, nothing after
// a Cancel, which marks the operation cancelled.
#include "tests/webservices/fixture.h"

#include "messages/errors.h"
#include "messages/prompt.h"
#include "webservices/parmfile.h"

namespace {

class RetrieveQuestion : public WebServiceTest {
protected:
    void TearDown() override
    {
        messages::Feuille3::instance().Unload();
        WebServiceTest::TearDown();
    }
};

TEST_F(RetrieveQuestion, TheAnswerReadsUnderItsModeAndCancelEndsTheOperation)
{
    const struct {
        const char *name;
        const char *typed; // nullptr: Cancel
        bool needed;
        const char *mode;
        std::optional<bool> retrieve;
    } rows[] = {
        {"yes", "y", false, "non", true},
        {"no", "n", false, "non", false},
        {"empty under non", "", false, "non", false},
        {"yes, answer needed", "yes", true, "", true},
        {"one, answer needed", "1", true, "", true},
        {"no, answer needed", "n", true, "", false},
        {"cancel", nullptr, false, "non", std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        messages::ops = {};
        if (row.typed) {
            if (row.typed[0] != '\0')
                answer(QStringLiteral("type Feuille3.Texte2 ") + QString::fromLatin1(row.typed));
            answer(QStringLiteral("click Feuille3.Commande1"));
        } else {
            answer(QStringLiteral("click Feuille3.commande2"));
        }
        EXPECT_EQ(webservices::askretrieve(row.needed, QString::fromLatin1(row.mode)), row.retrieve);
        EXPECT_EQ(messages::cancelled(), !row.typed);
        expectScriptClean();
    }
}

} // namespace
