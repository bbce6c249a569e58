// The link dialog Feuille9 driven as a person would: the server list with
// its patterns and filters, the count of listed files, the file-dialog road,
// the captions by language and the close box.
#include "tests/grid/linkfixture.h"

#include "messages/msgtext.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "shell/folders.h"

using grid::lienz;

// Setting a control's value, index or path here runs its handler at once, so an answer has to be
// queued before the assignment that opens a box or dialog. The handlers share their state with
// linkfilters and savelinklists through lienz, which the tests read back.
class LinkDialog : public LinkTest {};

TEST_F(LinkDialog, EachServerEntryGivesItsPatternAndDialogFilter)
{
    load();
    ASSERT_EQ(f9().ListeModifiable1.ListCount(), 8);
    EXPECT_EQ(lienz.serverlabel, QStringLiteral("EXCEL (32 bits)")) << "the default server";
    struct Row {
        int entry;
        const char *label;
        const char *pattern;
        int filterindex;
    };
    // Entry 4, the default after loading, is chosen after entry 3, so its pattern has to be put
    // back, not just left in place. The filter index counts from 1 through the pairs of dlgfilter:
    // 2 is the Excel pair with *.xls.
    const Row rows[] = {
        {1, "EXCEL (16 bits)", "*.xls", 2},        {0, "all", "*.*", 1},
        {2, "LOTUS 123 (16 bits)", "*.wk?", 3},    {3, "all", "*.*", 1},
        {4, "EXCEL (32 bits)", "*.xls", 2},        {5, "LOTUS 123 (32 bits)", "*.123;*.wk?", 4},
        {6, "STAR OFFICE (32 bits)", "*.sxc", 5},  {7, "open OFFICE (32 bits)", "*.ods", 6},
    };
    // With the file-dialog box ticked the dialog's filter follows the server;
    // the dialog cancelled leaves the box ticked and the lists disabled.
    answer(QStringLiteral("dialog cancel"));
    f9().check1.setValue(ui::vbChecked);
    EXPECT_TRUE(ui::Script::instance().idle());
    EXPECT_FALSE(f9().Lecteur1.Enabled());
    EXPECT_FALSE(f9().Répertoire1.Enabled());
    EXPECT_EQ(f9().check1.Value(), int(ui::vbChecked));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        f9().ListeModifiable1.setListIndex(r.entry);
        EXPECT_EQ(lienz.serverlabel, QString::fromLatin1(r.label));
        EXPECT_EQ(f9().Fichier1.Pattern(), QString::fromLatin1(r.pattern));
        EXPECT_EQ(lienz.dlgfilterindex, r.filterindex);
        EXPECT_TRUE(lienz.dlgfilter.startsWith(QString::fromUtf8("all files (*.*)|*.*|Excel 3 à 8|*.xls|")));
    }
    // Unticked, the lists come back; the source program's filter is its own.
    f9().check1.setValue(ui::vbUnchecked);
    EXPECT_TRUE(f9().Lecteur1.Enabled());
    EXPECT_TRUE(f9().Répertoire1.Enabled());
    grid::linkfilters(4);
    EXPECT_EQ(lienz.dlgfilter, QStringLiteral("all files (*.*)|*.*|executables|*.exe"));
    grid::linkfilters(3);
    EXPECT_EQ(f9().Fichier1.Pattern(), QStringLiteral("*.exe"));
}

// serverkey writes its two output arguments for a keyed label and leaves them alone for the
// others, so a caller's earlier values survive. The word "kept", put in both before each call,
// makes an untouched argument visible.
TEST_F(LinkDialog, TheServerTableKeysOnlyItsKeyedRows)
{
    struct Row {
        const char *label;
        const char *service;
        const char *program;
    };
    const Row rows[] = {
        {"all", "kept", "kept"},
        {"EXCEL (16 bits)", "excel", "Microsoft Excel"},
        {"LOTUS 123 (32 bits)", "123w", "1-2-3 pour Windows"},
        {"STAR OFFICE (32 bits)", "soffice", "openoffice.org"},
        {"open OFFICE (64 bits)", "soffice", "libreoffice.org"},
        {"Libre OFFICE (32 bits)", "kept", "kept"},
        {"non défini", "kept", "kept"},
        {"", "kept", "kept"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.label);
        QString program = QStringLiteral("kept");
        QString service = QStringLiteral("kept");
        // The program comes before the service in this call, the reverse of their order in Row.
        // Swapping them would still compile, as both are QString.
        grid::serverkey(QString::fromUtf8(r.label), program, service);
        EXPECT_EQ(service, QString::fromUtf8(r.service));
        EXPECT_EQ(program, QString::fromUtf8(r.program));
    }
    // The label "non défini" stands in the server table itself, at index 10, and still has no key.
    EXPECT_EQ(lienz.ddeservers[10], QString::fromUtf8("non défini"));
}

