// Choosing a data file: the filter and extension of every module word, the
// dialog answered by a script with a path, a missing path and Cancel, the
// refusals (wrong extension, empty file, read-only file for a module that
// changes data), the question of the set in use, and the entry helpers.
#include "dataset/dataset.h"

#include "messages/errors.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/runtime/locale.h"
#include "platform/ui/script.h"
#include "shell/state.h"

#include "tests/dataset/helpers.h"
#include "tests/common/settingsfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dataset;

namespace {

// Tests how a data file is chosen, from the pure rule lookups through the whole dialog flow to the
// small entry helpers. A flow test sets the module word, queues its answers in ui::Script, calls
// choosefile() or opendialog(), and then expectScriptDone() verifies that the script met no
// failure and has no answer left over. Answers are consumed in the order they were queued, so that
// order also states which dialog or box must come next. Results are read from the globals ds,
// choice, messages::ops and shell::shell; they outlive a test, which is why the fixture clears
// them.
const QString AllTxtXy = QStringLiteral("all files (*.*)|*.*|text files (*.txt)|*.txt|data files (*.xy)|*.xy");

TEST(ChooseRules, FilterAndExtensionsOfEveryModuleWord)
{
    // The filter index counts description and pattern pairs from 1, so index 3 selects *.xy in
    // these lists and index 4 selects the pair appended here.
    const QString withLin = AllTxtXy + QStringLiteral("|data files (*.lin)|*.lin");
    const QString withTms = AllTxtXy + QStringLiteral("|data files (*.tms)|*.tms");
    // The order of the pairs is part of the expectation, since the filter is compared as one
    // string: tms comes before lin.
    const QString withBoth = withTms + QStringLiteral("|data files (*.lin)|*.lin");
    // The same word can give two rules: soapcall opens an existing file when the current module is
    // filexist, but saves under the title text "New file.xy" when it is soapcall itself. The
    // accepted extensions are compared as ordered lists, so swapping two of them fails the row.
    const struct {
        const char *word;
        const char *curmodule;
        QString filter;
        int index;
        DialogKind kind;
        int title;
        const char *titleText;
        QStringList accepted;
        int question;
    } rows[] = {
        {"statistic1", "", withLin, 4, DialogKind::Open, 0, "", {".LIN", ".XY"}, 851},
        {"statistic3", "", withTms, 4, DialogKind::Open, 0, "", {".TMS", ".XY"}, 852},
        {"intero", "", withBoth, 3, DialogKind::Open, 0, "", {".TMS", ".XY", ".LIN"}, 16},
        {"édition", "", withBoth, 3, DialogKind::Open, 0, "", {".TMS", ".XY", ".LIN"}, 16},
        {"soaphard", "", AllTxtXy, 3, DialogKind::Open, 1238, "", {".XY"}, 853},
        {"soapcall", "filexist", AllTxtXy, 3, DialogKind::Open, 0, "", {".XY"}, 853},
        {"soapcall", "soapcall", AllTxtXy, 3, DialogKind::Save, 0, "New file.xy", {".XY"}, 853},
        {"grille", "", AllTxtXy, 3, DialogKind::AskGrid, 0, "", {".XY"}, 853},
    };
    // These words share the fallback rule. The empty word is among them, so a lookup without a
    // module word still yields a usable .XY rule.
    QStringList others = {"statistic0", "statistic2", "filter", "entry", "symxy", "traitementmono",
                          "traitementmulti", "ajout", "suppression", "détection", "center", ""};
    for (const auto &row : rows) {
        // Names the row in a failure message; inside the loop the line of the failed check would
        // not tell which word broke.
        SCOPED_TRACE(QString::fromUtf8(row.word).toStdString() + " / " + row.curmodule);
        const ChooseRule rule = chooseRule(QString::fromUtf8(row.word), QString::fromUtf8(row.curmodule));
        EXPECT_EQ(rule.filter, row.filter);
        EXPECT_EQ(rule.filterindex, row.index);
        EXPECT_EQ(rule.kind, row.kind);
        EXPECT_EQ(rule.title, row.title);
        EXPECT_EQ(rule.titleText, QString::fromUtf8(row.titleText));
        EXPECT_EQ(rule.accepted, row.accepted);
        EXPECT_EQ(rule.question, row.question);
    }
    for (const QString &word : others) {
        SCOPED_TRACE(word.toStdString());
        const ChooseRule rule = chooseRule(word);
        EXPECT_EQ(rule.filter, AllTxtXy);
        EXPECT_EQ(rule.filterindex, 3);
        EXPECT_EQ(rule.kind, DialogKind::Open);
        EXPECT_EQ(rule.accepted, QStringList{QStringLiteral(".XY")});
        EXPECT_EQ(rule.question, 853);
    }
    // Unlocking offers no "all files" pair, and here the xy pair comes first instead of third.
    EXPECT_EQ(unlockFilter(), QStringLiteral("data files (*.xy)|*.xy|data files (*.tms)|*.tms|data files (*.lin)|*.lin"));
}

TEST(ChooseRules, OpendialogOfEveryModuleWord)
{
    const QString withTms = AllTxtXy + QStringLiteral("|data files (*.tms)|*.tms");
    // A word can follow a narrower rule here than in chooseRule(): statistic1 drops the xy pair,
    // so its lin pair is number 3 instead of 4, and it accepts .LIN alone. The outcome column says
    // where the chosen path ends up.
    const struct {
        const char *word;
        const char *filter;
        int index;
        int title;
        QStringList accepted;
        int question;
        OpenOutcome outcome;
    } rows[] = {
        {"statistic1", "all files (*.*)|*.*|text files (*.txt)|*.txt|data files (*.lin)|*.lin", 3, 0, {".LIN"}, 851, OpenOutcome::DataFile},
        {"bmpbmc", "bitmap files (*.bmp)|*.bmp", 1, 0, {".BMP"}, 16, OpenOutcome::KeepPath},
        {"bmcbmp", "compressed bitmap files (*.bmc)|*.bmc", 1, 0, {".BMC"}, 16, OpenOutcome::KeepPath},
        {"soapcall", "all files (*.*)|*.*|parameter files(*.soa)|*.soa", 2, 0, {".SOA"}, 16, OpenOutcome::SoapCallFile},
        {"soaphard", "all files (*.*)|*.*|identification files(*.uid)|*.uid", 2, 1237, {".UID"}, 16, OpenOutcome::SoapParmFile},
        {"paramfiles", "all files (*.*)|*.*|data files(*.xy)|*.xy", 2, 1393, {".XY"}, 853, OpenOutcome::KeepPath},
        {"fusion", "all files (*.*)|*.*|data files(*.xy)|*.xy", 2, 0, {".XY"}, 853, OpenOutcome::DataFile},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.word);
        const OpenRule rule = openRule(QString::fromUtf8(row.word));
        EXPECT_EQ(rule.filter, QString::fromUtf8(row.filter));
        EXPECT_EQ(rule.filterindex, row.index);
        EXPECT_EQ(rule.title, row.title);
        EXPECT_EQ(rule.accepted, row.accepted);
        EXPECT_EQ(rule.question, row.question);
        EXPECT_EQ(rule.outcome, row.outcome);
    }
    const OpenRule tms = openRule(QStringLiteral("statistic3"));
    EXPECT_EQ(tms.filter, withTms);
    EXPECT_EQ(tms.filterindex, 4);
    // Compares the two lookups with each other, so a change to the extensions of intero in one and
    // not in the other is noticed.
    EXPECT_EQ(openRule(QStringLiteral("intero")).accepted, chooseRule(QStringLiteral("intero")).accepted);
}

