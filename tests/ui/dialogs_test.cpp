// The message box, input box and common dialog answered by the script.
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printerlist.h"
#include "platform/ui/form.h"
#include "platform/ui/script.h"
#include "platform/ui/translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using ui::Script;

// The form base is built before its members, so the dialog can be handed this form in its
// initializer.
class About : public ui::Form {
public:
    ui::CommonDialog CommonDialog1{this, QStringLiteral("CommonDialog1")};
    About() : Form(QStringLiteral("Feuille6")) {}
};

class DialogsTest : public ::testing::Test {
protected:
    // The script is a single instance shared by the whole process: queued lines, failures and
    // recorded answers would otherwise pass from one test to the next.
    void SetUp() override { Script::instance().reset(); }
    void TearDown() override { Script::instance().reset(); }
};

TEST_F(DialogsTest, MessageBoxTakesTheQueuedAnswer)
{
    // Two rows add an icon bit to the button set, which must not change which answers fit or the
    // code returned.
    const struct {
        int style;
        const char *answer;
        int code;
    } rows[] = {{ui::vbYesNo | ui::vbQuestion, "yes", ui::vbYes},
                {ui::vbYesNo, "no", ui::vbNo},
                {ui::vbOKOnly, "ok", ui::vbOK},
                {ui::vbAbortRetryIgnore, "retry", ui::vbRetry},
                {ui::vbRetryCancel | ui::vbCritical, "cancel", ui::vbCancel}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        Script::instance().queue(QStringLiteral("box %1").arg(row.answer));
        EXPECT_EQ(ui::MsgBox(QStringLiteral("Go on ?"), row.style, QStringLiteral("t")), row.code);
    }
    EXPECT_TRUE(Script::instance().failures().isEmpty());
}

TEST_F(DialogsTest, MessageBoxFailsWithoutAFittingAnswer)
{
    // Three ways to have no fitting answer: an empty queue, a "yes" for a box with only an OK
    // button, and a queued action where a box answer is needed.
    const char *rows[] = {nullptr, "box yes", "click Feuille2.mnuopen1"};
    for (const char *queued : rows) {
        SCOPED_TRACE(queued ? queued : "nothing queued");
        // Clearing the script for each row makes the count of one failure below belong to that row
        // alone.
        Script::instance().reset();
        if (queued)
            Script::instance().queue(QString::fromLatin1(queued));
        // The call still returns when no answer fits, with vbCancel, although this box has no such
        // button.
        EXPECT_EQ(ui::MsgBox(QStringLiteral("Saved."), ui::vbOKOnly, QStringLiteral("title")), ui::vbCancel);
        // This has to be an assertion that stops the test, since the next line reads the first
        // failure and needs a list that is not empty.
        ASSERT_EQ(Script::instance().failures().size(), 1);
        EXPECT_TRUE(Script::instance().failures().constFirst().contains(QStringLiteral("Saved.")));
    }
}

TEST_F(DialogsTest, InputBoxTakesTheQueuedTextOrCancel)
{
    // The three lines are taken in the order queued, one for each InputBox call below; the last
    // has no text after the word and so answers with an empty string.
    Script::instance().queue(QStringLiteral("input 12.5"));
    Script::instance().queue(QStringLiteral("input cancel"));
    Script::instance().queue(QStringLiteral("input"));
    // The old text makes it visible that each call overwrites the reply.
    QString reply = QStringLiteral("earlier");
    EXPECT_EQ(ui::InputBox(reply, QStringLiteral("Value ?")), ui::Outcome::answered);
    EXPECT_EQ(reply, QStringLiteral("12.5"));
    // A cancel empties the reply: neither the earlier "12.5" nor the "3" passed as the last
    // argument is left in it.
    EXPECT_EQ(ui::InputBox(reply, QStringLiteral("Value ?"), QString(), QStringLiteral("3")), ui::Outcome::cancelled);
    EXPECT_EQ(reply, QString());
    // An empty answer is an answer, not a Cancel.
    reply = QStringLiteral("earlier");
    EXPECT_EQ(ui::InputBox(reply, QStringLiteral("Value ?")), ui::Outcome::answered);
    EXPECT_EQ(reply, QString());
    EXPECT_TRUE(Script::instance().failures().isEmpty());
}

