// The program's own wiring: after wiresubsystems() every hook of every links
// struct holds its provider's routine, but those its struct lists as
// optional with the reason; and every variable a catalogue text quotes reads
// its owner's value.
#include "app/wiring.h"

#include "dataset/links.h"
#include "dataset/state.h"
#include "dbimport/links.h"
#include "dbimport/state.h"
#include "drawings/links.h"
#include "editing/links.h"
#include "generated/links.h"
#include "grid/links.h"
#include "messages/links.h"
#include "messages/msgtext.h"
#include "messages/variables.h"
#include "options/dialog/feuille7.h"
#include "options/dialog/links.h"
#include "options/plotoptions.h"
#include "platform/runtime/hooks.h"
#include "plot/content/links.h"
#include "plot/curves/links.h"
#include "plot/frame/links.h"
#include "plot/frame/state.h"
#include "plot/window/links.h"
#include "plot/window/pipelinelinks.h"
#include "printing/pdf/links.h"
#include "shell/folders.h"
#include "shell/links.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "stats/regression/classshare.h"
#include "stats/regression/links.h"
#include "stats/seasonal/links.h"
#include "surfaces/links.h"
#include "surfaces/registry.h"
#include "webservices/links.h"

#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// True when the hook still holds what its struct starts it with: the same
// closure type (a copy of the default lambda), or the same routine pointer.
template <typename R, typename... Args>
bool atdefault(const std::function<R(Args...)> &hook, const std::function<R(Args...)> &plain)
{
    // Some hooks may start out empty. Such a hook is at its default while it is still empty; if
    // just one of the two is empty, the hook was changed.
    if (!hook || !plain)
        return !hook && !plain;
    // Each lambda expression has a closure type of its own, so a provider's lambda never has the
    // type of the default one.
    if (hook.target_type() != plain.target_type())
        return false;
    using Routine = R (*)(Args...);
    // Routine pointers of one signature all share a type, so the types alone cannot tell two
    // routines apart and the addresses are compared. The type check above ensures that plain holds
    // a pointer too, so its target is not null here.
    if (const Routine *routine = hook.template target<Routine>())
        return *routine == *plain.template target<Routine>();
    // The same closure type is enough to count as the default; captured values are not compared.
    return true;
}

// One row of the table: a hook's name for the failure text, and a check that looks at the hook
// when it is called, not when the table is built.
struct Hook {
    std::string name;
    std::function<bool()> atdefault;
};

// The member pointer lets one template read the same hook twice, from the live struct and from a
// fresh Links{} that still has its starting values.
template <typename Links, typename Member>
Hook hook(const Links &links, const char *name, Member Links::*member)
{
    // The struct is captured by reference, so the check sees the wiring of the moment and the
    // struct must outlive the row; the links structs passed here are namespace-level objects. The
    // temporary Links{} lives until atdefault has returned.
    return {name, [&links, member] { return atdefault(links.*member, Links{}.*member); }};
}

// The hooks a struct lists as optional (none when it has no list).
template <typename Links>
std::span<const runtime::OptionalHook> optionalof()
{
    // For a struct without the list, the first branch is discarded at compile time, so naming
    // Links::optional there is no error. The list has to be a static member, which also keeps it
    // out of the struct's size.
    if constexpr (requires { Links::optional; })
        return Links::optional;
    else
        return {};
}

// One links struct as the tests see it: the hooks named by hand next to the number its size
// implies, so that the two can be compared.
struct LinksTable {
    std::string name;
    // Every member of a links struct is one hook, so its size counts them.
    std::size_t hookcount;
    // A view into the struct's own static list, not a copy.
    std::span<const runtime::OptionalHook> optional;
    std::vector<Hook> hooks;
};

// The first parameter serves only to deduce Links. The division relies on std::function having one
// size for every signature: dataset::links, with nine hooks listed, must be nine such objects
// large. A member of any other kind would upset the count.
template <typename Links>
LinksTable linkstable(const Links &, const char *name, std::vector<Hook> hooks)
{
    return {name, sizeof(Links) / sizeof(std::function<void()>), optionalof<Links>(), std::move(hooks)};
}

