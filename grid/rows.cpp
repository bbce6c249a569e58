// Pages and rows of the grid window: sizing the grid for a number of records,
// the column titles and their placement, one point record into one row, the
// emptying of rows, the first page, and the column widths with the header
// labels kept over their columns.
#include "grid/rows.h"

#include "grid/feuille8.h"
#include "grid/grid.h"
#include "grid/newset.h"
#include "grid/pages.h"
#include "grid/waitpointer.h"

#include "dataset/layout.h"
#include "dataset/recordaccess.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "shell/state.h"

#include <algorithm>
#include <cmath>

namespace grid {

namespace {

using dataset::ds;
namespace err = runtime::err;

// The titles by title number 1..8, in the current language.
QString title(int k)
{
    // k must be 1 to 8. The leading blanks count in the title's length, so they widen the column
    // as well.
    static const char *const french[] = {"record", "  abscisse", "  ordonnée", "courbe",
                                         "point", "poids", "filtre", "indicateur"};
    static const char *const english[] = {"record", "  abscissa", "  ordinate", "curve",
                                          "point", "weight", "filter", "indicator"};
    return QString::fromUtf8(shell::french() ? french[k - 1] : english[k - 1]);
}

// Writes one cell through the current cell; a row beyond the grid's end is
// reported by the grid (30009) and grows it, then the write is tried again.
void writecell(ui::FlexGrid &g, std::int32_t row, int col, const QString &text)
{
    try {
        g.setRow(row);
    } catch (const runtime::vberror &e) {
        if (e.number() != err::GridRowOutOfRange)
            throw;
        // Rows count from 0, so writing row 2000 needs 2001 of them. Errors other than the row's
        // range go on to the caller.
        g.setRows(row + 1);
        g.setRow(row);
    }
    g.setCol(col);
    g.setText(text);
}

// The data width of columns 1 to 4 follows the widest text written.
void trackcell(ui::FlexGrid &g, int col)
{
    // Reads back the current cell, so it must follow setText before the row or column moves. The
    // recorded width only grows here.
    const auto length = std::int16_t(g.Text().size());
    if (length > grid.datawidths[col])
        grid.datawidths[col] = length;
}

} // namespace

void gridrows()
{
    // In criteria mode the grid is sized for the filtered records, not for the whole set.
    const std::int32_t n = critmode() ? grid.critcount : grid.gridcount;
    feuille8().Grid1.setRows(rowsfor(n));
}

void pagecount(std::int32_t n)
{
    grid.gridpages = lastpage(n);
    // This only switches the slider off; sliderrange, which pagesetup runs later for more than
    // PageRows records, is what can switch it on.
    if (grid.gridpages < 10)
        feuille8().Slider1.setEnabled(false);
}

void navoff()
{
    Feuille8 &f = feuille8();
    for (ui::CommandButton *b : {&f.Commande11, &f.Commande12, &f.Commande13, &f.Commande14})
        b->setEnabled(false);
    f.Frame1.setEnabled(false);
}

void navon()
{
    Feuille8 &f = feuille8();
    f.Frame1.setEnabled(true);
    // gridpage and gridpages must be up to date before this call: on page 0 of a set whose last
    // page is 2, only the forward buttons work.
    const bool back = grid.gridpage > 0;
    const bool forward = grid.gridpage < grid.gridpages;
    f.Commande11.setEnabled(back);
    f.Commande12.setEnabled(back);
    f.Commande13.setEnabled(forward);
    f.Commande14.setEnabled(forward);
}

void navstate(std::int32_t n)
{
    // rowzero has to be set beforehand, as fixedheader does, because it decides whether exactly
    // PageRows records fit on one page.
    if (onepage(n, grid.rowzero)) {
        navoff();
        return;
    }
    if (!critmode()) {
        navon();
        return;
    }
    // The page index is not consulted for filtered rows: the buttons take the state navon gives on
    // page 0 of several.
    Feuille8 &f = feuille8();
    f.Commande11.setEnabled(false);
    f.Commande12.setEnabled(false);
    f.Commande13.setEnabled(true);
    f.Commande14.setEnabled(true);
}

void sliderrange()
{
    Feuille8 &f = feuille8();
    f.Slider1.setMin(1);
    // Positions run from 1 while pages run from 0: 4500 records have last page 2 and so three
    // positions. navwindow divides by this maximum, so the last position ends on the last record.
    f.Slider1.setMax(grid.gridpages + 1);
    const bool many = grid.gridpages > 10;
    f.Slider1.setVisible(many || critmode());
    f.Slider1.setEnabled(many);
}

void pagesetup(std::int32_t n)
{
    // The order matters: pagecount sets gridpages, which navstate and sliderrange read, and
    // gridclass must be set before it is joined to gridclass0. A set opened with 500 records
    // passes "s0s1"; after growing to 2001 it passes "s1s3", which keeps the titles in row 0.
    gridrows();
    pagecount(n);
    navstate(n);
    grid.gridclass = sizeclass(n);
    if (n > PageRows)
        sliderrange();
    feuille8().Grid1.setHighLight(2);
    gridheaders(grid.gridclass0 + grid.gridclass);
}

void trackwidth(int k, const QString &text)
{
    // Titles 2 to 5 stand over columns 1 to 4, the ones whose width follows their content; hence
    // the index k - 1 below.
    if (k < 2 || k > 5)
        return;
    // Dividing by 0.9 leaves some room beside the text: the ten characters of "  abscisse" count
    // as 11.
    const auto quotient = std::int16_t(runtime::Int(text.size() / 0.9));
    if (text.size() / 0.9 > grid.datawidths[k - 1])
        grid.datawidths[k - 1] = quotient;
}

void gridheaders(const QString &pair)
{
    Feuille8 &f = feuille8();
    grid.coltitles[0] = QString();
    for (int k = 1; k <= 8; ++k)
        grid.coltitles[k] = title(k);
    // Without weights title 6 is blank, and its column 5 is narrowed to 1 at the end rather than
    // removed, so that the column numbers stay the same.
    if (!weighted())
        grid.coltitles[6] = QString();
    if (!titlesinrow(pair)) {
        f.frame2.setVisible(true);
        f.frame2.setBackColor(15132390);
        for (int k = 1; k <= 8; ++k) {
            ui::Label &label = f.etiq(k);
            label.setCaption(grid.coltitles[k]);
            // The plain length replaces any earlier width here, whereas the row 0 branch fills in
            // a width only when it is still 0.
            grid.titlewidths[k] = std::int16_t(grid.coltitles[k].size());
            trackwidth(k, grid.coltitles[k]);
            label.setForeColor(15132390);
            // The shade sits in the blue byte of the colour and lightens from 158 for label 1 to
            // 228 for label 8.
            label.setBackColor(long(158 + 10 * (k - 1)) << 16);
        }
        for (int k : {1, 4, 5, 7})
            f.etiq(k).setWidth(500);
        f.etiq6.setWidth(weighted() ? 500 : 1);
        // Each label starts 20 past the end of the one before, so the widths above must be set
        // first: a label 1 of width 500 puts label 2 at 520.
        double left = 0;
        for (int k = 1; k <= 8; ++k) {
            f.etiq(k).setLeft(left);
            left += f.etiq(k).Width() + 20;
        }
    } else {
        f.frame2.setVisible(false);
        ui::FlexGrid &g = f.Grid1;
        for (int c = 0; c <= 7; ++c) {
            writecell(g, 0, c, grid.coltitles[c + 1]);
            trackwidth(c + 1, grid.coltitles[c + 1]);
            if (grid.titlewidths[c + 1] == 0)
                grid.titlewidths[c + 1] = std::int16_t(runtime::Int(grid.coltitles[c + 1].size() / 0.9));
        }
    }
    // Done after the pair has been used: the first call replaces "s0" with the class at opening,
    // and later calls leave it alone.
    if (grid.gridclass0 == QLatin1String("s0"))
        grid.gridclass0 = pair.right(2);
    if (!weighted())
        f.Grid1.setColWidth(5, 1);
}

void loadrow(std::int32_t record, std::int32_t &row)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    ui::FlexGrid &g = feuille8().Grid1;
    scope.step([&] {
        // The place of a point record depends on the number of curves, so generalbuf must be
        // loaded before any row is read.
        const std::int32_t pos = dataset::pointpos(ds.generalbuf.ncurves, record);
        ds.pointbuf = dataset::decode<dataset::pointrec>(files::Get(1, pos, dataset::pointrec::length));
    });
    // This step must come before the cell writes below: writecell selects the row, growing the
    // grid if needed, and those writes then change only the column.
    scope.step([&] { writecell(g, row, 0, runtime::CStr(int(record))); });
    scope.step([&] {
        const dataset::pointrec &p = ds.pointbuf;
        // Column 5 is passed over here; it belongs to the weight step, which looks its value up
        // with the curve and abscissa just read into pointbuf.
        g.setCol(1);
        g.setText(runtime::CStr(p.x));
        trackcell(g, 1);
        g.setCol(2);
        g.setText(runtime::CStr(p.y));
        trackcell(g, 2);
        g.setCol(3);
        g.setText(runtime::CStr(int(p.curve)));
        trackcell(g, 3);
        g.setCol(4);
        g.setText(runtime::CStr(int(p.point)));
        trackcell(g, 4);
        g.setCol(6);
        g.setText(p.filtercode);
        g.setCol(7);
        g.setText(p.indicator);
    });
    scope.step([&] {
        if (!weighted())
            return;
        std::int32_t found = 0, errcount = 0;
        const float w = dataset::findweight(record == 1 ? 1 : 0, ds.pointbuf.curve, float(ds.pointbuf.x),
                                            found, errcount);
        // When no weight is found the cell is not written and keeps whatever text it had.
        if (found > 0) {
            g.setCol(5);
            g.setText(runtime::CStr(w));
        }
    });
    ++row;
}