TEST_F(DialogsTest, CommonDialogReturnsTheScriptedPath)
{
    About form;
    form.CommonDialog1.Filter = QStringLiteral("Data (*.xy)|*.xy|All|*.*");
    Script::instance().queue(QStringLiteral("dialog /tmp/data/demo1.xy"));
    form.CommonDialog1.ShowOpen();
    EXPECT_EQ(form.CommonDialog1.FileName, QStringLiteral("/tmp/data/demo1.xy"));
    // FileTitle is the last part of the path, without its folders.
    EXPECT_EQ(form.CommonDialog1.FileTitle, QStringLiteral("demo1.xy"));
}

TEST_F(DialogsTest, FontAndColourDialogsKeepTheirOwnTitles)
{
    // The title of a folder dialog shown before must not carry over.
    About form;
    form.CommonDialog1.DialogTitle = QStringLiteral("Folder selection");
    // The answers must be queued in the order the dialogs are shown: "ok" goes to the font dialog
    // and 255 to the colour dialog.
    Script::instance().queue(QStringLiteral("dialog ok"));
    Script::instance().queue(QStringLiteral("dialog 255"));
    form.CommonDialog1.ShowFont();
    form.CommonDialog1.ShowColor();
    const auto &answered = Script::instance().answered();
    // Both entries are indexed below, so the test stops here if either dialog went unrecorded.
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0].caption, QStringLiteral("Select Font"));
    EXPECT_EQ(answered[1].caption, QStringLiteral("Select Color"));
    // The program's own title is passed over and not cleared, so it is still there for the next
    // dialog that uses it.
    EXPECT_EQ(form.CommonDialog1.DialogTitle, QStringLiteral("Folder selection"));
}

TEST_F(DialogsTest, CancelledDialogRaises32755OnlyWithCancelError)
{
    for (bool cancelError : {true, false}) {
        SCOPED_TRACE(cancelError ? "CancelError on" : "CancelError off");
        About form;
        // A name set beforehand shows that a cancel leaves FileName alone, whether or not an error
        // is raised.
        form.CommonDialog1.FileName = QStringLiteral("before.xy");
        form.CommonDialog1.CancelError = cancelError;
        Script::instance().queue(QStringLiteral("dialog cancel"));
        // Zero stands for no error raised, so one comparison after the try block serves both
        // settings.
        int raised = 0;
        try {
            form.CommonDialog1.ShowSave();
        } catch (const runtime::vberror &error) {
            raised = error.number();
        }
        EXPECT_EQ(raised, cancelError ? 32755 : 0);
        EXPECT_EQ(form.CommonDialog1.FileName, QStringLiteral("before.xy"));
    }
}

TEST_F(DialogsTest, BadActionLinesFailNamingTheLine)
{
    // Each row is wrong in its own way, among them an unknown verb, a click with no control named,
    // an unknown key, a word where sleep needs a number and a word too many after wait.
    const char *rows[] = {"frobnicate Feuille2", "click Feuille2", "key Feuille2 NoSuchKey",
                          "mouse Feuille2.Image1 drag 1 2", "sleep soon", "wait Feuille2 extra"};
    for (const char *line : rows) {
        SCOPED_TRACE(line);
        Script::instance().reset();
        Script::instance().queue(QString::fromLatin1(line));
        // No events are run between queueing and this check: the line is refused as it is queued,
        // not when its turn comes.
        ASSERT_EQ(Script::instance().failures().size(), 1);
        EXPECT_TRUE(Script::instance().failures().constFirst().startsWith(QStringLiteral("script line ")));
        // A refused line does not stay in the queue, where it would hold up whatever waits for the
        // script to finish.
        EXPECT_TRUE(Script::instance().idle());
    }
}

} // namespace

