#pragma once
// Yes/no answers and the input box feuille13: yesno turns a typed answer into
// the flags "O" and "N"; askbox asks for one line of text in a small dialog.
// msg.boxvals carries the input box's values both ways; ops.inputclosed is
// "O" after the user closed the box with its close box and stayed.
#include "messages/msgstate.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include "platform/ui/outcome.h"

#include <QString>

namespace messages {

class feuille13 : public ui::Form {
public:
    static feuille13 &instance();

    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::TextBox Text2{this, QStringLiteral("Text2")};
    ui::CommandButton commande1{this, QStringLiteral("commande1")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};

    bool f13_loaded = false;
    int f13_unloadmode = 0;

    void commande1_Click();
    void commande2_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    feuille13();
    void initf13();
};

// "O", "N", "undef" or "" by the first character of text and the mode ("",
// "non", "oui", "undef"; any other mode gives ""). Yes is "O" in French,
// "Y" otherwise, and "1" in both; no is "N" or "0".
QString yesno(const QString &text, const QString &mode);
// yesno gives yes ("O").
bool saidyes(const QString &text, const QString &mode);

// Asks for one line in the input box, the reply in reply ("" unless the box
// was answered). Cancelled by its Cancel button; closed by its close box
// (whatever the answer to leaving the program) or when the operation was
// cancelled or the program is ending. left and top in twips (0 and 0
// centre the box on the screen). masked shows the typed characters as
// asterisks, for a password.
ui::Outcome askbox(QString &reply, const QString &prompt, const QString &title, const QString &defaulttext,
                   float left, float top, bool masked = false);

} // namespace messages
