/*
 * Runs the generic web-service command from its introduction to the offer to save, and moves a
 * service's parameters between the form, a fixed-length record and a file. Control passes through
 * the introduction, the question about a stored file, the form and the saving, with error handlers
 * deciding by number whether the command goes on. The parameters live in ws: loading goes from the
 * file to ws.soaprec, then to column 2 of soafields, then to the boxes. Saving needs soatorec
 * first, because writesoafile takes ws.soaprec and not the rows. The password goes its own way
 * through the secret store.
 */
#include "webservices/soapcaller.h"

#include "webservices/webservices.h"

#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/runtime/vberror.h"
#include "platform/secrets/secrets.h"
#include "platform/soap/http.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"
#include "webservices/feuille12.h"
#include "webservices/parmfile.h"
#include "webservices/state.h"

#include <QFileInfo>

#include <algorithm>

namespace webservices {

namespace {

using messages::msgtext;

constexpr int NoSuchElement = 340;
constexpr int ParmRecordLength = 152;

QString nl() { return shell::shell.nl; }

// A reference to the shared path, so a call made after the open dialog sees the file chosen there.
QString &soafile() { return dataset::choice.soapcallfile; }

void unexpected(const runtime::vberror &error)
{
    messages::msgbox(0, msgtext(530) + nl() + error.description() + nl() + messages::ops.errwheretext, ui::vbCritical, msgtext(98));
}

// The first handler of the command: 340 goes on, 91 and any other error
// end the command with their box. False when the command ends.
bool firsthandler(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const runtime::vberror &error) {
        // The step itself is cut off where 340 was raised; true only lets the following steps run,
        // so results the step should have set keep their initial values.
        if (error.number() == NoSuchElement)
            return true;
        if (error.number() == runtime::err::ObjectNotSet)
            messages::msgbox(0, msgtext(1201), ui::vbCritical, QStringLiteral("information"));
        else
            unexpected(error);
        return false;
    }
}

// The second handler: file errors are shown and the next step runs; any
// other error ends the command.
bool secondhandler(const std::function<void()> &step)
{
    static const int fileerrors[] = {53, 57, 61, 67, 68, 70, 71, 75, 76};
    try {
        step();
        return true;
    } catch (const runtime::vberror &error) {
        for (int number : fileerrors) {
            if (error.number() == number) {
                messages::msgbox(0, QStringLiteral("The parameter file could not be written: ") + error.description(), ui::vbCritical,
                                 msgtext(98));
                // True here does not mean that the step worked. Callers that need its result check
                // it themselves, as saveoffer does with number and opened.
                return true;
            }
        }
        unexpected(error);
        return false;
    }
}

ui::Outcome presentation()
{
    messages::closeask();
    const bool fr = shell::french();
    const char *lines[4][2] = {
        {"Ceci est un programme d'intégration de données de tracé de courbes",
         "This program enables to integrate data for making graphs."},
        {"Vous devez être abonné à un fournisseur de service web pour utiliser cette fonction",
         "You have to subscribe to a web servive supplier to use this function"},
        {"Les paramêtres à entrer sont : utilisateur, mot de passe, adresse du service, fonction du service...  ",
         "Input parameters are : user, password, service address, service function...  "},
        {"S'il y a plusieurs paramêtres veuillez les séparer par une virgule.",
         "If there are several parameters, use a comma as separator."},
    };
    for (int k = 0; k < 4; ++k) {
        const QString text = QString::fromUtf8(lines[k][fr ? 0 : 1]);
        // Lines after the first bring their own line break in front, so the prompt ends without an
        // empty line.
        messages::msg.prompt = messages::addprompt(1, k == 0 ? text : nl() + text);
    }
    messages::Feuille3::instance().commande2.setEnabled(false);
    messages::msg.richpane = QStringLiteral("o");
    messages::msg.needanswer = QStringLiteral("n");
    return messages::showask();
}

enum class Go { On, Return };

// Step 3: a parameter file to reload, or the hint where to begin.
Go parameterfile()
{
    const std::optional<bool> retrieve = askretrieve(false, QStringLiteral("non"));
    if (!retrieve)
        return Go::Return;
    if (*retrieve) {
        loadsoafile(0);
        // On is returned even when the dialog was cancelled or the open failed, so the form still
        // comes up, without loaded values.
        return Go::On;
    }
    messages::msgbox(0, msgtext(1202), ui::vbQuestion, QStringLiteral("information"));
    feuille12().Text2.setBackColor(Orange);
    return Go::On;
}

void saveoffer()
{
    // 6 is the value of the Yes button.
    if (messages::msgask(msgtext(1227), ui::vbYesNo + ui::vbQuestion, msgtext(1228)) != 6)
        return;
    int number = 0;
    // With no path yet, kind 0 asks for one and returns a number without opening the file; the
    // open follows below in both cases. After a cancelled choice or a reported file error number
    // is still 0.
    if (!secondhandler([&] { number = soafile().isEmpty() ? opensoapfile(0) : files::FreeFile(); }))
        return;
    if (number == 0)
        return;
    bool opened = false;
    if (!secondhandler([&] {
            dataset::openfile(0, soafile(), number, QStringLiteral("r"), SoaRecordLength, 0);
            opened = !messages::testflag(4);
        }))
        return;
    if (!opened)
        return;
    // The result is ignored on purpose of the next step: the file has to be closed under its
    // number even when the writing failed.
    secondhandler([&] { writesoafile(soafile()); });
    secondhandler([&] { dataset::closefile(number); });
}

} // namespace

