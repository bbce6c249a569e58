// The pass-choice dialog of a weighted plot, driven by a script: the presets
// it opens with, the item chosen, a cancel that leaves the items alone.
#include "platform/companion/passchoice.h"
#include "platform/ui/script.h"

#include <gtest/gtest.h>

namespace {

using Items = std::array<std::int16_t, 3>;

// Each row clears the shared script, queues the clicks and then calls pboxp, which has to find
// them waiting. OptionN stands for items[N - 1], and a click moves the 1 there: {1, -1, 0} with
// Option3 gives {0, -1, 1}, the -1 staying put. Only commande1 returns 1 and writes the choice
// back; commande2 returns 0.
TEST(PassChoice, ThePresetOrTheClickedItemIsChosenOnOk)
{
    const struct {
        const char *name;
        Items preset;
        const char *click;  // an option button, "" none
        const char *button;
        std::int16_t result;
        Items items;
    } rows[] = {
        {"histogram preset", {0, 1, 0}, "", "commande1", 1, {0, 1, 0}},
        {"values preset", {1, 0, 0}, "", "commande1", 1, {1, 0, 0}},
        {"no weights clicked", {1, -1, 0}, "Option3", "commande1", 1, {0, -1, 1}},
        {"values clicked", {0, 1, 0}, "Option1", "commande1", 1, {1, 0, 0}},
        {"cancel", {0, 1, 0}, "Option3", "commande2", 0, {0, 1, 0}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script &script = ui::Script::instance();
        script.reset();
        // An empty click queues nothing, so the preset itself has to come back from the button.
        if (*row.click)
            script.queue(QStringLiteral("click pboxp.") + QLatin1String(row.click));
        script.queue(QStringLiteral("click pboxp.") + QLatin1String(row.button));
        Items items = row.preset;
        EXPECT_EQ(companion::pboxp('A', 1, items), row.result);
        EXPECT_EQ(items, row.items);
        EXPECT_TRUE(script.failures().isEmpty()) << script.failures().join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(script.idle());
    }
}

TEST(PassChoice, AnUnavailableItemCannotBeChosen)
{
    ui::Script &script = ui::Script::instance();
    script.reset();
    // No button click follows, so the call can return only because the refused click ends the
    // dialog.
    script.queue(QStringLiteral("click pboxp.Option2"));
    Items items{1, -1, 0};
    EXPECT_EQ(companion::pboxp('F', 1, items), 0) << "the refused click leaves the dialog cancelled";
    EXPECT_FALSE(script.failures().isEmpty()) << "Option2 was enabled";
    EXPECT_EQ(items, (Items{1, -1, 0}));
    // The refusal is recorded in the script that other tests share; without this reset its failure
    // would still be there for them.
    script.reset();
}

} // namespace
