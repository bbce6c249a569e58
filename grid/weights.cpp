// Weights from the grid: a weight added to the point of the current row,
// deleted, or changed from its cell. Member 7 holds the weight records of
// curve 1, then curve 2, ..., each curve's in ascending abscissa; the
// per-curve tables and the curve records' weight counts follow every
// change. An operation is one step: when a write fails, member 7, the curve
// records and the counts are put back as they were (MemberStep).
#include "grid/weights.h"

#include "grid/editing.h"

#include "grid/feuille8.h"
#include "grid/grid.h"
#include "grid/memberstep.h"
#include "platform/ui/dialogs.h"

#include "dataset/filetable.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/calc/calc.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "shell/utils.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace grid {

namespace {

using dataset::ds;
using messages::msgtext;

constexpr int WeightCol = 5;
// Number of the member that readweight and writeweight address; its records are numbered from 1,
// so 0 is free to mean "no such record" in the searches below.
constexpr int Weights = 7;

// The cells of a row that name its point.
struct RowPoint {
    std::int32_t record = 0;
    float x = 0;
    std::int16_t curve = 0;
    std::int32_t point = 0;
};

// Gives nullopt for blank text, text that isnumtext refuses and text whose conversion raises an
// error, so a blank cell is never taken for zero.
std::optional<double> numberof(QString text)
{
    text = text.trimmed();
    if (text.isEmpty() || shell::isnumtext(text) != -1)
        return std::nullopt;
    try {
        return runtime::CDbl(text);
    } catch (const runtime::vberror &) {
        return std::nullopt;
    }
}

void invalidentry()
{
    messages::msgbox(0, msgtext(118), ui::vbQuestion, msgtext(98));
}

void notfound()
{
    messages::msgbox(0, msgtext(1114), ui::vbCritical, msgtext(98));
}

// The row's record, abscissa, curve and point; nullopt (message 118) when
// one is not a number of its kind or the curve is not one of the set's.
std::optional<RowPoint> rowpoint(int row)
{
    ui::FlexGrid &g = feuille8().Grid1;
    std::optional<double> v[5];
    // Reading moves the grid's current column and leaves it at 4; a caller that goes on using the
    // current cell has to set it again.
    for (int c = 0; c <= 4; ++c) {
        g.setCol(c);
        v[c] = numberof(g.cellText(row, c));
    }
    // Accepts only whole numbers from 0 to high, which keeps the narrowing casts in the return
    // statement within range. With 3 curves, a curve cell of 2 passes, while 2.5 and 4 are
    // refused; 0 falls to the separate test for less than 1.
    const auto whole = [](const std::optional<double> &d, double high) {
        return d && *d == std::floor(*d) && *d >= 0 && *d <= high;
    };
    const double longmax = std::numeric_limits<std::int32_t>::max();
    if (!whole(v[0], longmax) || !v[1] || !whole(v[3], ds.ncurves) || *v[3] < 1 || !whole(v[4], longmax)
        || std::fabs(*v[1]) > std::numeric_limits<float>::max()) {
        invalidentry();
        return std::nullopt;
    }
    return RowPoint{std::int32_t(*v[0]), float(*v[1]), std::int16_t(*v[3]), std::int32_t(*v[4])};
}

// The checks every add and delete makes first: the weight column, a point
// in the row and the user's confirmation.
std::optional<RowPoint> confirmedpoint()
{
    ui::FlexGrid &g = feuille8().Grid1;
    if (g.Col() != WeightCol) {
        messages::msgbox(0, msgtext(1108), ui::vbInformation, QStringLiteral("information"));
        return std::nullopt;
    }
    // The row is kept and the weight cell made current again even when rowpoint fails, because the
    // callers write their result into the current cell.
    const int row = g.Row();
    const std::optional<RowPoint> p = rowpoint(row);
    g.setRow(row);
    g.setCol(WeightCol);
    if (!p)
        return std::nullopt;
    const QString text = msgtext(1122) + QString::number(p->curve) + QStringLiteral("-") + QString::number(p->point)
                       + msgtext(287);
    if (messages::msgask(text, ui::vbYesNo + ui::vbQuestion, QStringLiteral("information")) != ui::vbYes)
        return std::nullopt;
    return p;
}

// The record also stays in ds.weightbuf. changeweight and changetext rely on that side effect, so
// a read placed between them would change which record is shown and written back.
dataset::weightrec readweight(std::int32_t r)
{
    ds.weightbuf = dataset::decode<dataset::weightrec>(files::Get(Weights, r, dataset::weightrec::length));
    return ds.weightbuf;
}

void writeweight(std::int32_t r, const dataset::weightrec &w)
{
    files::Put(Weights, r, dataset::encode(w));
}

// The curve record's count of weight values from the table.
void writecurvecount(std::int16_t curve)
{
    // The record is read first so that its other fields survive the write. The count comes from
    // ds.weightcount, which must already hold the new value.
    ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, curve, dataset::curverec::length));
    ds.curvebuf.nweights = ds.weightcount[curve];
    files::Put(2, curve, dataset::encode(ds.curvebuf));
    dataset::setdirty(2, -1);
}