QString secretkey(const QString &kind, const QString &path)
{
    // Kind "soa" and the file /data/a.soa give "soa:/data/a.soa". The absolute path makes a
    // relative and a full spelling of one file share a key; a file that is moved or renamed no
    // longer finds its password.
    return kind + QLatin1Char(':') + QFileInfo(path).absoluteFilePath();
}

void resetsoapstate()
{
    ws = {};
}

QString demoendpoint(int n)
{
    if (n < 1 || n > DemoCount)
        return QString();
    // Service 1 is read from key 9 and service 18 from key 26; the range check above keeps other
    // numbers from reaching the keys of other settings.
    return companion::readKey(FirstDemoKey + n - 1).text.trimmed();
}

namespace {

// The whole number that a setting's text holds ("28=0,30": 30), or 0 when
// it holds no number above 0. The limits of the fetch are read this way.
qint64 positivesetting(int key)
{
    bool ok = false;
    const qint64 value = companion::readKey(key).text.trimmed().toLongLong(&ok);
    return ok && value > 0 ? value : 0;
}

} // namespace

void readsoapsettings()
{
    const QString server = companion::readKey(IntranetKey).text.trimmed();
    ws.intranetsrv = server.isEmpty() ? QStringLiteral("localhost") : server;
    soap::HttpLimits &limits = soap::httplimits();
    const qint64 seconds = positivesetting(TimeoutKey);
    // The cap of one day keeps the product within an int: 86400 s give 86,400,000 ms. A setting of
    // 30 gives 30000, and one without a positive number restores the default of a fresh
    // HttpLimits.
    limits.timeoutMs = seconds > 0 ? int(std::min<qint64>(seconds, 86400) * 1000) : soap::HttpLimits{}.timeoutMs;
    const qint64 bytes = positivesetting(SizeLimitKey);
    limits.maxBytes = bytes > 0 ? bytes : soap::HttpLimits{}.maxBytes;
}

void run_soapcaller()
{
    // The settings are read on the first run and not again by later ones, so changed settings need
    // a direct call of readsoapsettings.
    static bool settingsread = false;
    if (!settingsread) {
        readsoapsettings();
        settingsread = true;
    }
    shell::shell.modword = QStringLiteral("soapcall");
    // asknext in soapsend.cpp compares this word with "filexist" and "filenew" to set up the form;
    // "callfig" is neither of them.
    plot::frame::pf.curmodule = QStringLiteral("callfig");
    bool ended = false;
    if (!firsthandler([&] {
            if (presentation() == ui::Outcome::closed) {
                messages::abortop();
                ended = true;
            }
        }) || ended)
        return;
    // Starts as On because error 340 inside parameterfile skips the assignment while firsthandler
    // still lets the command continue.
    Go go = Go::On;
    if (!firsthandler([&] { go = parameterfile(); }) || go == Go::Return)
        return;
    // Column 3 holds the change marks that soatorec reads. They are cleared after the loading and
    // before the form is shown, so values that came from the file do not count as changes.
    for (int row = 0; row <= LastSoaRow; ++row)
        ws.soafields[row][3] = QStringLiteral("0");
    if (!firsthandler([] { surfaces::showform(12, 0, 0); }))
        return;
    // soatorec sets this mark; without it the record has taken nothing from the rows and no saving
    // is offered.
    if (ws.soachanged != QLatin1String("o"))
        return;
    saveoffer();
}

