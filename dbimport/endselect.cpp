#include "dbimport/endselect.h"

#include "dbimport/adoimport.h"
#include "dbimport/browserform.h"
#include "dbimport/criteriaform.h"
#include "dbimport/importcmd.h"
#include "dbimport/links.h"
#include "dbimport/routing.h"
#include "dbimport/selection.h"
#include "dbimport/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/events.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "plot/frame/frame.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <cfloat>
#include <cmath>
#include <functional>

namespace dbimport {

using messages::msgtext;

namespace {

// The records a walk moves on and reads from. value raises when the road
// refuses a value that is not a number.
struct Records {
    std::function<db::Recordset *()> records;
    std::function<void(int reason)> willmove = [](int) {};
    std::function<void()> moved = [] {};
    std::function<double(const QVariant &value)> number;
};

db::Recordset &open(const Records &r)
{
    db::Recordset *rs = r.records();
    if (!rs)
        runtime::raise(runtime::err::ObjectNotSet, QStringLiteral("No records are open"));
    return *rs;
}

// A move with the form's record display around it; false past the end.
bool move(const Records &r, bool first)
{
    db::Recordset &rs = open(r);
    r.willmove(first ? db::movereason::First : db::movereason::Next);
    try {
        if (first)
            rs.movefirst();
        else
            rs.movenext();
    } catch (const runtime::vberror &) {
        r.moved();
        return false;
    }
    r.moved();
    return !rs.iseof();
}

// A value the road cannot read as a number: the walk stops with its record
// and field named.
struct BadValue {
    std::int32_t record;
    QString field;
    QString reason;
};

// The set keeps single values: a number beyond them stops the walk on
// either form rather than reach the set as an infinity.
double insingle(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
        runtime::raise(runtime::err::Overflow);
    return v;
}

// The criteria form's reading: anything that is not a number is 0.
double lenient(const QVariant &value)
{
    double v = 0;
    try {
        v = valuenumber(value);
    } catch (const runtime::vberror &) {
        return 0;
    }
    return insingle(v);
}

// The browser's reading: a null is 0, a number beyond single precision and
// anything that is not a number stop the walk.
double strict(const QVariant &value)
{
    if (value.isNull())
        return 0;
    return insingle(valuenumber(value));
}

class Gathering {
public:
    Gathering(const Records &range, const Records &found, std::int32_t limit)
        : range_(range), found_(found), limit_(limit) {}

    void curve(std::int16_t c);

private:
    void place(std::int32_t k);
    void store(const Records &r, std::int16_t c, std::int32_t k);
    double read(const Records &r, int field);

