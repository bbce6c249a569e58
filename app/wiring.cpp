#include "app/wiring.h"

#include "dataset/dataset.h"
#include "dataset/dates.h"
#include "dataset/filechoice.h"
#include "dataset/links.h"
#include "dataset/saving.h"
// Database import
#include "dbimport/adoimport.h"
#include "dbimport/browserform.h"
#include "dbimport/criteriaform.h"
#include "dbimport/importcmd.h"
#include "dbimport/links.h"
#include "dbimport/points.h"
#include "dbimport/routing.h"
#include "dbimport/state.h"
// The grid
#include "grid/feuille8.h"
#include "grid/feuille9.h"
#include "grid/grid.h"
#include "grid/link.h"
#include "drawings/numtexts.h"
// bellows calculator
#include "drawings/bellows.h"
#include "drawings/linescript.h"
#include "editing/adddata.h"
#include "editing/deletion.h"
// Generated curves
#include "generated/generated.h"
#include "generated/sequences.h"
#include "generated/merge.h"
#include "generated/fractals.h"
#include "generated/links.h"
#include "plot/window/pipelinelinks.h"
#include "editing/editing.h"
#include "editing/links.h"
#include "editing/processing.h"
#include "listing/listing.h"
#include "listing/intero.h"
#include "messages/errors.h"
#include "messages/links.h"
#include "messages/result.h"
#include "options/layout.h"
#include "options/dialog/links.h"
#include "options/plotoptions.h"
#include "platform/companion/choices.h"
#include "plot/content/content.h"
#include "plot/curves/curves.h"
#include "plot/frame/drivers.h"
#include "plot/frame/frame.h"
#include "plot/frame/links.h"
#include "plot/frame/scales.h"
#include "plot/window/filter.h"
#include "plot/window/pipeline.h"
#include "plot/window/mouse.h"
#include "plot/window/window.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dispatch.h"
// Printing
#include "platform/printer/printer.h"
#include "plot/content/links.h"
#include "printing/feuille5.h"
#include "printing/preview.h"
#include "printing/printing.h"
// PDF writer
#include "platform/companion/folders.h"
#include "platform/companion/settingsdamage.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialogs.h"
#include "printing/pdf/links.h"
#include "shell/diagnostics.h"
#include "shell/feuille2.h"
#include "shell/feuille6.h"
#include "shell/folders.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/settingskeys.h"
#include "shell/shell.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "shell/userfiles.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
// Web services
#include "webservices/feuille12.h"
#include "webservices/links.h"
#include "webservices/provider.h"
#include "webservices/webservices.h"
// Regression statistics
#include "stats/regression/tables.h"
// options dialog, settings and toolbar
#include "options/dialog/dialog.h"
#include "options/dialog/feuille7.h"
#include "shell/toolbar.h"
// two-variable regression
#include "grid/links.h"
#include "grid/state.h"
#include "stats/regression/links.h"
#include "stats/regression/regression.h"
#include "stats/seasonal/links.h"
#include "stats/seasonal/seasonal.h"
#include "stats/criteria/criteria.h"
// regression by classes
#include "stats/regression/classshare.h"
#include "stats/regression/regclass.h"
#include "surfaces/links.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

#include <cstdint>

