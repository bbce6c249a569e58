// The mouse selection on a plot picture: the press takes the first corner,
// the release the second; the points inside the rectangle are flagged and
// the ranges set to it, so that the next drawing pass draws only them on the
// new scales. The right button closes the plot window, or on a Julia or
// Mandelbrot picture opens the option box. Each corner is written to the
// selection log. Also the curve selection of the options dialog.
#include "plot/window/zoom.h"

#include "plot/window/form.h"
#include "plot/window/links.h"
#include "plot/window/mouse.h"
#include "plot/content/state.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "plot/window/names.h"
#include "shell/flags.h"

#include "dataset/filetable.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/progress.h"
#include "options/plotoptions.h"
#include "platform/calc/calc.h"
#include "platform/companion/plotdialogs.h"
#include "platform/runtime/events.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/form.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/frame/scales.h"
#include "plot/frame/state.h"
#include "shell/diagnostics.h"
#include "shell/state.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace plot::window {

namespace {

constexpr int RightButton = 2;
constexpr int SelectionChannel = 1;
// The progress line of a long flagging is refreshed this often.
constexpr qint64 ProgressMs = 250;
// Flags held at once ahead of the point flagged.
constexpr std::int32_t HoldAhead = 8192;

// A press or a left release takes part in a selection only on a drawn,
// not polar plot of the plotting module with the mouse filter on.
bool selectiongate()
{
    return is(shell::shell.modword, "center") && frame::fullpass() && !curves::polarwindow(cv.curgraph)
           && options::mousefilter();
}

float divided(float y)
{
    const float factor = pw.winyfactor[cv.curgraph];
    return factor != 0 ? y / factor : y;
}

QString stamp()
{
    return runtime::Format(runtime::Now(), QStringLiteral("dd/mm/yyyy hh:nn:ss"));
}

void logcorner(const Corner &corner, bool press)
{
    shell::writediag(SelectionChannel, selectionline(corner, press, stamp()));
}

// The tail of a release: default pointer, the selection log closed.
void releasetail()
{
    surfaces::drz_mousepointer(191, cv.curgraph, 0);
    shell::DiagState &d = shell::diag;
    if (d.diagopen != 1)
        return;
    dataset::closefile(d.diagtab[1][SelectionChannel]);
    d.diagtab[2][SelectionChannel] = 0;
    d.diagopen = 0;
}

std::int32_t stored(int c)
{
    const auto &counts = dataset::ds.storedpoints;
    if (counts.size() > 0 && c >= counts.lbound() && c <= counts.ubound())
        return counts[c];
    return c <= cv.curvepoints.ubound() ? cv.curvepoints[c] : 0;
}

// Flags the points of curve c; false when the operation was cancelled.
bool flagcurve(int c, float xlo, float xhi, float ylo, float yhi, bool magnitude, bool progress)
{
    const std::int32_t n = stored(c);
    // The flags' room is reserved, then held a block ahead of the point
    // flagged: the fresh memory is touched while the events run.
    cv.inzoom.hold(c, 0);
    std::vector<std::int16_t> &flags = cv.inzoom.run(1, c);
    const std::int64_t room = std::min<std::int64_t>(
        std::max(n, 0), std::int64_t(cv.inzoom.ubound(1)) * std::max(cv.inzoom.ubound(2), 1));
    plot::curves::reserverun(flags, std::size_t(room) + 1);
    if (progress)
        messages::msg.progtotal = n;
    QElapsedTimer clock;
    clock.start();
    // The events run between two progress lines too, so that a long curve
    // keeps the windows responsive.
    messages::ProgressPacer pacer;
    for (std::int32_t k = 1; k <= n; ++k) {
        // The clock is read every 1024 points, as the pacer reads its own:
        // a read at every point cost a fifth of the flagging.
        const bool lineturn = k == 1 || k == n || ((k & 1023) == 1 && clock.elapsed() >= ProgressMs);
        if (progress && lineturn) {
            clock.restart();
            messages::ifprgri(n, k, k, std::int16_t(c));
            if (messages::testflag(1))
                return false;
        } else if (pacer.serve(k) && messages::testflag(1)) {
            return false;
        }
        if (k <= room && std::size_t(k) >= flags.size())
            plot::curves::growrun(flags, std::size_t(std::min<std::int64_t>(room, k + HoldAhead)) + 1);
        const std::int16_t block = std::int16_t((k - 1) / plot::curves::BlockPoints + 1);
        const std::int32_t offset = k - (std::int32_t(block) - 1) * plot::curves::BlockPoints;
        const float x = cv.pointtab(1, offset, block, c);
        float y = cv.pointtab(2, offset, block, c);
        if (magnitude)
            y = std::fabs(y);
        const bool inside = xlo < x && x < xhi && ylo < y && y < yhi;
        cv.inzoom(offset, block, c) = std::int16_t(inside ? 1 : 0);
    }
    return true;
}

std::int16_t whole(float v)
{
    return std::int16_t(std::clamp<double>(std::nearbyint(double(v)), -32768, 32767));
}

// The close of a window with curves: the wait ends and the window hides.
void closeplot()
{
    pf.optshown = QStringLiteral("n");
    pw.rightclosed = QStringLiteral("o");
    pf.plotdone = -1;
    if (Feuille1 *window = plotwindow(cv.curgraph))
        window->Hide();
}

void saveview()
{
    QString title;
    // A cancelled box keeps the database as it is.
    if (messages::askbox(title, messages::msgtext(1334), stamp(), QString(), 0, 0) != ui::Outcome::answered)
        return;
    links.adddbmdl(title, pw.fracrefx, pw.fracrefy);
}

// The answers of the fractal option box; false when the tail is skipped.
bool fractalbox(float x, float y)
{
    std::int16_t answers[6] = {};
    for (int i = 0; i <= 5; ++i)
        answers[i] = pw.tboxanswers[i];
    if (is(pw.zoompreset, "o"))
        answers[0] = 1;
    const std::int16_t result = companion::tboxt(langcode(), 1, whole(x), whole(y), answers);
    for (int i = 0; i <= 5; ++i)
        pw.tboxanswers[i] = answers[i];
    if (result == 2)
        pw.zoompreset = QStringLiteral("o");
    auto &po = options::plotopts;
    if (answers[0] == 1) {
        po.mousefilter = QStringLiteral("O");
        pf.mfcorner1.clear();
        pf.su.mfcorner2.clear();
        pw.fracpending = QStringLiteral("o");
        return false;
    }
    if (answers[1] == 1) {
        po.mousefilter = QStringLiteral("n");
        pw.fracpending = QStringLiteral("o");
    }
    if (answers[2] == 1) {
        const int w = cv.curgraph;
        po.mousefilter = QStringLiteral("n");
        pw.fracpending = QStringLiteral("o");
        pw.fracrefx = (pw.selx1 - pf.sc.plotleft) / pf.sc.winxscale[w] - pf.xorigin;
        pw.fracrefy = -(pw.sely1 - pf.plotbottom) / pf.winyscale[w] - pf.yorigin;
    }
    if (answers[3] == 1)
        closeplot();
    if (answers[4] == 1)
        saveview();
    return true;
}

QString graduated(double value, int exponent)
{
    return runtime::CStr(value / std::pow(10.0, exponent));
}

} // namespace