// The dot belongs to the match: "/d/axy" ends in the right letters and is still refused. A path
// with backslashes is judged by its ending like one with slashes.
TEST(ChooseRules, ExtensionsIgnoreCase)
{
    const QStringList xy = {QStringLiteral(".XY")};
    EXPECT_TRUE(hasExtension(QStringLiteral("/d/Data.Xy"), xy));
    EXPECT_TRUE(hasExtension(QStringLiteral("c:\\d\\a.xy"), xy));
    EXPECT_FALSE(hasExtension(QStringLiteral("/d/a.txt"), xy));
    EXPECT_FALSE(hasExtension(QStringLiteral("/d/axy"), xy));
}

class FileChoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, which would otherwise build its paths on a
        // folder that does not exist.
        ASSERT_TRUE(dir_.isValid());
        // Has to come before key 0 is written below, so that the write lands in the settings file
        // of this test's folder.
        settingsfile_.use(dir_.filePath(QStringLiteral("settings")));
        // The dialogs open in the data folder of key 0.
        companion::writeKey(0, 0, dir_.path());
        ds = {};
        choice = {};
        messages::ops = {};
        shell::shell = {};
        ui::Script::instance().reset();
    }
    void TearDown() override
    {
        // Open numbers are closed while ds still records them; clearing ds first would lose the
        // table of what is open. It also lets go of the files before the temporary folder is
        // removed.
        closefile(0);
        ui::Script::instance().reset();
        settingsfile_.restore();
        ds = {};
        choice = {};
    }

    // A copy of a demonstration data set in the test's folder.
    QString dataset(const QString &name)
    {
        // The demonstration set is found relative to the test program, one folder up and then in
        // data/demo, so the test depends on where the program is built, not on the current
        // directory.
        const QString source = QCoreApplication::applicationDirPath()
                               + QStringLiteral("/../data/demo/sine_cosine.xy");
        const QString target = dir_.filePath(name);
        // QFile::copy() does not overwrite, so a name can be used once per test. The check is not
        // an ASSERT because that macro needs a function returning void.
        EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
        return target;
    }
    QString path(const QString &name) const { return dir_.filePath(name); }

    static void queue(const QString &line) { ui::Script::instance().queue(line); }
    static void expectScriptDone()
    {
        // The two checks cover opposite mistakes: failures() lists what went wrong while the
        // script was answering, and idle() is false when an expected dialog or box never appeared
        // and its answer is still waiting.
        EXPECT_TRUE(ui::Script::instance().failures().isEmpty())
            << ui::Script::instance().failures().join(u'\n').toStdString();
        EXPECT_TRUE(ui::Script::instance().idle()) << "actions left unanswered";
    }
    static bool cancelled() { return messages::ops.cancelflag == QLatin1String("O"); }
    // The choice of module <modword> answered in the open dialog with a new
    // copy <name> of the demonstration set, every answer used; the copy's
    // path.
    QString chosen(const QString &modword, const QString &name)
    {
        // The module word stays set after the call, so a later choosefile() in the same test runs
        // for the same module.
        shell::shell.modword = modword;
        const QString file = dataset(name);
        queue(QStringLiteral("dialog ") + file);
        choosefile();
        expectScriptDone();
        return file;
    }

    // Declared before the settings file and therefore destroyed after it, because that file lies
    // inside this folder.
    QTemporaryDir dir_;
    testenv::SettingsFile settingsfile_;
};

