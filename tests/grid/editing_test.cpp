// The editing controls of the grid window on a byte-made set of two
// curves: the list and the update box, the double-click's dispatch, each
// answer path of a cell update with the file compared byte for byte, and
// the frame-colour box.
#include "tests/grid/gridfixture.h"

#include "dataset/layout.h"
#include "grid/editing.h"
#include "messages/msgtext.h"
#include "shell/settingskeys.h"

#include <QtEndian>

#include <cstring>

namespace {

// Two curves of five points: records 1..5 are curve 1, 6..10 curve 2.
QByteArray twocurves() { return handSet({curve("one", 5), curve("two", 5)}); }

// Byte offset of a record's field in the file (the positions count from 1).
qsizetype fieldat(std::int32_t record, int field)
{
    static const int offsets[5] = {0, 0, 8, 16, 18};
    return dataset::pointpos(2, record) - 1 + offsets[field];
}

void putdouble(QByteArray &b, qsizetype at, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    qToLittleEndian(bits, b.data() + at);
}

} // namespace

class GridEditing : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        original = twocurves();
        openGrid(original);
        file = path(QStringLiteral("set.xy"));
    }
    void allowpoints()
    {
        f8().List1.setListIndex(1);
        f8().List1_Click();
        f8().coche1.setValue(1);
        f8().coche1_Click();
    }
    void dblclick(int row, int col)
    {
        g().setRow(row);
        g().setCol(col);
        f8().Grid1_DblClick();
    }
    // The lines of the script; "in TEXT" answers the input box with TEXT
    // and OK, "in cancel" cancels it.
    void answers(const std::vector<const char *> &lines)
    {
        for (const char *l : lines) {
            const QString line = QString::fromLatin1(l);
            if (line == QLatin1String("in cancel")) {
                answer(QStringLiteral("click feuille13.commande2"));
            } else if (line.startsWith(QLatin1String("in "))) {
                answer(QStringLiteral("type feuille13.Text2 ") + line.mid(3));
                answer(QStringLiteral("click feuille13.commande1"));
            } else {
                answer(line);
            }
        }
    }
    QStringList boxtexts()
    {
        QStringList t;
        for (const auto &a : ui::Script::instance().answered())
            t << a.text;
        return t;
    }
    // The offsets where two files differ, "" when they are the same.
    static QString differences(const QByteArray &a, const QByteArray &b)
    {
        if (a.size() != b.size())
            return QStringLiteral("sizes %1 and %2").arg(a.size()).arg(b.size());
        QStringList at;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                at << QString::number(i);
        return at.join(u',');
    }
    QByteArray original;
    QString file;
};

TEST_F(GridEditing, ListAndUpdateBoxSetTheFlagsAtTheClick)
{
    f8().List1.setListIndex(0);
    f8().List1_Click();
    EXPECT_FALSE(f8().Commande1.Enabled());
    EXPECT_FALSE(f8().coche1.Enabled());
    allowpoints();
    EXPECT_TRUE(f8().Commande2.Enabled());
    EXPECT_EQ(grid::grid.editkind, QStringLiteral("pnt"));
    EXPECT_EQ(grid::grid.pointupdate, QStringLiteral("o"));
    f8().List1.setListIndex(2);
    f8().List1_Click();
    EXPECT_EQ(grid::grid.editkind, QStringLiteral("pds"));
    EXPECT_EQ(grid::grid.weightupdate, QString()) << "the flags are taken at the click";
    f8().coche1.setValue(0);
    f8().coche1_Click();
    EXPECT_EQ(grid::grid.pointupdate, QStringLiteral("n"));
    EXPECT_EQ(grid::grid.weightupdate, QStringLiteral("n"));
}