void clearrow(std::int32_t r)
{
    ui::FlexGrid &g = feuille8().Grid1;
    // The row must already exist: unlike writecell, this does not grow the grid. The current cell
    // is left at column 7 of the row.
    g.setRow(r);
    for (int c = 0; c <= 7; ++c) {
        g.setCol(c);
        g.setText(QString());
    }
}

void cleargrid()
{
    ui::FlexGrid &g = feuille8().Grid1;
    hourglass();
    messages::resumenext([&] {
        // Rows 2 and beyond go in one step: the same as removing them one by
        // one from the last, without moving the rows left behind each time.
        if (g.Rows() > 2)
            g.setRows(2);
    });
    // Only row 1 is blanked. Row 0 is left as it is, since it may hold the titles; firstpage
    // blanks it itself.
    messages::resumenext([&] { clearrow(1); });
    messages::resumenext([&] { g.Refresh(); });
    defaultpointer();
}

void firstpage()
{
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    Feuille8 &f = feuille8();
    scope.step([&] {
        hourglass();
        // The page index goes back to 0 before the navigation word is handled, so that the two
        // agree.
        grid.gridpage = 0;
    });
    // Row 0 may still hold a record from another page, and the first page starts in row 1.
    scope.step([&] { clearrow(0); });
    // Word 6 is "premier", so fillgridwords must have run before this.
    scope.step([&] { gridnav(grid.gridwords[6]); });
    scope.step([&] {
        f.Commande11.setEnabled(false);
        f.Commande12.setEnabled(false);
        f.Commande13.setEnabled(true);
        f.Commande14.setEnabled(true);
        defaultpointer();
    });
    // Comes last, once the rows are loaded, so that the columns can follow the widths recorded
    // while writing them.
    scope.step([&] { gridlayout(0); });
}