TEST_F(FileChoiceTest, DialogAnsweredWithADataSetOpensIt)
{
    // The mixed case of the extension shows that it is accepted in either case, that it is cut
    // from the title, and that the selected name keeps its spelling.
    const QString file = chosen(QStringLiteral("entry"), QStringLiteral("Curves.Xy"));
    EXPECT_FALSE(cancelled());
    EXPECT_EQ(ds.datafile, file);
    EXPECT_EQ(ds.settitle, QLatin1String("Curves"));
    EXPECT_EQ(ds.selname, QLatin1String("Curves.Xy"));
    EXPECT_EQ(ds.setbase, path(QStringLiteral("Curves")));
    // Member files are named by the base name and a digit, without an extension: Curves.Xy has its
    // member 3 in Curves3.
    EXPECT_EQ(ds.setfile3, path(QStringLiteral("Curves3")));
    EXPECT_EQ(shell::shell.dlgbusy, QLatin1String("n"));
    EXPECT_EQ(ds.openresult, QLatin1String("o"));
    // The second member exists on disk only once the set has been split, so this proves more than
    // the stored names do.
    EXPECT_TRUE(QFile::exists(ds.setfile2));
    EXPECT_EQ(ds.readonly, 0);
    EXPECT_EQ(companion::readKey(0).text, dir_.path()) << "the folder is remembered";
}

