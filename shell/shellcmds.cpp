/*
 * Runs the shell's small main-window commands: asking for display settings, converting pictures,
 * associating files, restoring personal data and unlocking a data set. registershellcommands ties
 * each command word to a routine, and from then on the menus and the command loop reach the
 * routines through those words. Results stay in the shared cmds and shell objects, where other
 * code can read them, and the user sees them in boxes that mostly go through notice. Commands that
 * replace the main window must unload it and clear the command word first, either in their own
 * body or through the wrapper used at registration.
 */
#include "shell/shellcmds.h"

#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/companion/assistance.h"
#include "platform/companion/association.h"
#include "platform/companion/bmc.h"
#include "platform/companion/choices.h"
#include "platform/companion/folders.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/texts.h"
#include "platform/ui/dialogs.h"
#include "shell/baseconv.h"
#include "shell/feuille2.h"
#include "shell/feuille6.h"
#include "shell/folders.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/shell.h"
#include "shell/state.h"
#include "shell/userfiles.h"
#include "shell/utils.h"
#include "shell/wrappers.h"

#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

using messages::msgtext;
using messages::ops;

// The commands that first give the main window back to the command loop.
void leavemainwindow()
{
    unloadform(2);
    // The command loop never empties this word itself, so a word left here would still be waiting
    // when the loop next looks for a command.
    shell.cmdword.clear();
}

// Takes the style as an int so that callers can pass the ui constants directly; the narrowing that
// msgbox needs is done once here.
void notice(const QString &text, int style, const QString &title = QStringLiteral("information"))
{
    messages::msgbox(0, text, std::int16_t(style), title);
}

// The error box of the small commands: the error's text, then the command ends.
void commandfailed(const runtime::vberror &error)
{
    notice(error.description(), ui::vbCritical);
}

// A file that cannot be opened counts as different, which makes restorepersonaldata ask before it
// replaces that file. Sizes are compared first, so files of unequal length are told apart without
// reading them; equal ones are read whole into memory.
bool samecontent(const QString &a, const QString &b)
{
    QFile first(files::mapPath(a)), second(files::mapPath(b));
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    return first.size() == second.size() && first.readAll() == second.readAll();
}

// The folder's first character picks the separator: "/home/x" gives "/home/x/name", while "C:\x"
// gives "C:\x\name". The folder is expected without a trailing separator, since none is looked
// for.
QString inside(const QString &folder, const QString &name)
{
    return folder + (folder.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral("\\")) + name;
}

// Why the per-user folder cannot receive the restored files, in one
// sentence that names it; empty when it can. A missing folder is made. The
// folder routines' retries would ask again and again about a test file the
// user never named, and the copies would then fail one by one.
QString userfolderrefusal(const QString &folder)
{
    const bool fr = french();
    const QString shown = files::mapPath(folder);
    // Only the first half of the sentence; each refusal below adds its own reason after the colon.
    const QString cannot = fr ? QString::fromUtf8("Le dossier ") + shown
                                    + QString::fromUtf8(" ne peut pas recevoir les données personnelles : ")
                              : QStringLiteral("The folder ") + shown
                                    + QStringLiteral(" cannot receive the personal data : ");
    if (!QFileInfo(files::mapPath(folder)).isDir()) {
        try {
            files::MkDir(folder);
        } catch (const runtime::vberror &error) {
            return cannot + (fr ? QString::fromUtf8("il ne peut pas être créé (") : QStringLiteral("it cannot be made ("))
                   + error.description() + QStringLiteral(").");
        }
    }
    // Also reached by a folder just made above, since being able to create it does not prove that
    // files can be written in it.
    if (companion::folderWriteable(folder))
        return {};
    return cannot
           + (fr ? QString::fromUtf8("aucun fichier ne peut y être écrit (dossier en lecture seule ou accès refusé).")
                 : QStringLiteral("no file can be written there (a read-only folder, or access denied)."));
}

} // namespace