// Only the curves after the changed one move; the curve itself keeps its start. With counts 3, 2
// and 4 the starts are 1, 4 and 6; a weight added to curve 1 makes them 1, 5 and 7.
void shiftfirsts(std::int16_t curve, int by)
{
    for (int j = curve + 1; j <= ds.ncurves; ++j)
        ds.weightfirst[j] += by;
}

// The members and weight tables before a weight operation, put back when
// one of its writes fails.
void showweight(float w)
{
    ui::FlexGrid &g = feuille8().Grid1;
    g.setCol(WeightCol);
    g.setText(runtime::CStr(w));
}

// The text of changeweight's question: the abscissa, or its date when the
// abscissae are day numbers, then the current weight.
QString changetext(std::int32_t r, float x)
{
    QString text;
    const QString dates = ds.generalbuf.xdates;
    if (dates != QLatin1String("o") && dates != QLatin1String("O")) {
        text = msgtext(624) + QString::number(r) + QStringLiteral(" = ") + runtime::CStr(x);
    } else {
        // The abscissa is rounded to the nearest whole day before it is split into year, month and
        // day.
        const std::int32_t d = std::int32_t(std::lround(double(x)));
        calc::CalcComponent &c = calc::calcobj();
        const QString crlf = QStringLiteral("\r\n");
        text = QStringLiteral("année/year         =") + QString::number(c.dayyear(d)) + crlf
             + QStringLiteral("mois/month         =") + QString::number(c.daymonth(d)) + crlf
             + QStringLiteral("jour/day              =") + QString::number(c.dayofmonth(d));
    }
    // The weight shown is the one in ds.weightbuf, so record r must have been read just before the
    // call.
    return text + QStringLiteral("\r\n\r\n") + msgtext(1119) + QString::number(r) + QStringLiteral(" = ")
         + runtime::CStr(ds.weightbuf.weight);
}

} // namespace

// Asks until it gets a usable weight or the user gives up. A return of 0 may be a typed zero or an
// abandoned question, so callers test messages::cancelled() before using it.
float askweight(const QString &text)
{
    const QString prompt = text + QStringLiteral("\r\n") + msgtext(1109);
    for (;;) {
        QString answer;
        if (messages::askbox(answer, prompt, msgtext(96), QStringLiteral("0"), 0, 0) == ui::Outcome::closed)
            return 0;
        if (answer.isEmpty()) {
            if (messages::msgask(msgtext(101), ui::vbYesNo + ui::vbQuestion, msgtext(99)) == ui::vbYes)
                continue;
            messages::markcancelled();
            return 0;
        }
        if (shell::isnumtext(answer) != -1) {
            invalidentry();
            continue;
        }
        const double d = runtime::CDbl(answer);
        // The range is tested in double precision, before narrowing, so that a value too large for
        // a float is refused with message 236 and asked for again.
        if (std::isfinite(d) && d >= 0 && d <= std::numeric_limits<float>::max())
            return float(d);
        messages::msgbox(0, msgtext(236), ui::vbCritical, msgtext(98));
    }
}

// Returns the first record of the curve with exactly this weight and abscissa, or 0 when none
// matches or the curve has no weights. The comparison is between floats, so callers narrow their
// values first.
std::int32_t matchweight(std::int16_t curve, float x, float weight)
{
    const std::int32_t first = ds.weightfirst[curve];
    for (std::int32_t r = first; r <= first + ds.weightcount[curve] - 1; ++r) {
        const dataset::weightrec w = readweight(r);
        if (w.weight == weight && w.x == x)
            return r;
    }
    return 0;
}

