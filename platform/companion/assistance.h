#pragma once
// The companion's assistance window: the user's guide in the user's
// language, readable on a screen of 800 x 600 and searchable. A form,
// assistance, driven through its controls under a script: Text1 the words
// looked for, commande1 finds their next place (from the top again after
// the last), commande2 closes the window, Label2 says when they are not in
// the guide, RichTextBox1 holds the guide.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <cstdint>

namespace companion {

class AssistanceWindow : public ui::Form {
public:
    AssistanceWindow();

    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::CommandButton commande1{this, QStringLiteral("commande1")};
    ui::Label Label2{this, QStringLiteral("Label2")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};
    ui::RichTextBox RichTextBox1{this, QStringLiteral("RichTextBox1")};

    // The captions and the guide of that language.
    void setLanguage(bool french);
    // Selects the next place of Text1's words after the selection, from the
    // top again when there is none below; Label2 says when there is none.
    void findnext();

protected:
    void Form_Resize() override;

private:
    void placecontrols();
    bool french_ = false;
};

// The guide's file in the shared data folder: guide.md in English,
// guide.fr.md in French, in its folder "guide".
QString guidefile(bool french);
// The guide's text as the window shows it: pictures left out (the window
// has no room for them), or a line that names the file when it cannot be
// read.
QString guidetext(bool french);

// assistance: langcode 70 ("F") shows the French guide; mode is 1. The
// window is modal; the result (1) is not used.
std::int16_t assistance(std::int16_t langcode, std::int16_t mode);

} // namespace companion
