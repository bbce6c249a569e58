#include "grid/feuille9.h"

#include "grid/link.h"
#include "messages/errors.h"
#include "messages/msgtext.h"
#include "options/layout.h"
#include "platform/files/paths.h"
#include "shell/folders.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "surfaces/registry.h"

#include <QDir>

namespace grid {

namespace {

Feuille9 *&made()
{
    static Feuille9 *form = nullptr;
    return form;
}

// The server list as the dialog offers it: rows of the server table.
constexpr int OfferedRows[] = {0, 1, 2, 0, 3, 4, 5, 6};

// The entries refreshapp picks: the 32-bit ones of each kind of file.
constexpr int ExcelEntry = 4;
constexpr int LotusEntry = 5;
constexpr int StarEntry = 6;
constexpr int OpenEntry = 7;

QString pick(const char *french, const char *english)
{
    return QString::fromUtf8(shell::french() ? french : english);
}

} // namespace

bool linkformmade()
{
    return made() != nullptr;
}

Feuille9 &feuille9()
{
    // The shell unloads and shows forms by number through the registry.
    return surfaces::registeredonce(made(), 9);
}

int serverforfile(const QString &path)
{
    const QString ending = path.right(3).toLower();
    if (ending == QLatin1String("xls"))
        return ExcelEntry;
    for (const char *lotus : {"wk1", "wk2", "wk3", "wks", "123"})
        if (ending == QLatin1String(lotus))
            return LotusEntry;
    if (ending == QLatin1String("sxc"))
        return StarEntry;
    if (ending == QLatin1String("ods"))
        return OpenEntry;
    return -1;
}

Feuille9::Feuille9() : Form(QStringLiteral("Feuille9"))
{
    design();
    ListeModifiable1.Click = [this] { ListeModifiable1_Click(); };
    Lecteur1.Change = [this] { Lecteur1_Change(); };
    Répertoire1.Change = [this] { Répertoire1_Change(); };
    Fichier1.Click = [this] { Fichier1_Click(); };
    check1.Click = [this] { check1_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    Commande1.Click = [this] { Commande1_Click(); };
    Commande2.Click = [this] { Commande2_Click(); };
}

// The dialog as designed, in twips; the layout engine rescales it.
void Feuille9::design()
{
    setWidth(5790);
    setHeight(4815);
    setTag(QStringLiteral("feuille9"));
    setFontName(QStringLiteral("Arial"));
    setFontSize(8.25);
    setFontBold(true);
    Texte3.setMultiLine(true);
    // The status box takes three lines of its smallest font, which the
    // longest statuses need on an 800 x 600 screen; the label and the two
    // lists under it stand that much lower.
    Texte3.Move(0, 0, 5775, 560);
    Etiquette1.Move(480, 560, 1695, 240);
    ListeModifiable1.setStyle(ui::vbComboDropdownList);
    ListeModifiable1.Move(480, 820, 2175, 300);
    Texte2.Move(480, 1200, 1815, 375);
    Fichier1.Move(480, 1800, 1815, 2130);
    Lecteur1.Move(3360, 820, 1695, 315);
    Répertoire1.Move(3360, 1200, 1695, 1605);
    Texte1.Move(3000, 2880, 2055, 495);
    Check2.Move(2400, 3480, 2535, 255);
    Check2.setCaption(QString::fromUtf8("log des requêtes"));
    check1.Move(2400, 3840, 2775, 255);
    check1.setCaption(QStringLiteral("dialogue selection fichier"));
    Commande1.Move(2280, 4200, 1215, 495);
    Commande1.setCaption(QStringLiteral("ok"));
    Commande2.Move(3840, 4200, 1215, 495);
    Commande2.setCaption(QStringLiteral("fermer"));
}

void Feuille9::initlinkform()
{
    if (shell::formloaded(9))
        return;
    options::inifdim(9);
    options::tagform(*this, 9);
    setCaption(messages::msgtext(929));
    serversfilled.clear();
    Check2.setEnabled(false);
    const bool english = shell::english();
    check1.setCaption(english ? QStringLiteral("file selection dialog box") : QStringLiteral("dialogue selection fichier"));
    Check2.setCaption(english ? QStringLiteral("requests log") : QString::fromUtf8("log des requêtes"));
    options::fitform(*this, 0);
    options::colorform(*this);
    if (serversfilled != QLatin1String("o"))
        fillf9();
    setCaption(Caption() + pick(" : création de lien DDE", " : DDE link creation"));
}

void Feuille9::Form_Load()
{
    // The drive list reads the drives as the dialog loads; the lists open on
    // the drive's root, as the platform's lists open on the current folder,
    // and the link then restores the last link's folder.
    Lecteur1.Refresh();
    if (Répertoire1.Path().isEmpty() || !QDir(files::mapPath(Répertoire1.Path())).exists())
        Répertoire1.setPath(Lecteur1.Drive());
    initlinkform();
    f9_loaded = true;
    shell::markloaded(9, 0);
}

void Feuille9::fillf9()
{
    ListeModifiable1.Clear();
    for (const int row : OfferedRows)
        ListeModifiable1.AddItem(lienz.ddeservers[row]);
    lienz.serverlabel = QStringLiteral("EXCEL (32 bits)");
    serversfilled = QStringLiteral("o");
}

void Feuille9::ListeModifiable1_Click()
{
    lienz.serverlabel = ListeModifiable1.Text();
    linkfilters(1);
    if (check1.Value() == ui::vbChecked)
        linkfilters(2);
    refreshfiles();
}

void Feuille9::Lecteur1_Change()
{
    Répertoire1.setPath(Lecteur1.Drive());
    Répertoire1.Refresh();
    refreshfiles();
}

void Feuille9::Répertoire1_Change()
{
    Fichier1.setPath(Répertoire1.Path());
    lienz.listfolder = Répertoire1.Path();
    refreshfiles();
}

void Feuille9::Fichier1_Click()
{
    lienz.listfile = Fichier1.FileName();
}

void Feuille9::refreshfiles()
{
    Fichier1.Refresh();
    Texte2.setText(QString::number(Fichier1.ListCount()) + QString::fromUtf8("  fichiers listés"));
    Commande1.setEnabled(Fichier1.ListCount() > 0);
}

void Feuille9::check1_Click()
{
    if (check1.Value() != ui::vbChecked) {
        Lecteur1.setEnabled(true);
        Répertoire1.setEnabled(true);
        Fichier1.setEnabled(true);
        return;
    }
    Lecteur1.setEnabled(false);
    Répertoire1.setEnabled(false);
    const bool data = lienz.listmode == QLatin1String("data");
    linkfilters(data ? 2 : 4);
    const QString initdir = data ? lienz.linkfolder : lienz.progfolder;
    shell::wrappers.dlgresult[1].clear();
    if (shell::filedialog(1, 0, QString(), QString(), lienz.dlgfilter, lienz.dlgfilterindex, QString(), initdir)
        != ui::Outcome::answered)
        return;
    const QString chosen = shell::wrappers.dlgresult[1];
    if (chosen.isEmpty())
        return;
    if (data)
        lienz.srcfolder = shell::getfolder(chosen);
    refreshosctl();
}

void Feuille9::Check2_Click()
{
}

void Feuille9::refreshosctl()
{
    const QString p = shell::wrappers.dlgresult[1];
    QString folder;
    if (p.contains(QLatin1Char('\\'))) {
        const QString drive = p.left(p.indexOf(QLatin1Char('\\'))).toUpper();
        folder = p.left(p.lastIndexOf(QLatin1Char('\\')));
        for (int i = 0; i < Lecteur1.ListCount(); ++i) {
            if (Lecteur1.List(i).left(2).toUpper() == drive) {
                Lecteur1.setListIndex(i);
                break;
            }
        }
    } else {
        // A native path: its folder up to its last "/", the drive list alone.
        const int cut = p.lastIndexOf(QLatin1Char('/'));
        folder = cut <= 0 ? QStringLiteral("/") : p.left(cut);
    }
    Répertoire1.setPath(folder);
    Fichier1.setPath(Répertoire1.Path());
    refreshapp();
    refreshfiles();
}

// Judges the path just chosen in the file dialog: the link's source path is
// set from it only once the dialog has closed.
void Feuille9::refreshapp()
{
    const int entry = serverforfile(shell::wrappers.dlgresult[1]);
    if (entry >= 0 && entry < ListeModifiable1.ListCount())
        ListeModifiable1.setListIndex(entry);
}

void Feuille9::Commande1_Click()
{
    ++messages::ops.opcount;
    Hide();
    // The folder list goes to the drive of the drive list when it shows
    // another drive; on the drive it shows, it keeps its folder (the drive's
    // current folder).
    const QString drive = Lecteur1.Drive();
    if (!drive.isEmpty() && !Répertoire1.Path().startsWith(drive, Qt::CaseInsensitive)
        && !Répertoire1.Path().startsWith(QLatin1Char('/'))) {
        Répertoire1.setPath(drive);
        Fichier1.setPath(Répertoire1.Path());
    }
}

void Feuille9::Commande2_Click()
{
    ++messages::ops.opcount;
    shell::unloadform(9);
    messages::markcancelled();
}

void Feuille9::Form_QueryUnload(int &cancel, int unloadMode)
{
    (void)cancel;
    // The close is never refused; the link reads the cancel flag.
    if (shell::answerclosebox(*this, 9, unloadMode) == 1)
        messages::markcancelled();
    f9_loaded = false;
}

} // namespace grid