// The open command lets the set in use go: a general record changed in its
// member is saved into the main file first, not lost when the set is split
// again.
TEST_F(FileChoiceTest, TheOpenCommandSavesTheChangedMembersOfTheSetInUse)
{
    const QString file = chosen(QStringLiteral("filter"), QStringLiteral("inuse.xy"));
    // Reads record 1 of member 3 into ds.generalbuf; the copy taken from it keeps the other fields
    // as they were when it is written back.
    getrec(0, 3, 1, 0, 3, QStringLiteral("r"));
    generalrec g = ds.generalbuf;
    g.filter = QStringLiteral("1");
    // The record goes straight into the file open under number 3, so the test itself has to mark
    // the member as changed. Until the set is saved, the main file still holds the old filter
    // value.
    files::Put(3, 1, encode(g));
    setdirty(3, -1);

    clearset();
    closefile(0);
    files::Reset();
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The general record stands at the very start of the main file, so reading its length from the
    // beginning is enough. The separate QFile sees what is on disk and not what is left in ds.
    EXPECT_EQ(decode<generalrec>(in.read(generalrec::length)).filter, QLatin1String("1"));
    EXPECT_TRUE(ds.datafile.isEmpty());
}

TEST_F(FileChoiceTest, AMissingPathIsReportedAndNeverCreated)
{
    shell::shell.modword = QStringLiteral("entry");
    const QString missing = path(QStringLiteral("missing.xy"));
    const QString file = dataset(QStringLiteral("present.xy"));
    queue(QStringLiteral("dialog ") + missing);
    queue(QStringLiteral("box ok"));      // "You must select a valid file": again
    queue(QStringLiteral("dialog ") + missing);
    queue(QStringLiteral("box cancel"));  // and out
    choosefile();
    expectScriptDone();
    EXPECT_TRUE(cancelled());
    // Opening by number in a mode such as "b" creates a file that is missing, so the choice has to
    // notice the missing path before it opens anything.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing.3"))));
    EXPECT_TRUE(QFile::exists(file));
}

// A folder may well be called "x.xy": it is no file to open, and the user
// is asked to choose again as for a missing one, never offered read-only
// access to it.
TEST_F(FileChoiceTest, AFolderIsRefusedAsAMissingFile)
{
    shell::shell.modword = QStringLiteral("entry");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("x.xy")));
    const QString file = dataset(QStringLiteral("present.xy"));
    queue(QStringLiteral("dialog ") + path(QStringLiteral("x.xy")));
    queue(QStringLiteral("box ok"));      // "You must select a valid file": again
    queue(QStringLiteral("dialog ") + file);
    choosefile();
    expectScriptDone();
    EXPECT_FALSE(cancelled());
    EXPECT_EQ(ds.openresult, QLatin1String("o"));
    EXPECT_EQ(ds.datafile, file);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("x.xy"))).isDir());
    // x0 is the name the marker of a set called x would have, by the rule of base name and digit.
    // Its absence shows that the folder was turned down before a set was set up for it.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x0"))));
}

TEST_F(FileChoiceTest, CancelAsksWhetherToAbandon)
{
    shell::shell.modword = QStringLiteral("entry");
    const QString file = dataset(QStringLiteral("set.xy"));
    // Cancel in the dialog does not end the choice by itself: a box follows, whose No returns to
    // the dialog and whose Yes sets the cancel flag.
    queue(QStringLiteral("dialog cancel"));
    queue(QStringLiteral("box no"));      // do not abandon: the dialog again
    queue(QStringLiteral("dialog ") + file);
    choosefile();
    expectScriptDone();
    EXPECT_FALSE(cancelled());
    EXPECT_EQ(ds.datafile, file);

    // The first half left a set open. With ds.datafile still filled, choosefile() would first ask
    // about the set in use, and the answers queued below would meet the wrong question.
    closefile(0);
    ds = {};
    queue(QStringLiteral("dialog cancel"));
    queue(QStringLiteral("box yes"));
    choosefile();
    expectScriptDone();
    EXPECT_TRUE(cancelled());
    // The busy flag returns to "n" after a cancelled choice just as after a successful one.
    EXPECT_EQ(shell::shell.dlgbusy, QLatin1String("n"));
    EXPECT_TRUE(ds.datafile.isEmpty());
}

