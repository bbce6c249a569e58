// The client side of the link's DDE conversation (channel 91, Feuille9's
// Texte1): the instance, the names, the connection with its first request,
// one request per cell, and the start of the source program when no server
// answers.
#include "grid/transport.h"

#include "grid/link.h"

#include "dataset/filetable.h"
#include "grid/feuille9.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/dde/dde.h"
#include "platform/files/paths.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/events.h"
#include "platform/ui/dialogs.h"
#include "shell/registry.h"

#include <QProcess>

#include <csignal>
#include <cstdlib>
#include <sys/types.h>

namespace grid {

namespace {

using ui::vbCancel;
using ui::vbNo;
using ui::vbYes;

// How long a started source program may take before it serves its service.
constexpr int SourceStartMs = 5000;

const char *const MissingNames = "Please enter the required data for the transaction.";

dde::Long ddecallback(int, int, dde::Long, dde::Long, dde::Long, dde::Long, dde::Long, dde::Long)
{
    return 0;
}

void missingnames()
{
    messages::msgok(QString::fromLatin1(MissingNames), ui::vbOKOnly, QString());
}

void freestring(std::int32_t &hsz)
{
    if (hsz != 0)
        dde::DdeFreeStringHandle(ddeml.ddeinst, hsz);
    hsz = 0;
}

// One request of convitem on the open conversation; the answer becomes
// Texte1's text.
bool onerequest()
{
    dde::DWord result = 0;
    const dde::Long data = dde::DdeClientTransaction(nullptr, 0, ddeml.ddeconv, ddeml.hszitem, dde::CF_TEXT,
                                                     dde::XTYP_REQUEST, dde::DWord(lienz.ddetimeout), &result);
    if (data == 0) {
        ddelasterror();
        return false;
    }
    QByteArray block(int(dde::DdeGetData(data, nullptr, 0, 0)), '\0');
    dde::DdeGetData(data, block.data(), dde::DWord(block.size()), 0);
    dde::DdeFreeDataHandle(data);
    // The text box holds its text up to the first NUL, as the platform's
    // edit control does.
    const int nul = block.indexOf('\0');
    feuille9().Texte1.setText(runtime::cp1252::decode(nul < 0 ? block : block.left(nul)));
    return true;
}

// The program file the dialog points at: the clicked file when it is an
// executable, else the service key's program in the chosen folder.
QString programfile()
{
    Feuille9 &f = feuille9();
    const QString folder = f.Répertoire1.Path();
    const QString chosen = lienz.filesel >= 0 ? f.Fichier1.List(lienz.filesel) : QString();
    if (chosen.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return joinfolder(folder, chosen);
    return joinfolder(folder, lienz.ddeservice + QStringLiteral(".exe"));
}

// The program starts with the source path as its one argument, whatever
// quotes or blanks it holds: no shell reads the command.
bool launch(const QString &program)
{
    QProcess process;
    process.setProgram(files::mapPath(program));
    process.setArguments({lienz.srcpath});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return false;
    lienz.srcpid = pid;
    // A program ended at once (a failed script run) ends the source it
    // started too, as the program's own end does.
    static const bool registered = [] { return std::at_quick_exit([] { endsource(); }) == 0; }();
    (void)registered;
    dde::waitForService(lienz.ddeservice, SourceStartMs);
    runtime::DoEvents();
    return true;
}

// Messages 501 to 504 after the start: whether the user checks the source.
int checkstarted()
{
    Feuille9 &f = feuille9();
    for (;;) {
        if (messages::msgask(messages::msgtext(501), ui::vbYesNo + ui::vbQuestion, messages::msgtext(502)) == vbNo) {
            lienz.skipcheck = QStringLiteral("o");
            f.Show();
            return LinkRetry;
        }
        messages::msgbox(0, messages::msgtext(503), ui::vbCritical, QStringLiteral("message"));
        if (messages::msgask(messages::msgtext(504), ui::vbYesNo + ui::vbQuestion, QStringLiteral("confirmation"))
            == vbYes) {
            f.Show();
            return LinkRetry;
        }
    }
}

// Steps 1 to 7: the dialog prepared to choose the program's folder.
void showprogramchoice()
{
    Feuille9 &f = feuille9();
    lienz.listmode = QStringLiteral("appp");
    linkfilters(3);
    f.Texte1.setText(QString());
    f.Texte2.setText(QString());
    f.Commande1.setEnabled(true);
    f.Commande2.setEnabled(true);
    f.Texte3.setBackColor(0x4080FF);
    f.Texte3.setFontBold(true);
    lienz.drivesel = -1;
    lienz.dirsel = -1;
    lienz.filesel = -1;
    if (lienz.progdrive == 0)
        lienz.progdrive = -1;
    if (lienz.progdrive >= 0 && lienz.progdrive < f.Lecteur1.ListCount())
        f.Lecteur1.setListIndex(lienz.progdrive);
    if (!lienz.progfolder.isEmpty())
        f.Répertoire1.setPath(lienz.progfolder);
    f.Commande1.setEnabled(f.Fichier1.ListCount() > 0);
    linkstatus(0xB3CA62, 494, QString(), false);
    // The link disabled the file-window box once the source was chosen; the
    // program may be chosen through the file window as well as the lists.
    f.check1.setEnabled(true);
    f.check1.setValue(ui::vbUnchecked);
    if (f.Visible())
        f.Hide();
    f.Show(ui::vbModal);
}

} // namespace

// --- internal steps ---------------------------------------------------------------

bool ddeinstance()
{
    // A link never reuses an earlier link's conversation.
    ddeclose();
    ddeml.ddeinst = 0;
    const dde::DWord rc = dde::DdeInitialize(ddeml.ddeinst, ddecallback,
                                             dde::APPCMD_CLIENTONLY + dde::MF_SENDMSGS + dde::MF_POSTMSGS, 0);
    if (rc != dde::DMLERR_NO_ERROR) {
        ddelasterror();
        return false;
    }
    return true;
}

bool ddeready()
{
    const bool names = !ddeml.convservice.isEmpty() && !ddeml.convtopic.isEmpty();
    const QString &verb = lienz.ddeverb;
    if (verb == QLatin1String("Execute"))
        return names;
    if (verb == QLatin1String("Poke") || verb == QLatin1String("Request") || verb == QLatin1String("Advise"))
        return names && !ddeml.convitem.isEmpty();
    return false;
}

void ddehandles()
{
    ddeml.hszservice = dde::DdeCreateStringHandle(ddeml.ddeinst, ddeml.convservice, dde::CP_WINANSI);
    ddeml.hsztopic = dde::DdeCreateStringHandle(ddeml.ddeinst, ddeml.convtopic, dde::CP_WINANSI);
    if (!ddeml.convitem.isEmpty())
        ddeitemhandle();
}

void ddeitemhandle()
{
    ddeml.hszitem = dde::DdeCreateStringHandle(ddeml.ddeinst, ddeml.convitem, dde::CP_WINANSI);
}

std::int32_t ddeconvopen()
{
    dde::CONVCONTEXT context;
    const dde::Long conv = dde::DdeConnect(ddeml.ddeinst, ddeml.hszservice, ddeml.hsztopic, &context);
    if (conv == 0)
        ddelasterror();
    return conv;
}

void ddefreehandles()
{
    if (ddeml.hszservice != 0) {
        freestring(ddeml.hszservice);
        freestring(ddeml.hsztopic);
    }
    freestring(ddeml.hszitem);
}

void ddefreeitem()
{
    freestring(ddeml.hszitem);
}

void ddelasterror()
{
    dde::DdeGetLastError(ddeml.ddeinst);
}

void ddeclose()
{
    if (ddeml.ddeconv != 0)
        dde::DdeDisconnect(ddeml.ddeconv);
    if (ddeml.ddeinst != 0)
        dde::DdeUninitialize(ddeml.ddeinst);
    ddeml = {};
}

// --- operations -------------------------------------------------------------------

int ddeinit(const QString &service)
{
    if (ddeinstance()) {
        ddeml.convservice = service;
        return 1;
    }
    ddeml.convservice.clear();
    return 0;
}

void ddesettopic(const QString &, const QString &topic)
{
    ddeml.convtopic = topic;
}

void ddesetitem(int channel, const QString &item)
{
    if (channel == LinkChannel)
        ddeml.convitem = item;
}

void ddeconnect(int channel, int mode)
{
    if (channel != LinkChannel)
        return;
    for (;;) {
        const int answer = ddelinkstep(mode);
        if (answer == LinkDone)
            return;
        if (answer != LinkRetry) {
            // A link the user gave up on the way ends without the notice of
            // a failed link.
            if (messages::cancelled())
                return;
            messages::msgbox(0, messages::msgtext(1449), ui::vbCritical, messages::msgtext(98));
            ++messages::ops.opcount;
            messages::markcancelled();
            return;
        }
    }
}

int ddelinkstep(int)
{
    // Any run-time error ends the attempt with the answer reached so far.
    int answer = 0;
    try {
        if (!ddeready()) {
            missingnames();
            return 0;
        }
        ddehandles();
        if (ddeml.ddeconv == 0)
            ddeml.ddeconv = ddeconvopen();
        if (ddeml.ddeconv != 0) {
            answer = onerequest() ? LinkDone : 0;
            ddefreehandles();
            return answer;
        }
        ddefreehandles();
        if (messages::msgask(messages::msgtext(1386), ui::vbYesNo + ui::vbCritical, messages::msgtext(11)) == vbNo)
            return LinkRetry;
        return startsource();
    } catch (const runtime::vberror &) {
        return answer;
    }
}

void endsource()
{
    if (lienz.srcpid <= 0)
        return;
    // A pid that no longer names a process is left as it is.
    if (::kill(pid_t(lienz.srcpid), 0) == 0)
        ::kill(pid_t(lienz.srcpid), SIGTERM);
    lienz.srcpid = 0;
}

int startsource()
{
    Feuille9 &f = feuille9();
    for (;;) {
        showprogramchoice();
        if (messages::testflag(1)) {
            closelinkform();
            return 0;
        }
        if (f.check1.Value() != ui::vbChecked)
            savelinklists(QStringLiteral("appp"));
        const QString program = programfile();
        if (dataset::fileexists(program) == 0) {
            const int again = messages::msgask(messages::msgtext(1145) + QStringLiteral(". ") + messages::msgtext(375),
                                               ui::vbYesNo + ui::vbQuestion, messages::msgtext(18));
            if (again == vbYes)
                continue;
            return 0;
        }
        if (messages::msgask(messages::msgtext(524), ui::vbOKCancel + ui::vbCritical, messages::msgtext(525))
            == vbCancel) {
            if (messages::msgask(messages::msgtext(526), ui::vbOKCancel + ui::vbQuestion, QStringLiteral("message"))
                != vbCancel)
                return LinkRetry;
            ++messages::ops.opcount;
            shell::unloadform(9);
            messages::markcancelled();
            closelinkform();
            return 0;
        }
        f.Hide();
        if (!launch(program))
            return 0;
        return checkstarted();
    }
}

bool ddefetch(const QString &item)
{
    ddeml.convitem = item;
    if (!ddeready()) {
        missingnames();
        return false;
    }
    ddeitemhandle();
    if (ddeml.ddeconv == 0)
        ddeml.ddeconv = ddeconvopen();
    const bool ok = ddeml.ddeconv != 0 && onerequest();
    ddefreeitem();
    return ok;
}

bool dderequest(int channel, const QString &item)
{
    if (channel != LinkChannel)
        return false;
    return ddefetch(item);
}

int ddelinked(int)
{
    return 0;
}

} // namespace grid