// Asks until the answer is usable or the user gives up. Giving up leaves filtermode as it was, so
// an earlier choice stays in force.
void askfiltermode()
{
    try {
        shell.cmdword.clear();
        for (;;) {
            QString answer;
            // Cancel ends the command, as an empty answer does.
            if (ui::InputBox(answer,
                             QStringLiteral("Quel est le mode de filtrage combiné à utiliser : réunion (u), intersection (i) ?"),
                             QStringLiteral("Environnement : filtrage"), QString())
                    != ui::Outcome::answered
                || answer.isEmpty()) {
                ++ops.opcount;
                return;
            }
            // Only the first letter counts, in either case: "u", "Union" and "U" all select
            // "union".
            const QString first = runtime::UCase(runtime::Left(answer, 1));
            if (first == QLatin1String("U")) {
                cmds.filtermode = QStringLiteral("union");
                return;
            }
            if (first == QLatin1String("I")) {
                cmds.filtermode = QStringLiteral("intersec");
                return;
            }
            if (messages::msgask(QStringLiteral("réponse non valide, voulez-vous recommencer ?"),
                                 ui::vbYesNo + ui::vbQuestion, QStringLiteral("erreur")) != ui::vbYes) {
                ++ops.opcount;
                return;
            }
        }
    } catch (const runtime::vberror &error) {
        commandfailed(error);
    }
}

// Offers five steps numbered 1 to 5 and stores two values for the chosen one: the ratio from the
// table and a factor of a thousandth per step. Answering 3 stores ratios[2], which is 250, and a
// factor of about 0.003. Giving up changes neither value.
void logscale()
{
    static const std::int16_t ratios[] = {1000, 500, 250, 100, 50};
    try {
        shell.cmdword.clear();
        for (;;) {
            QString answer;
            // Cancel ends the command, as an empty answer does.
            if (ui::InputBox(answer, msgtext(1378), msgtext(1379), QStringLiteral("1")) != ui::Outcome::answered
                || answer.isEmpty()) {
                ++ops.opcount;
                return;
            }
            // The check must come before the conversion, because the number becomes an index into
            // a table of five entries.
            if (checknum(answer, 1, 5) == QLatin1String("ok")) {
                const int choice = answer.trimmed().toInt();
                cmds.logratio = ratios[choice - 1];
                cmds.logfactor = float(choice * 0.001);
                return;
            }
            if (messages::msgask(msgtext(812), ui::vbYesNo + ui::vbQuestion, msgtext(98)) != ui::vbYes) {
                ++ops.opcount;
                return;
            }
        }
    } catch (const runtime::vberror &error) {
        commandfailed(error);
    }
}

void choosebackcolor()
{
    try {
        leavemainwindow();
        shell.modword = QStringLiteral("fcolor");
        shell.dlgbusy = QStringLiteral("o");
        Feuille6 &about = aboutwindow();
        // The colour dialog is a member of this form, so the form is loaded before the dialog is
        // shown.
        about.Load();
        about.Dialogue1.ShowColor();
        shell.backcolor = std::int32_t(about.Dialogue1.Color);
        shell.dlgbusy = QStringLiteral("n");
        // A result of 0 puts the automatic colour back to white; backcolor itself stays 0, and the
        // box below shows that 0.
        if (shell.backcolor == 0)
            cmds.autobackcolor = 0xFFFFFF;
        shell.modword.clear();
        notice(msgtext(1064) + QString::number(shell.backcolor), ui::vbInformation);
    } catch (const runtime::vberror &) {
        // An exception skips the resets above, so they are repeated here; otherwise the form
        // layout pass would go on doing nothing as if a dialog were still open. If ShowColor
        // itself failed, backcolor keeps its former value.
        shell.dlgbusy = QStringLiteral("n");
        shell.modword.clear();
    }
    ++ops.opcount;
}

void choosehatchcolor()
{
    try {
        leavemainwindow();
        shell.modword = QStringLiteral("hcolor");
        cmds.hatchcolor = std::int32_t(companion::kboxk(ascof(shell.langletter), 1));
        // Unlike the back colour, a 0 here is replaced in the stored value itself, so the box
        // shows the default and not 0.
        if (cmds.hatchcolor == 0)
            cmds.hatchcolor = 12615935;
        shell.modword.clear();
        notice(msgtext(1064) + QString::number(cmds.hatchcolor), ui::vbInformation);
    } catch (const runtime::vberror &) {
        shell.modword.clear();
    }
    ++ops.opcount;
}

