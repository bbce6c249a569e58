#pragma once
// The companion library's small dialogs that the shell commands call: the
// file choice of the picture conversions, the hatch colour dialog and the
// multiple-conversions window. Under a script (ui::Script active) the file
// choice and the colour take their answer from the next "dialog" action
// ("dialog PATH", "dialog 255", "dialog cancel"); the conversions window is
// a form, cboxc, driven through its controls.
#include "platform/companion/question.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <cstdint>

namespace companion {

// openfile: a file choice for a ".bmp" picture. codes (256 codes, emptied by
// the caller) receives the chosen path. 1 when a file was chosen, else 0.
std::int16_t openfile(std::int16_t *codes, std::int16_t mode);

// kboxk: the hatch background colour dialog; langcode 70 ("F") gives French
// texts. The chosen colour (red in the low byte), 0 when none was chosen.
long kboxk(std::int16_t langcode, std::int16_t mode);

// The multiple-conversions window: a whole number typed in any of the four
// boxes (decimal, hexadecimal, octal, binary) is shown in the other three.
class ConversionsWindow : public ui::Form {
public:
    ConversionsWindow();

    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::Label Label2{this, QStringLiteral("Label2")};
    ui::Label Label3{this, QStringLiteral("Label3")};
    ui::Label Label4{this, QStringLiteral("Label4")};
    ui::TextBox Text1{this, QStringLiteral("Text1")};  // decimal
    ui::TextBox Text2{this, QStringLiteral("Text2")};  // hexadecimal
    ui::TextBox Text3{this, QStringLiteral("Text3")};  // octal
    ui::TextBox Text4{this, QStringLiteral("Text4")};  // binary
    ui::CommandButton Command1{this, QStringLiteral("Command1")};

    void setLanguage(bool french);

private:
    void changed(int base);
    bool updating_ = false;
};

// cboxc: shows the conversions window modally; answers 1.
std::int16_t cboxc(std::int16_t langcode, std::int16_t mode);

// The start-up choice for a data set named on the command line: plot it,
// only open it, or end the program. A form, lboxl, driven through its
// buttons under a script (commande1 plot, commande2 open, commande3 end).
class StartChoiceWindow : public ThreeButtonQuestion {
public:
    // commande1 plot (1), commande2 open only (2), commande3 end (-1); 2
    // until a button was pressed.
    StartChoiceWindow();
    void setLanguage(bool french);
};

// lboxl: shows the start-up choice modally; langcode 70 ("F") gives French
// texts. -1 ends the program, 1 plots the data set, 2 only opens it (also
// when the window is closed without a choice).
std::int16_t lboxl(std::int16_t langcode, std::int16_t mode);

} // namespace companion
