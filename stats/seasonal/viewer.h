#pragma once
// The viewer Feuille5 (form 5) as the deseasonalisation shows its results:
// the result text in Texte1, read-only, and a button that closes it. The
// pages it prints from are the module's deas.resultpages.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace stats::seasonal {

class Feuille5 : public ui::Form {
public:
    Feuille5();

    ui::TextBox Texte1{this, QStringLiteral("Texte1")};
    ui::CommandButton Commande1{this, QStringLiteral("Commande1")};

    void Commande1_Click();
};

// The viewer, made on first use and registered as form 5 each time it is
// reached, so the results show in it even after another viewer held form 5.
Feuille5 &viewer();

// Prepares the viewer for the module word: for "statistic3" it shows text
// only, emptied, with the caption of the module's results.
void setviewer();

} // namespace stats::seasonal
