#pragma once
// A question the companion asks with three buttons, each answering its own
// value: the common form of the start-up choice (lboxl) and of the
// semilogarithmic question (showsel4). Scripts drive it through its buttons.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <array>
#include <cstdint>

namespace companion {

class ThreeButtonQuestion : public ui::Form {
public:
    // answers: the value of commande1..commande3; unanswered: the choice when
    // the window is closed without a button; defaultButton: 1..3.
    ThreeButtonQuestion(const QString &name, const std::array<std::int16_t, 3> &answers,
                        std::int16_t unanswered, int defaultButton);

    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::CommandButton commande1{this, QStringLiteral("commande1")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};
    ui::CommandButton commande3{this, QStringLiteral("commande3")};

    std::int16_t choice = 0;
};

} // namespace companion
