// The message box: what msgbox packs for the companion (buffer, lengths,
// widest line, line count, style letters) and the answer codes it returns.
#include "messages/msgbox.h"
#include "platform/companion/messagebox.h"
#include "windows_helpers.h"

using messages::packmsgbox;

namespace {

// Gives the four style slots in the order buttons, icon, default, modality, so that a table row
// can spell them as one word. A slot left at zero reads as '-': style 0 gives "a-ab", with no icon
// letter.
QString letters(const messages::MsgBoxCall &call)
{
    QString text;
    for (int i = 0; i < 4; ++i)
        text += call.boxstyle[size_t(i)] ? QChar(call.boxstyle[size_t(i)]) : QLatin1Char('-');
    return text;
}

// With no text there is no line feed, so the line count stays 0, while the width is the whole text
// area of 1000 positions, not 0.
TEST(MsgBoxBuffer, EmptyTextCountsAllPositionsAsOneLine)
{
    const messages::MsgBoxCall call = packmsgbox(QString(), 0, QString());
    EXPECT_EQ(call.textlength, 0);
    EXPECT_EQ(call.linecount, 0);
    EXPECT_EQ(call.widest, 1000);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(call.buffer[size_t(i)], 0) << i;
}

TEST(MsgBoxBuffer, LongTextIsCutAtThousandCharacters)
{
    QString text;
    for (int i = 0; i < 1500; ++i)
        text += QChar('a' + i % 26);
    const messages::MsgBoxCall call = packmsgbox(text, 0, QStringLiteral("t"));
    EXPECT_EQ(call.textlength, 1000);
    // The text area ends at index 999, and 999 % 26 is 11, so the last character kept is 'l'.
    EXPECT_EQ(call.buffer[999], 'a' + 999 % 26);
    EXPECT_EQ(call.buffer[1000], 'V');  // the product title starts right after
}

TEST(MsgBoxBuffer, TitleIsCutAtSeventyAndFollowsTheProductTitle)
{
    QString title;
    for (int i = 0; i < 80; ++i)
        title += QChar('A' + i % 26);
    const messages::MsgBoxCall call = packmsgbox(QStringLiteral("x"), 0, title);
    EXPECT_EQ(call.titlelength, 70);
    EXPECT_EQ(call.prodlength, 11);
    const companion::MessageTexts texts =
        companion::unpackmessage(call.buffer.data(), call.textlength, call.prodlength, call.titlelength);
    EXPECT_EQ(texts.prodtitle, QStringLiteral("Vemo-Quorel"));
    EXPECT_EQ(texts.title, title.left(70));
    // The title area starts at 1030: its 70th character lands at 1099, and the place just before
    // it is still zero. The product title has the 30 places from 1000 and fills 11 of them.
    EXPECT_EQ(call.buffer[1029], 0);
    EXPECT_EQ(call.buffer[1099], title.at(69).unicode());
}

// The line count is the number of line feeds, and a width takes in the line's own CR and LF:
// "abcdef" with both is 6 + 2 = 8. What follows the last line feed is not measured, so the ten
// letters ending the third row leave the widest at 3.
TEST(MsgBoxBuffer, LinesAreMeasuredUpToTheirLineFeed)
{
    const struct {
        const char *name;
        QString text;
        int lines;
        int widest;
    } rows[] = {
        {"two chars then CR LF", QStringLiteral("ab\r\nwxyz"), 1, 4},
        {"longest line wins", QStringLiteral("a\r\nabcdef\r\nabc"), 2, 8},
        {"last line unmeasured", QStringLiteral("ab\nabcdefghij"), 1, 3},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const messages::MsgBoxCall call = packmsgbox(row.text, 0, QString());
        EXPECT_EQ(call.linecount, row.lines);
        EXPECT_EQ(call.widest, row.widest);
    }
}

TEST(MsgBoxBuffer, CharactersTravelAsWesternCodes)
{
    const messages::MsgBoxCall call = packmsgbox(QStringLiteral("é€"), 0, QString());
    // The accented letter has the same code in Latin-1 and Windows-1252. The euro sign is U+20AC
    // in the string, so 0x80 shows that Windows-1252 is the one used.
    EXPECT_EQ(call.buffer[0], 233);
    EXPECT_EQ(call.buffer[1], 0x80);
}

// A style is a sum with one part for each slot: 276 is 4 + 16 + 256, giving 'e', 'a' and 'b', and
// the modality letter is 'b' when that part is absent. 4148 is 4 + 48 + 4096 and ends in 'a'.
// Button values 6 and 7 lie past the last set, 5, and give 'x'.
TEST(MsgBoxStyle, StyleValuesBecomeLetters)
{
    const struct {
        int style;
        const char *letters;  // buttons, icon, default, modality
    } rows[] = {
        {20, "eaab"},   {276, "eabb"},  {64, "adab"},   {0, "a-ab"},  {33, "bbab"},
        {6, "x-ab"},    {7, "x-ab"},    {21, "faab"},   {19, "daab"}, {4148, "ecaa"},
        {16384 + 512 + 2, "c-cc"},      {36, "ebab"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.style);
        EXPECT_EQ(letters(packmsgbox(QStringLiteral("x"), std::int16_t(row.style), QString())),
                  QString::fromLatin1(row.letters));
    }
}

class MsgBoxAnswers : public WindowsTest {};

// Each button gives its code; only Cancel is the outcome cancelled: Abort
// and No are answers their roads read.
TEST_F(MsgBoxAnswers, ScriptedButtonsGiveTheirCodes)
{
    constexpr auto answered = ui::Outcome::answered;
    const struct {
        int style;
        const char *answer;
        int code;
        ui::Outcome outcome;
    } rows[] = {
        {0, "ok", 1, answered},     {1, "cancel", 2, ui::Outcome::cancelled}, {2, "abort", 3, answered},
        {2, "retry", 4, answered},  {2, "ignore", 5, answered},                {4, "yes", 6, answered},
        {20, "no", 7, answered},    {5, "retry", 4, answered},                 {3, "cancel", 2, ui::Outcome::cancelled},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        queue(QStringLiteral("box %1").arg(QLatin1String(row.answer)));
        const messages::BoxReply reply =
            messages::msgask(QStringLiteral("question"), std::int16_t(row.style), QStringLiteral("title"));
        EXPECT_EQ(reply, row.code);
        EXPECT_EQ(reply.outcome(), row.outcome);
    }
    EXPECT_EQ(messages::msg.prodtitle, QStringLiteral("Vemo-Quorel"));
}

// A first argument of 0 makes the box a notice: Cancel, which gives 2 when a question is asked,
// comes back as 1.
TEST_F(MsgBoxAnswers, NoticeAlwaysAnswersOne)
{
    queue(QStringLiteral("box cancel"));
    EXPECT_EQ(messages::msgbox(0, QStringLiteral("notice"), 1, QStringLiteral("t")), 1);
}

TEST_F(MsgBoxAnswers, LanguageCodeFollowsTheLetter)
{
    shell::shell.langletter = QStringLiteral("F");
    queue(QStringLiteral("box ok"));
    messages::msgok(QStringLiteral("x"), 0, QString());
    // 70 is the character code of 'F'.
    EXPECT_EQ(messages::msg.langcode, 70);
}

// Style 0 offers OK alone, so Yes cannot be given: the call falls back to 2, the code of Cancel,
// and the script records one failure.
TEST_F(MsgBoxAnswers, AnswerOutsideTheButtonSetFailsTheScript)
{
    queue(QStringLiteral("box yes"));
    EXPECT_EQ(messages::msgbox(1, QStringLiteral("x"), 0, QString()), 2);
    EXPECT_EQ(ui::Script::instance().failures().size(), 1);
    ui::Script::instance().reset();
}

} // namespace