void bmptobmc()
{
    shell.modword = QStringLiteral("bmpbmc");
    // The same buffer goes to openfile and then to the converter, so it is emptied first to keep
    // codes of an earlier use out of this run.
    for (auto &code : buffers.unpackbuf)
        code = 0;
    cmds.backpicfile.clear();
    cmds.backpicok = companion::openfile(&buffers.unpackbuf[0], 0);
    // Any result but 1 ends the command without a box; the boxes below report only on the
    // conversion.
    if (cmds.backpicok != 1)
        return;
    if (companion::convert_from_bmp(&buffers.unpackbuf[0], 0) == 1)
        notice(msgtext(1097), ui::vbInformation);
    else
        notice(msgtext(1355), ui::vbExclamation);
}

void bmctobmp()
{
    shell.modword = QStringLiteral("bmcbmp");
    // The work folder serves only until a first file has been chosen; after that the dialog starts
    // from the folder of the last choice.
    if (cmds.bmcdir.isEmpty())
        cmds.bmcdir = getworkdir(0);
    QString folder = cmds.bmcdir;
    links.opendialog(folder);
    const QString chosen = links.datafile();
    // Leaves before bmcdir is updated, so a dialog without a choice does not change the folder
    // offered next time.
    if (messages::testflag(1) == -1 || chosen.isEmpty())
        return;
    cmds.bmcdir = getfolder(chosen);
    // The converter is handed packbuf and not the chosen path, so this call has to come before it.
    packtext(chosen);
    if (companion::convert_to_bmp(&buffers.packbuf[0], 0, 0) == 1)
        notice(msgtext(1097), ui::vbInformation);
    else
        notice(msgtext(1355), ui::vbExclamation);
}

void associatexy()
{
    if (companion::associationdesfichiers1() == 1) {
        notice(msgtext(1071), ui::vbInformation);
        return;
    }
    // On a desktop the cause is rarely a lack of rights: the box names the
    // file or tool that failed and what it said.
    const companion::AssociationFailure why = companion::associationfailure();
    QString text = msgtext(1072);
    // The detail is added only when the failing item is known, giving a last line such as "Failed
    // : item (detail)".
    if (!why.what.isEmpty()) {
        text += shell.nl + (french() ? QString::fromUtf8("Échec : ") : QStringLiteral("Failed : ")) + why.what;
        if (!why.detail.isEmpty())
            text += QStringLiteral(" (") + why.detail + QStringLiteral(")");
    }
    notice(text, ui::vbExclamation, msgtext(11));
}

// Both folders are checked before any file is touched, so a missing source or an unusable target
// gives one message and not one for each file.
void restorepersonaldata()
{
    const UserFolders f = userfolders();
    const QString source = f.shared;
    if (!QFileInfo(files::mapPath(source)).isDir()) {
        notice(msgtext(1478), ui::vbCritical, msgtext(98));
        return;
    }
    const QString why = userfolderrefusal(f.user);
    if (!why.isEmpty()) {
        notice(why, ui::vbCritical, msgtext(98));
        return;
    }
    int restored = 0;
    for (const QString &name : standarduserfiles()) {
        const QString from = inside(source, name);
        const QString to = inside(f.user, name);
        if (!files::exists(from))
            continue;
        // No question is asked when the target is absent or already identical; an identical file
        // is still copied again and counted. Answering anything but yes skips this file only.
        if (files::exists(to) && !samecontent(from, to)) {
            const QString question = french()
                                         ? to + QStringLiteral(" diffère du fichier livré, faut-il le remplacer ?")
                                         : to + QStringLiteral(" differs from the shipped file, replace it ?");
            if (messages::msgask(question, ui::vbYesNo + ui::vbQuestion, QStringLiteral("confirmation"))
                != ui::vbYes)
                continue;
        }
        try {
            // Removal and copy share one try block, so if the old file cannot be removed, the copy
            // is not attempted and the count stays as it is.
            if (files::exists(to))
                files::Kill(to);
            files::FileCopy(from, to);
            ++restored;
        } catch (const runtime::vberror &) {
            // A file that cannot be copied is only left out of the count.
        }
    }
    notice(QString::number(restored) + msgtext(1479), ui::vbInformation);
}