// Each wire routine below is one providing subsystem: it fills the hooks of
// every consumer with that subsystem's routines, one line each. Every hook
// is wired but those its struct lists as optional, with the reason; the test
// of tests/app holds the wiring to that.
namespace app {

namespace {

// The shell's routines and state, for the message windows and for the
// shell's own later parts (which its unit tests leave out).
void wireshell()
{
    using namespace shell;
    runtime::setFrenchErrors([] { return shell::french(); });
    messages::links.modword = []() -> QString & { return shell::shell.modword; };
    messages::links.confirmclose = [](int n, int mode) { return confirmformclose(n, mode); };
    messages::links.quitprogram = [](ui::Form &form) { quitprogram(form); };
    messages::links.markloaded = [](int n) { markloaded(n, 0); };
    messages::links.markunloading = [](int n) { markunloading(n); };
    messages::links.unloadform = [](int n) { unloadform(n); };
    messages::links.slowcpu = [] { return shell::shell.slowcpu == 1; };
    messages::links.shutdown = [] { shutdown(); };
    messages::links.clearcmdword = [] { shell::shell.cmdword.clear(); };
    // The folders and the model files' extension that messages quote.
    messages::links.tempdir = [] { return shell::shell.tempdir; };
    messages::links.sysdir = [] { return shell::shell.sysdir; };
    messages::links.keydir = [] { return folders.keydir; };
    messages::links.mdlext = [] { return settings.mdlext; };
    // The user font of key 8, the font dialog and the printer's font of the
    // result display.
    messages::links.hasuserfont = [] { return hasuserfont() == 1; };
    messages::links.userfont = [] { return storeduserfont(); };
    messages::links.keepuserfont = [](const messages::ResultFont &font) {
        shell::shell.userfont = font.name;
        shell::shell.userfontsize = font.size;
    };
    messages::links.fontdialog = [](const QString &name, long flags, int size, int smallest, int largest) {
        return fontdialog(4, name, std::int32_t(flags), std::int16_t(size), std::int16_t(smallest),
                          std::int16_t(largest));
    };
    messages::links.dlgresult = [](int item) -> QString & { return wrappers.dlgresult[item]; };
    messages::links.setprnfontname = [](const QString &name) { setprnfontname(name); };
    messages::links.setprnfontsize = [](float size) { setprnfontsize(size); };
    // The shell's forms in the table of forms of the drawing layer.
    surfaces::registerForm(2, 0, &mainwindow());
    surfaces::registerForm(6, 0, &aboutwindow());
    registershellcommands();
}

void wirecompanion()
{
    // PDF writer: its metric files ship in the shared data folder.
    printing::links.programfolder = [] { return companion::sharedDataDir(); };
    shell::links.lboxl = [](int langcode, int mode) {
        return int(companion::lboxl(std::int16_t(langcode), std::int16_t(mode)));
    };
    companion::setDamageReport(
        [](const QString &path, int line, const QString &text) { shell::damagedsettingsline(path, line, text); });
    companion::setTroubleReport(
        [](const QString &path, companion::StoreTrouble trouble) { shell::settingstrouble(path, trouble); });
}

void wiredataset()
{
    using dataset::ds;
    messages::links.closeall = [] { dataset::closeallfiles(); };
    messages::links.datafile = [] { return ds.datafile; };
    messages::links.usercount = [] { return QString::number(ds.usercount); };
    messages::links.filtererr = []() -> std::int16_t & { return dataset::choice.filtererr; };
    shell::links.datafile = [] { return ds.datafile; };
    shell::links.readonly = [] { return int(ds.readonly); };
    shell::links.unlockfile = [] { return dataset::choice.unlockfile; };
    shell::links.unlockmarker = [] { return dataset::choice.unlockmarker; };
    shell::links.namecmdlineset = [](const QString &path, const QString &name) { dataset::namecmdlineset(path, name); };
    shell::links.clearset = [] { dataset::clearset(); };
    shell::links.choosefile = [] { dataset::choosefile(); };
    shell::links.opendialog = [](QString &folder) { dataset::opendialog(folder); };
    shell::links.openregroup = [] { dataset::openregroup(); };
    shell::links.modified = [] { return ds.modified != 0; };
    shell::links.dirtyflag = [](int member) { return ds.dirtyflags[member] != 0; };
    shell::links.resetchoice = [] { dataset::resetchoice(); };
    shell::links.savetuning = [] { dataset::savetuning(); };
    shell::links.finishdataset = [] { dataset::finishdataset(); };
    // The command rows whose routines are built (the command table).
    shell::setcommand(QStringLiteral("sauvegarder"), [] { dataset::savecmd(); });
    shell::setcommand(QStringLiteral("test"), [] { dataset::datecalc(); });
}

// Database import: the imported points that the data sets read.
void wiredbimport()
{
    dataset::links.importfirstx = [] { return dbimport::importfirstx(); };
    // the import forms and command
    shell::setcommand(QStringLiteral("progimport"), [] { dbimport::run_dbimport(); });
    shell::links.importmode = [] { return dbimport::importmode(); };
    shell::links.resetimport = [] { dbimport::resetimport(); };
    dbimport::links.setrecpos = [](int reason) { dbimport::Feuille4::instance().adodc_validate(reason); };
    dbimport::links.showrecpos = [] { dbimport::Feuille4::instance().adodc_reposition(); };
    dbimport::links.lockbuttons = [] { dbimport::lockdbform(); };
    surfaces::setFormMaker(4, [](int) -> ui::Form * { return &dbimport::Feuille4::instance(); });
    surfaces::setFormMaker(10, [](int) -> ui::Form * { return &dbimport::Feuille10::instance(); });
    // writing the imported set
    shell::links.saveimport_ado = [] { dbimport::saveimport_ado(); };
    messages::links.curpoint = [] { return QString::number(dbimport::state.curpoint); };
}

void wiresurfaces()
{
    shell::links.makenest = [] { surfaces::makenest(); };
    shell::links.makegraphobjs = [] { surfaces::makegraphobjs(); };
    // bellows calculator: the text console (surface 11) that a listing's
    // page pause clears and heads.
    messages::links.clearconsole = [] { surfaces::drz_cls(11, 0); };
    messages::links.printconsole = [](const QString &text) { surfaces::drz_print(11, 0, text, 0, 0); };
}

void wireoptions()
{
    messages::links.fitf3 = [](ui::Form &form) { options::fitf3(form); };
    messages::links.mapf3ctls = [](ui::Form &form) { options::mapf3ctls(form); };
    messages::links.f3visible = [](int code, bool visible) { options::f3visible(code, visible); };
    messages::links.inifdim = [](int n) { options::inifdim(n); };
    messages::links.colorform = [](ui::Form &form) { options::colorform(form); };
    messages::links.f3v2 = [](int slot) -> std::int16_t & { return options::lay.f3v2[slot]; };
    messages::links.scrwidth = [] { return int(shell::shell.scrwidth); };
    messages::links.scrheight = [] { return int(shell::shell.scrheight); };
    messages::links.getformsize = [](int n, const ui::Form &form) { options::getformsize(n, form); };
    surfaces::links.scrwidth = [] { return int(shell::shell.scrwidth); };
    shell::links.inifdim = [](int n) { options::startupinifdim(n); };
    shell::links.fitform = [](ui::Form &form, int mode) { options::fitform(form, mode); };
    shell::links.tagform = [](ui::Form &form, int n) { options::tagform(form, n); };
    shell::links.colorform = [](ui::Form &form) { options::colorform(form); };
    shell::links.formwindow = [](int n) { return options::formwindow(n); };
}

void wireediting()
{
    // the modification program
    shell::setcommand(QStringLiteral("programme"), [] { editing::progmodif(); });
    // the add-data program and the day numbers of imported date texts
    shell::setcommand(QStringLiteral("progajout"), [] { editing::progajout(QString()); });
    dataset::links.parsedate = [](const QString &text) { return double(editing::parsedate(text)); };
    // the deletion of points and curves
    shell::setcommand(QStringLiteral("suppression"), [] { editing::progsupp(); });
    // the web-service answers made points of ("frmsoap")
    webservices::links.progajout = [](const QString &mode) { editing::progajout(mode); };
    // the processing programs
    shell::setcommand(QStringLiteral("traitement-mono"), [] { editing::traitmono(); });
    shell::setcommand(QStringLiteral("traitement-multi"), [] { editing::traitmulti(); });
    shell::setcommand(QStringLiteral("symxy"), [] { editing::symxy(); });
}

void wirelisting()
{
    // the listing and the catalogue of data files
    shell::setcommand(QStringLiteral("progintero"), [] { listing::progintero(); });
    shell::setcommand(QStringLiteral("paramfile"), [] { listing::paramfile(); });
    editing::links.listcomments = [] { listing::listcomments(); };
    // the prompt window's jump counts the listed set's curves during a
    // listing, the curves in memory otherwise
    messages::links.ncurves = [] { return listing::jumpcurves(); };
    messages::links.pointsupto = [](int curves) { return listing::jumppoints(curves); };
    // the consistency check, and its offer at the end of the add-data program
    shell::setcommand(QStringLiteral("détection"), [] { listing::progdetect(); });
    editing::links.progdetect = [] { listing::progdetect(); };
}

void wiredrawings()
{
    // bellows calculator
    shell::links.run_bellowscalc = [] { drawings::run_bellowscalc(); };
    // line script
    shell::setcommand(QStringLiteral("progcad"), [] { drawings::run_linescript(); });
    // bellows script
    shell::setcommand(QStringLiteral("tracbellows"), [] { drawings::run_bellowsscript(); });
}

// What the plot frame provides to the subsystems built before it.
void wireplotframe()
{
    shell::links.speedtest = [](long enough) { return long(plot::frame::speedtest(std::int32_t(enough))); };
    messages::links.stagetext = [] { return plot::frame::stagetext(); };
    // The plot run's flags that the main window and the prompt window read
    // and set, and the running module the data sets name in their texts.
    shell::links.msgdone = [] { return int(plot::frame::pf.msgdone); };
    messages::links.answered = [](bool closing) { plot::frame::promptanswered(closing); };
    dataset::links.curmodule = [] { return plot::frame::pf.curmodule; };
    dataset::links.setcurmodule = [](const QString &name) { plot::frame::pf.curmodule = name; };
    // The bounds of the plot that messages 964 and 965 quote.
    messages::links.plotx1 = [] { return runtime::CStr(plot::frame::pf.plotx1); };
    messages::links.plotx2 = [] { return runtime::CStr(plot::frame::pf.plotx2); };
    messages::links.ploty1 = [] { return runtime::CStr(plot::frame::pf.ploty1); };
    messages::links.ploty2 = [] { return runtime::CStr(plot::frame::pf.ploty2); };
    // The command "pictur": a stored graph shown again.
    shell::setcommand(QStringLiteral("pictur"), [] { plot::frame::showgraph(); });
}

// What the in-memory curves provide to the subsystems built before them.
void wireplotcurves()
{
    plot::frame::scalelinks.setweightmode = [](int mode) { plot::curves::setweightmode(std::int16_t(mode)); };
    plot::frame::scalelinks.weightfactor = [](int c, std::int32_t k) { return plot::curves::weightfactor(c, k); };
    plot::frame::scalelinks.curvefactor = [](int c) { return plot::curves::curvefactor(c); };
    plot::frame::scalelinks.reportjumps = [](int w) { plot::curves::reportjumps(std::int16_t(w)); };
    // The sector angles of the polar driver.
    plot::frame::driverlinks.polarsectors = [](int n) { plot::curves::polarsectors(std::int16_t(n)); };
}

// What the plot content provides to the subsystems built before it: the
// palette for the curves' colours, the top margin for the y scale, the
// information line and background picture of the drivers' passes, and the
// removal of a converted model picture for the command loop.
void wireplotcontent()
{
    plot::curves::links.palette = [](int index) { return plot::content::palettecolor(index); };
    plot::frame::scalelinks.scaledmargin = [](int n) { return plot::content::scaledmargin(n); };
    shell::links.dropbackpictemp = [] { plot::content::dropbackpictemp(); };
    auto &driver = plot::frame::driverlinks;
    driver.lastlin = [](int &w, int wf, int rf) { plot::content::lastlin(w, wf, rf); };
    driver.lastlinp = [](int rows, int rf) { plot::content::lastlinp(rows, rf); };
    driver.drawbackpic = [](int &w, int rf) { plot::content::drawbackpic(w, rf); };
    // The curve pass, the device context of the current graph's picture and
    // the colour grid of a model picture.
    driver.courbes = [](int &w, int wf, int rf) { plot::content::courbes(w, wf, rf); };
    driver.getwindc = [] { plot::content::getwindc(); };
    driver.drawcolorgrid = [](int w) { plot::content::drawcolorgrid(w); };
    // The comment lines of every driver's pass.
    driver.editcomments = [](int rows, int cols, int offer, int rf) {
        plot::content::editcomments(rows, cols, offer, rf);
    };
}

// What the plot window and the plotting pipeline provide to the subsystems
// built before them.
void wireplotwindow()
{
    // the plot window form and its waits
    plot::window::registerplotwindows();
    auto &driver = plot::frame::driverlinks;
    driver.endgraph = [] { plot::window::endgraph(); };
    driver.releasewindc = [] { plot::window::releasewindc(); };
    driver.savewinscales = [] { plot::window::savewinscales(); };
    driver.waitticks = [](std::int32_t ticks) { plot::window::setwaitticks(ticks); };
    shell::links.curgraph = [] { return int(plot::curves::cv.curgraph); };
    shell::links.dropunkeptgraph = [] { plot::window::dropunkeptgraph(); };
    messages::links.closeabandon = [](bool confirmed) { plot::window::closeabandon(confirmed); };
    messages::links.preparesurface = [] { plot::window::preparesurface(); };
    messages::links.clearsurface = [] { plot::window::clearsurface(); };
    messages::links.showframe0 = [] { plot::window::showframe0(); };
    messages::links.surfacefont = [](const messages::ResultFont &f) {
        plot::window::surfacefont(f.name, f.size, f.bold, f.italic);
    };

    // the plotting pipeline
    shell::links.progentry = [](const QString &path) { plot::window::progentry(path); };
    dataset::links.progentry = [](const QString &path) { plot::window::progentry(path); };
    plot::frame::driverlinks.progentry = [](const QString &path) { plot::window::progentry(path); };
    plot::frame::driverlinks.plotarea = [](int w) { plot::window::plotarea(w); };
    messages::links.resetflags = [] { plot::window::resetplotflags(); };
    options::dialog::links.presfont = [] { plot::window::presfont(); };
    options::dialog::links.selcurves = [](std::int16_t &first, std::int16_t &last) {
        plot::window::selcurves(first, last);
    };

    // new data set entry, filter, keys
    shell::setcommand(QStringLiteral("filter"), [] { plot::window::progfilter(); });
}

// Options dialog: the direction word that message 947 names.
void wireoptionsdlg()
{
    messages::links.barsens = [] { return options::plotopts.dirword; };
}

// options dialog, settings and toolbar: the options dialog is form 7, which
// the end of a plot's first pass, the settings and the resolution commands
// show, made the first time one of them asks for it; OK's tuning is what
// shut-down offers to save; the main window's toolbar routines and its
// screen measure, given to every copy of the size.
void wireoptionsdialog()
{
    using namespace options::dialog;
    surfaces::setFormMaker(7, [](int) -> ui::Form * { return &optionsdialog(); });
    surfaces::links.growoptslots = [](int code) { growoptslots(code); };
    plot::frame::driverlinks.presetoptions = [](const plot::frame::OptionsPreset &preset) { presetoptions(preset); };
    dataset::links.currenttuning = [] { return currenttuning(); };
    shell::setcommand(QStringLiteral("reglage"), [] { showsettings(); });
    shell::setcommand(QStringLiteral("resolution"), [] { showresolution(); });
}

// PDF writer: the platform's windows, which the printing library does not
// link: the message box and the desktop's viewer.
void wireui()
{
    printing::links.box = [](const QString &text, const QString &title, int style) {
        ui::MsgBox(text, style, title);
    };
    printing::links.view = [](const QString &path) { ui::openDocument(path); };
}

// The grid: the command "proggrille" and the start-up of a "88888" set, the
// grid window's load state and edit switch for the shell (its timer and
// font are answered in wirebynumber()).
void wiregrid()
{
    shell::links.run_grid = [](const QString &path) { grid::run_grid(path); };
    shell::setcommand(QStringLiteral("proglink"), [] { grid::run_ddelink(); });
    shell::links.gridloaded = [] { return grid::gridloaded(); };
    shell::links.endstarted = [] { grid::endsource(); };
    shell::links.f8disablero = [](int allow) { grid::feuille8().f8disablero(std::int16_t(allow)); };
    surfaces::setFormMaker(8, [](int) -> ui::Form * { return &grid::feuille8(); });
    // The spreadsheet link's dialog.
    surfaces::setFormMaker(9, [](int) -> ui::Form * { return &grid::feuille9(); });
    stats::seasonal::links.fromgrid = [] { return grid::grid.fromgrid; };
}

// The hooks that several subsystems answer, each for its own form number or
// font mode: one dispatch each, filled once every owner is wired.
void wirebynumber()
{
    shell::links.timer1 = [](int n) -> ui::Timer * {
        switch (n) {
        case 1:
            return plot::window::maintimer();
        case 8:
            return grid::gridloaded() ? &grid::feuille8().Timer1 : nullptr;
        default:
            return nullptr;
        }
    };
    messages::links.applyfont = [](int mode, const messages::ResultFont &f) {
        switch (mode) {
        case 2:
            grid::applygridfont(f.name, f.size, f.bold != 0, f.italic != 0);
            break;
        case 3:
            plot::window::plotfonts(f.name, f.size, f.bold, f.italic);
            break;
        case 4:
            dbimport::applyfont(mode, f.name, f.size, f.bold != 0, f.italic != 0);
            break;
        default:
            break;
        }
    };
}

// The regression statistics: the statistical tables for the shell's menu
// command.
void wirestats()
{
    shell::links.loadstattables = [] { stats::regression::loadstattables(); };

    // two-variable regression
    shell::setcommand(QStringLiteral("regression"), [] { stats::regression::run_regression(); });
    grid::links.run_regression = [] { stats::regression::run_regression(); };
    stats::regression::links.fromgrid = [] { return grid::grid.fromgrid; };

    // regression by classes
    shell::setcommand(QStringLiteral("regclass"), [] { stats::regression::run_regclass(); });
    messages::links.msgclasses = [] { return stats::regression::share.msgclasses; };
    stats::regression::links.clstests = [] { stats::regression::clstests(); };
    grid::links.run_regclassgrid = [] { stats::regression::run_regclassgrid(); };
}

// The deseasonalisation: its command, the grid's third statistics choice
// and its trend stage.
void wireseasonal()
{
    shell::setcommand(QStringLiteral("deseason"), [] { stats::seasonal::run_deseason(); });
    grid::links.run_deseason = [] { stats::seasonal::run_deseason(); };
    stats::seasonal::links.trendstage = [] { return stats::seasonal::trendstage(); };
}

// The linear relation of two quantified criteria: its command.
void wirecriteria()
{
    shell::setcommand(QStringLiteral("critere"), [] { stats::criteria::run_criteria(); });
}

// Generated curves: the commands of the functions to points and of the
// game entry.
void wiregenerated()
{
    // the merge of data sets, with what the data sets and the grid read of it
    shell::setcommand(QStringLiteral("fusion"), [] { generated::mergesets(); });
    dataset::links.lastmergepath = [] { return generated::mst.mergepaths[std::size_t(generated::mst.mergecount)]; };
    dataset::links.mergecleanup = [] { generated::cleanmergefiles(); };
    grid::links.mergepoints = [] { return generated::mst.mergepoints; };
    shell::setcommand(QStringLiteral("progequa"), [] { generated::genfnpoints(); });
    shell::setcommand(QStringLiteral("proggame"), [] { generated::runvgame(); });
    shell::setcommand(QStringLiteral("suites logistic 1"), [] { generated::runlogistic1(); });
    shell::setcommand(QStringLiteral("suites logistic 2"), [] { generated::runlogistic2(); });
    shell::setcommand(QStringLiteral("suites complex jo"), [] { generated::runvectorseries(); });
    shell::setcommand(QStringLiteral("suites chrono param"), [] { generated::runpolyseries(); });
    shell::setcommand(QStringLiteral("suites bernouilli"), [] { generated::runbernoulli(); });

    // the Julia and Mandelbrot images, their model files and options
    shell::setcommand(QStringLiteral("suites complex ju"), [] { generated::newfractal(); });
    shell::setcommand(QStringLiteral("fractales"), [] { generated::fracoptions(); });
    shell::setcommand(QStringLiteral("dbmdl"), [] { generated::browsedbmdl(); });
    plot::window::links.drawfractal = [](double x1, double x2, double y1, double y2, int mode) {
        generated::redrawfractal(x1, x2, y1, y2, mode);
    };
    plot::window::links.fracwindow = [] { return generated::fracwindow(); };
    plot::window::links.fracmark = [](int n) { return generated::fracmark(n); };
    plot::window::links.adddbmdl = [](const QString &title, double refx, double refy) {
        generated::saveview(title, refx, refy);
    };
    plot::window::links.modelpalstate = [] { return generated::fr.palready; };
    plot::window::pipelinelinks.loadmodel = [] { return generated::loadmodel(); };
    stats::regression::links.fracx1 = [] { return generated::fr.fracx1; };
    stats::regression::links.fracx2 = [] { return generated::fr.fracx2; };
    stats::regression::links.fracy1 = [] { return generated::fr.fracy1; };
    stats::regression::links.fracy2 = [] { return generated::fr.fracy2; };
}

// Web services: the commands "progsoap", "progrealtime" and "progcurrencies", and the form 12 (surface 120) made on first use.
void wirewebservices()
{
    shell::setcommand(QStringLiteral("progsoap"), [] { webservices::run_soapcaller(); });
    shell::setcommand(QStringLiteral("progrealtime"), [] { webservices::run_quote(); });
    shell::setcommand(QStringLiteral("progcurrencies"), [] { webservices::run_crossrate(); });
    surfaces::setFormMaker(120, [](int) -> ui::Form * { return &webservices::feuille12(); });
}

// Printing: the set-up that the printer test, the listing and the plot
// frame's print question run, the print-dialog object of the shell's print
// wrappers, the end of a printed document and the device reports.
void wireprinting()
{
    shell::links.prndlg = [] { return printing::prndlgobject(); };
    // The shell's two print set-ups end with it: the listing's Cancel goes
    // on to the listing's error table as error 32755, and the printer test
    // has nothing after its dialog.
    shell::links.setupprint = [] { ui::goeson(printing::setupprint()); };
    plot::frame::driverlinks.askprint = [] { printing::askprint(); };
    plot::frame::driverlinks.enddoc = [] { printing::enddoc(); };
    shell::setcommand(QStringLiteral("dispmod_screen"), [] { printing::showscrcaps(); });
    shell::setcommand(QStringLiteral("dispmod_printer"), [] { printing::showprncaps(); });
    shell::setcommand(QStringLiteral("dispscr_other"), [] { printing::showscrother(); });
    shell::setcommand(QStringLiteral("dispptr_other"), [] { printing::showprnother(); });
    shell::setcommand(QStringLiteral("monaperçu"), [] { printing::previewplot(); });
    plot::content::contentlinks.copyfracpixels = [](int window) { printing::copyfracpixels(window); };
    plot::content::contentlinks.prnow = [](int row, int pass) { printing::prnow(row, pass); };
    plot::content::contentlinks.setprintline = [](float factor) { printing::setprintline(factor); };
    surfaces::setFormMaker(5, [](int) -> ui::Form * { return &printing::viewer(); });
    stats::seasonal::links.setviewer = [] { printing::setviewer(); };
    stats::seasonal::links.setdeaspages = [](const std::array<QString, 3> &pages) { printing::vws.deaspages = pages; };
    generated::genlinks.setviewer = [] { printing::setviewer(); };
    generated::genlinks.setdbmdlcount = [](std::int16_t count) { printing::vws.dbmdlcount = count; };
    generated::genlinks.dbmdlpick = [] { return printing::vws.dbmdlpick; };
    generated::genlinks.cleardbmdlpick = [] { printing::vws.dbmdlpick = 0; };
}

} // namespace

void wiresubsystems()
{
    ui::setUnhandledError([](const runtime::vberror &error) { messages::reportunhandled(error); });
    wireshell();
    wirecompanion();
    wiredataset();
    wiresurfaces();
    wireoptions();
    wireediting();
    wirelisting();
    wiredrawings();
    wireplotframe();
    wireplotcurves();
    wireplotcontent();
    wireplotwindow();
    wireoptionsdlg();
    wireoptionsdialog();
    wireui();
    wiredbimport();
    wirestats();
    wireseasonal();
    wirecriteria();
    wiregrid();
    // Generated curves
    wiregenerated();
    // Web services
    wirewebservices();
    // Printing
    wireprinting();
    wirebynumber();
}

void releasesubsystems()
{
    shell::releasemainwindow();
    shell::releaseaboutwindow();
    plot::window::releaseplotwindows();
    dbimport::releasedatabase();
    options::dialog::releaseoptionsdialog();
    printer::releaseprinter();
}

} // namespace app