void gridlayout(int kind)
{
    // Each column is its own step: a rejected setting (30010, 30014) is passed
    // over, and an overflowing width leaves that column as it was when the
    // error box is answered Yes.
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    Feuille8 &f = feuille8();
    ui::FlexGrid &g = f.Grid1;
    const auto column = [&](int col, int titleno) {
        scope.step([&] {
            try {
                // The wider of title and data wins. Title numbers run one ahead of column numbers,
                // which is why both are passed.
                const std::int16_t chars = std::max(grid.titlewidths[titleno], grid.datawidths[col]);
                g.setColWidth(col, widthtwips(chars, grid.gridfontsize));
            } catch (const runtime::vberror &e) {
                if (e.number() != err::GridBadColumn && e.number() != err::GridBadSetting)
                    throw;
            }
        });
    };
    const auto width = [&](int col) {
        try {
            return std::int32_t(g.ColWidth(col));
        } catch (const runtime::vberror &) {
            return std::int32_t(0);
        }
    };
    grid.labelleft[0] = 0;
    grid.labelleft[1] = std::int32_t(std::lround(f.etiq1.Left()));
    const std::int32_t running = grid.labelleft[0] + grid.labelleft[1];
    // Each column is sized before its width is read for the next label. Label k stands over column
    // k - 1, so its left edge is the edge of label k - 1 plus the width of column k - 2. Sizing a
    // column after that reading would leave every later label out of line.
    column(1, 2);
    grid.labelleft[2] = running + width(0);
    column(2, 3);
    grid.labelleft[3] = grid.labelleft[2] + width(1);
    grid.labelleft[4] = grid.labelleft[3] + width(2);
    column(3, 4);
    column(4, 5);
    grid.labelleft[5] = grid.labelleft[4] + width(3);
    grid.labelleft[6] = grid.labelleft[5] + width(4);
    grid.labelleft[7] = grid.labelleft[6] + width(5);
    grid.labelleft[8] = grid.labelleft[7] + width(6);
    // Once the user has given up, the labels stay where they were instead of following half-set
    // columns.
    if (scope.abandoned())
        return;
    for (int k = 2; k <= 6; ++k)
        f.etiq(k).setWidth(width(k - 1));
    placelabels(kind);
}

void placelabels(int kind)
{
    Feuille8 &f = feuille8();
    ui::FlexGrid &g = f.Grid1;
    // Kind 1 has nothing to do when the grid is unscrolled now and was at the last placement. Kind
    // 0 goes on regardless, as gridlayout has just computed new edges.
    if (kind == 1 && g.LeftCol() == 1 && grid.hdroffset == 0)
        return;
    std::int32_t offset = 0;
    // LeftCol is the first scrolling column in view, so the columns from 1 up to it are off
    // screen: with LeftCol 3 and widths of 1000 and 1200 the offset is 2200.
    for (int c = 1; c <= g.LeftCol() - 1; ++c)
        offset += g.ColWidth(c);
    grid.hdroffset = offset;
    const LabelPlaces places = labelplaces(grid.labelleft, g.ColWidth(0), grid.hdroffset);
    for (int k = 2; k <= 8; ++k) {
        grid.labelleft[k] = places.left[k];
        grid.labelshown[k] = places.shown[k];
        f.etiq(k).setLeft(grid.labelleft[k]);
        f.etiq(k).setVisible(grid.labelshown[k] != 0);
    }
}

} // namespace grid