// The name is used twice, as text for the messages and as the member to point to, so the two
// cannot drift apart. The reference and const are stripped because a member pointer needs the
// plain struct type.
#define HOOK(links, name) hook(links, #name, &std::remove_cvref_t<decltype(links)>::name)
// Variadic because the list of hooks contains commas. The struct's text as written, such as
// dataset::links, becomes the label shown when a check fails.
#define LINKS(links, ...) linkstable(links, #links, {__VA_ARGS__})

// Kept by hand. A new hook in a listed struct makes the count test fail until it is named here; a
// whole new links struct needs its own LINKS entry, since the count works struct by struct.
std::vector<LinksTable> everylinks()
{
    return {
    LINKS(dataset::links,
        HOOK(dataset::links, choosesavefile), HOOK(dataset::links, curmodule), HOOK(dataset::links, setcurmodule), HOOK(dataset::links, currenttuning),
        HOOK(dataset::links, progentry), HOOK(dataset::links, lastmergepath), HOOK(dataset::links, mergecleanup),
        HOOK(dataset::links, importfirstx), HOOK(dataset::links, parsedate)),
    LINKS(dbimport::links,
        HOOK(dbimport::links, setrecpos), HOOK(dbimport::links, showrecpos), HOOK(dbimport::links, lockbuttons),
        HOOK(dbimport::links, resetimages)),
    LINKS(drawings::bellowslinks,
        HOOK(drawings::bellowslinks, bboxb)),
    LINKS(editing::links,
        HOOK(editing::links, progdetect), HOOK(editing::links, listcomments)),
    LINKS(generated::genlinks,
        HOOK(generated::genlinks, setviewer), HOOK(generated::genlinks, setdbmdlcount),
        HOOK(generated::genlinks, dbmdlpick), HOOK(generated::genlinks, cleardbmdlpick)),
    LINKS(grid::links,
        HOOK(grid::links, run_regression), HOOK(grid::links, run_regclassgrid), HOOK(grid::links, run_deseason),
        HOOK(grid::links, mergepoints)),
    LINKS(messages::links,
        HOOK(messages::links, fitf3), HOOK(messages::links, mapf3ctls), HOOK(messages::links, f3visible),
        HOOK(messages::links, inifdim), HOOK(messages::links, getformsize), HOOK(messages::links, colorform),
        HOOK(messages::links, f3v2), HOOK(messages::links, scrwidth), HOOK(messages::links, scrheight),
        HOOK(messages::links, confirmclose), HOOK(messages::links, quitprogram), HOOK(messages::links, markloaded),
        HOOK(messages::links, markunloading), HOOK(messages::links, unloadform), HOOK(messages::links, clearcmdword),
        HOOK(messages::links, modword), HOOK(messages::links, slowcpu), HOOK(messages::links, shutdown),
        HOOK(messages::links, closeall), HOOK(messages::links, datafile), HOOK(messages::links, usercount),
        HOOK(messages::links, tempdir), HOOK(messages::links, sysdir), HOOK(messages::links, keydir),
        HOOK(messages::links, mdlext), HOOK(messages::links, plotx1), HOOK(messages::links, plotx2),
        HOOK(messages::links, ploty1), HOOK(messages::links, ploty2), HOOK(messages::links, curpoint),
        HOOK(messages::links, barsens), HOOK(messages::links, msgclasses), HOOK(messages::links, resetflags),
        HOOK(messages::links, answered), HOOK(messages::links, closeabandon), HOOK(messages::links, ncurves),
        HOOK(messages::links, pointsupto), HOOK(messages::links, stagetext), HOOK(messages::links, clearconsole),
        HOOK(messages::links, printconsole), HOOK(messages::links, preparesurface),
        HOOK(messages::links, clearsurface), HOOK(messages::links, showframe0), HOOK(messages::links, hasuserfont),
        HOOK(messages::links, userfont), HOOK(messages::links, keepuserfont), HOOK(messages::links, fontdialog), HOOK(messages::links, dlgresult),
        HOOK(messages::links, setprnfontname), HOOK(messages::links, setprnfontsize),
        HOOK(messages::links, applyfont), HOOK(messages::links, surfacefont), HOOK(messages::links, filtererr)),
    LINKS(options::dialog::links,
        HOOK(options::dialog::links, presfont), HOOK(options::dialog::links, selcurves),
        HOOK(options::dialog::links, reshow)),
    LINKS(plot::content::contentlinks,
        HOOK(plot::content::contentlinks, prnow), HOOK(plot::content::contentlinks, setprintline),
        HOOK(plot::content::contentlinks, copyfracpixels)),
    LINKS(plot::curves::links,
        HOOK(plot::curves::links, palette)),
    LINKS(plot::frame::scalelinks,
        HOOK(plot::frame::scalelinks, setweightmode), HOOK(plot::frame::scalelinks, weightfactor),
        HOOK(plot::frame::scalelinks, curvefactor), HOOK(plot::frame::scalelinks, reportjumps), HOOK(plot::frame::scalelinks, scaledmargin),
        HOOK(plot::frame::scalelinks, showprogress)),
    LINKS(plot::frame::driverlinks,
        HOOK(plot::frame::driverlinks, courbes), HOOK(plot::frame::driverlinks, lastlin),
        HOOK(plot::frame::driverlinks, lastlinp), HOOK(plot::frame::driverlinks, editcomments),
        HOOK(plot::frame::driverlinks, drawbackpic), HOOK(plot::frame::driverlinks, getwindc),
        HOOK(plot::frame::driverlinks, drawcolorgrid), HOOK(plot::frame::driverlinks, endgraph),
        HOOK(plot::frame::driverlinks, releasewindc), HOOK(plot::frame::driverlinks, savewinscales),
        HOOK(plot::frame::driverlinks, progentry), HOOK(plot::frame::driverlinks, plotarea),
        HOOK(plot::frame::driverlinks, polarsectors), HOOK(plot::frame::driverlinks, waitticks),
        HOOK(plot::frame::driverlinks, presetoptions), HOOK(plot::frame::driverlinks, askprint),
        HOOK(plot::frame::driverlinks, enddoc)),
    LINKS(plot::window::links,
        HOOK(plot::window::links, drawfractal), HOOK(plot::window::links, fracwindow),
        HOOK(plot::window::links, fracmark), HOOK(plot::window::links, adddbmdl),
        HOOK(plot::window::links, modelpalstate)),
    LINKS(plot::window::pipelinelinks,
        HOOK(plot::window::pipelinelinks, loadmodel)),
    LINKS(printing::links,
        HOOK(printing::links, box), HOOK(printing::links, view), HOOK(printing::links, programfolder)),
    LINKS(shell::links,
        HOOK(shell::links, lboxl),
        HOOK(shell::links, isremotefolder), HOOK(shell::links, datafile), HOOK(shell::links, readonly),
        HOOK(shell::links, unlockfile), HOOK(shell::links, unlockmarker), HOOK(shell::links, namecmdlineset), HOOK(shell::links, clearset),
        HOOK(shell::links, choosefile), HOOK(shell::links, opendialog), HOOK(shell::links, openregroup),
        HOOK(shell::links, modified), HOOK(shell::links, dirtyflag), HOOK(shell::links, resetchoice),
        HOOK(shell::links, savetuning), HOOK(shell::links, finishdataset), HOOK(shell::links, endstarted), HOOK(shell::links, makenest),
        HOOK(shell::links, makegraphobjs), HOOK(shell::links, inifdim), HOOK(shell::links, fitform),
        HOOK(shell::links, tagform), HOOK(shell::links, colorform), HOOK(shell::links, formwindow),
        HOOK(shell::links, run_bellowscalc),
        HOOK(shell::links, speedtest), HOOK(shell::links, setmarkers), HOOK(shell::links, progentry),
        HOOK(shell::links, run_grid), HOOK(shell::links, dropbackpictemp), HOOK(shell::links, curgraph),
        HOOK(shell::links, dropunkeptgraph), HOOK(shell::links, msgdone), HOOK(shell::links, gridloaded),
        HOOK(shell::links, f8disablero),
        HOOK(shell::links, timer1), HOOK(shell::links, importmode), HOOK(shell::links, saveimport_ado),
        HOOK(shell::links, resetimport), HOOK(shell::links, prndlg), HOOK(shell::links, setupprint),
        HOOK(shell::links, loadstattables)),
    LINKS(stats::regression::links,
        HOOK(stats::regression::links, fracx1), HOOK(stats::regression::links, fracx2),
        HOOK(stats::regression::links, fracy1), HOOK(stats::regression::links, fracy2),
        HOOK(stats::regression::links, fromgrid), HOOK(stats::regression::links, clstests)),
    LINKS(stats::seasonal::links,
        HOOK(stats::seasonal::links, fromgrid), HOOK(stats::seasonal::links, trendstage),
        HOOK(stats::seasonal::links, setviewer), HOOK(stats::seasonal::links, setdeaspages)),
    LINKS(surfaces::links,
        HOOK(surfaces::links, scrwidth), HOOK(surfaces::links, growoptslots)),
    LINKS(webservices::links,
        HOOK(webservices::links, progajout)),
    };
}

