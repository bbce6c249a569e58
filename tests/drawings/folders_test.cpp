// The file choices of the drawing commands through the scripted dialog, and
// the names of their files.
#include "fixture.h"

#include "../common/testenv.h"
#include "drawings/folders.h"
#include "shell/feuille6.h"
#include "shell/folders.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using drawings::dwg;
using drawingtest::DrawingTest;

// The result is the input cut at a known folder name, matched without regard to case and with
// either separator. A subfolder such as pct_files or dao_scripts is dropped, while balgvalidation
// takes whatever lies below it along: c:\work\balgvalidation\cam1 gives c:\work. The part that
// stays keeps its own spelling, and a trailing separator or trailing blanks do not hinder the
// match. Only a whole folder name counts, so mypct_files stays, and "other" is not among the names
// cut off.
TEST(DrawingFolders, BasefolderFindsTheBaseWhateverTheCaseAndSeparator)
{
    const struct {
        const char *path;
        const char *base;
    } rows[] = {
        {"C:\\Work\\Drawings\\Pct_Files\\", "C:\\Work\\Drawings"},
        {"c:\\work\\drawings", "c:\\work\\drawings"},
        {"c:\\work\\drawings\\", "c:\\work\\drawings"},
        {"c:\\work\\balgvalidation\\cam1", "c:\\work"},
        {"c:\\work\\BalgValidation", "c:\\work"},
        {"/home/u/Drawings/DAO_Scripts", "/home/u/Drawings"},
        {"/home/u/drawings/xy_files/", "/home/u/drawings"},
        {"/home/u/drawings/other_lines  ", "/home/u/drawings"},
        {"/home/u/drawings/bellows_lines", "/home/u/drawings"},
        {"/home/u/balgvalidation/x/y", "/home/u"},
        {"/home/u/other", "/home/u/other"},
        {"c:\\work\\mypct_files", "c:\\work\\mypct_files"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(drawings::basefolder(QString::fromLatin1(row.path)), QLatin1String(row.base));
    }
}

// The two helpers look at different dots. stripext cuts at the first one, so a.b.c becomes a;
// addv3 puts _v3 before the last one, so a.b.qs becomes a.b_v3.qs.
TEST(DrawingFolders, StripextAndAddv3)
{
    EXPECT_EQ(drawings::stripext(QStringLiteral("camera-compact.txt")), QLatin1String("camera-compact"));
    EXPECT_EQ(drawings::stripext(QStringLiteral("a.b.c")), QLatin1String("a"));
    EXPECT_EQ(drawings::stripext(QStringLiteral("plain")), QLatin1String("plain"));
    EXPECT_EQ(drawings::addv3(QStringLiteral("c:\\out\\output.qs")), QLatin1String("c:\\out\\output_v3.qs"));
    // A dot in a folder name must not be taken for the start of an extension: my.data stays whole,
    // and a file name without a dot gets _v3 at its very end.
    EXPECT_EQ(drawings::addv3(QStringLiteral("c:\\my.data\\output.qs")), QLatin1String("c:\\my.data\\output_v3.qs"));
    EXPECT_EQ(drawings::addv3(QStringLiteral("/d/a.b.qs")), QLatin1String("/d/a.b_v3.qs"));
    EXPECT_EQ(drawings::addv3(QStringLiteral("/my.data/output")), QLatin1String("/my.data/output_v3"));
}

class FileChoices : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // The base folder has to be on disk before a choice is made; the folder of each kind is
        // left out here so that the tests can see it being created.
        QDir().mkpath(drives_.native(QStringLiteral("Work/Drawings")));
    }
    // The same dialog object the choosing code fills in, so its properties can still be read after
    // the scripted answer has closed it.
    static ui::CommonDialog &dialog() { return shell::aboutwindow().Dialogue1; }
    bool exists(const QString &relative) const { return QDir(drives_.native(relative)).exists(); }
    testenv::DriveRoot drives_;
};