int opensoapfile(int kind)
{
    // The path is kept across the dialog and put back before the cancel test, so a cancelled
    // choice leaves datafile unchanged too.
    const QString keep = dataset::ds.datafile;
    QString initdir = shell::shell.tempdir;
    dataset::opendialog(initdir);
    dataset::ds.datafile = keep;
    if (messages::testflag(1))
        return 0;
    const int number = files::FreeFile();
    switch (kind) {
    case 1:
        dataset::openfile(0, soafile(), number, QStringLiteral("r"), SoaRecordLength, 0);
        break;
    case 2:
    case 3:
        dataset::openfile(0, dataset::choice.soapparmfile, number, QStringLiteral("r"), ParmRecordLength, 0);
        break;
    default:
        // Kind 0 ends here with the file still closed: the caller opens it under the returned
        // number.
        return number;
    }
    // Flag 4 tells of a failed open, as flag 1 above tells of a cancelled dialog.
    return messages::testflag(4) ? 0 : number;
}

void loadsoafile(int fromform)
{
    const int number = opensoapfile(1);
    // From the command, a cancelled dialog leaves the cancel flag standing. From the form's button
    // the flag is cleared below, so that cancelling the dialog does not count as abandoning the
    // command.
    if (messages::testflag(1) && fromform == 0)
        return;
    messages::ops.cancelflag.clear();
    if (number <= 0)
        return;
    ws.soaprec = decodesoa(files::Get(number, 1, SoaRecordLength));
    soafromrec();
    // A file of earlier versions holds its password in clear, and it is
    // used; otherwise the password comes from the secret store.
    if (ws.soafields[2][2].isEmpty()) {
        QString password;
        if (secrets::Store *store = secrets::store(); store && store->read(secretkey(QStringLiteral("soa"), soafile()), password))
            ws.soafields[2][2] = password;
    }
    // From here on the password is held in row 2 of soafields alone. The zero bytes keep the
    // field's length, on which the record's layout depends.
    ws.soaprec.paswd = QByteArray(ws.soaprec.paswd.size(), '\0');
    // Filling the boxes loads the form, as a reference to its controls does.
    Feuille12 &form = feuille12();
    form.Load();
    // 0 marks the time in which the program fills the boxes; it goes back to -1 once they hold the
    // loaded values.
    ws.formready = 0;
    form.Frame1.setEnabled(true);
    for (int i = 0; i <= 11; ++i)
        form.Text1(i).setText(ws.soafields[i + 1][2]);
    form.Text2.setText(ws.soafields[3][2]);
    form.Check1.setValue(ws.soafields[16][2].trimmed().toInt());
    ws.intranetsrv = ws.soafields[17][2];
    ws.formready = -1;
    dataset::closefile(number);
}

void soafromrec()
{
    int count = 0;
    const SoaField *fields = soafieldtable(count);
    for (int k = 0; k < count; ++k)
        ws.soafields[fields[k].row][2] = fieldtext(ws.soaprec.*fields[k].member);
}

void soatorec()
{
    // Row 2, the password, is left out so that it does not enter the record. Each row listed here
    // needs an entry in the field table, since the pointer from soafieldofrow is used without a
    // test.
    for (int row : {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 16, 17}) {
        if (ws.soafields[row][3].trimmed().toInt() != 1)
            continue;
        const SoaField *field = soafieldofrow(row);
        ws.soaprec.*field->member = fieldbytes(ws.soafields[row][2], field->width);
    }
    ws.soachanged = QStringLiteral("o");
}

void writesoafile(const QString &path)
{
    soaprec rec = ws.soaprec;
    // Works on a copy and blanks the password once more, so the file gets none whatever ws.soaprec
    // holds.
    rec.paswd = QByteArray(rec.paswd.size(), '\0');
    if (!files::replacehead(files::mapPath(path), encode(rec)))
        runtime::raise(runtime::err::DeviceIO);
    secrets::Store *store = secrets::store();
    if (!store)
        return;
    const QString password = ws.soafields[2][2].trimmed();
    // An emptied password removes the old entry; otherwise loadsoafile would bring it back at the
    // next load.
    if (password.isEmpty())
        store->remove(secretkey(QStringLiteral("soa"), path));
    else
        store->write(secretkey(QStringLiteral("soa"), path), password);
}

} // namespace webservices
