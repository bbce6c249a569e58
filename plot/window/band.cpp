// The two steps of a mouse move before the read-out: the hover over the
// curve-list spot of a plot of more than 15 curves, which shows the list of
// the drawn curves in their colours, and the rubber band of a selection
// under way, drawn as the outline of a box from the first corner to the
// cursor and taken away at the release.
#include "plot/window/band.h"

#include "plot/window/form.h"
#include "plot/window/mouse.h"
#include "plot/window/state.h"
#include "plot/window/window.h"

#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/msgtext.h"
#include "options/plotoptions.h"
#include "platform/companion/plotdialogs.h"
#include "platform/runtime/texts.h"
#include "platform/ui/dialogs.h"
#include "plot/content/state.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/state.h"
#include "shell/settingskeys.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "surfaces/nestimg.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <algorithm>

namespace plot::window {

namespace {

using plot::content::pc;
using plot::curves::cv;
using plot::frame::pf;

constexpr long BandGreyBlue = 194 | (214 << 8) | (231 << 16);
constexpr long BandBrown = 191 | (117 << 8) | (52 << 16);

// The entry of a per-curve, per-window table, 0 where the table has none.
template <typename T>
T entry(const runtime::DynArray<runtime::DynArray<T>> &table, int curve, int window)
{
    if (table.size() == 0 || curve < table.lbound() || curve > table.ubound())
        return 0;
    const runtime::DynArray<T> &row = table[curve];
    if (row.size() == 0 || window < row.lbound() || window > row.ubound())
        return 0;
    return row[window];
}

// The picture under the band of the selection under way: one selection at a
// time, on the current graph's window.
gdi::Picture &bandunder()
{
    static gdi::Picture *kept = new gdi::Picture;
    return *kept;
}

void showlist(const CurveListTables &tables)
{
    companion::spans(langcode(), 1, tables.count, tables.lengths,
                     std::vector<std::int16_t>(tables.codes.begin() + 1, tables.codes.end()), tables.colours);
}

} // namespace

bool redisplaying()
{
    return shell::shell.modword == u"pictur" || pf.viewmode == u"pictur";
}

std::int16_t langcode()
{
    const QString &letter = shell::shell.langletter;
    return letter.isEmpty() ? std::int16_t(65) : std::int16_t(letter.at(0).unicode());
}

CurveListTables livecurvelist(int g)
{
    CurveListTables t;
    pw.windrawcount[g] = pc.drawcount;
    const int drawn = pw.windrawcount[g];
    std::vector<std::int16_t> &codes = pw.winnamecodes[g];
    codes.assign(ListCodes + 1, 0);
    int p = 0;
    for (int v = 1; v <= drawn && v <= pc.drawlist.ubound(); ++v) {
        const int c = pc.drawlist[v];
        if (c < 0 || c > cv.curvenames.ubound())
            continue;
        const QString name = runtime::Trim(cv.curvenames[c]);
        for (const QChar ch : name) {
            ++p;
            if (p > ListCodes)
                break;
            codes[std::size_t(p)] = shell::ascof(QString(ch));
        }
    }
    t.count = std::int16_t(drawn);
    for (int v = 1; v <= ListSlots && v <= drawn && v <= pc.drawlist.ubound(); ++v) {
        const int c = pc.drawlist[v];
        t.lengths[std::size_t(v)] = entry(pc.winnamelen, c, g);
        t.colours[std::size_t(v)] = entry(pc.wincolour, c, g);
    }
    std::copy(codes.begin(), codes.end(), t.codes.begin());
    return t;
}

CurveListTables storedcurvelist(int g)
{
    CurveListTables t;
    const int n = pw.windrawcount[g];
    t.count = std::int16_t(n);
    for (int v = 1; v <= n && v <= ListSlots; ++v) {
        t.lengths[std::size_t(v)] = entry(pc.winnamelen, v, g);
        t.colours[std::size_t(v)] = entry(pc.wincolour, v, g);
    }
    // A graph never hovered while it was current has no codes: zeros go.
    const std::vector<std::int16_t> &codes = pw.winnamecodes[g];
    for (std::size_t v = 1; v < codes.size() && v <= ListCodes; ++v)
        t.codes[v] = codes[v];
    return t;
}

void Feuille1::Dessin1_Click()
{
    if (redisplaying()) {
        const int g = pf.viewgraph;
        if (g >= 0 && g <= 16)
            showlist(storedcurvelist(g));
        return;
    }
    const int g = cv.curgraph;
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        const int total = pc.winnamestotal.size() > 0 && g <= pc.winnamestotal.ubound() ? pc.winnamestotal[g] : 0;
        if (total > ListCodes)
            messages::msgbox(0, messages::msgtext(1029), ui::vbInformation, QStringLiteral("avertissement/warning"));
    });
    CurveListTables tables;
    scope.step([&] { tables = livecurvelist(g); });
    scope.step([&] { showlist(tables); });
}

void Feuille1::hoverstep()
{
    const surfaces::nestimg *nest = surfaces::drz.nest.get();
    if (!nest)
        return;
    const float r = nest->radius();
    const float x = pw.mousex, y = pw.mousey;
    const float cx = cv.listspotx, cy = pc.listspoty;
    if (x < cx - r || x > cx + r || y < cy - r || y > cy + r)
        return;
    const int g = redisplaying() ? pf.viewgraph : cv.curgraph;
    if (g < 0 || g > 16)
        return;
    if (plot::frame::minint(pw.windrawcount[g], std::int16_t(surfaces::drz.wincurves[g])) > 15)
        mainplot().Dessin1_Click();
}

void Feuille1::bandstep()
{
    if (!options::mousefilter() || bandflag != u"O")
        return;
    const int g = cv.curgraph;
    if (pw.winyfactor[g] != 0)
        pw.mousey /= pw.winyfactor[g];
    const bool plain = shell::optionis(shell::shell.fracopt4, shell::settings.fracopt4key, QStringLiteral("n")) == 1;
    const long colour = plain ? BandGreyBlue : BandBrown;
    surfaces::drz_fillcolor(191, g, surfaces::colorpair{0, colour});
    // The band is an outline: the points being selected stay to be seen,
    // whatever fill the plot's own drawing left on the picture.
    Feuille1 *window = plotwindow(g);
    const int fill = window ? window->Image1.FillStyle() : gdi::vbFSTransparent;
    surfaces::drz_fillstyle(191, g, gdi::vbFSTransparent);
    surfaces::drz_line(191, g, pw.selx1, pw.sely1, pw.mousex, pw.mousey, 0, 0, colour, QStringLiteral("B"));
    surfaces::drz_fillstyle(191, g, fill);
}

void keepband()
{
    if (Feuille1 *window = plotwindow(cv.curgraph))
        bandunder() = window->Image1.Image();
}

void eraseband()
{
    Feuille1 *window = plotwindow(cv.curgraph);
    gdi::Picture &kept = bandunder();
    if (window && !kept.isNull()) {
        ui::PictureBox &picture = window->Image1;
        picture.PaintPicture(kept, picture.ScaleLeft(), picture.ScaleTop());
    }
    kept = gdi::Picture();
}

} // namespace plot::window
