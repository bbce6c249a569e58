// The start-up choice for a command-line data set, driven by a script.
#include "platform/companion/choices.h"
#include "platform/ui/script.h"

#include <gtest/gtest.h>

namespace {

// Clicks each button of the start-up window through the shared script, queued before lboxl is
// called because the call returns only with an outcome. The third button gives -1, not 3.
TEST(StartChoice, EachButtonGivesItsOutcome)
{
    struct Row {
        const char *button;
        std::int16_t outcome;
    };
    const Row rows[] = {{"commande1", 1}, {"commande2", 2}, {"commande3", -1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        ui::Script &script = ui::Script::instance();
        script.reset();
        script.queue(QStringLiteral("click lboxl.") + QLatin1String(row.button));
        EXPECT_EQ(companion::lboxl('A', 1), row.outcome);
        EXPECT_TRUE(script.failures().isEmpty());
    }
}

TEST(StartChoice, FrenchTexts)
{
    companion::StartChoiceWindow window;
    // Captions are read without showing the window, so setLanguage alone must set them, in both
    // directions.
    window.setLanguage(true);
    EXPECT_EQ(window.commande1.Caption(), QStringLiteral("&Tracer"));
    window.setLanguage(false);
    EXPECT_EQ(window.commande3.Caption(), QStringLiteral("&End"));
}

} // namespace
