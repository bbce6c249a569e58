#pragma once
// The companion's pass-choice dialog at the end of a weighted plot: the
// weighted values, the weight histogram or no weighted display. A form,
// pboxp, driven through its controls under a script: the option buttons
// Option1..Option3 for the three items, commande1 OK, commande2 Cancel.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <array>
#include <cstdint>

namespace companion {

class PassChoiceWindow : public ui::Form {
public:
    PassChoiceWindow();

    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::OptionButton Option1{this, QStringLiteral("Option1")};
    ui::OptionButton Option2{this, QStringLiteral("Option2")};
    ui::OptionButton Option3{this, QStringLiteral("Option3")};
    ui::CommandButton commande1{this, QStringLiteral("commande1")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};

    void setLanguage(bool french);
    // Item i preset 1 (chosen), 0 (offered) or -1 (unavailable, disabled).
    void preset(const std::array<std::int16_t, 3> &items);
    // The items as left: 1 for the one chosen, 0 for the others, -1 kept.
    std::array<std::int16_t, 3> chosen() const;

    bool confirmed = false;

private:
    std::array<ui::OptionButton *, 3> options() const;
    std::array<std::int16_t, 3> items_{};
};

// pboxp: langcode 70 ("F") gives French texts; mode is 1. items (elements 0
// weighted values, 1 weight histogram, 2 no weighted display) are read as
// the presets and written back as chosen. 1 when confirmed, 0 otherwise.
std::int16_t pboxp(std::int16_t langcode, std::int16_t mode, std::array<std::int16_t, 3> &items);

} // namespace companion