// A new path in the folder list carries through to the file list, the count and the OK button.
// Entry 1 sets the pattern *.xls, so c.ods is not counted, and a count of 0 disables OK.
TEST_F(LinkDialog, TheCountOfListedFilesEnablesOk)
{
    file(QStringLiteral("empty/readme.txt"));
    file(QStringLiteral("sheets/a.xls"));
    file(QStringLiteral("sheets/b.XLS"));
    file(QStringLiteral("sheets/c.ods"));
    load();
    f9().ListeModifiable1.setListIndex(1);
    struct Row {
        const char *folder;
        const char *count;
        bool ok;
    };
    const Row rows[] = {
        {"c:\\empty", "0", false},
        {"c:\\sheets", "2", true}, // the "*.xls" of Excel, whatever the case
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.folder);
        f9().Répertoire1.setPath(QString::fromLatin1(r.folder));
        EXPECT_EQ(f9().Texte2.Text(), QString::fromLatin1(r.count) + QString::fromUtf8("  fichiers listés"));
        EXPECT_EQ(f9().Commande1.Enabled(), r.ok);
        EXPECT_EQ(lienz.listfolder, QString::fromLatin1(r.folder));
    }
    // Works on the folder that the last row left open. The list counts from 0, so index 1 is
    // b.XLS, and savelinklists joins folder and name into the source path.
    f9().Fichier1.setListIndex(1);
    EXPECT_EQ(lienz.listfile, QStringLiteral("b.XLS"));
    grid::savelinklists(QStringLiteral("data"));
    EXPECT_EQ(lienz.srcpath, QStringLiteral("c:\\sheets\\b.XLS"));
    EXPECT_EQ(lienz.srcname, QStringLiteral("b.XLS"));
    EXPECT_EQ(lienz.filesel, 1);
}

