/*
 * Computes paging, widths and label positions from the arguments alone; the callers apply the
 * results to the window. The functions share one convention: rowzero "n" means row 0 holds titles
 * and "o" means it holds a record, so a page has room for PageRows - 1 or PageRows records.
 */
#include "grid/pages.h"

#include "grid/state.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace grid {

std::int32_t lastpage(std::int32_t n)
{
    // Page k starts at record 2000 * k: 4000 records give last page 2, which shows record 4000
    // alone.
    return n > PageRows ? n / PageRows : 0;
}

QString sizeclass(std::int32_t n)
{
    if (n > PageRows)
        return QStringLiteral("s3");
    if (n == PageRows)
        return QStringLiteral("s2");
    return QStringLiteral("s1");
}

bool titlesinrow(const QString &pair)
{
    static const QStringList rowpairs{QStringLiteral("s0s1"), QStringLiteral("s1s1"),
                                      QStringLiteral("s1s2"), QStringLiteral("s1s3")};
    // A set opened as "s1" keeps its titles in row 0 even after growing to "s2" or "s3"; one
    // opened at 2000 records or more gives "s0s2" or "s0s3" and uses the labels.
    return rowpairs.contains(pair);
}

std::int32_t rowsfor(std::int32_t n)
{
    if (n >= PageRows)
        return PageRows;
    return n > 0 ? n + 1 : 2;
}

bool onepage(std::int32_t n, const QString &rowzero)
{
    // With titles in row 0, 1999 records fit and 2000 do not.
    return rowzero == QLatin1String("n") ? n + 1 <= PageRows : n <= PageRows;
}

std::int16_t widthtwips(std::int32_t chars, std::int16_t fontsize)
{
    // The product is a 16-bit Integer, as the grid always computed it: a
    // wide column in a large font overflows rather than wrapping round.
    const std::int64_t product = std::int64_t(chars) * 100 * fontsize;
    // At size 8, 40 characters give 32000 and so 4000 twips; 41 give 32800 and raise the error.
    if (product > std::numeric_limits<std::int16_t>::max() || product < std::numeric_limits<std::int16_t>::min())
        runtime::raise(runtime::err::Overflow);
    return runtime::CInt(double(product) / 8.0);
}

int digitsof(std::int32_t n)
{
    // Widened before abs, because the lowest 32-bit value has no positive counterpart in 32 bits.
    return int(QString::number(std::abs(std::int64_t(n))).size());
}

NavWindow navwindow(const QString &word, std::int32_t gridcount, std::int32_t gridpage,
                    std::int32_t slidervalue, std::int32_t slidermax)
{
    NavWindow w;
    const auto top = [&](std::int32_t first, std::int32_t last) {
        w.first = first;
        w.last = last;
        w.row = 0;
        w.rowzero = QStringLiteral("o");
    };
    const auto underheader = [&](std::int32_t last) {
        w.first = 1;
        w.last = last;
        w.row = 1;
        w.rowzero = QStringLiteral("n");
    };
    if (word == QLatin1String("affiche") || word == QLatin1String("restaure") || word == QLatin1String("free0")) {
        if (gridcount >= PageRows)
            top(1, PageRows);
        else
            underheader(gridcount);
    } else if (word == QLatin1String("premier")) {
        underheader(PageRows - 1);
    } else if (word == QLatin1String("dernier")) {
        // A full page ending at the last record, not aligned on the pages of "suivant": 4500
        // records show 2501 to 4500.
        top(gridcount - (PageRows - 1), gridcount);
    } else if (word == QLatin1String("suivant")) {
        // gridpage is the page to show, already advanced. With 4500 records, page 2 runs from 4000
        // to 4500 and asks for clearing, as it cannot overwrite every old row.
        const std::int32_t first = PageRows * gridpage;
        w.clearfirst = first + (PageRows - 1) > gridcount;
        top(first, std::min(first + (PageRows - 1), gridcount));
    } else if (word == QLatin1String("precedt")) {
        if (gridpage >= 1) {
            top(PageRows * gridpage, PageRows * gridpage + (PageRows - 1));
        } else {
            underheader(PageRows - 1);
            w.blankrow0 = true;
        }
    } else if (word == QLatin1String("sldchange")) {
        // The slider gives the last record shown: value 3 of 4 over 6000 records gives 4500, hence
        // 2501 to 4500. A maximum of 0 gives an empty window instead of a division by zero.
        const std::int32_t last =
            slidermax > 0 ? std::int32_t(runtime::Int(double(slidervalue) / slidermax * gridcount)) : 0;
        top(last - (PageRows - 1), last);
    } else if (word.startsWith(QLatin1String("crit "))) {
        w.criteria = true;
        w.rowzero = QStringLiteral("o");
    } else {
        w.known = false;
    }
    // A window never starts before record 1: a slider near its start or a
    // short set would otherwise read the bytes before the first point.
    w.first = std::max<std::int32_t>(w.first, 1);
    return w;
}

LabelPlaces labelplaces(const runtime::Array<std::int32_t, 0, 8> &labelleft, std::int32_t col0width,
                        std::int32_t hdroffset)
{
    LabelPlaces p;
    p.left = labelleft;
    // A label scrolled past column 0 stops at that column's right edge instead of sliding over it.
    for (int k = 2; k <= 8; ++k)
        p.left[k] = std::max(col0width, labelleft[k] - hdroffset);
    for (int k = 2; k <= 8; ++k)
        p.shown[k] = 1;
    // Labels pushed to the same edge would overlap, so only the last of them stays. With column 0
    // at 500 and 1000 scrolled off, labels at 500, 1500 and 2500 move to 500, 500 and 1500, and
    // the first is hidden.
    for (int i = 2; i <= 7; ++i)
        if (p.left[i] >= p.left[i + 1])
            p.shown[i] = 0;
    return p;
}

} // namespace grid
