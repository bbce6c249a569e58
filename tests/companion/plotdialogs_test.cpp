// The plot window's companion dialogs, answered by a script, and its small
// services.
#include "platform/companion/notices.h"
#include "platform/companion/plotdialogs.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Runs the plot window's dialogs without a user. The questions wait for an answer, so reply must
// queue one before each such call, and each call uses up one. The selection questions take their
// language from the showsel call made before them. The curve list needs no reply: spans shows it
// and returns, and the test inspects its labels and closes it.
class PlotDialogs : public testenv::ScriptTest {
protected:
    void reply(const char *answer)
    {
        ui::Script::instance().queue(QStringLiteral("dialog ") + QLatin1String(answer));
    }
};

TEST_F(PlotDialogs, TheSelectionQuestionsGiveTheChosenAnswer)
{
    const struct {
        const char *typed;
        // A cancel counts as the answer 9, so a caller can't tell the two apart.
        std::int16_t result;
    } rows[] = {{"0", 0}, {"1", 1}, {"9", 9}, {"cancel", 9}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        // No row expects -5, so the check on answer proves that showsel1 wrote it. The two later
        // questions are checked by their return value alone.
        std::int16_t answer = -5;
        reply(row.typed);
        EXPECT_EQ(companion::showsel1(0, answer, 0), row.result);
        EXPECT_EQ(answer, row.result);
        reply(row.typed);
        EXPECT_EQ(companion::showsel2(0, answer, 0), row.result);
        reply(row.typed);
        EXPECT_EQ(companion::showsel3(0, 2.5f, answer, 0), row.result);
    }
}

// The questions speak the language of the selection window they are asked
// with: the French program's offers are French, buttons included.
TEST_F(PlotDialogs, TheSelectionQuestionsSpeakTheSelectionWindowsLanguage)
{
    const struct {
        std::int16_t langcode;
        const char *filters, *variations, *origin;
    } rows[] = {
        {70, "Appliquer les filtres de données à ce tracé ?\nOui\nNon\nAbandon",
         "Tracer les points ou leurs variations ?\nPoints\nVariations entre points successifs\nAbandon",
         "Origine des x (décalage enregistré 2.5)\nÀ la borne la plus proche de 0\nGarder le décalage enregistré\nAbandon"},
        {65, "Apply the data filters to this plot?\nYes\nNo\nAbandon",
         "Plot the points or their variations?\nPoints\nVariations between successive points\nAbandon",
         "X origin (stored shift 2.5)\nAt the bound nearest 0\nKeep the stored shift\nAbandon"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.langcode);
        std::int16_t work = 0;
        // The language code goes in here, with 1 before the questions and 0 after the last;
        // showsel1 to showsel3 take no language themselves.
        companion::showsel(0, row.langcode, 1024, 1, work);
        std::int16_t answer = 0;
        reply("0");
        companion::showsel1(0, answer, 0);
        reply("0");
        companion::showsel2(0, answer, 0);
        reply("0");
        companion::showsel3(0, 2.5f, answer, 0);
        companion::showsel(0, row.langcode, 1024, 0, work);
        const auto &said = ui::Script::instance().answered();
        ASSERT_GE(said.size(), 3u);
        // Counted from the end because the list grows: the second row's three texts come after
        // those of the first.
        EXPECT_EQ(said[said.size() - 3].text, QString::fromUtf8(row.filters));
        EXPECT_EQ(said[said.size() - 2].text, QString::fromUtf8(row.variations));
        EXPECT_EQ(said[said.size() - 1].text, QString::fromUtf8(row.origin));
    }
}