namespace {

// The print dialog's script answer: copies, orientation and page range taken,
// the print-to-file flag reported, refused where the dialog hides that box,
// and bad items failing the script.
TEST_F(DialogsTest, PrintDialogTakesCopiesPagesAndPrintToFile)
{
    About about;
    ui::CommonDialog &dialog = about.CommonDialog1;
    // With CancelError on, an answer the dialog refuses reaches the caller as an error, which the
    // refused rows below rely on.
    dialog.CancelError = true;
    dialog.Flags = ui::cdlPDPrintToFile;
    // One answer can carry several items, parted by semicolons.
    Script::instance().queue(QStringLiteral("dialog copies=3; orientation=landscape; pages=2-5"));
    dialog.ShowPrinter();
    EXPECT_EQ(dialog.Copies, 3);
    EXPECT_EQ(dialog.Orientation, 2);
    EXPECT_EQ(dialog.FromPage, 2);
    EXPECT_EQ(dialog.ToPage, 5);
    // The whole value is compared: the page range sets its own flag, and the print-to-file flag
    // set before the call is gone because the answer did not ask for it.
    EXPECT_EQ(dialog.Flags, ui::cdlPDPageNums);

    Script::instance().queue(QStringLiteral("dialog tofile"));
    dialog.ShowPrinter();
    // Only this bit is tested, as Flags still held the page range flag from the first answer when
    // the dialog was shown again.
    EXPECT_EQ(dialog.Flags & ui::cdlPDPrintToFile, ui::cdlPDPrintToFile);
    EXPECT_TRUE(Script::instance().failures().isEmpty());

    // In turn: a box the dialog hides, a copy count that is not a number, a printer that is not in
    // the list and an item the dialog does not know.
    const char *refused[] = {"tofile", "copies=none", "printer=Quorel PDF", "speed=9"};
    for (const char *answer : refused) {
        SCOPED_TRACE(answer);
        Script::instance().reset();
        dialog.Flags = ui::cdlPDHidePrintToFile;
        Script::instance().queue(QStringLiteral("dialog ") + QString::fromLatin1(answer));
        EXPECT_THROW(dialog.ShowPrinter(), runtime::vberror);
        EXPECT_EQ(Script::instance().failures().size(), 1);
        // A refused answer changes nothing, so Flags must be just what was set before the call.
        EXPECT_EQ(dialog.Flags, ui::cdlPDHidePrintToFile);
    }
}

// The print dialog starts on the printer the page goes to and lists the
// printer layer's printers: a printer of the list chosen there is the one
// the page goes to, unless PrinterDefault is off; a name not in the list
// fails the script.
TEST_F(DialogsTest, PrintDialogChoosesAPrinterOfTheList)
{
    About about;
    ui::CommonDialog &dialog = about.CommonDialog1;
    dialog.CancelError = true;
    // The printer layer is shared by all tests, and the functions put in below refer to locals of
    // this one. The copy is put back at the end, so the loop uses only checks that do not leave
    // the test early.
    const ui::PrinterList kept = ui::printerList();
    QString current = QStringLiteral("Office");
    ui::printerList().names = [] { return QStringList{QStringLiteral("Office"), QStringLiteral("Quorel PDF")}; };
    ui::printerList().current = [&] { return current; };
    ui::printerList().choose = [&](const QString &name) { current = name; };
    // The rows share the current printer and depend on their order. "ok" keeps Office; the
    // lower-case name matches and is stored in the list's spelling; Office is then not taken
    // because PrinterDefault is off; the unknown name fails and changes nothing.
    const struct {
        const char *answer;
        bool printerdefault;
        const char *after;
        int failures;
    } rows[] = {
        {"ok", true, "Office", 0},
        {"printer=quorel pdf", true, "Quorel PDF", 0},
        {"printer=Office", false, "Quorel PDF", 0},
        {"printer=Nowhere", true, "Quorel PDF", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        Script::instance().reset();
        dialog.PrinterDefault = row.printerdefault;
        Script::instance().queue(QStringLiteral("dialog ") + QString::fromLatin1(row.answer));
        if (row.failures > 0)
            EXPECT_THROW(dialog.ShowPrinter(), runtime::vberror);
        else
            dialog.ShowPrinter();
        EXPECT_EQ(current, QString::fromLatin1(row.after));
        EXPECT_EQ(Script::instance().failures().size(), row.failures);
    }
    ui::printerList() = kept;
    Script::instance().reset();
}

} // namespace

namespace {

// Qt's own texts of the standard dialogs, in the language now in use.
QString cancelText()
{
    // Without a translation loaded, translate returns the source text itself, so "Cancel" also
    // means that no French is in use.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

// In French the standard dialogs take Qt's own French texts, where the
// system has them; back in English they speak English again.
TEST(DialogsLanguage, FrenchTextsWhileFrenchOnly)
{
    const bool loaded = ui::dialogsInFrench(true);
    if (!loaded)
        GTEST_SKIP() << "the system has no French texts of Qt (qt6-translations-l10n)";
    EXPECT_EQ(cancelText(), QStringLiteral("Annuler"));
    // The result tells whether French is in use after the call, so false is the expected answer to
    // switching it off.
    EXPECT_FALSE(ui::dialogsInFrench(false));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    // Asked twice, the texts are loaded once and taken away in one step.
    EXPECT_TRUE(ui::dialogsInFrench(true));
    // Switching on is not counted: after two calls with true, the single call with false below
    // must bring English back, which also leaves the process in English for later tests.
    EXPECT_TRUE(ui::dialogsInFrench(true));
    ui::dialogsInFrench(false);
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}