#undef LINKS
#undef HOOK

// All the tests run on one wired program. Nothing is reset between them, so what a test writes
// into the shared state stays for the next one unless the test puts it back.
class Wiring : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The initializer of a local static runs once, so wiresubsystems() is called a single
        // time, before the first test; the returned true only gives the static a value.
        static const bool wired = [] {
            app::wiresubsystems();
            return true;
        }();
        (void)wired;
    }
    // Runs after the last test of the suite, so the hooks stay in place throughout the tests.
    static void TearDownTestSuite() { app::releasesubsystems(); }
};

// Compares by name, since the optional list holds names and not members. A struct without a list
// has an empty span, which makes all its hooks required.
bool isoptional(const LinksTable &links, const std::string &hook)
{
    for (const runtime::OptionalHook &mark : links.optional) {
        if (hook == mark.name)
            return true;
    }
    return false;
}

TEST_F(Wiring, TheTableNamesEveryHookOfEveryStruct)
{
    for (const LinksTable &links : everylinks()) {
        SCOPED_TRACE(links.name);
        // Catches a hook added to a struct but not to the table, which the next test would
        // otherwise pass over in silence.
        EXPECT_EQ(links.hooks.size(), links.hookcount) << "a hook of the struct is missing from the table";
        for (const runtime::OptionalHook &mark : links.optional) {
            SCOPED_TRACE(mark.name);
            // The reverse check: a name misspelt in the optional list, or left there after a
            // rename, matches no hook and would excuse nothing without anyone noticing.
            bool listed = false;
            for (const Hook &h : links.hooks)
                listed = listed || h.name == mark.name;
            EXPECT_TRUE(listed) << "marked optional but no hook of that name";
            // A reason must be longer than ten characters, so an empty string or a single short
            // word does not pass.
            EXPECT_GT(std::string(mark.reason).size(), 10u) << "an optional hook says why";
        }
    }
}