TEST_F(FileChoiceTest, WrongExtensionAsksTheModulesQuestion)
{
    shell::shell.modword = QStringLiteral("statistic1");
    QFile text(path(QStringLiteral("a.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The file is given content so that its extension is the reason for the refusal and not its
    // being empty.
    text.write("12\r\n");
    text.close();
    queue(QStringLiteral("dialog ") + text.fileName());
    queue(QStringLiteral("box yes"));     // 851: choose again
    queue(QStringLiteral("dialog ") + text.fileName());
    queue(QStringLiteral("box no"));
    choosefile();
    expectScriptDone();
    EXPECT_TRUE(cancelled());
    EXPECT_EQ(messages::ops.opcount, 1);
    // The extension is judged before the open, so openresult keeps the empty value from SetUp().
    EXPECT_TRUE(ds.openresult.isEmpty()) << "nothing was opened";
}

TEST_F(FileChoiceTest, AnEmptyFileIsRefusedAndKept)
{
    shell::shell.modword = QStringLiteral("symxy");
    const QString empty = path(QStringLiteral("empty.xy"));
    QFile file(empty);
    // Opening for writing and closing at once leaves a file of zero bytes, which has the right
    // extension and fails on its size alone.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    queue(QStringLiteral("dialog ") + empty);
    // Yes to the first box does not let the empty file through; it leads to a second box, and
    // Cancel there ends the choice.
    queue(QStringLiteral("box yes"));     // 423: go on with this empty file
    queue(QStringLiteral("box cancel"));  // 17: a valid file is needed; out
    choosefile();
    expectScriptDone();
    EXPECT_TRUE(cancelled());
    EXPECT_TRUE(QFile::exists(empty));
}

TEST_F(FileChoiceTest, AReadOnlyFileIsRefusedToAModuleThatChangesData)
{
    const QString file = dataset(QStringLiteral("locked.xy"));
    // The write bits are cleared for owner, group and others. The content is read beforehand so
    // that it can be compared byte for byte after the refusal.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();

    shell::shell.modword = QStringLiteral("suppression");
    queue(QStringLiteral("dialog ") + file);
    queue(QStringLiteral("box ok"));      // 885: read-only data file
    choosefile();
    expectScriptDone();
    EXPECT_TRUE(cancelled());
    EXPECT_EQ(choice.keepfile, QLatin1String("n"));
    EXPECT_TRUE(ds.backupabort.isEmpty());
    // The name looked for is "locked" with its first two letters replaced by "&#". Together with
    // the missing member locked2 it shows that the refusal came before the folder was touched.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("&#cked")))) << "no backup copy";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("locked2")))) << "the set was not split";

    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    // The file must also keep its protection: the write bit was not switched on along the way.
    EXPECT_FALSE(QFileInfo(file).permissions() & QFileDevice::WriteOwner);

    // Plotting only reads it: accepted once the user accepts read-only access.
    closefile(0);
    // Clears the cancel flag and the names of the refused attempt, so that the checks below see
    // only the second choice.
    ds = {};
    messages::ops = {};
    shell::shell.modword = QStringLiteral("entry");
    queue(QStringLiteral("dialog ") + file);
    queue(QStringLiteral("box yes"));     // 902: read-only access
    choosefile();
    expectScriptDone();
    EXPECT_FALSE(cancelled());
    EXPECT_EQ(ds.openresult, QLatin1String("o"));
    // Accepting read-only access is recorded as share mode 1, and the set is then opened without
    // marking.
    EXPECT_EQ(shell::shell.sharemode, 1);
    EXPECT_EQ(ds.markon, 0);
}

TEST_F(FileChoiceTest, NameEndingInAMemberDigitIsConfirmed)
{
    shell::shell.modword = QStringLiteral("entry");
    // A set called "set" keeps its third member in "set3", so a file named set3.xy looks like it
    // belongs to another set. That is why it has to be confirmed.
    const QString file = dataset(QStringLiteral("set3.xy"));
    const QString other = dataset(QStringLiteral("other.xy"));
    queue(QStringLiteral("dialog ") + file);
    queue(QStringLiteral("box no"));      // 783: not this one
    queue(QStringLiteral("dialog ") + other);
    choosefile();
    expectScriptDone();
    EXPECT_EQ(ds.datafile, other);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("set3.2")))) << "the declined set was not opened";
}

