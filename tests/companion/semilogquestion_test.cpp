// The semilogarithmic question of the selection window, driven by a script.
#include "platform/companion/notices.h"
#include "platform/ui/script.h"

#include <gtest/gtest.h>

namespace {

// Clicks each button of the question through the shared script, reset and loaded before showsel4
// is called. The answer is the return value: 0, 1 or 9.
TEST(SemilogQuestion, EachButtonGivesItsAnswer)
{
    struct Row {
        const char *button;
        std::int16_t answer;
    };
    const Row rows[] = {{"commande1", 0}, {"commande2", 1}, {"commande3", 9}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        ui::Script &script = ui::Script::instance();
        script.reset();
        script.queue(QStringLiteral("click showsel4.") + QLatin1String(row.button));
        // No button answers 5, so an answer written into work would be noticed.
        std::int16_t work = 5;
        EXPECT_EQ(companion::showsel4(0, work), row.answer);
        EXPECT_EQ(work, 5);
        EXPECT_TRUE(script.failures().isEmpty());
    }
}

TEST(SemilogQuestion, FrenchTexts)
{
    companion::SemilogQuestion window;
    window.setLanguage(true);
    EXPECT_EQ(window.commande2.Caption(), QStringLiteral("&Logarithmes"));
    // The same window is switched back, so setLanguage must replace captions already set.
    window.setLanguage(false);
    EXPECT_EQ(window.commande1.Caption(), QStringLiteral("&Linear"));
}

} // namespace