// Filters are pairs of label and pattern, and FilterIndex counts the pairs from 1: index 2 of F1
// preselects the text files. The texts are compared exactly; F1 and F3 differ only in the label of
// their first pair, so one cannot stand in for the other.
const char *const F1 = "all files (*.*)|*.*|texte (*.txt)|*.txt";
const char *const F2 = "ad hoc (*.pct)|*.pct|texte (*.txt)|*.txt";
const char *const F3 = "all files (*)|*.*|texte (*.txt)|*.txt";
const char *const F4 = "pct (*.pct)|*.pct|texte (*.txt)|*.txt|all files (*)|*.*";
const char *const F5 = "script qcad (*qs)|*.qs|texte (*.txt)|*.txt";
const char *const F6 = "data file (*.xy)|*.xy";

// Cancel, then No: the dialog shows what it proposed, the choice gives ""
// with the cancel flag set.
TEST_F(FileChoices, EachInputKindStartsInItsCreatedFolder)
{
    // The kind decides the folder, the proposed name and the filter. Two of the pairings are less
    // obvious: belines and lines share one proposed name in different folders, and points goes to
    // the folder "other".
    const struct {
        const char *kind;
        const char *folder;
        const char *proposed;
        const char *filter;
        int index;
    } rows[] = {
        {"belines", "bellows_lines", "mylinefile.txt", F1, 2},
        {"lines", "other_lines", "mylinefile.txt", F1, 2},
        {"pct", "pct_files", "mypctfile.txt", F2, 1},
        {"points", "other", "myotherfile.txt", F3, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        ui::Script::instance().reset();
        // The cancel flag and the operation count outlast a choice, so without this the count of 1
        // expected below would hold for the first row only.
        messages::ops = {};
        answer(QStringLiteral("dialog cancel"));
        answer(QStringLiteral("box no"));
        QString folder = QStringLiteral("c:\\Work\\Drawings");
        EXPECT_EQ(drawings::chooseinput(QString::fromLatin1(row.kind), folder), QString());
        const QString start = QStringLiteral("c:\\Work\\Drawings\\") + QLatin1String(row.folder);
        // The folder is made before the dialog opens, so it exists even though the choice was
        // cancelled.
        EXPECT_TRUE(exists(QStringLiteral("Work/Drawings/") + QLatin1String(row.folder)));
        EXPECT_EQ(dialog().FileName, start + QStringLiteral("\\") + QLatin1String(row.proposed));
        EXPECT_EQ(dialog().InitDir, start);
        EXPECT_EQ(dialog().Filter, QLatin1String(row.filter));
        EXPECT_EQ(dialog().FilterIndex, row.index);
        EXPECT_EQ(dialog().DefaultExt, QString());
        // The script keeps the dialog it answered too: the box comes last.
        ASSERT_EQ(boxes().size(), 2u);
        EXPECT_EQ(boxes().back().text, msg(1303) + QStringLiteral("\r\n") + msg(196));
        EXPECT_EQ(boxes().back().caption, msg(98));
        EXPECT_TRUE(messages::cancelled());
        EXPECT_EQ(messages::ops.opcount, 1);
        EXPECT_EQ(shell::shell.dlgbusy, QLatin1String("n"));
        expectScriptClean();
    }
}

// The proposal is the current name without its extension plus one letter: t for the two line
// kinds, s for pct and x for the rest. So camera-compact.txt is proposed as camera-compacts for
// pct.
TEST_F(FileChoices, EachOutputKindProposesTheNameWithItsLetter)
{
    const struct {
        const char *kind;
        const char *folder;
        const char *proposed;
        const char *filter;
        const char *extension;
    } rows[] = {
        {"belines", "bellows_lines", "camera-compactt", F3, ""},
        {"lines", "other_lines", "camera-compactt", F3, ""},
        {"pct", "pct_files", "camera-compacts", F4, "pct"},
        {"dao", "dao_scripts", "camera-compactx", F5, "qs"},
        {"xy", "xy_files", "camera-compactx", F6, "xy"},
        {"other", "other", "camera-compactx", F3, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        ui::Script::instance().reset();
        answer(QStringLiteral("dialog cancel"));
        answer(QStringLiteral("box no"));
        // Starting in the folder of another kind shows that the base is worked out first: the dao
        // row must open Drawings\dao_scripts, not xy_files\dao_scripts.
        QString folder = QStringLiteral("c:\\Work\\Drawings\\xy_files");
        QString name = QStringLiteral("camera-compact.txt");
        EXPECT_EQ(drawings::chooseoutput(QString::fromLatin1(row.kind), name, folder), QString());
        // The caller's name loses its extension even when the choice is cancelled; the added
        // letter goes to the dialog only.
        EXPECT_EQ(name, QLatin1String("camera-compact"));
        EXPECT_TRUE(exists(QStringLiteral("Work/Drawings/") + QLatin1String(row.folder)));
        EXPECT_EQ(dialog().FileName, QLatin1String(row.proposed));
        EXPECT_EQ(dialog().InitDir, QStringLiteral("c:\\Work\\Drawings\\") + QLatin1String(row.folder));
        EXPECT_EQ(dialog().Filter, QLatin1String(row.filter));
        EXPECT_EQ(dialog().FilterIndex, 2);
        EXPECT_EQ(dialog().DefaultExt, QLatin1String(row.extension));
        // Only this bit is tested, so other flags may be set freely.
        EXPECT_EQ(dialog().Flags & ui::cdlOFNOverwritePrompt, ui::cdlOFNOverwritePrompt);
        EXPECT_EQ(shell::shell.dlgbusy, QLatin1String("n"));
        expectScriptClean();
    }
}

// Two rules act on the chosen path. The line and pct kinds get .txt unless the path already ends
// in it in any case, so camera-pcts.pct becomes camera-pcts.pct.txt. For dao a final _v3.qs, the
// form addv3 produces, is reduced to .qs with a warning box; draw_v3.qs.bak does not end that way
// and stays.
TEST_F(FileChoices, TheChosenOutputPathTakesTheTextAndScriptRules)
{
    const struct {
        const char *kind;
        const char *chosen;
        const char *path;
        const char *name;
        bool warning;
    } rows[] = {
        {"belines", "c:\\d\\bellows_lines\\frame1", "c:\\d\\bellows_lines\\frame1.txt", "frame1", false},
        {"lines", "c:\\d\\other_lines\\frame1.TXT", "c:\\d\\other_lines\\frame1.TXT", "frame1.TXT", false},
        {"pct", "c:\\d\\pct_files\\camera-pcts.pct", "c:\\d\\pct_files\\camera-pcts.pct.txt", "camera-pcts.pct", false},
        {"dao", "c:\\d\\dao_scripts\\draw_v3.qs", "c:\\d\\dao_scripts\\draw.qs", "draw.qs", true},
        {"dao", "c:\\d\\dao_scripts\\draw.qs", "c:\\d\\dao_scripts\\draw.qs", "draw.qs", false},
        {"dao", "c:\\d\\dao_scripts\\draw_v3.qs.bak", "c:\\d\\dao_scripts\\draw_v3.qs.bak", "draw_v3.qs.bak", false},
        {"xy", "c:\\d\\xy_files\\set.xy", "c:\\d\\xy_files\\set.xy", "set.xy", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.chosen);
        ui::Script::instance().reset();
        answer(QStringLiteral("dialog ") + QLatin1String(row.chosen));
        // A box is queued only where one is expected, since an answer left unused fails the script
        // check at the end of the row.
        if (row.warning)
            answer(QStringLiteral("box ok"));
        QString folder = QStringLiteral("c:\\Work\\Drawings");
        QString name = QStringLiteral("output.qs");
        EXPECT_EQ(drawings::chooseoutput(QString::fromLatin1(row.kind), name, folder), QLatin1String(row.path));
        // The returned name does not follow the path in both rules: it lacks the added .txt
        // (frame1 for frame1.txt) but does lose the _v3.
        EXPECT_EQ(name, QLatin1String(row.name));
        // The caller's folder moves to that of the chosen file, without a closing separator.
        EXPECT_EQ(folder, QLatin1String(row.path).left(QLatin1String(row.path).lastIndexOf(u'\\')));
        if (row.warning) {
            ASSERT_EQ(boxes().size(), 2u);
            EXPECT_EQ(boxes().back().text, msg(1445) + QStringLiteral(" : draw.qs"));
            EXPECT_EQ(boxes().back().caption, msg(11));
        }
        expectScriptClean();
    }
}

TEST_F(FileChoices, AMixedCaseBaseFolderIsFoundAndKeptAsItIs)
{
    QDir().mkpath(drives_.native(QStringLiteral("Work/Drawings/Pct_Files")));
    answer(QStringLiteral("dialog cancel"));
    answer(QStringLiteral("box no"));
    QString folder = QStringLiteral("c:\\Work\\Drawings\\Pct_Files");
    EXPECT_EQ(drawings::chooseinput(QStringLiteral("pct"), folder), QString());
    // The path is built from the base and the lower-case folder name, so the dialog shows
    // pct_files although the disk has Pct_Files.
    EXPECT_EQ(dialog().InitDir, QLatin1String("c:\\Work\\Drawings\\pct_files"));
    // The folder that exists is the one found: no second tree is made.
    const QStringList made = QDir(drives_.native(QStringLiteral("Work/Drawings"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(made, QStringList{QStringLiteral("Pct_Files")});
    EXPECT_FALSE(exists(QStringLiteral("work")));
}

// Yes in the box opens the dialog again, so the answers are used up in the order dialog, box,
// dialog. The first cancel leaves no trace: the flag stays clear and the count at 0.
TEST_F(FileChoices, CancelThenYesThenAPath)
{
    answer(QStringLiteral("dialog cancel"));
    answer(QStringLiteral("box yes"));
    answer(QStringLiteral("dialog c:\\Work\\Drawings\\pct_files\\links.txt"));
    QString folder = QStringLiteral("c:\\Work\\Drawings");
    EXPECT_EQ(drawings::chooseinput(QStringLiteral("pct"), folder), QLatin1String("c:\\Work\\Drawings\\pct_files\\links.txt"));
    EXPECT_EQ(folder, QLatin1String("c:\\Work\\Drawings\\pct_files"));
    // Each kind remembers its last input file in a slot of its own, 2 for pct and 1 for lines; the
    // check after this one shows that the lines slot is left alone.
    EXPECT_EQ(dwg.inputfiles[2], QLatin1String("c:\\Work\\Drawings\\pct_files\\links.txt"));
    EXPECT_EQ(dwg.inputfiles[1], QString());
    EXPECT_FALSE(messages::cancelled());
    EXPECT_EQ(messages::ops.opcount, 0);
    EXPECT_EQ(shell::shell.dlgbusy, QLatin1String("n"));
}

TEST_F(FileChoices, ALinesFileBecomesTheDrawingWorkingFolder)
{
    QDir().mkpath(drives_.native(QStringLiteral("Work/Drawings/other_lines")));
    answer(QStringLiteral("dialog c:\\Work\\Drawings\\other_lines\\l.txt"));
    QString folder = QStringLiteral("c:\\Work\\Drawings");
    EXPECT_EQ(drawings::chooseinput(QStringLiteral("lines"), folder), QLatin1String("c:\\Work\\Drawings\\other_lines\\l.txt"));
    EXPECT_EQ(dwg.inputfiles[1], QLatin1String("c:\\Work\\Drawings\\other_lines\\l.txt"));
    // Choosing a lines file also sets working folder 7 to the folder of that file, beside filling
    // slot 1 of the input files.
    EXPECT_EQ(shell::getworkdir(7), QLatin1String("c:\\Work\\Drawings\\other_lines"));
}

} // namespace