// Ticking the box opens the file dialog, and the path chosen there is taken apart: the drive and
// folder go to the lists, and the file's ending picks the server.
TEST_F(LinkDialog, TheFileDialogRoadSetsTheListsAndTheServer)
{
    const QString native = file(QStringLiteral("native/one.ods"));
    const QString nativeFolder = native.left(native.lastIndexOf(QLatin1Char('/')));
    file(QStringLiteral("data/two.wk3"));
    file(QStringLiteral("top.sxc"));
    QDir().mkpath(drives.path() + QStringLiteral("/d/sheets"));
    QFile d(drives.path() + QStringLiteral("/d/sheets/three.xls"));
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.close();
    struct Row {
        const char *name;
        QString path;
        QString folder;    // the folder list's path after the choice
        const char *drive; // the drive list after the choice
        const char *server;
    };
    // The ending is matched whole: two.wk3 fits *.wk? and selects the 32-bit LOTUS, while two.wk3x
    // fits no pattern and leaves the server set before the dialog. The root comes back as "c:"
    // without a backslash, and a capital drive letter stays in the folder but turns small in the
    // drive list.
    const Row rows[] = {
        {"a native path", native, nativeFolder, "c:", "open OFFICE (32 bits)"},
        {"a Windows path", QStringLiteral("c:\\data\\two.wk3"), QStringLiteral("c:\\data"), "c:",
         "LOTUS 123 (32 bits)"},
        {"the root of a drive", QStringLiteral("c:\\top.sxc"), QStringLiteral("c:"), "c:", "STAR OFFICE (32 bits)"},
        {"another drive", QStringLiteral("D:\\sheets\\three.xls"), QStringLiteral("D:\\sheets"), "d:",
         "EXCEL (32 bits)"},
        {"an ending no server reads", QStringLiteral("c:\\data\\two.wk3x"), QStringLiteral("c:\\data"), "c:",
         "EXCEL (32 bits)"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        load();
        f9().ListeModifiable1.setListIndex(4);
        answer(QStringLiteral("dialog ") + r.path);
        f9().check1.setValue(ui::vbChecked);
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_EQ(f9().Répertoire1.Path(), r.folder);
        EXPECT_EQ(f9().Fichier1.Path(), r.folder);
        EXPECT_EQ(f9().Lecteur1.Drive(), QString::fromLatin1(r.drive));
        EXPECT_EQ(lienz.serverlabel, QString::fromLatin1(r.server));
        EXPECT_EQ(lienz.srcfolder, shell::getfolder(r.path));
        shell::unloadform(9);
    }
}

// U is neither F nor A: it takes the English ending of the title but the French captions of the
// two boxes, so the two choices fall back differently.
TEST_F(LinkDialog, CaptionsFollowTheLanguageLetter)
{
    struct Row {
        const char *letter;
        const char *ending;
        const char *check1;
        const char *check2;
    };
    const Row rows[] = {
        {"F", " : création de lien DDE", "dialogue selection fichier", "log des requêtes"},
        {"A", " : DDE link creation", "file selection dialog box", "requests log"},
        {"U", " : DDE link creation", "dialogue selection fichier", "log des requêtes"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.letter);
        // The letter has to be set before load(), which gives the captions; the forms are renewed
        // so that nothing of the previous row's dialog is left.
        shell::shell.langletter = QString::fromLatin1(r.letter);
        shell::forms = {};
        load();
        EXPECT_EQ(f9().Caption(), messages::msgtext(929) + QString::fromUtf8(r.ending));
        EXPECT_EQ(f9().check1.Caption(), QString::fromUtf8(r.check1));
        EXPECT_EQ(f9().Check2.Caption(), QString::fromUtf8(r.check2));
        EXPECT_FALSE(f9().Check2.Enabled());
        EXPECT_EQ(f9().Commande1.Caption(), QStringLiteral("ok"));
        EXPECT_EQ(f9().Commande2.Caption(), QStringLiteral("fermer"));
        EXPECT_TRUE(f9().f9_loaded);
        shell::unloadform(9);
    }
}

// Each row leaves the dialog another way and checks what remains in messages: the cancel, the
// count of operations and the ending flag. Staying in the program after the close box still
// cancels the link.
TEST_F(LinkDialog, TheCloseBoxAndFermerAbandonTheLink)
{
    struct Row {
        const char *name;
        std::function<void(grid::Feuille9 &)> act;
        QStringList answers;
        bool cancelled;
        int opcount;
        bool ending;
    };
    // unloadWith takes the reason for the unload: vbFormControlMenu is the close box, vbAppWindows
    // the end of the Windows session. Declining the latter shows the dialog again, and the OK
    // click queued behind the "no" ends it without a cancel.
    const Row rows[] = {
        // "fermer" counts once and its unload by the program once more.
        {"fermer", [](grid::Feuille9 &f) { f.Commande2_Click(); }, {}, true, 2, false},
        {"close box, stay in the program", [](grid::Feuille9 &f) { f.unloadWith(ui::vbFormControlMenu); },
         {QStringLiteral("box no")}, true, 1, false},
        {"close box, leave the program", [](grid::Feuille9 &f) { f.unloadWith(ui::vbFormControlMenu); },
         {QStringLiteral("box yes")}, true, 1, true},
        {"system stop declined: shown again", [](grid::Feuille9 &f) { f.unloadWith(ui::vbAppWindows); },
         {QStringLiteral("box no"), QStringLiteral("click Feuille9.Commande1")}, false, 1, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The count of operations would otherwise run on from row to row: the second row would
        // find 3 where it expects 1.
        messages::ops = {};
        shell::forms = {};
        file(QStringLiteral("any.txt"));
        load();
        // any.txt does not fit the default *.xls, and OK is disabled while no file is listed. With
        // *.* the file counts, so the last row's click on Commande1 finds the button enabled.
        f9().Fichier1.setPattern(QStringLiteral("*.*"));
        for (const QString &a : r.answers)
            answer(a);
        r.act(f9());
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_FALSE(f9().Loaded());
        EXPECT_FALSE(f9().f9_loaded);
        EXPECT_EQ(messages::cancelled(), r.cancelled);
        EXPECT_EQ(messages::ops.opcount, r.opcount);
        EXPECT_EQ(messages::ops.endingflag == QLatin1String("o"), r.ending);
    }
}

// The lists of the dialog agree as it opens and after a first link's
// restore, which gives the drive list no entry (index -1): the drive list
// still shows its drive, the folder list the sub-folders of the drive's
// root, the file list that folder's files, and the choice of the source
// program lists the executables alone.
TEST_F(LinkDialog, TheListsShowOneFolderAndTheProgramChoiceItsExecutables)
{
    file(QStringLiteral("points.xls"));
    file(QStringLiteral("excel.exe"));
    file(QStringLiteral("config/x.txt"));
    file(QStringLiteral("data/y.txt"));
    load();
    // Index -1 takes the selection away but must not take the drive with it, since the folder and
    // file lists still have to show that drive's root.
    f9().Lecteur1.setListIndex(-1);
    EXPECT_EQ(f9().Lecteur1.Drive(), QStringLiteral("c:"));
    const QString folder = f9().Répertoire1.Path();
    EXPECT_EQ(folder.left(2).toLower(), QStringLiteral("c:"));
    ASSERT_EQ(f9().Répertoire1.ListCount(), 2);
    EXPECT_TRUE(f9().Répertoire1.List(0).endsWith(QStringLiteral("config")));
    EXPECT_TRUE(f9().Répertoire1.List(0).startsWith(QStringLiteral("c:")));
    EXPECT_EQ(f9().Fichier1.Path(), folder);
    // The root holds points.xls and excel.exe; with the pattern set to *.exe, one of the two is
    // left.
    grid::linkfilters(3);
    ASSERT_EQ(f9().Fichier1.ListCount(), 1);
    EXPECT_EQ(f9().Fichier1.List(0), QStringLiteral("excel.exe"));
}
