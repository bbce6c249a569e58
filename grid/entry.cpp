// Point entry from the grid: a series of points typed in the entry frame and
// added at the end of the open data set. The series works on a working copy
// of the main file: every validated point is written there and shown in the
// grid, and the end of the series puts the copy in the data file's place by
// a rebuild from the members. A cancel (or the window closing) keeps the
// points already finished; a failure throws the whole series away, so the
// data file either holds every finished point with counts that describe
// them, or is exactly as it was.
#include "grid/entry.h"

#include "grid/editing.h"

#include "grid/feuille8.h"
#include "grid/grid.h"
#include "grid/newset.h"
#include "grid/state.h"
#include "platform/ui/dialogs.h"

#include "dataset/capacity.h"
#include "dataset/general.h"
#include "dataset/backup.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/opening.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "editing/session.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "plot/content/state.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"

#include <algorithm>
#include <vector>

namespace grid {

namespace {

using dataset::ds;
using messages::msgtext;

constexpr long Yellow = 0xFFFF, Green = 0x8000, White = 0xFFFFFF;
// Point records moved per read and write when the new curve record makes
// room in the header.
constexpr std::int32_t MoveBlock = 32768;

// How a validation ends: the handler waits for the next value, the point is
// stored and the series goes on, the series ends (complete, cancelled) or
// fails.
enum class Flow { Wait, Go, Done, Cancel, Fail };

// The open series: its working copy and what the grid held before it.
struct Series {
    bool open = false;
    editing::EditSession session;
    std::int32_t gridcount = 0;
    GridBounds bounds;
    runtime::DynArray<std::int32_t> weightcount;
    runtime::DynArray<std::int32_t> weightfirst;
    QString hasweights;
    // The curve record the series writes its count into.
    dataset::curverec curve;
    // Rows that existed before the series and received one of its points.
    std::vector<int> filledrows;
};

Series &series()
{
    static Series s;
    return s;
}

QString blanks() { return QStringLiteral("  "); }

void readgeneral()
{
    dataset::loadgeneralrec();
}

void writegeneral()
{
    files::Put(3, 1, dataset::encode(ds.generalbuf));
    dataset::setdirty(3, -1);
}

Flow cancelentry()
{
    ++messages::ops.opcount;
    messages::markcancelled();
    return Flow::Cancel;
}

// A new curve record as every new data set starts one: weight 1, no
// weights, colour and shift 0.
dataset::curverec newcurverec(const QString &name)
{
    dataset::curverec c;
    c.name = name.left(40);
    c.weight = 1;
    return c;
}

void entrycolours(Feuille8 &f)
{
    f.Text4.setBackColor(Yellow);
    f.Text5.setBackColor(Yellow);
    f.Text5.setForeColor(Green);
}

// The weight of a new curve, asked when the set is weighted; false when the
// user cancelled.
bool newcurveweight()
{
    if (!weighted()) {
        ds.curvebuf.weight = 1;
        return true;
    }
    for (;;) {
        QString answer;
        if (messages::askbox(answer, msgtext(673), msgtext(426), QStringLiteral("1"), 0, 0) == ui::Outcome::closed)
            return true;
        bool again = false;
        if (answer.isEmpty())
            again = messages::msgask(msgtext(4), ui::vbOKCancel + ui::vbExclamation, msgtext(99)) == ui::vbOK;
        else if (shell::isnumtext(answer) != -1)
            again = messages::msgask(msgtext(8), ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes;
        else {
            ds.curvebuf.weight = runtime::CSng(answer);
            return true;
        }
        if (!again) {
            ++messages::ops.opcount;
            messages::markcancelled();
            messages::abortop();
            return false;
        }
    }
}

// The count question of the series: the answer, or nullopt with the flow
// that ends the series. A new curve refuses "0" (message 864).
std::optional<QString> askcount(const QString &title, const QString &defaulttext, bool newcurve, Flow &flow)
{
    for (;;) {
        QString answer;
        if (messages::askbox(answer, msgtext(7) + QString::number(ds.ncurves), title, defaulttext, 0, 0)
            == ui::Outcome::closed) {
            flow = Flow::Cancel;
            return std::nullopt;
        }
        bool again = true;
        if (answer.isEmpty()) {
            again = messages::msgask(msgtext(101), ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes;
        } else if (shell::isnumtext(answer) != -1) {
            again = messages::msgask(msgtext(8), ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes;
        } else if (answer == QLatin1String("0")) {
            if (!newcurve)
                return answer;
            messages::msgbox(0, msgtext(864), ui::vbInformation, msgtext(98));
        } else if (runtime::CDbl(answer) >= 1) {
            return answer;
        } else {
            again = messages::msgask(msgtext(9), ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes;
        }
        if (!again) {
            flow = cancelentry();
            return std::nullopt;
        }
    }
}

// The count question, its answer kept as the count announced and as the
// points still to come; else the flow that ends the series.
Flow keepcount(const QString &title, const QString &defaulttext, bool newcurve, QString &answer,
               std::int16_t &left, std::int16_t &total)
{
    Flow flow = Flow::Go;
    const std::optional<QString> typed = askcount(title, defaulttext, newcurve, flow);
    if (!typed)
        return flow;
    answer = *typed;
    left = total = runtime::CInt(*typed);
    return Flow::Go;
}

// The name of a new curve; nullopt when the box was closed.
std::optional<QString> askcurvename()
{
    QString name;
    if (messages::askbox(name, msgtext(288), msgtext(426), msgtext(671), 0, 0) == ui::Outcome::closed)
        return std::nullopt;
    return name;
}

// A new curve: counted in the tables and the general record, then its count.
Flow startcurve(Feuille8 &f)
{
    EntryState &e = f.entrystate;
    e.newcurve = QStringLiteral("o");
    ds.curvebuf.nweights = 0;
    if (!newcurveweight())
        return Flow::Cancel;
    const std::int16_t nc = ++ds.ncurves;
    ds.storedpoints.redim(0, nc, true);
    ds.weightcount.redim(0, nc, true);
    ds.weightfirst.redim(0, nc, true);
    ds.storedpoints[nc] = 1;
    ds.weightcount[nc] = 0;
    ds.weightfirst[nc] = ds.nweights + 1;
    ds.generalbuf.ncurves = nc;
    writegeneral();
    series().curve = ds.curvebuf;
    return keepcount(msgtext(100), QStringLiteral("1"), true, e.newanswer, e.newleft, e.newtotal);
}

// The questions of the first point: a new curve or the last one continued.
Flow firstpoint(Feuille8 &f)
{
    EntryState &e = f.entrystate;
    if (!files::isOpen(dataset::MainFile)) {
        dataset::openset(0, QStringLiteral("111000"), ds.commentreclen);
        if (messages::testflag(4))
            return Flow::Fail;
    }
    if (ds.ncurves == 0) {
        QString title;
        if (messages::askbox(title, msgtext(133), msgtext(426), msgtext(120), 0, 0) == ui::Outcome::closed)
            return Flow::Cancel;
        plot::content::pc.plottitle = title;
        ds.generalbuf.title = title.left(50);
        const std::optional<QString> name = askcurvename();
        if (!name)
            return Flow::Cancel;
        ds.curvebuf = newcurverec(*name);
        if (messages::msgask(msgtext(137), ui::vbYesNo + ui::vbQuestion, msgtext(426)) == ui::vbYes)
            ds.generalbuf.weighted = QStringLiteral("O");
        return startcurve(f);
    }
    if (messages::msgask(msgtext(6), ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, msgtext(37)) == ui::vbYes) {
        if (ds.ncurves < dataset::MaxSetCurves) {
            const std::optional<QString> name = askcurvename();
            if (!name)
                return Flow::Cancel;
            ds.curvebuf = newcurverec(*name);
            return startcurve(f);
        }
        // A set of as many curves as a data set holds takes no new one: the
        // points go on its last curve.
        messages::msgbox(0,
                         dataset::toomanycurves(ds.ncurves + 1)
                             + (shell::french() ? QStringLiteral(" : les points vont à la dernière courbe.")
                                                : QStringLiteral(": the points go on the last curve.")),
                         ui::vbExclamation, msgtext(98));
    }
    const std::int16_t nc = ds.ncurves;
    ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, nc, dataset::curverec::length));
    series().curve = ds.curvebuf;
    ds.storedpoints[nc] = ds.curvebuf.npoints + 1;
    return keepcount(msgtext(10), QStringLiteral("0"), false, e.oldanswer, e.oldleft, e.oldtotal);
}

// The point written to the working copy at the end of the point records,
// its curve's count and the general record updated, and its grid row.
void storepoint(Feuille8 &f)
{
    Series &s = series();
    EntryState &e = f.entrystate;
    const std::int16_t nc = ds.ncurves;
    f.Text3.setBackColor(White);
    f.Text3.setText(QString());
    s.curve.npoints = ds.storedpoints[nc];
    ds.curvebuf = s.curve;
    files::Put(2, nc, dataset::encode(ds.curvebuf));
    dataset::setdirty(2, -1);

    dataset::pointrec p;
    p.x = runtime::CDbl(e.xtext);
    p.y = runtime::CDbl(e.ytext);
    p.curve = nc;
    p.point = ds.storedpoints[nc];
    p.filtercode = QStringLiteral("0");
    bounds.xmin = std::min(bounds.xmin, p.x);
    bounds.xmax = std::max(bounds.xmax, p.x);
    bounds.ymin = std::min(bounds.ymin, p.y);
    bounds.ymax = std::max(bounds.ymax, p.y);
    readgeneral();
    const dataset::generalrec &g = ds.generalbuf;
    if (g.filter != QLatin1String("n") && g.filteraxis == QLatin1String("X") && shell::ascof(g.filterpos) >= 45) {
        const std::int16_t code = dataset::lettercode(g.filterpos);
        if (code != 0)
            p.filtercode = QString::number(code % 10);
        ds.generalbuf.filterorigin = p.x;
    }
    ds.pointbuf = p;
    s.session.beginwrite();
    files::Put(dataset::MainFile, dataset::pointpos(nc, grid.gridcount), dataset::encode(p));
    files::Flush(dataset::MainFile);
    ++ds.reccount;
    ++ds.npointrecs;
    dataset::setdirty(1, -1);
    writegeneral();
    ds.emptyset = QStringLiteral("n");

    ui::FlexGrid &grid1 = f.Grid1;
    const int rows = grid1.Rows();
    if (rows > grid.gridcount) {
        putgridrow(rows, grid.gridcount, float(p.x), float(p.y), nc, p.point);
        s.filledrows.push_back(rows - 1);
    } else {
        const QString tab = QStringLiteral("\t");
        grid1.AddItem(QString::number(grid.gridcount) + tab + e.xtext + tab + e.ytext + tab + QString::number(nc)
                      + tab + QString::number(p.point));
    }
    grid1.Refresh();
}

// What the series does after a point is stored: the next prompt, or its end.
Flow countpoint(Feuille8 &f)
{
    EntryState &e = f.entrystate;
    if (e.validated != 0) {
        if (e.newleft >= 1)
            --e.newleft;
        else if (e.oldleft >= 1)
            --e.oldleft;
        else
            return Flow::Done;
    } else {
        if (e.newleft < 1 && e.oldleft < 1)
            return Flow::Done;
        e.validated = 1;
        if (e.oldleft >= 1)
            --e.oldleft;
        if (e.newleft >= 1)
            --e.newleft;
    }
    ++e.pointno;
    f.majtext4(e.pointno, e.oldtotal, e.newtotal);
    return Flow::Wait;
}

Flow abscissa(Feuille8 &f)
{
    EntryState &e = f.entrystate;
    e.xtext = f.entrytext;
    if (e.xtext.isEmpty())
        return messages::msgask(msgtext(4), ui::vbOKCancel + ui::vbExclamation, msgtext(99)) == ui::vbOK ? Flow::Wait : cancelentry();
    if (shell::isnumtext(e.xtext) != -1) {
        // The abscissa is asked again after either answer: nothing is stored.
        ui::goeson(messages::msgask(msgtext(8), ui::vbYesNo + ui::vbQuestion, msgtext(98)).outcome());
        return Flow::Wait;
    }
    f.entryphase = QStringLiteral("n");
    f.Text4.setText(msgtext(5) + blanks() + QString::number(e.pointno));
    return Flow::Wait;
}

Flow ordinate(Feuille8 &f)
{
    EntryState &e = f.entrystate;
    e.ytext = f.entrytext;
    const QString prompt = msgtext(5) + blanks() + QString::number(e.pointno);
    if (e.ytext.isEmpty()) {
        if (messages::msgask(msgtext(4), ui::vbOKCancel + ui::vbExclamation, msgtext(99)) != ui::vbOK)
            return cancelentry();
        f.Text4.setText(prompt);
        return Flow::Wait;
    }
    if (shell::isnumtext(e.ytext) != -1) {
        if (messages::msgask(msgtext(8), ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes)
            f.Text4.setText(prompt);
        return Flow::Wait;
    }
    f.entryphase = QStringLiteral("o");
    return Flow::Go;
}

Flow validate(Feuille8 &f)
{
    EntryState &e = f.entrystate;
    if (e.pointno == 0) {
        e.newanswer.clear();
        e.oldanswer.clear();
        e.validated = 0;
        e.newcurve = QStringLiteral("n");
        e.pointno = 1;
        f.entryphase = QStringLiteral("o");
    }
    f.Frame4.setEnabled(true);
    f.Commande10.setEnabled(true);
    entrycolours(f);
    if (f.entryphase == QLatin1String("o"))
        return abscissa(f);
    const Flow value = ordinate(f);
    if (value != Flow::Go)
        return value;
    f.Commande10.setEnabled(false);
    f.Frame4.setEnabled(false);
    if (e.validated != 0) {
        ++grid.gridcount;
        ++ds.storedpoints[ds.ncurves];
    } else {
        const Flow first = firstpoint(f);
        if (first != Flow::Go)
            return first;
    }
    storepoint(f);
    return countpoint(f);
}

// The point records before a new curve moved 62 bytes further in the
// working copy, from the last block down, to make room for its record.
void shiftpoints(std::int32_t n)
{
    const std::int16_t nc = ds.ncurves;
    QByteArray block;
    for (std::int32_t last = n; last >= 1;) {
        const std::int32_t first = std::max<std::int32_t>(1, last - MoveBlock + 1);
        block.resize(qsizetype(last - first + 1) * dataset::pointrec::length);
        files::Get(dataset::MainFile, dataset::pointpos(std::int16_t(nc - 1), first), block);
        files::Put(dataset::MainFile, dataset::pointpos(nc, first), block);
        last = first - 1;
    }
    files::Flush(dataset::MainFile);
}

void idleframe(Feuille8 &f)
{
    for (ui::CommandButton *b : {&f.Commande2, &f.Commande5, &f.Commande6, &f.Commande7})
        b->setEnabled(true);
    f.Commande10.setEnabled(false);
    f.Text4.setBackColor(f.savedcolour);
    f.Text5.setBackColor(f.savedcolour);
    f.Text4.setText(QString());
    f.entrystate = {};
    f.entryphase.clear();
    series().open = false;
}

// The series thrown away: the data file as it was, the members, counts and
// grid rows as before the series.
void rollbackseries(Feuille8 &f)
{
    Series &s = series();
    s.session.rollback();
    ds.weightcount = s.weightcount;
    ds.weightfirst = s.weightfirst;
    ds.hasweights = s.hasweights;
    grid.gridcount = s.gridcount;
    bounds = s.bounds;
    messages::resumenext([] { reopenmembers(); });
    for (int row : s.filledrows)
        messages::resumenext([row] { clearrow(row); });
    pagesetup(grid.gridcount);
    idleframe(f);
}

// The finished points put in the data file's place.
void finishseries(Feuille8 &f)
{
    Series &s = series();
    ++grid.gridadds;
    bool done = false;
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    scope.step([&] {
        if (f.entrystate.newcurve == QLatin1String("o") && ds.ncurves > 1)
            shiftpoints(grid.gridcount - ds.storedpoints[ds.ncurves]);
        done = true;
    });
    if (!done || !s.session.commit()) {
        --grid.gridadds;
        rollbackseries(f);
        return;
    }
    messages::resumenext([] { reopenmembers(); });
    pagesetup(grid.gridcount);
    idleframe(f);
}

void endseries(Feuille8 &f, Flow flow)
{
    switch (flow) {
    case Flow::Wait:
    case Flow::Go:
        return;
    case Flow::Done:
        finishseries(f);
        return;
    case Flow::Cancel:
        // The point being typed is dropped; those before it are kept.
        if (f.entrystate.validated != 0)
            finishseries(f);
        else
            rollbackseries(f);
        return;
    case Flow::Fail:
        rollbackseries(f);
        return;
    }
}

} // namespace

void putgridrow(int rows, std::int32_t record, float x, float y, std::int16_t curve, std::int32_t point)
{
    ui::FlexGrid &g = feuille8().Grid1;
    const int row = rows - 1;
    const QString texts[] = {QString::number(record), runtime::CStr(x), runtime::CStr(y), QString::number(curve),
                             QString::number(point)};
    for (int c = 0; c < 5; ++c) {
        g.setRow(row);
        g.setCol(c);
        g.setText(texts[c]);
    }
}

bool entryopen()
{
    return series().open;
}

void closeentry()
{
    if (!series().open)
        return;
    Feuille8 &f = feuille8();
    endseries(f, f.entrystate.validated != 0 ? Flow::Cancel : Flow::Fail);
}

void addpoints()
{
    Feuille8 &f = feuille8();
    Series &s = series();
    if (s.open) {
        f.Text5.SetFocus();
        return;
    }
    // A cancel of an earlier operation of the window would leave every
    // question of this one unanswered.
    messages::clearcancel();
    shell::shell.modword = QStringLiteral("grill_addpnt");
    dataset::closefile(dataset::MainFile);
    if (updatingset()) {
        if (dataset::backupdata() == ui::Outcome::cancelled) {
            messages::markcancelled();
            return;
        }
    }
    reopenmembers();
    if (messages::testflag(4))
        return;
    if (grid.gridadds == 0) {
        readgeneral();
        ds.ncurves = ds.generalbuf.ncurves;
        refreshcounts();
        if (messages::msgask(msgtext(2), ui::vbOKCancel + ui::vbQuestion, QStringLiteral("message")) != ui::vbOK)
            return;
    }
    s.session.start();
    s.gridcount = grid.gridcount;
    s.bounds = bounds;
    s.weightcount = ds.weightcount;
    s.weightfirst = ds.weightfirst;
    s.hasweights = ds.hasweights;
    s.filledrows.clear();
    s.open = true;
    for (ui::CommandButton *b : {&f.Commande2, &f.Commande5, &f.Commande6, &f.Commande7})
        b->setEnabled(false);
    f.Text3.setText(msgtext(1022));
    ++grid.gridcount;
    f.Commande10.setEnabled(true);
    entrycolours(f);
    f.Text4.setText(msgtext(95) + blanks() + QStringLiteral("1"));
    // The date frame's button fills the entry box from the first abscissa on.
    f.entryphase = QStringLiteral("o");
}

void reopenmembers()
{
    ds.commentreclen = ds.extcomments == QLatin1String("1") ? dataset::commentxrec::length : dataset::commentrec::length;
    dataset::openset(0, QStringLiteral("111111"), ds.commentreclen);
}

void refreshcounts()
{
    const std::int16_t nc = std::max<std::int16_t>(0, ds.ncurves);
    ds.storedpoints.redim(0, nc);
    ds.weightcount.redim(0, nc);
    ds.weightfirst.redim(0, nc);
    ds.nweights = 0;
    ds.storedtotal = 0;
    dataset::curvecounts(2);
}

void Feuille8::majtext4(std::int16_t point, std::int16_t oldcount, std::int16_t newcount)
{
    Frame4.setEnabled(true);
    Commande10.setEnabled(true);
    const int total = oldcount >= 1 ? oldcount : newcount >= 1 ? newcount : 0;
    QString text = msgtext(95) + blanks() + QString::number(point);
    if (newcount != 0 || oldcount != 0)
        text += QStringLiteral("/") + QString::number(total + 1);
    Text4.setText(text);
}

void Feuille8::Commande10_Click()
{
    entrytext = Text5.Text();
    Text5.setText(QString());
    Text5.SetFocus();
    savedcolour = Text4.BackColor();
    if (!series().open)
        return;
    Flow flow = Flow::Fail;
    messages::ErrorScope scope(messages::HandlerForm::Unexpected);
    scope.step([&] { flow = validate(*this); });
    endseries(*this, flow);
}

} // namespace grid
