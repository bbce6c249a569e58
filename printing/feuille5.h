#pragma once
// Feuille5, the viewer (form 5): the print preview's picture, the
// deseasoning's results and the model list, chosen by the module word when
// it is prepared with setviewer.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace printing {

class Feuille5 : public ui::Form {
public:
    Feuille5();

    ui::TextBox Texte1{this, QStringLiteral("Texte1")};
    // The print preview: the plot's text is sized for its paper.
    ui::PictureBox Image1{this, QStringLiteral("Image1"), nullptr, ui::PrintedText::AsGiven};
    ui::CommandButton commande1{this, QStringLiteral("commande1")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};
    ui::CommandButton Commande3{this, QStringLiteral("Commande3")};

    void commande1_Click();
    void commande2_Click();
    void Commande3_Click();
    void Image1_Paint();

    // Resize events since the form was loaded.
    int resizes() const { return resizes_; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    void loadsteps();
    void printtext();
    bool loadedflag_ = false;
    int resizes_ = 0;
};

// The viewer, made on first use and registered as form 5 with its picture
// as picture 51; the surfaces registry's maker answers with it.
Feuille5 &viewer();

// Prepares the viewer for the module word ("apersu", "statistic3", "dbmdl").
void setviewer();

} // namespace printing
