/*
 * Asks which weighted display comes next and hands the answer back through the array that brought
 * the presets. pboxp sets the texts and presets, runs the form modally, then reads the options
 * only if OK set confirmed. The array given to preset is kept in items_, so chosen can tell an
 * unavailable item from one merely not selected.
 */
#include "platform/companion/passchoice.h"

#include "platform/ui/onscreen.h"

namespace companion {

PassChoiceWindow::PassChoiceWindow() : ui::Form(QStringLiteral("pboxp"))
{
    ui::centreonshow(*this);
    setWidth(5400);
    setHeight(3300);
    Label1.Move(240, 160, 4900, 420);
    int top = 700;
    for (ui::OptionButton *option : options()) {
        option->Move(360, top, 4600, 360);
        top += 480;
    }
    commande1.Move(1200, 2300, 1400, 420);
    commande2.Move(2800, 2300, 1400, 420);
    commande1.setDefault(true);
    // Hides without unloading, because pboxp still reads the options once Show returns.
    commande1.Click = [this] {
        confirmed = true;
        Hide();
    };
    commande2.Click = [this] { Hide(); };
    setLanguage(false);
}

std::array<ui::OptionButton *, 3> PassChoiceWindow::options() const
{
    // The cast lets the const method chosen share this list with the constructor and preset;
    // chosen only reads through the pointers.
    auto *self = const_cast<PassChoiceWindow *>(this);
    return {&self->Option1, &self->Option2, &self->Option3};
}

void PassChoiceWindow::setLanguage(bool french)
{
    setCaption(french ? QStringLiteral("Valeurs pondérées") : QStringLiteral("Weighted values"));
    Label1.setCaption(french ? QStringLiteral("Que voulez-vous afficher maintenant ?")
                             : QStringLiteral("What do you want to display now?"));
    Option1.setCaption(french ? QStringLiteral("les valeurs pondérées") : QStringLiteral("the weighted values"));
    Option2.setCaption(french ? QStringLiteral("l'histogramme des poids") : QStringLiteral("the weight histogram"));
    Option3.setCaption(french ? QStringLiteral("aucun affichage pondéré") : QStringLiteral("no weighted display"));
    commande1.setCaption(QStringLiteral("OK"));
    commande2.setCaption(french ? QStringLiteral("Annuler") : QStringLiteral("Cancel"));
}

void PassChoiceWindow::preset(const std::array<std::int16_t, 3> &items)
{
    items_ = items;
    const auto buttons = options();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setEnabled(items[i] != -1);
        if (items[i] == 1)
            buttons[i]->setValue(true);
    }
}

std::array<std::int16_t, 3> PassChoiceWindow::chosen() const
{
    std::array<std::int16_t, 3> items = items_;
    const auto buttons = options();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // An unavailable item keeps its -1: presets {1, 0, -1} with the second option picked come
        // back as {0, 1, -1}.
        if (items[i] != -1)
            items[i] = buttons[i]->Value() ? 1 : 0;
    }
    return items;
}

std::int16_t pboxp(std::int16_t langcode, std::int16_t, std::array<std::int16_t, 3> &items)
{
    PassChoiceWindow window;
    window.Load();
    window.setLanguage(langcode == 'F');
    window.preset(items);
    window.Show(ui::vbModal);
    // After Cancel the caller's presets stay as they were.
    if (window.confirmed)
        items = window.chosen();
    window.Unload();
    return window.confirmed ? 1 : 0;
}

} // namespace companion
