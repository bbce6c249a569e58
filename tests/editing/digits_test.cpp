// The significant-figures answers as codes, with the range note in the
// prompt window for a count out of range, and the item-21 flag bits.
#include "editing/digits.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/prompt.h"
#include "plot/frame/state.h"
#include "tests/common/scriptfixture.h"

#include <gtest/gtest.h>

using messages::msg;
using plot::frame::pf;

namespace {

// Each test starts from a reset message state and 5 for both digit settings, so that a stored code
// shows up against a known value. Feuille3 is one shared instance, which is why TearDown unloads
// it before the next test.
class DigitsTest : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        testenv::ScriptTest::SetUp();
        messages::resetstate();
        pf.xdigits = pf.ydigits = 5;
    }
    void TearDown() override
    {
        testenv::ScriptTest::TearDown();
        messages::Feuille3::instance().Unload();
        messages::resetstate();
    }
};

TEST_F(DigitsTest, AnswersGiveTheirCodesOrAskAgain)
{
    // In these rows an answer a+b gives 10 * (a + 1) + b: 3+2 is 10 * 4 + 2 = 42, and 0+2 is 12.
    // 4+4 is the only row where the axes differ, 0 for x and 1 for y, with the note shown for
    // both.
    struct Row {
        const char *answer;
        std::int16_t x, y;  // what parsexdigits and parseydigits return
        bool note;          // message 160 shown, answered by OK
    } rows[] = {
        {"3+2", 42, 42, false}, {"0+2", 12, 12, false}, {"5", 5, 5, false},
        {"2.6", 3, 3, false},   {"3+22", 42, 42, false}, {"8", 0, 0, true},
        {"1", 0, 0, true},      {"4+4", 0, 1, true},    {"x", 1, 1, false},
        {"3+", 1, 1, false},    {"+3", 1, 1, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.answer);
        for (const bool yaxis : {false, true}) {
            // Set again for each axis, since the pass before may have stored its code.
            pf.xdigits = pf.ydigits = 5;
            if (row.note)
                answer(QStringLiteral("click Feuille3.Commande1"));
            msg.prompt.clear();
            msg.answer = QString::fromUtf8(row.answer);
            const std::int16_t code = yaxis ? editing::parseydigits() : editing::parsexdigits();
            EXPECT_EQ(code, yaxis ? row.y : row.x);
            // 0 and 1 are not codes to keep: both leave the setting at 5.
            const bool stored = code > 1;
            EXPECT_EQ(yaxis ? pf.ydigits : pf.xdigits, stored ? code : 5);
            EXPECT_EQ(yaxis ? pf.xdigits : pf.ydigits, 5) << "the other axis is left alone";
            expectScriptClean();
        }
    }
}

TEST_F(DigitsTest, RangeNoteIsMessage160WithCancelDisabled)
{
    bool cancelEnabled = true;
    QString shown;
    messages::Feuille3 &f = messages::Feuille3::instance();
    // The note is answered inside parseydigits, so the button's state is taken at the moment the
    // text appears.
    f.RichText1p.Change = [&] {
        if (!f.RichText1p.Text().isEmpty()) {
            shown = f.RichText1p.Text();
            cancelEnabled = f.commande2.Enabled();
        }
    };
    answer(QStringLiteral("click Feuille3.Commande1"));
    msg.answer = QStringLiteral("9");
    EXPECT_EQ(editing::parseydigits(), 0);
    // The handler refers to locals of this test and the form outlives them.
    f.RichText1p.Change = nullptr;
    EXPECT_TRUE(shown.contains(messages::msgtext(160, 1))) << shown.toStdString();
    EXPECT_FALSE(cancelEnabled);
}

TEST_F(DigitsTest, MergedBitsMakeTheNewItem21Character)
{
    // The flag plus 32 replaces the low six bits of the code. For 'A' (0x41) and flag 2: 0x40 |
    // 0x22 = 0x62, 'b'.
    struct Row {
        std::int16_t code, flag, result;
    } rows[] = {
        {'1', 1, '!'}, {'1', 0, ' '}, {'A', 2, 'b'}, {'!', 0, ' '},
        {'0', 1, '!'}, {0xE3, 2, 0xE2},  // bits above the flag's highest kept
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        // Copies, because mergebits changes both arguments.
        std::int16_t code = row.code, flag = row.flag;
        EXPECT_EQ(editing::mergebits(code, flag), QString(QChar(row.result)));
        EXPECT_EQ(code, row.result);
        EXPECT_EQ(flag, 0);
    }
}

TEST_F(DigitsTest, CodeOf256OrMoreIsReportedAndGivesUndef)
{
    answer(QStringLiteral("box ok"));
    std::int16_t code = 256, flag = 1;
    EXPECT_EQ(editing::mergebits(code, flag), QStringLiteral("undef"));
    EXPECT_EQ(flag, 33) << "the flag keeps the 32 added";
}

} // namespace