TEST_F(GridEditing, DoubleClickDispatch)
{
    const struct {
        const char *point;
        const char *weight;
        int col;
        const char *box; // the text of the box shown, "" for none
    } rows[] = {
        {"o", "n", 2, "714"}, {"o", "n", 4, "714"}, {"o", "n", 5, "1111"}, {"n", "n", 1, "1111"},
        {"n", "o", 5, ""},    {"", "", 3, "1111"},  {"o", "o", 0, ""},     {"o", "o", 6, ""},
        {"o", "o", 7, ""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2 column %3").arg(QLatin1String(r.point), QLatin1String(r.weight)).arg(r.col).toStdString());
        ui::Script::instance().reset();
        grid::grid.pointupdate = QString::fromLatin1(r.point);
        grid::grid.weightupdate = QString::fromLatin1(r.weight);
        if (*r.box)
            answer(QString::fromLatin1(r.box) == QLatin1String("714") ? QStringLiteral("box cancel")
                                                                     : QStringLiteral("box ok"));
        dblclick(2, r.col);
        const QStringList shown = boxtexts();
        if (*r.box) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0], messages::msgtext(QString::fromLatin1(r.box).toInt()));
        } else {
            EXPECT_TRUE(shown.isEmpty());
        }
    }
    EXPECT_TRUE(readAll(file) == original) << "the file changed";
}

TEST_F(GridEditing, EachAnswerPathWritesOnlyTheChosenFieldOrNothing)
{
    allowpoints();
    QByteArray expected = original;
    const struct {
        const char *name;
        int row, col;
        std::vector<const char *> lines;
        std::int32_t record; // the record written, 0 for none
        double value;
        const char *cell;    // what the cell shows afterwards
    } rows[] = {
        {"numbers confirmed, the row's record", 3, 2, {"box ok", "in 7.5", "box yes"}, 3, 7.5, "7.5"},
        {"cancel to the first question", 3, 1, {"box cancel"}, 0, 0, "3"},
                {"empty, then no more", 3, 1, {"box ok", "in cancel", "box no"}, 0, 0, "3"},
        {"not a number, then cancel to the numbers", 3, 1,
         {"box ok", "in abc", "box ok", "in 4", "box cancel"}, 0, 0, "3"},
        {"record asked, the row's", 4, 1, {"box ok", "in 9", "box no", "in 4"}, 4, 9, "9"},
        {"record asked, another confirmed", 4, 1, {"box ok", "in 11", "box no", "in 8", "box yes"}, 8, 11,
         "9"},
        {"another declined, the row's taken", 5, 1,
         {"box ok", "in 12", "box no", "in 7", "box no", "box yes"}, 5, 12, "12"},
        {"another declined, the row's declined", 5, 2,
         {"box ok", "in 13", "box no", "in 7", "box no", "box no", "box ok"}, 0, 0, "50"},
        {"another declined with cancel", 5, 2, {"box ok", "in 13", "box no", "in 7", "box cancel"}, 0, 0, "50"},
        {"a record beyond the last", 2, 2,
         {"box ok", "in 14", "box no", "in 11", "box yes", "box ok"}, 0, 0, "20"},
        {"record 0", 2, 2, {"box ok", "in 14", "box no", "in 0", "box yes", "box ok"}, 0, 0, "20"},
        {"a record answer that is no whole number", 2, 2,
         {"box ok", "in 14", "box no", "in 2.5", "box ok"}, 0, 0, "20"},
        {"a row without numbers", 0, 2, {"box ok", "in 14", "box yes", "box ok"}, 0, 0, "  ordinate"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        answers(r.lines);
        dblclick(r.row, r.col);
        if (r.record > 0)
            putdouble(expected, fieldat(r.record, r.col), r.value);
        EXPECT_EQ(differences(readAll(file), expected), QString());
        EXPECT_EQ(cell(r.row, r.col), QString::fromLatin1(r.cell));
        EXPECT_EQ(g().Col(), 0);
        expectScriptClean();
        ui::Script::instance().reset();
    }
}

// An edit written to another record leaves the edited row showing what its
// own record holds, and the row of the record written shows the new value
// at once.
TEST_F(GridEditing, AnEditWrittenToAnotherRecordShowsInThatRecordsRow)
{
    allowpoints();
    ASSERT_EQ(cell(8, 0), QStringLiteral("8"));
    const QString before = cell(4, 1);
    answers({"box ok", "in 11", "box no", "in 8", "box yes"});
    dblclick(4, 1);
    expectScriptClean();
    EXPECT_EQ(cell(4, 1), before);
    EXPECT_EQ(cell(8, 1), QStringLiteral("11"));
    EXPECT_EQ(g().Col(), 0);
}

TEST_F(GridEditing, CurveAndPointFieldsOfASecondCurve)
{
    allowpoints();
    QByteArray expected = original;
    // Record 7 is curve 2's point 2: five points before it.
    EXPECT_EQ(grid::recordof(2, 2), 7);
    answers({"box ok", "in 99", "box yes"});
    dblclick(7, 2);
    putdouble(expected, fieldat(7, 2), 99);
    EXPECT_EQ(differences(readAll(file), expected), QString());
    // A new point number is in the row when the record is computed: point
    // 3 is record 8, which the user declines.
    answers({"box ok", "in 3", "box yes", "box no"});
    dblclick(7, 4);
    EXPECT_EQ(differences(readAll(file), expected), QString());
    EXPECT_EQ(cell(7, 4), QStringLiteral("2"));
    const auto &boxes = ui::Script::instance().answered();
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().text, messages::msgtext(719) + QStringLiteral("8"));
    // Given by its record number, the point field alone changes.
    answers({"box ok", "in 3", "box no", "in 7"});
    dblclick(7, 4);
    qToLittleEndian<qint32>(3, expected.data() + fieldat(7, 4));
    EXPECT_EQ(differences(readAll(file), expected), QString());
    EXPECT_EQ(cell(7, 4), QStringLiteral("3"));
}

