#pragma once
// A grid test's world: a fresh grid, data set and script state, a data set
// made byte by byte in a folder of its own, opened and shown in the grid
// window as the grid run does after its file choice.
#include "dataset/dataset.h"
#include "grid/feuille8.h"
#include "grid/grid.h"
#include "grid/links.h"
#include "messages/errors.h"
#include "options/layout.h"
#include "shell/links.h"
#include "shell/state.h"
#include "tests/dataset/handsets.h"

class GridTest : public DataSetTest {
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        grid::grid = {};
        grid::links = {};
        grid::bounds = {};
        shell::shell.modword = QStringLiteral("grille");
        messages::ops.cancelflag = QStringLiteral("N");
        // The shell finds the grid window by its number, as the program wires it.
        shell::links.formwindow = [](int n) { return options::formwindow(n); };
    }
    void TearDown() override
    {
        grid::Feuille8 &f = grid::feuille8();
        if (f.Loaded())
            f.Unload();
        grid::links = {};
        shell::links = {};
        DataSetTest::TearDown();
    }
    grid::Feuille8 &f8() { return grid::feuille8(); }
    ui::FlexGrid &g() { return grid::feuille8().Grid1; }
    QString cell(int row, int col) { return g().cellText(row, col); }

    // Writes the set, opens it and fills the opening page.
    void openGrid(const QByteArray &bytes, const QString &name = QStringLiteral("set.xy"))
    {
        const QString file = path(name);
        writeAll(file, bytes);
        choose(file);
        dataset::openregroup();
        ASSERT_EQ(dataset::ds.openresult, QStringLiteral("o"));
        openMembers();
    }
    // The members of the chosen set opened, then the grid prepared.
    void openMembers()
    {
        grid::fillgridwords();
        grid::grid.gridpage = 0;
        dataset::openset(0, QStringLiteral("111111"), 82);
        ASSERT_EQ(messages::testflag(4), 0);
        ASSERT_TRUE(grid::setupgrid());
    }
    // The four page buttons as "<<", "<", ">", ">>" enabled flags, e.g. "0011".
    QString buttons()
    {
        QString s;
        for (ui::CommandButton *b : {&f8().Commande11, &f8().Commande12, &f8().Commande13, &f8().Commande14})
            s += b->Enabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    static QByteArray points(int n) { return handSet({curve("one", n)}); }
};
