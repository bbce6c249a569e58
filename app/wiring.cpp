#include "app/wiring.h"

#include "dataset/dataset.h"
#include "dataset/dates.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/opening.h"
#include "dataset/saving.h"
#include "drawings/numtexts.h"
#include "messages/errors.h"
#include "messages/links.h"
#include "messages/result.h"
#include "options/layout.h"
#include "platform/companion/choices.h"
#include "plot/curves/curves.h"
#include "plot/frame/frame.h"
#include "platform/files/fs.h"
#include "platform/ui/dispatch.h"
#include "editing/checks.h"
#include "shell/diagnostics.h"
#include "shell/feuille6.h"
#include "shell/folders.h"
#include "shell/settingskeys.h"
#include "shell/shell.h"
#include "shell/shellcmds.h"
#include "shell/userfiles.h"
#include "shell/utils.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

#include <memory>

namespace app {

namespace {

void wiremessages()
{
    // The close-all also marks the diagnostic channels closed.
    messages::setCloseAllFiles([] {
        dataset::closefile(0);
        shell::markdiagclosed();
    });
    messages::links.modword = []() -> QString & { return shell::shell.modword; };
    messages::links.confirmclose = [](int n, int mode) {
        return int(shell::confirmclose(shell::unloadkind(mode, n)));
    };
    messages::links.quitprogram = [](ui::Form &form) { shell::quitprogram(form); };
    messages::links.markloaded = [](int n) { shell::markloaded(n, 0); };
    messages::links.markunloading = [](int n) { shell::markunloading(n); };
    messages::links.unloadform = [](int n) { shell::unloadform(n); };
    messages::links.fitf3 = [](ui::Form &form) { options::fitf3(form); };
    messages::links.mapf3ctls = [](ui::Form &form) { options::mapf3ctls(form); };
    messages::links.f3visible = [](int code, bool visible) { options::f3visible(code, visible); };
    messages::links.inifdim = [](int n) { options::inifdim(n); };
    messages::links.colorform = [](ui::Form &form) { options::colorform(form); };
    messages::links.f3v2 = [](int slot) -> std::int16_t & { return options::lay.f3v2[slot]; };
    messages::links.scrwidth = [] { return int(options::lay.scrwidth); };
    messages::links.scrheight = [] { return int(options::lay.scrheight); };
    messages::links.slowcpu = [] { return shell::shell.slowcpu == 1; };
}

void wiredataset()
{
    using dataset::ds;
    shell::links.datafile = [] { return ds.datafile; };
    shell::links.readonly = [] { return int(ds.readonly); };
    shell::links.namecmdlineset = [](const QString &path, const QString &name) {
        ds.selname = name;
        ds.setbase = name;
        ds.settitle = name.left(name.size() - 3);
        ds.datafile = path;
    };
    shell::links.clearset = [] {
        ds.datafile.clear();
        ds.setbase.clear();
    };
    shell::links.choosefile = [] { dataset::choosefile(); };
    shell::links.openregroup = [] { dataset::openregroup(); };
    shell::links.modified = [] { return ds.modified != 0; };
    shell::links.dirtyflag = [](int member) { return ds.dirtyflags[member] != 0; };
    shell::links.resetchoice = [] {
        ds.selname = QStringLiteral("123456789");
        ds.chosenfile.clear();
    };
    shell::links.savetuning = [] { dataset::savetuning(); };
    shell::links.finishdataset = [] {
        if (ds.tagflag == QLatin1String("o")) {
            if (!ds.datafile.isEmpty())
                files::Kill(ds.datafile);
            ds.tagflag.clear();
        } else {
            dataset::regroupement();
        }
    };
}

// The command rows whose routines are built.
void wirecommands()
{
    shell::setcommand(QStringLiteral("sauvegarder"), [] { dataset::savecmd(); });
    shell::setcommand(QStringLiteral("test"), [] { dataset::datecalc(); });
}

void wirelayout()
{
    // The start-up sizing lays forms out for the measured screen; the
    // resolution option may replace that size later.
    shell::links.inifdim = [](int n) {
        if (n == 0) {
            shell::getscreenmetrics();
            options::lay.scrwidth = shell::shell.scrwidth;
            options::lay.scrheight = shell::shell.scrheight;
        }
        options::inifdim(n);
    };
    shell::links.fitform = [](ui::Form &form, int mode) { options::fitform(form, mode); };
    shell::links.tagform = [](ui::Form &form, int n) { options::tagform(form, n); };
    shell::links.colorform = [](ui::Form &form) { options::colorform(form); };
}

void wireforms()
{
    shell::links.makenest = [] { surfaces::drz.nest = std::make_unique<surfaces::nestimg>(); };
    surfaces::registerForm(2, 0, &shell::mainwindow());
    shell::links.formwindow = [](int n) -> ui::Form * {
        if (n == 0)
            return surfaces::previewform();
        return surfaces::registeredForm(options::surfacecode(n));
    };
}

// Settings, folders, the start-up checks of files, the diagnostic channels
// and the shell's own commands.
void wireshellparts()
{
    using namespace shell;
    links.getuserdir = [] { return getuserdir(); };
    links.getwindir = [] { return getwindir(); };
    links.getfonts = [] { getfonts(); };
    links.checkcompanions = [] { return int(checkcompanions()); };
    links.maketempdirs = [](int mode) { maketempdirs(mode); };
    links.initdiag = [] { initdiag(); };
    links.extendtouser = [] { extendtouser(1, 1, 1); };
    links.readoptkeys = [] { readoptkeys(); };
    links.showlangflag = [] { showlangflag(); };
    links.chooselang = [] { chooselang(); };
    links.lboxl = [](int langcode, int mode) {
        return int(companion::lboxl(std::int16_t(langcode), std::int16_t(mode)));
    };
    settingslinks.makegraphobjs = [] {
        surfaces::drz.screenpen = {};
        surfaces::drz.fillbrush = {};
        surfaces::drz.paperpen = {};
        surfaces::drz.paperbrush = {};
    };
    settingslinks.checkvalue = [](const QString &text, float min, float max) {
        return editing::checkvalue(text, min, max);
    };
    settingslinks.showtoolbtn = [](int button, bool visible) {
        ui::Toolbar &toolbar = mainwindow().maintoolbar;
        if (button <= toolbar.ButtonCount())
            toolbar.Buttons(button).setVisible(visible);
    };
    settingslinks.majtoolbar = [](const QString &word) {
        if (links.majtoolbar)
            links.majtoolbar(word);
    };
    using dataset::ds;
    cmdlinks.datafile = [] { return ds.datafile; };
    cmdlinks.setfile0 = [] { return ds.setfile0; };
    cmdlinks.choosefile = [] { dataset::choosefile(); };
    cmdlinks.opendialog = [](const QString &folder) {
        QString initdir = folder;
        dataset::opendialog(initdir);
    };
    surfaces::registerForm(6, 0, &aboutwindow());
    registershellcommands();
}

// What the plot frame provides to the subsystems built before it.
void wireplotframe()
{
    shell::links.speedtest = [] { return long(plot::frame::speedtest()); };
}

// What the in-memory curves provide to the subsystems built before them.
void wireplotcurves()
{
    messages::links.ncurves = [] { return int(plot::curves::cv.ncurves); };
    messages::links.pointsupto = [](int curves) { return plot::curves::pointsupto(curves); };
    messages::resultlinks.filtererr = []() -> std::int16_t & { return dataset::choice.filtererr; };
}

} // namespace

void wiresubsystems()
{
    ui::setUnhandledError([](const runtime::vberror &error) { messages::reportunhandled(error); });
    shell::setfixdecsep([](const QString &text) { return drawings::fixdecsep(text); });
    wiremessages();
    wiredataset();
    wirelayout();
    wireforms();
    wirecommands();
    wireshellparts();
    wireplotframe();
    wireplotcurves();
}

} // namespace app