TEST_F(FileChoiceTest, KeepingTheSetInUseChangesNothing)
{
    shell::shell.modword = QStringLiteral("entry");
    // No such file is created: a path in ds.datafile is enough to bring up the question. No dialog
    // answer is queued either, because Yes must end the choice without a dialog.
    ds.datafile = path(QStringLiteral("inuse.xy"));
    queue(QStringLiteral("box yes"));     // 755: go on with the file in use
    choosefile();
    expectScriptDone();
    EXPECT_EQ(choice.keepfile, QLatin1String("n/a"));
    EXPECT_EQ(ds.datafile, path(QStringLiteral("inuse.xy")));
    EXPECT_FALSE(cancelled());
}

TEST_F(FileChoiceTest, AsksaveWithoutASetAsksNothing)
{
    shell::shell.modword = QStringLiteral("entry");
    // SetUp() left ds.datafile empty, so there is no set to ask about and no answer is queued.
    asksave();
    expectScriptDone();
    EXPECT_TRUE(choice.keepfile.isEmpty());
}

TEST_F(FileChoiceTest, PrunlockNamesTheChosenSetAndLeavesTheOpenOneAlone)
{
    // The open set keeps its names: its shut-down removes its own marker.
    ds.datafile = path(QStringLiteral("open.xy"));
    ds.setfile0 = path(QStringLiteral("open0"));
    // The content is that of an xy file, which does not matter here because the path is only
    // turned into names: Data.Tms gives the marker Data0.
    chosen(QStringLiteral("prunlock"), QStringLiteral("Data.Tms"));
    EXPECT_EQ(choice.unlockmarker, path(QStringLiteral("Data0")));
    EXPECT_EQ(choice.unlockfile, path(QStringLiteral("Data.Tms")));
    EXPECT_EQ(ds.setfile0, path(QStringLiteral("open0")));
    EXPECT_EQ(ds.datafile, path(QStringLiteral("open.xy"))) << "nothing is opened";

    // For this module a cancelled dialog ends the choice at once; no box asks whether to abandon,
    // unlike for entry. The module word is still the one set by chosen().
    queue(QStringLiteral("dialog cancel"));
    choosefile();
    expectScriptDone();
    EXPECT_TRUE(cancelled());
}

TEST_F(FileChoiceTest, OpendialogKeepsOtherFilesApart)
{
    shell::shell.modword = QStringLiteral("soapcall");
    QString initdir;
    // call.SOA is never created, so this shows that opendialog() takes the path for soapcall
    // without requiring the file to exist.
    queue(QStringLiteral("dialog ") + path(QStringLiteral("call.SOA")));
    opendialog(initdir);
    expectScriptDone();
    EXPECT_EQ(choice.soapcallfile, path(QStringLiteral("call.SOA")));
    EXPECT_TRUE(ds.datafile.isEmpty());
    EXPECT_EQ(shell::shell.dlgbusy, QLatin1String("n"));

    shell::shell.modword = QStringLiteral("bmpbmc");
    // bmpbmc accepts .BMP alone, so the gif brings up the module's question, and No cancels.
    queue(QStringLiteral("dialog ") + path(QStringLiteral("x.gif")));
    queue(QStringLiteral("box no"));
    opendialog(initdir);
    expectScriptDone();
    EXPECT_TRUE(cancelled());
}

