// Point identification, the kind of picture a plot window shows, and the
// date parts of the information line.
#include "plot/curves/points.h"

#include "plot/curves/curves.h"

#include "dataset/dataset.h"
#include "messages/messages.h"
#include "options/plotoptions.h"
#include "platform/runtime/format.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/frame.h"
#include "shell/state.h"
#include "shell/shell.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace plot::curves {

namespace {

using plot::frame::pf;

// The tolerance of one axis: its extent from the origin over a tenth of the
// screen width; a range spanning 0 takes its whole extent.
float tolerance(float low, float high, float origin, float tenth, bool xaxis)
{
    // The result is in data units. With a screen 1920 wide, tenth is 192, so an x range from -50
    // to 50 falls through to the last line and gives 100 / 192, about 0.52.
    if (xaxis) {
        if (low >= 0)
            return (high + origin) / tenth;
        if (high <= 0)
            return (std::fabs(low) - origin) / tenth;
    } else {
        if (high <= 0)
            return (std::fabs(low) - std::fabs(origin)) / tenth;
        if (low >= 0)
            return (std::fabs(high) - std::fabs(origin)) / tenth;
    }
    return (high - low) / tenth;
}

// The ordinate of a point as the plot shows it, weighted: on a
// semilogarithmic axis the table holds the logarithm, so the weight adds
// its own logarithm.
float shownordinate(float w, float y)
{
    // The logarithm of a product is the sum of the logarithms, and std::log is the natural one: a
    // weight of 2 raises the stored value by 0.693. A weight of 0 or less has no logarithm and
    // leaves y as it is.
    if (pf.semilogmode == u"semilog")
        return w > 0 ? y + std::log(w) : y;
    return w * y;
}

} // namespace

// Takes px and py in the units of pointtab and returns the first point in curve and point order
// that lies within both tolerances, which need not be the nearest. A hit also sets the drawing
// colour to that of its curve.
QString pointat(float px, float py)
{
    const float tenth = float(shell::shell.scrwidth) / 10;
    const float dx = tolerance(pf.plotx1, pf.plotx2, pf.xorigin, tenth, true);
    const float dy = tolerance(pf.ploty1, pf.ploty2, pf.yorigin, tenth, false);
    for (int c = 1; c <= dataset::ds.ncurves; ++c) {
        const std::int32_t stored = dataset::ds.storedpoints[c];
        for (std::int32_t k = 1; k <= stored; ++k) {
            std::int16_t block;
            std::int32_t offset;
            pointplace(k, block, offset);
            const float x = cv.pointtab(1, offset, block, c);
            // Written as a negation so that an x that is not a number is skipped too. The
            // comparison is strict, so a tolerance of 0 matches nothing.
            if (!(std::fabs(x - px) < dx))
                continue;
            const float w = cv.usecurvefactor != 0 || k == stored ? cv.ycoef[c]
                                                                   : plot::frame::pointweight(c, 1, x);
            const float y = cv.pointtab(2, offset, block, c);
            // The first point close enough in x decides for its curve: when its y is too far off,
            // the search goes on with the next curve.
            if (!(std::fabs(shownordinate(w, y) - py) < dy))
                break;
            // The returned name is taken from ds.curvebuf and not from cv.curvenames, so this call
            // for curve c has to come first.
            dataset::getrec(0, 2, std::int16_t(c), 0, 2, QStringLiteral("r"));
            surfaces::drz_forecolor(191, cv.curgraph, links.palette(curvepalidx(c)));
            return dataset::ds.curvebuf.name.left(12).leftJustified(12, u' ');
        }
    }
    // At 14 and 13 characters these texts are longer than the 12 of a curve name, so they cannot
    // equal one.
    return shell::shell.langletter.toUpper() == u"A" ? QStringLiteral("not identified")
                                                     : QStringLiteral("non identifié");
}

// Surface goes before polar, and the backpic case overwrites both because it is tested last. When
// no case applies, the window keeps its former entries.
void setwinkind(std::int16_t w)
{
    const options::PlotOptions &opts = options::plotopts;
    if (options::surfaceplot() || options::polar()) {
        cv.winkind[w][1] = options::surfaceplot() ? QStringLiteral("surface") : QStringLiteral("polar");
        cv.winkind[w][2] = QString::number(opts.fillstyle);
    }
    if (dataset::plotsmodel() && plot::frame::pf.su.fracengine == u"vb") {
        cv.winkind[w][1] = QStringLiteral("backpic");
        cv.winkind[w][2] = QStringLiteral("vb");
    }
}

// Sets one field and the kind that tells fmtcdat which field to read; the other fields keep their
// values. An unknown kind leaves part unchanged after the message.
void letcdat(int kind, std::int32_t value, const QString &text, cdatrec &part)
{
    switch (kind) {
    case 1:
        part.year = value;
        part.kind = QStringLiteral("y");
        break;
    case 2:
        // Cut or padded to exactly 3 characters: "mars" becomes "mar".
        part.month = text.left(3).leftJustified(3, u' ');
        part.kind = QStringLiteral("m");
        break;
    case 3:
        part.day = std::int16_t(value);
        part.kind = QStringLiteral("d");
        break;
    default:
        messages::msgbox(0, QStringLiteral("letcdat : valeur inconnue"), ui::vbOKOnly, QString());
    }
}

QString fmtcdat(const cdatrec &part, const QString &pattern)
{
    if (part.kind == u"y")
        return runtime::Format(int(part.year), pattern);
    if (part.kind == u"m")
        return runtime::Format(part.month, pattern);
    if (part.kind == u"d")
        return runtime::Format(int(part.day), pattern);
    return QStringLiteral("???");
}

float maxsingle(float a, float b)
{
    return b > a ? b : a;
}

} // namespace plot::curves