    const Records &range_;
    const Records &found_;
    std::int32_t limit_;
};

void Gathering::place(std::int32_t k)
{
    if (k <= BlockPoints) {
        state.curpoint = k;
        state.curblock = 1;
        return;
    }
    plot::frame::splitpoint(state.curblock, k, state.curpoint);
}

// A boolean field whose driver hands its values over as numbers (SQLite
// keeps them as 0 and 1) still reads as true, -1, or false, 0.
QVariant fieldvalue(const db::Recordset &rs, int field)
{
    QVariant value = rs.value(field);
    const bool boolean = field >= 0 && field < rs.fieldcount()
                         && rs.fields()[std::size_t(field)].type == db::type::Boolean;
    if (boolean && !value.isNull() && value.typeId() != QMetaType::Bool)
        value = QVariant(value.toBool());
    return value;
}

double Gathering::read(const Records &r, int field)
{
    db::Recordset &rs = open(r);
    try {
        return r.number(fieldvalue(rs, field));
    } catch (const runtime::vberror &e) {
        if (e.number() != runtime::err::TypeMismatch && e.number() != runtime::err::Overflow)
            throw;
        const QString name = field >= 0 && field < rs.fieldcount() ? rs.fields()[std::size_t(field)].name : QString();
        throw BadValue{rs.position() + 1, name, e.description()};
    }
}

void Gathering::store(const Records &r, std::int16_t c, std::int32_t k)
{
    place(k);
    const double x = read(r, sel.selaxes[1][curveslot(c)] - 1);
    const double y = read(r, sel.selaxes[2][curveslot(c)] - 1);
    state.importpts.at(1, state.curpoint, state.curblock, c) = x;
    state.importpts.at(2, state.curpoint, state.curblock, c) = y;
}

// Points are numbered 1 to the curve's count in the order they are found,
// so that a curve whose first find misses still has no hole at point 1.
void Gathering::curve(std::int16_t c)
{
    const std::size_t s = curveslot(c);
    sel.selcurve = c;
    sel.showcurve = c;
    state.curcurve = c;
    surfaces::drz.curcurve = c;
    state.curblock = 1;
    bool on = move(range_, true);
    for (std::int32_t i = 1; i < sel.selfirst[s]; ++i)
        on = move(range_, false);
    std::int32_t &count = sel.storedpoints[s];
    count = 0;
    if (!sel.crittext[s].isEmpty()) {
        bool found = db_findfirst(sel.critconds[s]);
        while (found) {
            store(found_, c, ++count);
            found = db_findnext(sel.critconds[s]);
        }
        return;
    }
    if (!on)
        return;
    store(range_, c, ++count);
    const std::int32_t n = open(range_).recordcount();
    const bool whole = sel.selfirst[s] == 1 && sel.sellast[s] == n;
    const std::int32_t last = whole ? n : sel.sellast[s];
    for (std::int32_t r = std::max(sel.selfirst[s], 1) + 1; r <= last || whole; ++r) {
        if (count >= limit_ || !move(range_, false))
            break;
        store(range_, c, ++count);
    }
}

// The capacity: a criterion may match any record of the source, a range
// holds its own records.
void allocate(std::int32_t n)
{
    std::int32_t maxstored = 0;
    for (std::int16_t c = 1; c <= sel.selcurve; ++c) {
        const std::size_t s = curveslot(c);
        if (!sel.crittext[s].isEmpty())
            sel.storedpoints[s] = n;
        maxstored = std::max(maxstored, sel.storedpoints[s]);
    }
    const TableShape shape = tableshape(maxstored);
    state.importpts.allocate(sel.selcurve, std::max<std::int32_t>(shape.blockdim, 1) * shape.nblocks);
}

void largest()
{
    std::int32_t m = 0;
    for (std::int16_t c = 1; c <= state.importpts.ncurves(); ++c)
        m = std::max(m, sel.storedpoints[curveslot(c)]);
    imp.maxstored = m;
}

// True when every curve's x field is a date field of the records: its values
// are day numbers already.
bool xdatefields(const db::Recordset *rs)
{
    if (!rs || sel.selcurve < 1)
        return false;
    for (std::int16_t c = 1; c <= sel.selcurve; ++c) {
        const int field = sel.selaxes[1][curveslot(c)] - 1;
        if (field < 0 || field >= rs->fieldcount() || keytypeof(rs->fields()[std::size_t(field)].type) != DateKey)
            return false;
    }
    return true;
}

// The fields check: a curve without x or y sends the user back to the
// form; false when the program is ending or the operation was cancelled.
bool fieldscheck(DbForm &f)
{
    for (std::int16_t c = 1; c <= sel.selcurve; ++c) {
        const std::size_t s = curveslot(c);
        if (sel.selaxes[1][s] > 0 && sel.selaxes[2][s] > 0)
            continue;
        if (sel.selaxes[1][s] == 0)
            f.say(1, msgtext(368) + QLatin1Char(' ') + QString::number(sel.selcurve));
        if (sel.selaxes[2][s] == 0)
            f.say(1, msgtext(369) + QLatin1Char(' ') + QString::number(sel.selcurve));
        if (!f.wait())
            return false;
    }
    return true;
}

void start(DbForm &f)
{
    surfaces::drz_mousepointer(0, 0, ui::vbHourglass);
    surfaces::drz_autoredraw(f.number(), 0, -1);
    f.clear(1);
    f.say(1, msgtext(367));
    runtime::DoEvents();
}

// The criteria of the curves up to the one being gathered failed: the
// selection starts again from the beginning. The finder's failure cancelled
// the operation; the new selection needs it going again.
void criteriafailed(DbForm &f)
{
    messages::msgbox(0, msgtext(370), ui::vbCritical, msgtext(98));
    sel.selnew = QStringLiteral("new");
    sel.selcount = 0;
    for (std::int16_t c = 1; c <= sel.selcurve; ++c) {
        sel.crittext[curveslot(c)].clear();
        sel.critconds[curveslot(c)].clear();
    }
    f.clear(1);
    f.say(1, msgtext(371));
    messages::clearcancel();
}

void badvalue(const BadValue &bad)
{
    const QString text = shell::french()
        ? QStringLiteral("Enregistrement %1, champ %2 : la valeur n'est pas un nombre (%3). Aucun fichier n'est écrit.")
        : QStringLiteral("Record %1, field %2: the value is not a number (%3). No data file is written.");
    messages::msgbox(0, text.arg(bad.record).arg(bad.field, bad.reason), ui::vbCritical, msgtext(98));
}

// The walk over every curve; true when it completed.
bool gather(DbForm &f, const Records &range, const Records &found, std::int32_t limit)
{
    try {
        Gathering g(range, found, limit);
        const std::int16_t ncurves = state.importpts.ncurves();
        for (std::int16_t c = 1; c <= ncurves; ++c)
            g.curve(c);
        return true;
    } catch (const BadValue &bad) {
        badvalue(bad);
    } catch (const runtime::vberror &e) {
        messages::errwhere();
        if (e.number() == db::UnknownName || e.number() == db::RefusedStatement)
            criteriafailed(f);
    }
    return false;
}

Records adorecords()
{
    Records r;
    r.records = [] { return state.adors.get(); };
    r.willmove = [](int reason) { links.setrecpos(reason); };
    r.moved = [] { links.showrecpos(); };
    r.number = lenient;
    return r;
}

} // namespace

TableShape tableshape(std::int32_t maxstored)
{
    TableShape t;
    t.blockdim = maxstored;
    while (t.blockdim > BlockPoints) {
        t.blockdim -= BlockPoints;
        ++t.nblocks;
    }
    t.blockdim = t.nblocks > 1 ? BlockPoints : maxstored;
    return t;
}

std::int16_t dbfieldcount() { return state.adors ? std::int16_t(state.adors->fieldcount()) : std::int16_t(0); }

bool gather4()
{
    Feuille4 &f = Feuille4::instance();
    bool prepared = false;
    try {
        const std::int32_t n = db_reccount();
        if (state.finder)
            state.finder->SQLPrefix(imp.basequery + QStringLiteral(" where "));
        allocate(n);
        imp.xdatefields = xdatefields(state.adors.get());
        prepared = true;
    } catch (const runtime::vberror &e) {
        messages::errwhere();
        const int answer = messages::msgask(
                                            e.description() + messages::ops.errwheretext + QStringLiteral(". ")
                                                + msgtext(698),
                                            ui::vbYesNo + ui::vbCritical, msgtext(98));
        prepared = answer == ui::vbYes && state.importpts.ncurves() == sel.selcurve;
    }
    const Records records = adorecords();
    if (!prepared || !gather(f, records, records, imp.maxrec))
        return false;
    sel.selended = QStringLiteral("O");
    largest();
    return true;
}

void endselection()
{
    Feuille4 &f = Feuille4::instance();
    start(f);
    if (!fieldscheck(f))
        return;
    gather4();
    surfaces::drz_mousepointer(0, 0, ui::vbDefault);
    f.Hide();
    run_dbimport();
}

void finselect10()
{
    Feuille10 &f = Feuille10::instance();
    start(f);
    if (!fieldscheck(f))
        return;
    bool done = false;
    try {
        if (state.finder)
            state.finder->SQLPrefix(imp.basequery + QStringLiteral(" where "));
        const std::int32_t n = f.adodc.recordset ? f.adodc.recordset->recordcount() : 0;
        allocate(n);
        imp.xdatefields = xdatefields(f.adodc.recordset);
        Records range;
        range.records = [&f] { return f.adodc.recordset; };
        range.willmove = [&f](int reason) { f.adodc_validate(reason); };
        range.moved = [&f] { f.adodc_reposition(); };
        range.number = strict;
        Records found = adorecords();
        found.willmove = [](int) {};
        found.moved = [] {};
        found.number = strict;
        done = gather(f, range, found, imp.maxrec);
    } catch (const runtime::vberror &) {
        messages::errwhere();
    }
    if (done) {
        sel.selended = QStringLiteral("O");
        state.finder.reset();
        state.adors.reset();
        state.adocn.reset();
        imp.rsopen = QStringLiteral("n");
        imp.connopen = QStringLiteral("n");
        imp.daoopen = QStringLiteral("n");
        largest();
    }
    surfaces::drz_mousepointer(0, 0, ui::vbDefault);
    f.Hide();
    saveimport_ado();
}

} // namespace dbimport
