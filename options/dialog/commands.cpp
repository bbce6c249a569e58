// The commands "reglage" and "resolution": the options dialog opened for
// one graduation tuning, or to show the screen resolution in use. Both leave
// the dialog unloaded, so the next plot loads it afresh in mode "center".
#include "options/dialog/commands.h"

#include "options/dialog/dialog.h"
#include "options/dialog/feuille7.h"
#include "options/dialog/flags.h"
#include "options/dialog/state.h"
#include "options/layout.h"
#include "options/plotoptions.h"
#include "platform/ui/dialogs.h"

#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

namespace options::dialog {

namespace {

constexpr int OptionsForm = 7;

} // namespace

void showsettings()
{
    shell::shell.modword = QStringLiteral("preglage");
    tunings.tuningpending = 0;
    shell::unloadform(2);
    surfaces::drz_load(OptionsForm, 0);
    if (messages::testflag(1) != 0) {
        shell::unloadform(OptionsForm);
        return;
    }
    Feuille7 &f = optionsdialog();
    enable({&f.Cadre2, &f.Coche1, &f.Coche2, &f.Coche3, &f.Coche4, &f.Coche5, &f.Coche6, &f.ListeModifiable1},
           true);
    // The polar button keeps what the load gave it.
    enable({&f.Option1, &f.Option2, &f.Option3, &f.Option4, &f.Option5, &f.Option6, &f.Option7, &f.Option8,
            &f.Option10, &f.Option11, &f.Option12, &f.Liste1, &f.Liste2, &f.ListeModifiable2, &f.Cadre3,
            &f.Coche13, &f.label1, &f.label2, &f.Cadre1, &f.check1},
           false);
    f.Commande1.setDefault(false);
    f.Commande2.setDefault(true);
    options::showoptions(1);
    shell::unloadform(OptionsForm);
}

void showresolution()
{
    shell::unloadform(2);
    shell::unloadform(1);
    shell::shell.modword = QStringLiteral("presolution");
    shell::shell.cmdword.clear();
    messages::msgbox(0,
                     QStringLiteral("le programme s'adapte automatiquement à la résolution du système, ces réglages "
                                    "manuels peuvent avoir des effets inattendus. La sélection en cours vous informe "
                                    "de la résolution du système que vous pouvez modifier dans les menus de "
                                    "configuration de Windows. "),
                     ui::vbInformation, messages::msgtext(37));
    surfaces::drz_load(OptionsForm, 0);
    Feuille7 &f = optionsdialog();
    for (ui::ComboBox *box : {&f.ListeModifiable4, &f.ListeModifiable3}) {
        box->setText(QStringLiteral("N/A"));
        box->setEnabled(false);
    }
    enable({&f.coche11, &f.Coche12, &f.Coche7, &f.Coche8, &f.Coche9, &f.Cadre4, &f.Cadre2, &f.Coche10,
            &f.Option8, &f.Option11, &f.Option12, &f.Option10, &f.label1, &f.label2, &f.Cadre3, &f.Coche13,
            &f.check1, &f.check2, &f.Coche1, &f.Coche2, &f.Coche3, &f.Coche4, &f.Coche5, &f.Coche6, &f.Option4,
            &f.Option5, &f.Option6, &f.Liste1, &f.ListeModifiable1, &f.ListeModifiable2},
           false);
    // Only the resolution frame: its buttons stay disabled and just show the
    // resolution in use.
    f.Cadre1.setEnabled(true);
    f.Texte1.setText(shell::french()
                         ? QStringLiteral("choisissez l'option appropriée à la valeur de la résolution de "
                                          "l'affichage paramétrée dans Windows")
                         : QStringLiteral("choose the option suited to the displaying resolution as settled in "
                                          "Windows' parameters"));
    // The dialog works with the measured width meanwhile: a provisional
    // width of about one pixel would lay the dialog and any message out for
    // a screen that does not exist.
    options::showoptions(1);
    shell::unloadform(OptionsForm);
}

} // namespace options::dialog
