#include "shell/shell.h"

#include "shell/feuille2.h"
#include "shell/diagnostics.h"
#include "shell/folders.h"
#include "shell/userfiles.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"

#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/screen.h"

#include <QFileInfo>

#include <cmath>
#include <vector>

namespace shell {

namespace {

struct CommandRow {
    QString word;
    Routine routine;
};

// The command vocabulary, compared exactly and in this order.
const char *const commandvocabulary[] = {
    "àpropos", "resolution", "reglage", "monaperçu", "assist", "progopen", "programme",
    "progajout", "progsoap", "progrealtime", "progcurrencies", "test", "dispmod_screen",
    "dispmod_printer", "dispscr_other", "dispptr_other", "détection", "progequa", "progcad",
    "tracbellows", "progbalg", "fusion", "progimport", "proglink", "progintero", "symxy",
    "suppression", "progentry", "proggrille", "regression", "regclass", "critere", "deseason",
    "filter", "paramfile", "traitement-mono", "traitement-multi", "pictur", "proggame",
    "fractales", "sauvegarder", "suites logistic 1", "suites logistic 2", "suites complex jo",
    "suites bernouilli", "suites complex ju", "suites chrono param", "dbmdl", "unlock", "progend",
};

// The statistics words after which the failure word is emptied.
bool isstatword(const QString &word)
{
    return word == QLatin1String("regression") || word == QLatin1String("regclass")
           || word == QLatin1String("critere") || word == QLatin1String("deseason");
}

// The routines of the shell's own rows; every other row starts empty.
Routine shellroutine(const QString &word)
{
    if (word == QLatin1String("progopen"))
        return [] { opendataset(); };
    if (word == QLatin1String("progentry"))
        return [] {
            links.progentry(QString());
        };
    if (word == QLatin1String("proggrille"))
        return [] {
            links.run_grid(QString());
        };
    if (word == QLatin1String("progend"))
        return [] { quitprogram(mainwindow()); };
    return {};
}

// The commands under way (the command loop's), and whether a question of
// one of them asked to end the program.
int runningcommands = 0;
bool quitasked = false;

// Runs the command as the command loop's one; a quit asked on its road ends
// the program once the road has unwound, with its files as it left them.
void runincommandloop(const QString &word)
{
    ++runningcommands;
    ui::dispatchEvent([&word] { runcommand(word); });
    --runningcommands;
}

std::vector<CommandRow> &table()
{
    static std::vector<CommandRow> rows = [] {
        std::vector<CommandRow> made;
        for (const char *word : commandvocabulary) {
            const QString text = QString::fromUtf8(word);
            made.push_back({text, shellroutine(text)});
        }
        return made;
    }();
    return rows;
}

QString datafile()
{
    return links.datafile();
}

bool ending()
{
    return shell.cmdword == QLatin1String("progend") || shell.cmdword == QLatin1String("progdied");
}

// Refuses "progimport" while a data set is open: a notice, and the command
// counts as cancelled.
bool importrefused()
{
    if (shell.cmdword != QLatin1String("progimport") || datafile().isEmpty())
        return false;
    messages::msgbox(0, messages::msgtext(889), ui::vbInformation, QStringLiteral("information"));
    messages::setcancel();
    return true;
}

void aftercommand()
{
    if (shell.cmdword == QLatin1String("progentry"))
        links.dropbackpictemp();
    if (isstatword(shell.cmdword) && messages::ops.echecflag == QLatin1String("echec"))
        messages::ops.echecflag.clear();
    if (links.importmode() == QLatin1String("ado")
        && shell.modword == QLatin1String("import") && !messages::cancelled())
        links.saveimport_ado();
}

void showmainwindow()
{
    Feuille2 &window = mainwindow();
    window.Load();
    window.Move(std::round((ui::Screen::Width() - window.Width()) / 2),
                std::round((ui::Screen::Height() - window.Height()) / 2));
    if (isset(shell.menurefresh))
        updmenusifasked();
    window.Show(ui::vbModal);
}

// Each step of shut-down runs even when an earlier one failed; a failure is
// shown as a notice.
void shutdownstep(const std::function<void()> &step)
{
    try {
        step();
    } catch (const runtime::vberror &error) {
        messages::msgbox(0, error.description(), ui::vbCritical, messages::msgtext(98));
    }
}

} // namespace

bool setcommand(const QString &word, Routine routine)
{
    for (CommandRow &row : table()) {
        if (row.word == word) {
            row.routine = std::move(routine);
            return true;
        }
    }
    return false;
}

QStringList commandwords()
{
    QStringList words;
    for (const CommandRow &row : table())
        words << row.word;
    return words;
}

bool runcommand(const QString &word)
{
    for (const CommandRow &row : table()) {
        if (row.word == word) {
            if (!row.routine)
                return false;
            row.routine();
            return true;
        }
    }
    return false;
}

void resetcommands()
{
    for (CommandRow &row : table())
        row.routine = shellroutine(row.word);
}

QString stripquotes(QString &text)
{
    if (text.startsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

void setsharing()
{
    shell.sharelock = -1;
    shell.sharemode = 3;
    shell.inusemark = 1;
}

void checkspeed()
{
    // Only the comparison with 500 is kept, so the count need not go past it.
    constexpr long SlowFigure = 500;
    const long figure = links.speedtest(SlowFigure);
    shell.slowcpu = figure < SlowFigure ? 1 : 0;
}

void refreshupdmenus()
{
    const int allow = links.readonly() == 1 ? 0 : 1;
    mainwindow().enaupdatemnu(allow);
    shell.gridedit = std::int16_t(allow);
    if (links.gridloaded())
        links.f8disablero(allow);
}

void updmenusifasked()
{
    mainwindow().enaupdatemnu(links.readonly() == 1 ? 0 : 1);
    shell.menurefresh = 0;
}

void opendataset()
{
    links.clearset();
    links.choosefile();
    refreshupdmenus();
}

bool opencmdlineset(const QString &arguments)
{
    if (arguments.isEmpty() || !arguments.contains(QLatin1String(".xy"), Qt::CaseInsensitive))
        return true;
    QString path = arguments;
    stripquotes(path);
    // Windows paths name the file after their last backslash, native ones
    // after their last slash.
    const int cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const QString name = path.mid(cut + 1);
    links.namecmdlineset(path, name);

    // Only read: a path that does not exist is reported, never created.
    if (!files::exists(path)) {
        messages::msgbox(0, runtime::errorDescription(runtime::err::FileNotFound) + QStringLiteral(" : ") + path,
                         ui::vbCritical, messages::msgtext(98));
        return false;
    }
    // A folder cannot be opened as a file: retrying it would only ask again.
    if (QFileInfo(files::mapPath(path)).isDir()) {
        messages::msgbox(0, runtime::errorDescription(runtime::err::PathFileAccess) + QStringLiteral(" : ") + path
                                + (french() ? QString::fromUtf8(" est un dossier, pas un fichier de données.")
                                            : QStringLiteral(" is a folder, not a data file.")),
                         ui::vbCritical, messages::msgtext(98));
        return false;
    }
    QByteArray head;
    const messages::StepResult opened = messages::filestep(path, name, [&] {
        files::Open(path, files::Mode::Binary, 1, 0, files::Lock::Shared, files::Access::Read);
        head = files::Get(1, 1, 5);
    });
    files::Close(1);
    if (opened != messages::StepResult::Done)
        return false;
    getscreenmetrics();

    if (runtime::cp1252::decode(head) == QLatin1String("88888")) {
        links.run_grid(path);
        return true;
    }
    const int choice = links.lboxl(ascof(shell.langletter), 1);
    if (choice == -1)
        return false;
    if (choice == 1) {
        links.progentry(path);
    } else {
        links.openregroup();
    }
    return true;
}

void commandloop()
{
    for (;;) {
        messages::resetop();
        messages::closeallfiles();
        showmainwindow();
        if (importrefused())
            continue;
        for (;;) {
            // An error a routine lets escape is reported and abandons it.
            runincommandloop(shell.cmdword);
            aftercommand();
            if (quitasked) {
                quitasked = false;
                shutdown();
            }
            if (ending())
                return;
            if (!chained())
                break;
            messages::msg.answer.clear();
            messages::msg.f3top = 0;
            messages::msg.f3left = 0;
            messages::msg.f3width = 0;
        }
        ++messages::ops.opcount;
    }
}

void startup()
{
    using messages::ops;

    // Before the per-user files check, an error of start-up itself is asked
    // about; No ends the program.
    messages::ErrorScope scope(messages::HandlerForm::Continue);
    scope.step([] {
        shell.swstd = buildswitch(QStringLiteral("std"));
        shell.swstd2 = buildswitch(QStringLiteral("std2"));
    });
    scope.step([] { shell.ddemode = 1; });
    scope.step([] {
        shell.userdir = getuserdir();
        shell.windir = getwindir();
    });
    scope.step([] {
        links.makenest();
    });
    scope.step([] {
        shell.crlf = QStringLiteral("\r\n");
        shell.tempdir = QStringLiteral("c:\\temp\\") + QStringLiteral("z312");
    });
    scope.step([] { checkspeed(); });
    scope.step([] {
        getlang();
        getfonts();
    });
    scope.step([] {
        links.inifdim(0);
    });
    scope.step([] { setsharing(); });
    bool missing = false;
    scope.step([&] { missing = checkcompanions() != 0; });
    if (missing) {
        shutdown();
        return;
    }
    scope.step([] {
        maketempdirs(0);
    });
    scope.step([] {
        initdiag();
        initformnames();
    });
    scope.step([] { shell.backcolor = 13434879; });
    scope.step([] { shell.winver = OsVersionInfo{}; });
    scope.step([] { shell.nl = QStringLiteral("\r\n"); });
    if (scope.abandoned())
        return;

    // From here on errors of start-up itself are passed over.
    messages::resumenext([] {
        extendtouser(1, 1, 1);
    });
    ops.quietfileerr = QStringLiteral("0");
    messages::resumenext([] {
        readoptkeys();
        showlangflag();
    });
    messages::resumenext([] { tellsettingsdamage(); });
    bool goon = true;
    ui::dispatchEvent([&] { goon = opencmdlineset(shell.cmdargs.trimmed()); });
    if (goon)
        commandloop();
}

int answerclosebox(ui::Form &form, int n, int unloadMode)
{
    const int answer = confirmformclose(n, unloadMode);
    if (answer == 6) {
        quitprogram(form);
    } else if (answer == 99) {
        form.Hide();
        form.Show(ui::vbModal);
    }
    return answer;
}

void quitprogram(ui::Form &form)
{
    form.Unload();
    if (runningcommands > 0) {
        // The command's road is still on the stack: it sees the program
        // ending at its next test and returns, its files still open, and
        // the command loop then ends the program.
        messages::ops.endingflag = QStringLiteral("o");
        quitasked = true;
        return;
    }
    shutdown();
}

void shutdown()
{
    // The data set is saved before the settings are written, and every step
    // runs even when an earlier one failed.
    shutdownstep([] {
        links.savetuning();
    });
    messages::ops.endingflag = QStringLiteral("o");
    shutdownstep([] { messages::closeallfiles(); });
    shutdownstep([] {
        links.finishdataset();
    });
    shutdownstep([] { links.endstarted(); });
    shutdownstep([] { writelangkey(); });
    shutdownstep([] { writefontkey(); });
    shutdownstep([] { writeoptkeys(); });
    shutdownstep([] {
        const int graphs = links.curgraph();
        for (int i = 1; i <= graphs; ++i) {
            const QString doc = QStringLiteral("c:\\temp\\doc") + QString::number(i);
            if (files::exists(doc))
                files::Kill(doc);
        }
    });
    shutdownstep([] {
        Feuille2 &window = mainwindow();
        if (formloaded(2) && window.Visible())
            window.Hide();
    });
    shell.cmdword = QStringLiteral("progdied");
}

} // namespace shell