Corner cornerat(float px, float py)
{
    const int w = cv.curgraph;
    Corner corner;
    const double xv = (px - pf.sc.plotleft) / pf.sc.winxscale[w] - pf.xorigin;
    corner.x = xv;
    if (curves::datedx() && std::isfinite(xv))
        corner.day = std::int32_t(std::clamp(std::nearbyint(xv), -2147483648.0, 2147483647.0));
    if (pf.semilogmode != u"semilog") {
        corner.y = -(py - pf.plotbottom) / pf.winyscale[w] - pf.yorigin;
        return corner;
    }
    const float d = std::fabs(py - pf.plotbottom);
    double base = 0;
    if (d < 0.0005f * shell::shell.scrheight)
        base = frame::semilogsetone() ? 1 : 0;
    else
        base = std::exp(d / pf.winyscale[w]);
    corner.y = pf.yorigin != 0 ? base + std::exp(std::fabs(double(pf.yorigin))) : base;
    return corner;
}

QString selectionline(const Corner &corner, bool press, const QString &when)
{
    QString x;
    if (curves::datedx()) {
        calc::CalcComponent &c = calc::calcobj();
        x = QString::number(c.dayofmonth(corner.day)) + u'/' + QString::number(c.daymonth(corner.day)) + u'/'
            + QString::number(c.dayyear(corner.day));
    } else {
        x = (press ? QStringLiteral("\\;") : QString()) + graduated(corner.x, pf.xexponent);
    }
    const bool semilog = pf.semilogmode == u"semilog";
    const QString y = (press && semilog ? QStringLiteral("\\;") : QString()) + graduated(corner.y, pf.yexponent);
    return QStringLiteral("x= ") + x + QStringLiteral("  y= ") + y + u' ' + when + u' '
           + (press ? QStringLiteral("mousedw") : QStringLiteral("mouseup"));
}

void zoomrect()
{
    cv.inzoom.redim({std::max<int>(cv.blockdim, 0), std::max<int>(cv.nblocks, 0), std::max<int>(dataset::ds.ncurves, 0)});
    const bool dates = curves::datedx();
    const double x1 = dates ? double(pw.zoomday1) : pw.zoomx1;
    const double x2 = dates ? double(pw.zoomday2) : pw.zoomx2;
    double xlo = std::min(x1, x2), xhi = std::max(x1, x2);
    double ylo = std::min(pw.zoomy1, pw.zoomy2), yhi = std::max(pw.zoomy1, pw.zoomy2);
    if (xlo == xhi || ylo == yhi)
        return;
    // A semilogarithmic point is drawn by its magnitude: so it is compared.
    const bool magnitude = pf.semilogmode == u"semilog";
    const bool nowindow = messages::noprogresswindow();
    bool lastprogress = false;
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const bool progress = stored(c) > 10000 && !nowindow;
        if (!progress)
            plot::frame::busyopen(dataset::ds.npointrecs, c);
        if (!flagcurve(c, float(xlo), float(xhi), float(ylo), float(yhi), magnitude, progress))
            return;
        lastprogress = progress;
    }
    if (!lastprogress)
        plot::frame::busyclose(dataset::ds.npointrecs);
    pf.sc.xorgatmin = QStringLiteral("O");
    pf.sc.xshift = QStringLiteral("O");
    if (is(pf.sc.yshift, "N"))
        pf.sc.yshift = QStringLiteral("O");
    plot::frame::echellexzoom(xlo, xhi);
    plot::frame::echelleyzoom(ylo, yhi);
}

