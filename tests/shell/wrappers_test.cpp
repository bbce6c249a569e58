// The platform wrappers: the values the printer wrappers clamp or default,
// the printed line of prnprint, the file and font dialogs answered by a
// script (chosen, cancelled with and without the cancel failure, an action
// that shows nothing), the print-dialog settings and the timers of other
// windows.
#include "shellfixture.h"

#include "platform/printer/printer.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/feuille6.h"
#include "shell/links.h"
#include "shell/registry.h"
#include "shell/utils.h"

namespace {

using namespace shell;

// The printer settings a test changes, put back afterwards: the printer
// object lives as long as the program.
class PrinterWrappers : public ::testing::Test {
protected:
    // The four settings are read before a test can change them, because TearDown puts these very
    // values back on the shared printer object.
    void SetUp() override
    {
        printer::PrinterObject &prn = printer::Printer();
        quality_ = prn.PrintQuality();
        bin_ = prn.PaperBin();
        orientation_ = prn.Orientation();
        paper_ = prn.PaperSize();
        // Output goes to a file in the fixture's temporary folder. GoogleTest builds a new fixture
        // for each test, so the folder and the file go away with it.
        prn.setPrintToFile(dir_.filePath(QStringLiteral("out.pdf")));
        prn.Cls();
    }
    void TearDown() override
    {
        printer::PrinterObject &prn = printer::Printer();
        // The printer object outlives the test, so a document still open here would carry over
        // into the next one. It is dropped before the settings are put back.
        prn.KillDoc();
        prn.setPrintQuality(quality_);
        prn.setPaperBin(bin_);
        prn.setOrientation(orientation_);
        prn.setPaperSize(paper_);
        // Tracking goes back to a fixed true, not to a saved value; FontFlagsAndDeviceNames turns
        // it off.
        prn.setTrackDefault(true);
        prn.Cls();
    }