TEST_F(GridEditing, ColumnWidthBoxFlips)
{
    const struct {
        const char *before, *after;
    } rows[] = {{"", "n"}, {"o", "n"}, {"n", "o"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.before);
        grid::grid.autowidth = QString::fromLatin1(r.before);
        f8().Coche2_Click();
        EXPECT_EQ(grid::grid.autowidth, QString::fromLatin1(r.after));
    }
}

TEST_F(GridEditing, FrameColoursAndTheHoverDialog)
{
    shell::shell.backcolor = 0x123456;
    f8().coche3.setValue(1);
    f8().coche3_Click();
    EXPECT_EQ(f8().Frame3.BackColor(), 0x123456);
    f8().coche3.setValue(0);
    f8().coche3_Click();
    EXPECT_EQ(f8().Frame7.BackColor(), 0xFFFFFF);

    // A hover greys the box at the tenth tick, which opens the colour dialog.
    answer(QStringLiteral("dialog 255"));
    f8().coche3.MouseMove(0, 0, 100, 100);
    EXPECT_EQ(f8().hovercount, 1);
    for (int tick = 1; tick <= 9; ++tick)
        f8().Timer1_Timer();
    EXPECT_EQ(f8().coche3.Value(), 0);
    f8().Timer1_Timer();
    if (f8().coche3.Value() == 2 && f8().colorstate != 2)
        f8().coche3_Click();
    EXPECT_EQ(f8().coche3.Value(), 2);
    EXPECT_EQ(f8().Frame6.BackColor(), 255);
    EXPECT_EQ(shell::shell.dlgbusy, QStringLiteral("n"));
    EXPECT_EQ(f8().hovercount, 0);

    // A greyed box greyed again does nothing; a cancelled dialog keeps the colour.
    f8().coche3_Click();
    f8().coche3.setValue(0);
    f8().coche3_Click();
    answer(QStringLiteral("dialog cancel"));
    f8().coche3.setValue(2);
    f8().coche3_Click();
    EXPECT_EQ(f8().Frame3.BackColor(), 0xFFFFFF);
}