TEST_F(Wiring, EveryHookButTheOptionalOnesHoldsItsProvidersRoutine)
{
    int checked = 0;
    for (const LinksTable &links : everylinks()) {
        for (const Hook &h : links.hooks) {
            SCOPED_TRACE(links.name + "." + h.name);
            // Optional hooks are skipped whether they are wired or not, so giving one a provider
            // later does not break this test. The name in the trace is built first, so a failure
            // says which hook of which struct it was.
            if (isoptional(links, h.name))
                continue;
            EXPECT_FALSE(h.atdefault()) << "left at its default";
            ++checked;
        }
    }
    // Guards against a pass that checked next to nothing, for example after many hooks were marked
    // optional: at least 156 must have been looked at. Removing hooks on purpose may mean lowering
    // this number.
    EXPECT_GT(checked, 155);
}

// Sets one owner's variable to a known value, and the text a message quotes
// of it.
struct VariableRow {
    // Serves as the row's key and, in the test below, also as its expected position in the table.
    messages::Variable variable;
    // Writes straight into the owner's global state when called, so the value stays there after
    // the test.
    std::function<void()> prepare;
    // The text in UTF-8, exactly as the message should show it.
    const char *quoted;
};

// Building the rows changes nothing; the values are written when each prepare is called, so a test
// must run them all before it reads.
std::vector<VariableRow> knownstate()
{
    using messages::Variable;
    // No two values are alike, so a variable wired to the wrong owner shows up as a wrong text.
    // The four plot limits are exact in a float, so their texts have no rounding digits, and
    // 1200.0f must read "1200" without a decimal part.
    return {
        {Variable::tempdir, [] { shell::shell.tempdir = QStringLiteral("c:\\temp\\z312\\"); }, "c:\\temp\\z312\\"},
        {Variable::sysdir, [] { shell::shell.sysdir = QStringLiteral("c:\\windows\\system\\"); }, "c:\\windows\\system\\"},
        {Variable::keydir, [] { shell::folders.keydir = QStringLiteral("\\\\SERVER\\SHARE"); }, "\\\\SERVER\\SHARE"},
        {Variable::mdlext, [] { shell::settings.mdlext = QStringLiteral(".bmz"); }, ".bmz"},
        {Variable::datafile, [] { dataset::ds.datafile = QStringLiteral("c:\\data\\heights.xy"); }, "c:\\data\\heights.xy"},
        {Variable::usercount, [] { dataset::ds.usercount = 3; }, "3"},
        {Variable::plotx1, [] { plot::frame::pf.plotx1 = -1.5f; }, "-1.5"},
        {Variable::plotx2, [] { plot::frame::pf.plotx2 = 152.25f; }, "152.25"},
        {Variable::ploty1, [] { plot::frame::pf.ploty1 = 0.5f; }, "0.5"},
        {Variable::ploty2, [] { plot::frame::pf.ploty2 = 1200.0f; }, "1200"},
        {Variable::curpoint, [] { dbimport::state.curpoint = 42; }, "42"},
        {Variable::barsens, [] { options::plotopts.dirword = QStringLiteral("horizontal"); }, "horizontal"},
        {Variable::msgclasses, [] { stats::regression::share.msgclasses = QStringLiteral("8 classes"); }, "8 classes"},
    };
}