    QTemporaryDir dir_;
    int quality_ = 0;
    int bin_ = 0;
    int orientation_ = 0;
    int paper_ = 0;
};

// Each row pairs a wrapper with the getter that shows its effect, so one loop serves three
// settings. The rows sit on the edges of what is taken: quality -5 becomes -3 while -4 passes, bin
// 15 becomes 7 while 14 passes, and orientation 3 becomes 2.
TEST_F(PrinterWrappers, QualityBinAndOrientationAreClampedOrDefaulted)
{
    const struct {
        const char *name;
        void (*set)(std::int16_t);
        int (printer::PrinterObject::*get)() const;
        std::int16_t given;
        int expected;
    } rows[] = {
        {"quality 0", setprnquality, &printer::PrinterObject::PrintQuality, 0, -3},
        {"quality 1000", setprnquality, &printer::PrinterObject::PrintQuality, 1000, -3},
        {"quality -5", setprnquality, &printer::PrinterObject::PrintQuality, -5, -3},
        {"quality 600", setprnquality, &printer::PrinterObject::PrintQuality, 600, 600},
        {"quality 599", setprnquality, &printer::PrinterObject::PrintQuality, 599, 599},
        {"quality 1", setprnquality, &printer::PrinterObject::PrintQuality, 1, 1},
        {"quality -4", setprnquality, &printer::PrinterObject::PrintQuality, -4, -4},
        {"quality -1", setprnquality, &printer::PrinterObject::PrintQuality, -1, -1},
        {"bin 15", setprnbin, &printer::PrinterObject::PaperBin, 15, 7},
        {"bin 0", setprnbin, &printer::PrinterObject::PaperBin, 0, 7},
        {"bin 1", setprnbin, &printer::PrinterObject::PaperBin, 1, 1},
        {"bin 14", setprnbin, &printer::PrinterObject::PaperBin, 14, 14},
        {"orientation 0", setprnorient, &printer::PrinterObject::Orientation, 0, 2},
        {"orientation 3", setprnorient, &printer::PrinterObject::Orientation, 3, 2},
        {"orientation 1", setprnorient, &printer::PrinterObject::Orientation, 1, 1},
        {"orientation 2", setprnorient, &printer::PrinterObject::Orientation, 2, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A value that differs from every expected one, so a wrapper that
        // sets nothing fails.
        printer::Printer().setPrintQuality(300);
        printer::Printer().setPaperBin(3);
        // The rows expect both orientations, so no single starting value differs from them all.
        // The start is therefore chosen per row: 2 where 1 is expected, otherwise 1. Orientation 3
        // starts at 1 and must end at 2.
        printer::Printer().setOrientation(row.expected == 1 ? 2 : 1);
        row.set(row.given);
        // The inner parentheses are needed: a call binds tighter than .* does, so the member
        // pointer must be joined to the printer object before it is called.
        EXPECT_EQ((printer::Printer().*row.get)(), row.expected);
    }
}

// 999 passes unchanged to the printer, which refuses a resolution finer than
// its own.
TEST_F(PrinterWrappers, AQualityThePrinterCannotGiveReachesTheCaller)
{
    // The exception is caught by hand because EXPECT_THROW would check only its type, and the
    // error number matters here too.
    try {
        setprnquality(999);
        FAIL() << "999 dpi taken";
    } catch (const runtime::vberror &error) {
        EXPECT_EQ(error.number(), runtime::err::InvalidPropertyValue);
    }
}

TEST_F(PrinterWrappers, PaperSizeErrorsReachTheCaller)
{
    // Paper sizes are not replaced by a default as the other settings are: A5 is taken, and the
    // refusal of 4242 comes out of the wrapper as an error.
    setprnpaper(printer::vbPRPSA5);
    EXPECT_EQ(printer::Printer().PaperSize(), printer::vbPRPSA5);
    EXPECT_THROW(setprnpaper(4242), runtime::vberror);
}

TEST_F(PrinterWrappers, PrnprintContinuesTheLineAfterModeOne)
{
    // Mode 1 puts 5 spaces before "abc" and leaves the line open, so "d" joins it as "     abcd",
    // and mode 0 then ends the line. Mode 3 prints nothing. Mode 2 also leaves the line open but
    // moves on to the next 14-column print zone: "ab", 12 spaces, then "c" in column 15.
    prnprint(QStringLiteral("abc"), 1, 5);
    prnprint(QStringLiteral("d"), 0, 0);
    prnprint(QStringLiteral("ignored"), 3, 0);
    prnprint(QStringLiteral("ab"), 2, 0);
    prnprint(QStringLiteral("c"), 0, 0);
    EXPECT_EQ(printer::Printer().printedTexts(),
              (QStringList{QStringLiteral("     abcd"), QStringLiteral("ab            c")}));
}

TEST_F(PrinterWrappers, FontFlagsAndDeviceNames)
{
    setprnfontname(QStringLiteral("DejaVu Sans"));
    setprnfontsize(11.5f);
    // The flag is 2 and not 1 on purpose: a nonzero value must count as true, not just the usual
    // one.
    setprnbold(2);
    setprnitalic(0);
    EXPECT_EQ(printer::Printer().FontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(printer::Printer().FontSize(), 11.5);
    EXPECT_TRUE(printer::Printer().FontBold());
    EXPECT_FALSE(printer::Printer().FontItalic());
    setprntrack(0);
    EXPECT_FALSE(printer::Printer().TrackDefault());
    EXPECT_EQ(getprndevice(), printer::Printer().DeviceName());
    EXPECT_EQ(getprndriver(), printer::Printer().DriverName());
    EXPECT_EQ(getprnport(), printer::Printer().Port());
}

// A window of a later subsystem: its timer and the print-dialog object.
class OtherWindow : public ui::Form {
public:
    OtherWindow() : ui::Form(QStringLiteral("Other")) {}
    ui::Timer Timer1{this, QStringLiteral("Timer1")};
    ui::CommonDialog prndlg{this, QStringLiteral("prndlg")};
};

// Runs the dialog and timer wrappers against scripted answers. A dialog or box waits for its
// answer inside the wrapper call, so a test queues the answers first, in the order they will be
// asked for. Results arrive in wrappers.dlgresult: 1 is the path, 2 the file title, 5 the font
// name, 6 the size, and 7 and 8 the styles.
class DialogWrappers : public ShellFilesTest {
protected:
    void SetUp() override
    {
        ShellFilesTest::SetUp();
        // These are program-wide variables, so they are emptied for every test; several tests rely
        // on a result or link that nobody has set.
        forms = {};
        wrappers = {};
        links = {};
    }
    void TearDown() override
    {
        // The shared dialog control belongs to the about window and keeps its flags, filter index
        // and cancel setting between calls. Releasing the window gives the next test a control
        // without them.
        releaseaboutwindow();
        // Tests store lambdas here that refer to this fixture or to a local window. They must not
        // stay behind once those objects are gone.
        links = {};
        wrappers = {};
        ShellFilesTest::TearDown();
    }
    // The window is asked for on each use and no reference is stored, since releaseaboutwindow
    // ends the control's life.
    static ui::CommonDialog &dialogue1() { return aboutwindow().Dialogue1; }
    // With recognisable earlier texts in place, a test can tell results left alone from results
    // that were emptied or written again.
    static void presetResults()
    {
        wrappers.dlgresult[1] = QStringLiteral("earlier path");
        wrappers.dlgresult[2] = QStringLiteral("earlier title");
    }
    // Action 1 is the open dialog and 2 the save dialog. The zeros stand for the flags and the
    // filter index and mean "keep what the control has"; the empty text is the default extension.
    static ui::Outcome openDialog(const QString &proposed)
    {
        return filedialog(1, 0, QStringLiteral("Open a set"), proposed, QStringLiteral("data files (*.xy)|*.xy"),
                          0, QString(), QStringLiteral("c:\\data"));
    }
    OtherWindow other_;
};

TEST_F(DialogWrappers, ChosenFileGivesPathAndTitle)
{
    const QString chosen = native(QStringLiteral("data/sine.xy"));
    queue(QStringLiteral("dialog ") + chosen);
    EXPECT_EQ(openDialog(QString()), ui::Outcome::answered);
    EXPECT_EQ(wrappers.dlgresult[1], chosen);
    EXPECT_EQ(wrappers.dlgresult[2], QStringLiteral("sine.xy"));
    EXPECT_EQ(dialogue1().DialogTitle, QStringLiteral("Open a set"));
    EXPECT_EQ(dialogue1().InitDir, QStringLiteral("c:\\data"));
    // Using the dialog loads the about window that owns it, but the user must not see that window
    // appear.
    EXPECT_TRUE(aboutwindow().Loaded());
    EXPECT_FALSE(aboutwindow().isVisible());
}

// The French program's dialogs name the kinds of files in French; the
// patterns, and a description of no known kind, stay as given.
TEST_F(DialogWrappers, FiltersSpeakTheUsersLanguage)
{
    // A filter is a chain of description|pattern pairs, and only descriptions are translated.
    // "data files(*.xy)", without a space, comes out with one, as "fichiers de données (*.xy)",
    // while "pct" is no known kind and stays.
    const struct {
        const char *language;
        const char *given;
        const char *shown;
    } rows[] = {
        {"F", "data files (*.xy)|*.xy", "fichiers de données (*.xy)|*.xy"},
        {"F", "all files (*.*)|*.*|text files (*.txt)|*.txt|data files(*.xy)|*.xy",
         "tous les fichiers (*.*)|*.*|fichiers texte (*.txt)|*.txt|fichiers de données (*.xy)|*.xy"},
        {"F", "data file (*.lin)|*.lin|pct (*.pct)|*.pct", "fichier de données (*.lin)|*.lin|pct (*.pct)|*.pct"},
        {"A", "data files (*.xy)|*.xy", "data files (*.xy)|*.xy"},
    };
    const QString language = shell::shell.langletter;
    setcancelerr(6, 0, QStringLiteral("open"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.given);
        shell::shell.langletter = QString::fromLatin1(row.language);
        // A Cancel is enough here: the filter is put on the control before the dialog is answered,
        // so it can be read without choosing a file.
        queue(QStringLiteral("dialog cancel"));
        EXPECT_EQ(filedialog(1, 0, QString(), QString(), QString::fromUtf8(row.given), 0, QString(), QString()),
                  ui::Outcome::cancelled);
        EXPECT_EQ(dialogue1().Filter, QString::fromUtf8(row.shown));
    }
    shell::shell.langletter = language;
}

TEST_F(DialogWrappers, ZeroFlagsAndFilterIndexKeepThoseSetBefore)
{
    // Both values are set on the control directly. The first call passes 0 for each and must leave
    // them; the second passes nonzero values, which replace them.
    dialogue1().Flags = ui::cdlOFNFileMustExist;
    dialogue1().FilterIndex = 3;
    queue(QStringLiteral("dialog ") + native(QStringLiteral("a.xy")));
    EXPECT_EQ(openDialog(QString()), ui::Outcome::answered);
    EXPECT_EQ(dialogue1().Flags, ui::cdlOFNFileMustExist);
    EXPECT_EQ(dialogue1().FilterIndex, 3);
    queue(QStringLiteral("dialog ") + native(QStringLiteral("a.xy")));
    EXPECT_EQ(filedialog(2, ui::cdlOFNOverwritePrompt, QString(), QString(), QString(), 2, QString(), QString()),
              ui::Outcome::answered);
    EXPECT_EQ(dialogue1().Flags, ui::cdlOFNOverwritePrompt);
    EXPECT_EQ(dialogue1().FilterIndex, 2);
}

TEST_F(DialogWrappers, SaveDialogAddsTheDefaultExtensionToABareName)
{
    queue(QStringLiteral("dialog ") + native(QStringLiteral("new")));
    EXPECT_EQ(filedialog(2, 0, QString(), QString(), QString(), 0, QStringLiteral("xy"), QString()),
              ui::Outcome::answered);
    // The scripted name "new" has no extension, so "xy" is added, and both the path and the title
    // must carry it.
    EXPECT_EQ(wrappers.dlgresult[1], native(QStringLiteral("new.xy")));
    EXPECT_EQ(wrappers.dlgresult[2], QStringLiteral("new.xy"));
}

// A Cancel of the open or the save dialog is its outcome, with the shared
// control's cancel error on (as the about window leaves it) or off: the
// error does not leave the dialog, and the results stay as they were. An
// answer after a Cancel is answered again.
TEST_F(DialogWrappers, FileDialogCancelIsItsOutcome)
{
    for (const std::int16_t action : {1, 2}) {
        for (const std::int16_t raises : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("action %1, cancel error %2").arg(action).arg(raises).toStdString());
            // The first argument must be 6 for the setting to be taken; with 5 the call does
            // nothing, as PrintDialogSettingsNeedCheckSixAndKindPrint shows.
            setcancelerr(6, raises, QStringLiteral("open"));
            presetResults();
            queue(QStringLiteral("dialog cancel"));
            EXPECT_EQ(filedialog(action, 0, QString(), QStringLiteral("proposed.xy"), QString(), 0, QString(),
                                 QString()),
                      ui::Outcome::cancelled);
            EXPECT_EQ(wrappers.dlgresult[1], QStringLiteral("earlier path"));
            EXPECT_EQ(wrappers.dlgresult[2], QStringLiteral("earlier title"));
            queue(QStringLiteral("dialog ") + native(QStringLiteral("b.xy")));
            EXPECT_EQ(filedialog(action, 0, QString(), QString(), QString(), 0, QString(), QString()),
                      ui::Outcome::answered);
            EXPECT_EQ(wrappers.dlgresult[1], native(QStringLiteral("b.xy")));
        }
    }
}

// A Cancel of the save dialog after No to its replace question is the
// dialog's Cancel: no name is taken.
TEST_F(DialogWrappers, SaveDialogCancelAfterTheReplaceQuestion)
{
    const QString existing = native(QStringLiteral("old.xy"));
    // The file has to exist on disk, otherwise the replace question is not asked and the queued
    // "box no" would not be used.
    writeFile(existing, "old bytes");
    setdlgflags(6, 2, QStringLiteral("save"));
    presetResults();
    queue(QStringLiteral("dialog ") + existing);
    queue(QStringLiteral("box no"));
    queue(QStringLiteral("dialog cancel"));
    EXPECT_EQ(filedialog(2, 0, QString(), QString(), QString(), 0, QStringLiteral("xy"), QString()),
              ui::Outcome::cancelled);
    EXPECT_EQ(wrappers.dlgresult[1], QStringLiteral("earlier path"));
}

// For the roads whose handler answers a Cancel: the cancel error, and
// nothing for an answer.
TEST_F(DialogWrappers, RaiseOnCancelGivesTheCancelError)
{
    EXPECT_NO_THROW(raiseoncancel(ui::Outcome::answered));
    // A dialog that was closed counts as cancelled here, so both outcomes must raise the same
    // error.
    for (const ui::Outcome outcome : {ui::Outcome::cancelled, ui::Outcome::closed}) {
        try {
            raiseoncancel(outcome);
            // This records the failure without leaving the test, so the second outcome is still
            // tried; FAIL would return at once.
            ADD_FAILURE() << "no cancel error";
        } catch (const runtime::vberror &error) {
            EXPECT_EQ(error.number(), runtime::err::CommonDialogCancel);
        }
    }
}

TEST_F(DialogWrappers, ActionsOutsideTheirDialogShowNothing)
{
    presetResults();
    // Nothing is queued: a dialog shown would fail the script.
    EXPECT_EQ(filedialog(3, 0, QString(), QStringLiteral("x.xy"), QString(), 0, QString(), QString()),
              ui::Outcome::answered);
    // The font dialog answers to action 4 alone among those tried here. For action 3 both wrappers
    // return answered though nothing was shown, so that outcome by itself does not prove there is
    // a new result.
    EXPECT_EQ(fontdialog(3, QStringLiteral("arial"), 0, 10, 7, 12), ui::Outcome::answered);
    EXPECT_EQ(wrappers.dlgresult[1], QStringLiteral("earlier path"));
    EXPECT_EQ(wrappers.dlgresult[2], QStringLiteral("earlier title"));
    // Not even the proposed font name is stored when the action shows no dialog.
    EXPECT_TRUE(wrappers.dlgresult[5].isEmpty());
}

TEST_F(DialogWrappers, FontDialogGivesNameSizeAndStyles)
{
    queue(QStringLiteral("dialog ok"));
    EXPECT_EQ(fontdialog(4, QStringLiteral("arial"), 0, 10, 7, 12), ui::Outcome::answered);
    // The last two arguments are the smallest and largest size offered. The scripted "ok" accepts
    // the font as proposed, so the results below are the arguments, with the size as text.
    EXPECT_EQ(dialogue1().Min, 7);
    EXPECT_EQ(dialogue1().Max, 12);
    EXPECT_EQ(wrappers.dlgresult[5], QStringLiteral("arial"));
    EXPECT_EQ(wrappers.dlgresult[6], QStringLiteral("10"));
    EXPECT_EQ(istrue(wrappers.dlgresult[7]), 0);
    EXPECT_EQ(istrue(wrappers.dlgresult[8]), 0);
}

// A Cancel is the outcome, with the shared control's cancel error on (as
// the about window leaves it) or off: the error does not leave the dialog,
// and the results are the proposed font.
TEST_F(DialogWrappers, FontDialogCancelIsItsOutcome)
{
    for (const bool raises : {false, true}) {
        SCOPED_TRACE(raises ? "cancel error on" : "cancel error off");
        dialogue1().CancelError = raises;
        queue(QStringLiteral("dialog cancel"));
        EXPECT_EQ(fontdialog(4, QStringLiteral("arial"), 0, 8, 7, 12), ui::Outcome::cancelled);
        // Unlike the file dialog, which leaves its results alone on a Cancel, the font dialog
        // writes the proposed name and size.
        EXPECT_EQ(wrappers.dlgresult[5], QStringLiteral("arial"));
        EXPECT_EQ(wrappers.dlgresult[6], QStringLiteral("8"));
    }
    dialogue1().CancelError = false;
    queue(QStringLiteral("dialog ok"));
    EXPECT_EQ(fontdialog(4, QStringLiteral("arial"), 0, 8, 7, 12), ui::Outcome::answered);
}

TEST_F(DialogWrappers, SetdlgfilePresetsTheNameAndTheResult)
{
    setdlgfile(QStringLiteral("c:\\data\\a.xy"));
    EXPECT_EQ(dialogue1().FileName, QStringLiteral("c:\\data\\a.xy"));
    // The name goes into the result as well as the control, so slot 1 holds a path before any
    // dialog has been shown.
    EXPECT_EQ(wrappers.dlgresult[1], QStringLiteral("c:\\data\\a.xy"));
}

// The replace question of the save dialog comes with flag 2 of kind "save"
// only; No offers the dialog again, Yes keeps the existing file's name.
TEST_F(DialogWrappers, SaveFlagsAskBeforeReplacingAnExistingFile)
{
    const QString existing = native(QStringLiteral("old.xy"));
    writeFile(existing, "old bytes");
    const QString fresh = native(QStringLiteral("fresh.xy"));
    // Flags are passed as 0 so that those set through setdlgflags stay in force. The lambda checks
    // the outcome only; the caller then looks at the path.
    const auto save = [] {
        EXPECT_EQ(filedialog(2, 0, QString(), QString(), QStringLiteral("xy|*.xy"), 0, QStringLiteral("xy"), QString()),
                  ui::Outcome::answered);
    };

    setdlgflags(6, 2, QStringLiteral("open"));
    EXPECT_EQ(dialogue1().Flags, 0) << "only the save kind takes the flags";
    queue(QStringLiteral("dialog ") + existing);
    save();
    EXPECT_EQ(wrappers.dlgresult[1], existing) << "no flag: no question";

    setdlgflags(6, 2, QStringLiteral("save"));
    EXPECT_EQ(dialogue1().Flags, ui::cdlOFNOverwritePrompt);
    // The bare name becomes old.xy, which exists: No, then a new name.
    queue(QStringLiteral("dialog ") + native(QStringLiteral("old")));
    queue(QStringLiteral("box no"));
    queue(QStringLiteral("dialog ") + fresh);
    save();
    EXPECT_EQ(wrappers.dlgresult[1], fresh);
    // The dialogs are kept too, without a text: one question was asked.
    QStringList asked;
    for (const auto &answered : ui::Script::instance().answered())
        if (!answered.text.isEmpty())
            asked << answered.text;
    ASSERT_EQ(asked.size(), 1);
    // The answer was the bare "old", so a question naming old.xy shows that the extension is added
    // before the program looks for an existing file.
    EXPECT_TRUE(asked[0].contains(QStringLiteral("old.xy")));

    queue(QStringLiteral("dialog ") + existing);
    queue(QStringLiteral("box yes"));
    save();
    EXPECT_EQ(wrappers.dlgresult[1], existing);
    EXPECT_EQ(dialogue1().Flags, ui::cdlOFNOverwritePrompt) << "the flag stays for the next dialog";
    // A file that does not exist asks nothing.
    queue(QStringLiteral("dialog ") + fresh);
    save();
    EXPECT_EQ(wrappers.dlgresult[1], fresh);
}

TEST_F(DialogWrappers, PrintDialogSettingsNeedCheckSixAndKindPrint)
{
    links.prndlg = [this] { return &other_.prndlg; };
    // The first call is the one that counts: the next two have a wrong check number or a wrong
    // kind and must leave 0x1234 in place.
    setdlgflags(6, 0x1234, QStringLiteral("print"));
    setdlgflags(5, 0x0F0F, QStringLiteral("print"));
    setdlgflags(6, 0x0F0F, QStringLiteral("open"));
    EXPECT_EQ(other_.prndlg.Flags, 0x1234);
    // The second argument is a mask: 0x1234 and 0xFF give 0x34. With -1, which keeps all bits, the
    // 0 from the next two calls can only come from the kind or the check number.
    EXPECT_EQ(getdlgflags(6, 0xFF, QStringLiteral("print")), 0x34);
    EXPECT_EQ(getdlgflags(6, -1, QStringLiteral("open")), 0);
    EXPECT_EQ(getdlgflags(5, -1, QStringLiteral("print")), 0);

    // The two kinds reach different controls: "print" sets the linked print dialog and "save" the
    // shared one, so the second call must not undo the first.
    setcancelerr(6, 1, QStringLiteral("print"));
    setcancelerr(6, 0, QStringLiteral("save"));
    EXPECT_TRUE(other_.prndlg.CancelError);
    EXPECT_FALSE(dialogue1().CancelError);
    setcancelerr(5, 1, QStringLiteral("save"));
    EXPECT_FALSE(dialogue1().CancelError);

    setprndefault(6, 0);
    EXPECT_FALSE(other_.prndlg.PrinterDefault);
    setprndefault(5, 1);
    EXPECT_FALSE(other_.prndlg.PrinterDefault);
}

TEST_F(DialogWrappers, WithoutThePrintDialogOnlySetprndefaultIsQuiet)
{
    // SetUp emptied the links, so there is no print dialog to reach. setprndefault passes over
    // that, setcancelerr raises an error, and getdlgflags of kind "open" returns 0 without needing
    // the dialog.
    EXPECT_NO_THROW(setprndefault(6, 1));
    EXPECT_THROW(setcancelerr(6, 1, QStringLiteral("print")), runtime::vberror);
    EXPECT_EQ(getdlgflags(6, -1, QStringLiteral("open")), 0);
}

TEST_F(DialogWrappers, StoptimerStopsThePlotAndGridTimers)
{
    OtherWindow grid;
    // Form 1 leads to one window's timer and form 8 to the other's; other numbers have none. The
    // captures are by reference, so the link is valid only while grid exists.
    links.timer1 = [&](int n) { return n == 1 ? &other_.Timer1 : n == 8 ? &grid.Timer1 : nullptr; };
    other_.Timer1.setInterval(500);
    grid.Timer1.setInterval(500);
    stoptimer(1);
    EXPECT_EQ(other_.Timer1.Interval(), 0);
    // The second timer still runs at this point, which shows that stoptimer touches just the form
    // it is given. An interval of 0 is what stops a timer.
    EXPECT_EQ(grid.Timer1.Interval(), 500);
    stoptimer(8);
    EXPECT_EQ(grid.Timer1.Interval(), 0);
}

TEST_F(DialogWrappers, StoptimerOfAnotherFormAsksAndCancelsUnlessYes)
{
    const struct {
        const char *answer;
        const char *cancelflag;
    } rows[] = {{"yes", "N"}, {"no", "O"}, {"cancel", "O"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        // The flag is set again for each row because an earlier "no" or "cancel" leaves it at "O",
        // which would hide what the next answer does.
        messages::ops.cancelflag = QStringLiteral("N");
        queue(QStringLiteral("box ") + QLatin1String(row.answer));
        // Form 3 takes the other road: instead of stopping a timer it asks a question, and an
        // answer other than "yes" turns the cancel flag to "O".
        stoptimer(3);
        EXPECT_EQ(messages::ops.cancelflag, QLatin1String(row.cancelflag));
    }
}

} // namespace
