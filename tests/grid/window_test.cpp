// The grid window's ways out and frame buttons: the shift letters of a new
// set, the removal of a set that never received data, the copy, the ways out
// and what they leave for the grid run, and the statistics choice.
#include "tests/grid/gridfixture.h"

#include "dataset/layout.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/ui/dialogs.h"

#include <QGuiApplication>

using dataset::ds;

namespace {

// Reads record 1 through file number 3, so member 3 must be open; what it returns is what was
// written, not a copy held by the program.
dataset::generalrec generalOnDisk()
{
    return dataset::decode<dataset::generalrec>(files::Get(3, 1, dataset::generalrec::length));
}

} // namespace

class GridWindow : public GridTest {};

// A letter "t" is still to be decided. It becomes "o" when the data spread less than their
// distance from 0, as 1000 to 1010 does with 10 against 1000, and "n" otherwise. An equal spread
// and distance give "n", and so does a single repeated value, although its spread of 0 is below
// its distance.
TEST_F(GridWindow, ShiftLettersOfANewSetComeFromTheSpreadOfItsData)
{
    openGrid(points(10));
    struct Row {
        const char *name;
        const char *flag;
        double min, max;
        const char *letter; // "" when the flag stays
    };
    const Row rows[] = {
        {"far from 0", "t", 1000, 1010, "o"},
        {"around 0", "t", -5, 5, "n"},
        {"all equal", "t", 7, 7, "n"},
        {"spread equal to the distance", "t", 10, 20, "n"},
        {"an existing set's flag", "N", 1000, 1010, ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        dataset::generalrec g = generalOnDisk();
        g.xshift = g.yshift = QString::fromLatin1(r.flag);
        files::Put(3, 1, dataset::encode(g));
        // Cleared after the test's own write, so that the flag checked below can only come from
        // resolveshifts.
        ds.dirtyflags[3] = 0;
        grid::bounds = {};
        // Both axes get the same bounds, so each row checks the two letters at once.
        grid::bounds.xmin = grid::bounds.ymin = r.min;
        grid::bounds.xmax = grid::bounds.ymax = r.max;
        grid::resolveshifts();
        const QString expected = *r.letter ? QString::fromLatin1(r.letter) : QString::fromLatin1(r.flag);
        EXPECT_EQ(generalOnDisk().xshift, expected);
        EXPECT_EQ(generalOnDisk().yshift, expected);
        EXPECT_EQ(ds.dirtyflags[3] != 0, *r.letter != 0) << "rewritten only when a letter changed";
    }
}

TEST_F(GridWindow, AnEmptySetIsDroppedOnlyWhenTheUserConfirms)
{
    openGrid(points(3));
    const QStringList members{ds.setfile2, ds.setfile3, ds.setfile4, ds.setfile5, ds.setfile7};
    struct Row {
        const char *name;
        const char *modword;
        const char *emptyset;
        // Two rows are the titles and one blank row, the look of a grid without data; a third row
        // means something was entered.
        int rows;
        const char *answer; // nullptr: no question
        // Stays empty when nothing was asked, and otherwise keeps the answer: "n" for files kept,
        // "o" for files deleted.
        const char *tagflag;
        bool deleted;
    };
    // The deleting row must come last, since the rows before it expect the members to exist and
    // nothing creates them again.
    const Row rows[] = {
        {"a grid of three rows", "grille", "o", 3, nullptr, "", false},
        {"a set that holds data", "grille", "n", 2, nullptr, "", false},
        {"No keeps the files", "grille", "o", 2, "box no", "n", false},
        {"the web-service window asks whatever the grid holds", "soap", "o", 3, "box no", "n", false},
        {"Yes deletes the members", "grille", "o", 2, "box yes", "o", true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        shell::shell.modword = QString::fromLatin1(r.modword);
        ds.emptyset = QString::fromLatin1(r.emptyset);
        // The flag would otherwise carry the answer of the row before into a row that asks
        // nothing.
        ds.tagflag.clear();
        g().setRows(r.rows);
        if (r.answer)
            answer(QString::fromLatin1(r.answer));
        grid::dropemptyset();
        // An answer still waiting here would mean that the expected question never came.
        EXPECT_TRUE(ui::Script::instance().idle());
        EXPECT_EQ(ds.tagflag, QString::fromLatin1(r.tagflag));
        for (const QString &m : members)
            EXPECT_EQ(QFile::exists(m), !r.deleted) << m.toStdString();
    }
    ASSERT_FALSE(ui::Script::instance().answered().empty());
    EXPECT_EQ(ui::Script::instance().answered().back().caption, QStringLiteral("confirmation"));
}

TEST_F(GridWindow, ACopyTakesTheSameCellsWhicheverWayTheRangeWasDragged)
{
    openGrid(points(10));
    // The text carries the titles and the row numbers although the range starts at column 1, so
    // that each value keeps its heading.
    const QString expected = QStringLiteral("\t  abscissa\t  ordinate\r\n3\t3\t30\r\n4\t4\t40\r\n");
    // The arguments are two columns, then two rows. The calls below swap both pairs, then the
    // columns alone, as a drag from another corner would.
    EXPECT_EQ(grid::copytext(1, 2, 3, 4), expected);
    EXPECT_EQ(grid::copytext(2, 1, 4, 3), expected);
    EXPECT_EQ(grid::copytext(2, 1, 3, 4), expected);
    EXPECT_EQ(g().Row(), 4) << "the current cell is the last one read";
    EXPECT_EQ(g().Col(), 2);
}

TEST_F(GridWindow, WaysOutLeaveTheirStateForTheGridRun)
{
    struct Row {
        const char *name;
        // Each way out is a function on the window, so that one loop can apply the same checks to
        // buttons and to the close box.
        std::function<void(grid::Feuille8 &)> act;
        const char *answer;
        bool loaded;
        const char *fromgrid;
        bool cancelled;
        int opcount;
    };
    const Row rows[] = {
        {"fermer", [](grid::Feuille8 &f) { f.Commande3_Click(); }, nullptr, false, "", true, 1},
        {"ok", [](grid::Feuille8 &f) { f.Commande4_Click(); }, nullptr, true, "", true, 1},
        {"the close box", [](grid::Feuille8 &f) { f.unloadWith(ui::vbFormControlMenu); }, nullptr, false, "grille",
         true, 1},
        {"liaison, Yes", [](grid::Feuille8 &f) { f.Commande6_Click(); }, "box yes", true, "grille", false, 0},
    };
    int n = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The first three ways cancel and the last must not, so no state of the row before may
        // remain.
        messages::ops = {};
        openGrid(points(10), QStringLiteral("way%1.xy").arg(++n));
        // Set beforehand so that an empty word afterwards proves the way out cleared it, and
        // "grille" that it was left or set again.
        grid::grid.fromgrid = QStringLiteral("grille");
        // Zeroed after the opening, so that only the operations of the way out are counted.
        messages::ops.opcount = 0;
        if (r.answer)
            answer(QString::fromLatin1(r.answer));
        r.act(f8());
        // Every way hides the window, but "ok" and the link keep it loaded; hidden and unloaded
        // are therefore checked apart.
        EXPECT_EQ(f8().Loaded(), r.loaded);
        EXPECT_FALSE(f8().Visible());
        EXPECT_EQ(grid::grid.fromgrid, QString::fromLatin1(r.fromgrid));
        EXPECT_EQ(messages::cancelled(), r.cancelled);
        EXPECT_EQ(messages::ops.opcount, r.opcount);
        if (r.loaded && QString::fromLatin1(r.name) == QLatin1String("ok")) {
            EXPECT_EQ(g().Rows(), 2) << "ok empties the grid";
        }
        // A window left loaded would carry its contents into the next row, which opens another
        // set.
        if (f8().Loaded())
            f8().Unload();
        dataset::closefile(0);
    }
}

TEST_F(GridWindow, StatisticsAnswersOutsideOneToThreeAreRefused)
{
    openGrid(points(10));
    int regclass = 0;
    // Stands in for the statistics run: it counts the calls and checks the word the run finds when
    // it starts.
    grid::links.run_regclassgrid = [&] {
        ++regclass;
        EXPECT_EQ(grid::grid.fromgrid, QStringLiteral("grille"));
    };
    // Each wrong answer needs three entries: the text, the click, and Yes to being asked again.
    // 1.5 lies between 1 and 3 and is still refused, since only whole numbers count.
    for (const char *typed : {"4", "x", "1.5"}) {
        answer(QStringLiteral("type feuille13.Text2 ") + QString::fromLatin1(typed));
        answer(QStringLiteral("click feuille13.commande1"));
        answer(QStringLiteral("box yes"));
    }
    answer(QStringLiteral("type feuille13.Text2 2"));
    answer(QStringLiteral("click feuille13.commande1"));
    // A single click works through all four attempts queued above; only the last one, 2, starts
    // the run.
    f8().Commande7_Click();
    EXPECT_EQ(regclass, 1);
    int refusals = 0;
    // The boxes are recognised by the text of message 337, because other questions may be in the
    // same list.
    for (const auto &a : ui::Script::instance().answered())
        refusals += a.text.contains(messages::msgtext(337).trimmed()) ? 1 : 0;
    EXPECT_EQ(refusals, 3);

    answer(QStringLiteral("type feuille13.Text2 0"));
    answer(QStringLiteral("click feuille13.commande1"));
    // No gives up the choice: the run count stays at 1 and the operation is cancelled.
    answer(QStringLiteral("box no"));
    f8().Commande7_Click();
    EXPECT_EQ(regclass, 1);
    EXPECT_TRUE(messages::cancelled());
}

TEST_F(GridWindow, ANewFileGetsItsGeneralRecordCommentsAndAdvice)
{
    // The comments take the form of the set's comment member, short or extended.
    struct Row {
        const char *name;
        const char *extcomments;
        int reclen;
    };
    const Row rows[] = {{"short comments", "0", 82}, {"extended comments", "1", 212}};
    int n = 0;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Empties the list of answered boxes, so that its front is the first box of this row and
        // not of the one before.
        ui::Script::instance().reset();
        const QString file = path(QStringLiteral("new%1.xy").arg(++n));
        writeAll(file, QByteArray());
        choose(file);
        for (int m : {2, 3, 4, 5, 7})
            writeAll(dataset::memberPath(ds.setbase, m), QByteArray());
        ds.setfile2 = dataset::memberPath(ds.setbase, 2);
        ds.setfile3 = dataset::memberPath(ds.setbase, 3);
        ds.setfile4 = dataset::memberPath(ds.setbase, 4);
        ds.setfile5 = dataset::memberPath(ds.setbase, 5);
        ds.setfile7 = dataset::memberPath(ds.setbase, 7);
        // No point records marks the set as new, which sends setupgrid to the advice and the
        // question instead of to the data.
        ds.npointrecs = 0;
        ds.extcomments = QString::fromLatin1(r.extcomments);
        // The advice box comes before the question, so its answer must be queued first.
        answer(QStringLiteral("box ok"));
        answer(QStringLiteral("type feuille13.Text2 y"));
        answer(QStringLiteral("click feuille13.commande1"));
        grid::fillgridwords();
        grid::grid.gridpage = 0;
        dataset::openset(0, QStringLiteral("111111"), std::int16_t(r.reclen));
        ASSERT_EQ(messages::testflag(4), 0);
        ASSERT_TRUE(grid::setupgrid());
        EXPECT_EQ(ui::Script::instance().answered().front().text, messages::msgtext(424));
        const dataset::generalrec g0 = generalOnDisk();
        // The shift letters stay undecided while there is no data to measure; resolveshifts
        // settles them later.
        EXPECT_EQ(g0.xshift, QStringLiteral("t"));
        EXPECT_EQ(g0.yshift, QStringLiteral("t"));
        EXPECT_EQ(g0.xdates, QStringLiteral("Y"));
        EXPECT_EQ(g0.ydigits, 5);
        EXPECT_EQ(g0.nlines, 25);
        EXPECT_EQ(g0.spare1, QStringLiteral("v6"));
        EXPECT_EQ(dataset::extendedComments(g0.extcomments), r.reclen == 212);
        // The 25 lines announced in the general record are all written at once: 2050 bytes in the
        // short form, 5300 in the extended one.
        EXPECT_EQ(files::LOF(4), 25 * r.reclen);
        // The last record is a blank comment of that form: blanks to its end.
        const QByteArray last = files::Get(4, 25, r.reclen);
        EXPECT_EQ(last.count(' '), r.reclen) << "a blank comment is blanks to its end";
        EXPECT_EQ(ds.emptyset, QStringLiteral("o"));
        EXPECT_NE(ds.dirtyflags[3], 0);
        EXPECT_NE(ds.dirtyflags[4], 0);
        EXPECT_EQ(f8().Text3.Text(), messages::msgtext(983));
        EXPECT_EQ(f8().Text3.BackColor(), 65535);
        EXPECT_EQ(f8().Text3.ForeColor(), 32768);
        EXPECT_EQ(g().Rows(), 2);
        EXPECT_EQ(g().ColWidth(0), 1000);
        EXPECT_EQ(g().FixedRows(), 1);
        // The next row opens its set on the same file numbers, so they must be free.
        dataset::closefile(0);
    }
}