void testicons()
{
    leavemainwindow();
    if (messages::testflag(3) == -1)
        return;
    // Each style is vbYesNo (4) plus one icon value: 20 is 4 + 16, 36 is 4 + 32, 52 is 4 + 48 and
    // 68 is 4 + 64.
    const struct {
        int message;
        int style;
    } boxes[] = {{978, 20}, {979, 36}, {980, 52}, {981, 68}};
    for (const auto &box : boxes) {
        // Answering no ends the series early; setcancel below runs either way.
        if (messages::msgask(msgtext(box.message), std::int16_t(box.style), QStringLiteral("test Vmo-Quorel"))
            == ui::vbNo)
            break;
    }
    messages::setcancel();
}

void unlockdataset()
{
    shell.modword = QStringLiteral("prunlock");
    messages::resumenext([] { notice(msgtext(1170), ui::vbInformation); });
    messages::resumenext([] {
        links.choosefile();
    });
    if (messages::testflag(1) == -1)
        return;
    // The return inside the lambda leaves only the lambda. It keeps the box for the case where no
    // marker file was found, so a removed marker gives no message here.
    messages::resumenext([] {
        const QString marker = links.unlockmarker();
        if (!marker.isEmpty() && files::exists(marker)) {
            files::killFile(marker);
            return;
        }
        notice(links.unlockfile() + QStringLiteral(" : ") + msgtext(1332), ui::vbInformation);
    });
}

void registershellcommands()
{
    // Wraps a routine so that the window is unloaded before it and the operation counted after it.
    // The routine is captured by value because the wrapper is called long after this function has
    // returned. An exception leaving the routine would skip the count; askfiltermode and logscale
    // catch vberror themselves.
    const auto unloading = [](std::function<void()> routine) {
        return [routine] {
            leavemainwindow();
            routine();
            ++ops.opcount;
        };
    };
    setdirectcommand(QStringLiteral("mnufiltermod"), unloading(askfiltermode));
    setdirectcommand(QStringLiteral("mnulogscale"), unloading(logscale));
    // Registered without the wrapper, like choosehatchcolor, because both already unload the
    // window and count the operation; wrapping them would do each twice.
    setdirectcommand(QStringLiteral("mnufcolor"), choosebackcolor);
    setdirectcommand(QStringLiteral("mnuhcolor"), choosehatchcolor);
    setdirectcommand(QStringLiteral("bmpbmc"), bmptobmc);
    setdirectcommand(QStringLiteral("bmcbmp"), bmctobmp);
    setdirectcommand(QStringLiteral("mnuasso"), associatexy);
    setdirectcommand(QStringLiteral("mnurestorpersod"), restorepersonaldata);
    setdirectcommand(QStringLiteral("testicon"), testicons);
    setdirectcommand(QStringLiteral("mnulang"), unloading(chooselang));
    setdirectcommand(QStringLiteral("mnufont"), unloading(choosefont));
    setdirectcommand(QStringLiteral("mnudatafiles"), [] { resetworkdir(QStringLiteral("df")); });
    setdirectcommand(QStringLiteral("mnuimages"), [] { resetworkdir(QStringLiteral("im")); });
    setdirectcommand(QStringLiteral("mnudrawings"), [] { resetworkdir(QStringLiteral("dr")); });
    setdirectcommand(QStringLiteral("testbin"), testbin);
    setdirectcommand(QStringLiteral("testbin2"), testbin2);
    setdirectcommand(QStringLiteral("testbin3"), testbin3);
    setdirectcommand(QStringLiteral("test_printer"), [] {
        shell.modword = QStringLiteral("testprint");
        links.setupprint();
    });
    setdirectcommand(QStringLiteral("tabbstat"), [] {
        shell.modword = QStringLiteral("tabstatwi");
        links.loadstattables();
    });
    setcommand(QStringLiteral("unlock"), unlockdataset);
    setcommand(QStringLiteral("assist"), [] { companion::assistance(ascof(shell.langletter), 1); });
    setcommand(QStringLiteral("àpropos"), showabout);
    // bellows calculator
    setcommand(QStringLiteral("progbalg"), [] { links.run_bellowscalc(); });
}

} // namespace shell
