#include "stats/seasonal/viewer.h"

#include "shell/state.h"
#include "surfaces/registry.h"

namespace stats::seasonal {

Feuille5::Feuille5() : Form(QStringLiteral("Feuille5"))
{
    setWidth(9600);
    setHeight(6375);
    Texte1.setMultiLine(true);
    Texte1.setLeft(120);
    Texte1.setTop(120);
    Texte1.setWidth(9240);
    Texte1.setHeight(5400);
    Commande1.setCaption(shell::french() ? QStringLiteral("fermer") : QStringLiteral("close"));
    Commande1.setLeft(7800);
    Commande1.setTop(5640);
    Commande1.setWidth(1560);
    Commande1.setHeight(375);
    Commande1.Click = [this] { Commande1_Click(); };
}

void Feuille5::Commande1_Click()
{
    Hide();
}

Feuille5 &viewer()
{
    static Feuille5 *form = nullptr;
    if (!form)
        form = new Feuille5;
    surfaces::registerForm(5, 0, form);
    return *form;
}

void setviewer()
{
    Feuille5 &form = viewer();
    if (shell::shell.modword == QLatin1String("statistic3")) {
        form.Texte1.setText(QString());
        form.Texte1.setVisible(true);
    }
}

} // namespace stats::seasonal