TEST_F(PlotDialogs, TheFractalOptionBoxMarksTheChoiceTaken)
{
    // Filled with 9 so that an element the box fails to write shows up; a choice of 2 must leave 1
    // in answers[2] and 0 in the other five.
    std::int16_t answers[6] = {9, 9, 9, 9, 9, 9};
    reply("2");
    EXPECT_EQ(companion::tboxt(65, 1, 10, 20, answers), 2);
    const std::int16_t expected[6] = {0, 0, 1, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(answers[i], expected[i]) << i;
    reply("cancel");
    EXPECT_EQ(companion::tboxt(65, 1, 10, 20, answers), -1);
    // A cancel also clears the 1 that the first call left here.
    EXPECT_EQ(answers[2], 0);
}

TEST_F(PlotDialogs, TheColourChoiceGivesAPaletteIndexOrNone)
{
    // With 140 entries the last valid index is 139. An answer of 140 lies past the end and gives
    // 0, the same as a cancel, so 0 means that no colour was taken.
    const std::vector<std::int32_t> palette(140, 0xFF);
    std::int32_t value = 0;
    const struct {
        const char *typed;
        std::int16_t index;
    } rows[] = {{"12", 12}, {"139", 139}, {"140", 0}, {"0", 0}, {"cancel", 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        reply(row.typed);
        EXPECT_EQ(companion::dboxd(65, 1, value, palette), row.index);
    }
}

TEST_F(PlotDialogs, TheCurveListShowsEachNameInItsColour)
{
    // Curves count from 1, so element 0 of lengths and colours is only a filler, while codes
    // starts at element 0.
    const std::vector<std::int16_t> lengths{0, 3, 2};
    // The 0 after "one" is not part of its length 3; it must be passed over for "By" to start at
    // element 4.
    const std::vector<std::int16_t> codes{'o', 'n', 'e', 0, 'B', 'y', 0};
    const std::vector<std::int32_t> colours{0, 0x0000FF, 0xFF0000};
    companion::spans(65, 1, 2, lengths, codes, colours);
    QWidget *window = companion::curvelistwindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible()) << "modeless: no answer needed";
    auto *first = window->findChild<QLabel *>(QStringLiteral("name1"));
    auto *second = window->findChild<QLabel *>(QStringLiteral("name2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->text(), QStringLiteral("one"));
    EXPECT_EQ(second->text(), QStringLiteral("By"));
    EXPECT_TRUE(first->styleSheet().contains(QStringLiteral("#ff0000"))) << "red in the low byte";
    EXPECT_TRUE(second->styleSheet().contains(QStringLiteral("#0000ff")));
    // The list is modeless and would otherwise stay open after the test.
    window->close();
}

TEST_F(PlotDialogs, TheCurveListReadsNamesOneAfterAnotherByTheirLengths)
{
    const std::vector<std::int16_t> lengths{0, 3, 2, 4};
    // No zeros part the names here, so each start is the sum of the lengths before it: "one" at 0,
    // "By" at 3, "four" at 3 + 2 = 5.
    const std::vector<std::int16_t> codes{'o', 'n', 'e', 'B', 'y', 'f', 'o', 'u', 'r', 0};
    const std::vector<std::int32_t> colours(4, 0);
    companion::spans(70, 1, 3, lengths, codes, colours);
    QWidget *window = companion::curvelistwindow();
    ASSERT_NE(window, nullptr);
    const char *expected[] = {"one", "By", "four"};
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        auto *label = window->findChild<QLabel *>(QStringLiteral("name%1").arg(c));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(expected[c - 1]));
    }
    window->close();
}

TEST(PlotServices, ShiftAndContextRelease)
{
    // Each result is m shifted right by k with the sign kept: 7 by 2 gives 1 and -8 by 1 gives -4.
    // A count of 40 exceeds the 32 bits of m, where the C++ operator is undefined, so decalr has
    // to produce the 0 itself.
    const struct {
        std::int32_t m, k, result;
    } rows[] = {{7, 1, 3}, {7, 2, 1}, {4, 2, 1}, {3, 2, 0}, {5, 0, 5}, {-8, 1, -4}, {1, 40, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.m) + " >> " + std::to_string(row.k));
        EXPECT_EQ(companion::decalr(row.m, row.k), row.result);
    }
    // No context was opened under this number here, yet the release still reports 1.
    EXPECT_EQ(companion::deldc(1234), 1);
}

} // namespace