TEST_F(GridWindow, AMergedSetShowsTheMergedCountOrAsksWhenNothingAgrees)
{
    struct Row {
        const char *name;
        std::int32_t mergepoints;
        const char *answer;
        bool opened;
        std::int32_t gridcount;
    };
    // Two curves of 6 and 4 points: the curve records hold 10.
    const Row rows[] = {
        {"the merged count matches", 10, nullptr, true, 10},
        {"nothing agrees, Yes", 7, "box yes", true, 10},
        {"nothing agrees, No", 7, "box no", false, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const QString file = path(QStringLiteral("merged.xy"));
        writeAll(file, handSet({curve("a", 6), curve("b", 4)}));
        choose(file);
        dataset::openregroup();
        ASSERT_EQ(ds.openresult, QStringLiteral("o"));
        ds.merged = QStringLiteral("O");
        const std::int32_t merged = r.mergepoints;
        grid::links.mergepoints = [merged] { return merged; };
        // For the rows with a question the three counts all differ: 12 in the main file, 10 in the
        // curve records and 7 from the merge.
        ds.npointrecs = r.answer ? 12 : 10; // a main file that disagrees
        grid::fillgridwords();
        dataset::openset(0, QStringLiteral("111111"), 82);
        if (r.answer)
            answer(QString::fromLatin1(r.answer));
        EXPECT_EQ(grid::setupgrid(), r.opened);
        if (r.opened) {
            // After Yes the grid takes the 12 of the main file, not the curve records' 10 or the
            // merge's 7. The row's own gridcount is used only where nothing was asked.
            EXPECT_EQ(grid::grid.gridcount, r.answer ? 12 : r.gridcount);
        }
        if (r.answer) {
            ASSERT_FALSE(ui::Script::instance().answered().empty());
            EXPECT_EQ(ui::Script::instance().answered().back().text, messages::msgtext(723));
        }
        dataset::closefile(0);
        // The merged mark and the script are shared by all tests and would otherwise reach the
        // next one.
        ds.merged.clear();
        ui::Script::instance().reset();
    }
}
