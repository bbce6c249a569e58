#pragma once
// The link dialog Feuille9 (form 9): the choice of the spreadsheet server and
// of the source file (through the drive, folder and file lists or the file
// dialog), the status line of the link, and Texte1, where every DDE answer
// arrives. The same lists choose the source program's folder when the
// transport starts it.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace grid {

class Feuille9 : public ui::Form {
public:
    Feuille9();

    ui::TextBox Texte3{this, QStringLiteral("Texte3")};
    ui::Label Etiquette1{this, QStringLiteral("Etiquette1")};
    ui::ComboBox ListeModifiable1{this, QStringLiteral("ListeModifiable1")};
    ui::TextBox Texte2{this, QStringLiteral("Texte2")};
    ui::FileListBox Fichier1{this, QStringLiteral("Fichier1")};
    ui::DriveListBox Lecteur1{this, QStringLiteral("Lecteur1")};
    ui::DirListBox Répertoire1{this, QString::fromUtf8("Répertoire1")};
    ui::TextBox Texte1{this, QStringLiteral("Texte1")};
    ui::CheckBox Check2{this, QStringLiteral("Check2")};
    ui::CheckBox check1{this, QStringLiteral("check1")};
    ui::CommandButton Commande1{this, QStringLiteral("Commande1")};
    ui::CommandButton Commande2{this, QStringLiteral("Commande2")};

    // True once Load has run, until the dialog unloads.
    bool f9_loaded = false;
    // "o" once fillf9 filled the server list in this load.
    QString serversfilled;

    void fillf9();
    void refreshfiles();
    void refreshosctl();
    void refreshapp();

    // Handlers.
    void ListeModifiable1_Click();
    void Lecteur1_Change();
    void Répertoire1_Change();
    void Fichier1_Click();
    void check1_Click();
    void Check2_Click();
    void Commande1_Click();
    void Commande2_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    void design();
    void initlinkform();
};

// The link dialog, made on first use.
Feuille9 &feuille9();
// The dialog was made (it may be unloaded).
bool linkformmade();

// The server list entry that reads a source file of that ending ("xls",
// "wk1", ...), -1 for an ending no entry reads; the 32-bit entries are chosen.
int serverforfile(const QString &path);

} // namespace grid