TEST_F(FileChoiceTest, CheckreadonlyFollowsTheWriteBits)
{
    const QString file = dataset(QStringLiteral("ro.xy"));
    ds.markopt = 1;
    // A missing file counts as writable. A write-protected one sets readonly only while the share
    // mode is not 1; in share mode 1 readonly stays 0, yet marking is switched off in both cases.
    const struct {
        const char *name;
        QString path;
        bool writable;
        std::int16_t sharemode;
        std::int16_t readonly;
        std::int16_t markon;
    } rows[] = {
        {"missing file", path(QStringLiteral("none.xy")), true, -1, 0, 1},
        {"writable file", file, true, -1, 0, 1},
        {"read-only file", file, false, -1, 1, 0},
        {"read-only file, shared read-only", file, false, 1, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QFile::setPermissions(file, row.writable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 : QFileDevice::ReadOwner);
        shell::shell.sharemode = row.sharemode;
        // 7 is expected by no row, so a field that checkreadonly() failed to assign would show up.
        ds.readonly = 7;
        ds.markon = 7;
        checkreadonly(row.path);
        EXPECT_EQ(ds.readonly, row.readonly);
        EXPECT_EQ(ds.markon, row.markon);
    }
    EXPECT_FALSE(cancelled());
}

TEST(EntryHelpers, DecsepFollowsTheLocale)
{
    // The expected value is 1 when the text fits the decimal separator in force: "3,5" fails under
    // a point and passes under a comma. A text without a separator, such as "35", passes as well.
    const struct {
        QChar decimal;
        QChar grouping;
        const char *text;
        int expected;
    } rows[] = {
        {u'.', u',', "3.5", 1}, {u'.', u',', "3,5", 0}, {u',', u' ', "3,5", 1},
        {u',', u' ', "3.5", 0}, {u'.', u',', "35", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.text << " under '" << row.decimal.toLatin1() << "'");
        runtime::ScopedLocale locale({row.decimal, row.grouping});
        EXPECT_EQ(decsep(QString::fromLatin1(row.text)), row.expected);
    }
}

TEST(EntryHelpers, WholeNumbersSingleRangeQuotesAndFilterLetters)
{
    runtime::ScopedLocale locale({u'.', u','});
    // True is -1 here, not 1. "4,0" counts as whole because the comma groups digits in this
    // locale, while an empty text and letters give 0.
    const struct {
        const char *text;
        int expected;
    } integers[] = {{"2.5", 0}, {"3", -1}, {"abc", 0}, {"-7", -1}, {"4,0", -1}, {"", 0}};
    for (const auto &row : integers) {
        SCOPED_TRACE(row.text);
        QString text = QString::fromLatin1(row.text);
        EXPECT_EQ(isinteger(text), row.expected);
    }
    // The largest Single is about 3.40282347E38, so 3.4028235E38 lies just above it and
    // 3.402823E38 just below. The sign of the result tells on which side the value overflows.
    EXPECT_EQ(singleover(3.4028235E38), 1);
    EXPECT_EQ(singleover(-3.4028235E38), -1);
    EXPECT_EQ(singleover(-1E38), 0);
    EXPECT_EQ(singleover(3.402823E38), 0);
    EXPECT_EQ(quote(QStringLiteral("x")), QStringLiteral("'x'"));
    EXPECT_EQ(quote(QStringLiteral("it's")), QStringLiteral("'it's'")) << "nothing is escaped";

    choice = {};
    // The code is the letter's place in the alphabet, from a = 1 to g = 7. Empty text and a blank
    // give 0 without an error.
    EXPECT_EQ(lettercode(QStringLiteral("c")), 3);
    EXPECT_EQ(lettercode(QStringLiteral("a")), 1);
    EXPECT_EQ(lettercode(QStringLiteral("g")), 7);
    EXPECT_EQ(lettercode(QString()), 0);
    EXPECT_EQ(lettercode(QStringLiteral(" ")), 0);
    // Checked before "h" is tried, since that letter also returns 0 and differs from a blank only
    // by raising this flag.
    EXPECT_EQ(choice.filtererr, 0);
    EXPECT_EQ(lettercode(QStringLiteral("h")), 0);
    EXPECT_EQ(choice.filtererr, 1);
}

} // namespace