void selcurves(std::int16_t &first, std::int16_t &last)
{
    const int n = dataset::ds.ncurves;
    plot::content::pc.curvesel.redim(0, n);
    cv.curverank.redim(0, n);
    plot::content::pc.nselcurves = 0;
    if (first == 0 && last == 0) {
        first = 1;
        last = std::int16_t(n);
        pf.su.keepscales = QStringLiteral("n");
    }
    for (int c = 1; c <= n; ++c) {
        bool chosen = false;
        if (first > 0 && last == 0)
            chosen = c == first;
        else if (first > 0 && last > 0)
            chosen = first <= c && c <= last;
        if (!chosen)
            continue;
        plot::content::pc.curvesel[c] = 1;
        ++plot::content::pc.nselcurves;
        cv.curverank[c] = plot::content::pc.nselcurves;
    }
    auto &sc = pf.sc;
    if (!frame::namedvariable()) {
        sc.xorgatmin = QStringLiteral("O");
        sc.xshift = QStringLiteral("O");
        if (is(sc.yshift, "N"))
            sc.yshift = QStringLiteral("O");
    } else if (frame::namesony()) {
        sc.xorgatmin = QStringLiteral("O");
        sc.xshift = QStringLiteral("O");
    } else if (frame::namesonx()) {
        sc.yshift = QStringLiteral("O");
    }
    if (ui::Form *options = surfaces::registeredForm(7); options && options->Visible())
        options->Hide();
    if (options::plotopts.curvefiltermark == u"*") {
        plot::frame::findxrange(first, last);
        float axis = 0;
        plot::frame::echellex(axis);
        plot::frame::echelleyopt(first, last);
    } else {
        plot::frame::findxrange(1, n);
    }
}

void Feuille1::Image1_MouseDown(int button, int shift, double x, double y)
{
    (void)shift;
    messages::ErrorScope scope(messages::HandlerForm::Continue);
    scope.step([&] {
        pw.selx1 = float(x);
        pw.sely1 = divided(float(y));
        selectionpress(button, pw.selx1, pw.sely1);
    });
    if (!scope.abandoned())
        return;
    docout();
    if (Feuille1 *window = plotwindow(cv.curgraph); window && window->Visible())
        window->Hide();
}

void Feuille1::selectionpress(int button, float x, float y)
{
    (void)button;
    if (!selectiongate())
        return;
    surfaces::drz_mousepointer(191, cv.curgraph, 2);
    bandflag = QStringLiteral("O");
    keepband();
    if (shell::diag.diagtab[2][SelectionChannel] == 0)
        shell::opendiag(SelectionChannel, QString());
    const Corner corner = cornerat(x, y);
    if (!is(pf.su.mfcorner2, "o"))
        logcorner(corner, true);
    pw.zoomx1 = corner.x;
    pw.zoomday1 = corner.day;
    pw.zoomy1 = corner.y;
    pf.mfcorner1 = QStringLiteral("o");
}

void Feuille1::Image1_MouseUp(int button, int shift, double x, double y)
{
    (void)shift;
    if (button == RightButton && is(shell::shell.modword, "center")) {
        closebyright(float(x), float(y));
        return;
    }
    pw.selx2 = float(x);
    pw.sely2 = divided(float(y));
    pw.rightclosed = QStringLiteral("n");
    pw.nextwindow = QStringLiteral("n");
    if (bandflag == u"O")
        eraseband();
    bandflag.clear();
    if (!is(pf.mfcorner1, "o") || is(pf.su.mfcorner2, "o"))
        return;
    if (pw.selx2 == pw.selx1 || pw.sely2 == pw.sely1)
        return;
    if (selectiongate()) {
        const Corner corner = cornerat(pw.selx2, pw.sely2);
        logcorner(corner, false);
        pw.zoomx2 = corner.x;
        pw.zoomday2 = corner.day;
        pw.zoomy2 = corner.y;
        pf.su.mfcorner2 = QStringLiteral("o");
        skipclick = 1;
        if (!dataset::plotsmodel())
            zoomrect();
        else
            links.drawfractal(pw.zoomx1, pw.zoomx2, pw.zoomy1, pw.zoomy2, 1);
    }
    releasetail();
}

void Feuille1::closebyright(float x, float y)
{
    if (!dataset::plotsmodel())
        closeplot();
    else if (!fractalbox(x, y))
        return;
    releasetail();
}

} // namespace plot::window