TEST_F(Wiring, EveryQuotedVariableReadsItsOwnersValue)
{
    const std::vector<VariableRow> rows = knownstate();
    // Takes msgclasses as the last variable, so its value plus one is their number: 13 rows need
    // msgclasses to be 12. A variable added after it must be named here instead. ASSERT stops the
    // test, since the loop below relies on a full table.
    ASSERT_EQ(rows.size(), std::size_t(messages::Variable::msgclasses) + 1) << "a variable has no row";
    // Together with the count, this shows that each variable has exactly one row: thirteen rows,
    // each equal to its own position.
    for (std::size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(std::size_t(rows[i].variable), i) << "rows in the order of the variables";
    // All the owners are set before the first text is read, so a variable that reads another row's
    // owner finds that row's value and fails.
    for (const VariableRow &row : rows)
        row.prepare();
    for (const VariableRow &row : rows) {
        SCOPED_TRACE(row.quoted);
        EXPECT_EQ(messages::variabletext(row.variable), QString::fromUtf8(row.quoted));
    }
}

// The messages that showed empty values, in both languages, with the known
// state above.
TEST_F(Wiring, TheFolderAndRangeMessagesShowTheRealValues)
{
    // Set again here, so that this test does not depend on the one before it having run.
    for (const VariableRow &row : knownstate())
        row.prepare();
    // Each row gives fragments of a message and not its whole text, so other wording may change.
    // The fragments include the words around the value: 1053 in "A" must show both the extension
    // before ",named" and the folder after "in : ".
    const struct {
        int number;
        const char *language;
        std::vector<const char *> shown;
    } rows[] = {
        {954, "A", {"\\\\SERVER\\SHARE"}},
        {954, "F", {"\\\\SERVER\\SHARE"}},
        {964, "A", {"from :-1.5 to: 152.25. "}},
        {964, "F", {"de :-1.5 \u00e0 : 152.25. "}},
        {965, "A", {"0.5", "1200"}},
        {1053, "A", {": .bmz,named", "in : c:\\temp\\z312\\"}},
        {1053, "F", {": .bmz, nomm\u00e9", "dans : c:\\temp\\z312\\"}},
    };
    // The language is part of the shared shell state, so it is kept and put back after the loop.
    // The checks inside are EXPECT, which does not leave the function on failure, so the restoring
    // line is still reached.
    const QString language = shell::shell.langletter;
    for (const auto &row : rows) {
        // Gives a label such as "954F", the message number followed by the language.
        SCOPED_TRACE(std::to_string(row.number) + row.language);
        shell::shell.langletter = QString::fromLatin1(row.language);
        const QString text = messages::msgtext(row.number, 0);
        for (const char *shown : row.shown)
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << text.toStdString();
    }
    shell::shell.langletter = language;
}

// The options dialog is made by the first routine that asks for it, through
// the drawing layer's form 7 or directly, and form 7 is then that dialog.
TEST_F(Wiring, TheOptionsDialogIsMadeWhenFirstAskedFor)
{
    // registeredForm only looks, while formOf below makes the dialog, so this check must come
    // first. It also needs every earlier test in the process to have left form 7 alone.
    EXPECT_EQ(surfaces::registeredForm(7), nullptr) << "made at the start";
    ui::Form *made = surfaces::formOf(7);
    // ASSERT, because the checks below call through the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, &options::dialog::optionsdialog());
    EXPECT_EQ(made->Name(), QStringLiteral("Feuille7"));
    // A second request must give the same dialog and not make another.
    EXPECT_EQ(surfaces::formOf(7), made);
    // Empties form 7 again so that the direct way can be tried from the same start. The pointer in
    // made is not used past this point.
    options::dialog::releaseoptionsdialog();
    EXPECT_EQ(surfaces::registeredForm(7), nullptr);
    // This time the dialog is asked for without formOf, and it must still end up registered as
    // form 7.
    options::dialog::Feuille7 &direct = options::dialog::optionsdialog();
    EXPECT_EQ(surfaces::registeredForm(7), &direct);
}

// The font chosen in a result display's font dialog becomes the stored user
// font: usable at once, so that the next display asks no more.
TEST_F(Wiring, TheFontChosenForTheResultsIsKeptAsTheUserFont)
{
    // The whole shell state is copied and put back at the end, because the test both clears the
    // user font and stores a new one.
    const shell::ShellState before = shell::shell;
    shell::shell.userfont.clear();
    // Shows that no font counts as stored once the name is cleared, so the 1 further down can only
    // come from keepuserfont.
    EXPECT_EQ(shell::hasuserfont(), 0);
    // Called through the hook, as the messages side would do it, so the test covers the wiring as
    // well as the storing.
    messages::links.keepuserfont(messages::ResultFont{QStringLiteral("DejaVu Sans"), 10, 1, 0});
    EXPECT_EQ(shell::hasuserfont(), 1);
    // The same answer read through the messages hook: both sides must see the one stored font.
    EXPECT_TRUE(messages::links.hasuserfont());
    EXPECT_EQ(messages::links.userfont().name, QStringLiteral("DejaVu Sans"));
    shell::shell = before;
}

} // namespace