void addweight()
{
    messages::clearcancel();
    const std::optional<RowPoint> p = confirmedpoint();
    if (!p)
        return;
    const float w = askweight(QString());
    if (messages::cancelled())
        return;
    ui::FlexGrid &g = feuille8().Grid1;
    const int row = g.Row();
    // The new weight is shown before the members are written; the old text is kept to restore the
    // cell if the step fails.
    const QString old = g.cellText(row, WeightCol);
    showweight(w);
    MemberStep step;
    const bool done = step.run([&] {
        const std::int16_t curve = p->curve;
        const std::int32_t first = ds.weightfirst[curve];
        std::int32_t at = 1;
        // The search runs backwards for the last smaller abscissa. For records 4 to 6 with
        // abscissae 1, 3 and 5, a new 3 passes over 6 and 5, stops at 4 and goes in at 5, ahead of
        // its equal. With no smaller abscissa it takes the curve's first place.
        if (ds.nweights > 0) {
            at = first;
            for (std::int32_t r = first + ds.weightcount[curve] - 1; r >= first; --r) {
                if (readweight(r).x < p->x) {
                    at = r + 1;
                    break;
                }
            }
        }
        // Records move up from the last one down, since the other direction would overwrite
        // records not yet read. With 6 records and place 5, 6 goes to 7, then 5 to 6. The loop
        // needs the old total, so the counts rise afterwards.
        for (std::int32_t r = ds.nweights; r >= at; --r)
            writeweight(r + 1, readweight(r));
        ++ds.weightcount[curve];
        ++ds.nweights;
        // A stale record left by a deletion is taken again before the
        // member grows.
        if (ds.delweights > 0)
            --ds.delweights;
        shiftfirsts(curve, 1);
        ds.weightbuf = dataset::weightrec{p->record, curve, p->x, w};
        writeweight(at, ds.weightbuf);
        dataset::setdirty(7, -1);
        writecurvecount(curve);
        if (ds.nweights > 0)
            ds.hasweights = QStringLiteral("O");
    });
    if (!done) {
        g.setRow(row);
        g.setCol(WeightCol);
        g.setText(old);
    }
}

void delweight()
{
    messages::clearcancel();
    const std::optional<RowPoint> p = confirmedpoint();
    if (!p)
        return;
    const std::int16_t curve = p->curve;
    std::int32_t at = 0;
    if (ds.nweights > 0) {
        const std::int32_t first = ds.weightfirst[curve];
        // The search stops at the first equal abscissa; if the point has several weights, one call
        // deletes only that one.
        for (std::int32_t r = first; r <= first + ds.weightcount[curve] - 1 && at == 0; ++r)
            if (readweight(r).x == p->x)
                at = r;
    }
    if (at == 0) {
        notfound();
        return;
    }
    ui::FlexGrid &g = feuille8().Grid1;
    const int row = g.Row();
    MemberStep step;
    const bool done = step.run([&] { removeweight(curve, at); });
    if (done) {
        g.setRow(row);
        g.setCol(WeightCol);
        g.setText(QString());
    }
}

// Closes the gap at record at, which must belong to the curve, and updates tables and counts. It
// does no rollback itself; delweight runs it inside a MemberStep.
void removeweight(std::int16_t curve, std::int32_t at)
{
    // Moving down runs in ascending order. With 6 records and at = 4, 5 goes to 4 and 6 to 5; the
    // old record 6 remains in the member and is counted in delweights.
    for (std::int32_t r = at + 1; r <= ds.nweights; ++r)
        writeweight(r - 1, readweight(r));
    --ds.weightcount[curve];
    --ds.nweights;
    shiftfirsts(curve, -1);
    dataset::setdirty(15, -1);
    dataset::setdirty(7, -1);
    writecurvecount(curve);
    ++ds.delweights;
    ds.hasweights = ds.nweights <= 0 ? QStringLiteral("n") : QStringLiteral("O");
}

void changeweight(std::int16_t curve, std::int32_t record, float x)
{
    (void)curve;
    readweight(record);
    const float w = askweight(changetext(record, x));
    if (messages::cancelled())
        return;
    showweight(w);
    MemberStep step;
    step.run([&] {
        // Only the weight changes, so the abscissa order, the starts and the counts stay valid.
        ds.weightbuf.weight = w;
        writeweight(record, ds.weightbuf);
        dataset::setdirty(7, -1);
    });
}

// Chooses between adding and changing by the cell's content. A blank cell adds; otherwise the
// weight, abscissa and curve in the row must lead to a stored record, which is then changed.
void weightcell()
{
    messages::clearcancel();
    ui::FlexGrid &g = feuille8().Grid1;
    const int row = g.Row();
    const QString cell = g.cellText(row, WeightCol).trimmed();
    if (cell.isEmpty()) {
        addweight();
        return;
    }
    const std::optional<double> w = numberof(cell);
    const std::optional<double> x = numberof(g.cellText(row, 1));
    const std::optional<double> c = numberof(g.cellText(row, 3));
    if (!w || !x || !c || *c != std::floor(*c) || *c < 1 || *c > ds.ncurves) {
        invalidentry();
        return;
    }
    const auto curve = std::int16_t(*c);
    // With no matching record, a cell of 0 counts as a point without a weight and leads to an
    // addition, while any other value is reported as not found.
    const std::int32_t r = matchweight(curve, float(*x), float(*w));
    if (r > 0)
        changeweight(curve, r, float(*x));
    else if (float(*w) == 0)
        addweight();
    else
        notfound();
}

} // namespace grid
