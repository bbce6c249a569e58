#include "platform/companion/question.h"

#include "platform/ui/onscreen.h"

namespace companion {

// Lays out the question and ties each button to its answer. choice starts as unanswered and
// changes only on a click, so closing the window leaves that value for the caller to read.
// defaultButton must be 1 to 3, as it indexes the button array.
ThreeButtonQuestion::ThreeButtonQuestion(const QString &name, const std::array<std::int16_t, 3> &answers,
                                         std::int16_t unanswered, int defaultButton)
    : ui::Form(name), choice(unanswered)
{
    ui::centreonshow(*this);
    setWidth(5400);
    setHeight(2400);
    Label1.Move(240, 200, 4900, 600);
    ui::CommandButton *buttons[] = {&commande1, &commande2, &commande3};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->Move(240 + i * 1680, 1100, 1500, 420);
        // Copied because the handler runs after the constructor has returned, when answers may no
        // longer exist.
        const std::int16_t picked = answers[i];
        buttons[i]->Click = [this, picked] {
            choice = picked;
            Hide();
        };
    }
    buttons[defaultButton - 1]->setDefault(true);
}

} // namespace companion
