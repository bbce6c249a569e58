// The module "critere": the source of the table of counts (typed in and
// perhaps saved as a ".lin" set, an existing ".lin" set, or an xy data set
// shared into classes), then for every table its display, its results, the
// wait on the plot window and, on request, the detail of the conditional
// means and variances.
#include "stats/criteria/criteria.h"

#include "shell/flags.h"
#include "stats/criteria/private.h"

#include "dataset/general.h"
#include "dataset/dates.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/recordaccess.h"
#include "dataset/records.h"
#include "dataset/saving.h"
#include "dataset/state.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "messages/result.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "stats/regression/classshare.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/shared.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <limits>
#include <new>

namespace stats::criteria {

using dataset::ds;
using messages::msgtext;
using regression::askyes;
using regression::crit;
using regression::PlotPicture;

namespace {

// The opening of a ".lin" set keeps its positions in 16 bits: a larger
// table could be saved but never opened again.
constexpr std::int64_t OpenableValues = 4094;
// A page of the detail holds this many lines.
constexpr std::int32_t DetailLines = 25;

enum class Step { On, Leave, Back };

using shell::is;

void print(const QString &text)
{
    critprint(text, 0);
}

// The dimensions of the count table of one table, every cell 0.
void dimension(std::int32_t nx, std::int32_t ny)
{
    crit.critnx = nx;
    crit.critny = ny;
    crit.critntab = 1;
    crit.critxval.redim(0, nx);
    crit.crityval.redim(0, ny);
    crit.critxlab.redim(0, 0);
    crit.critylab.redim(0, 0);
    // The counts of the largest tables would not fit in the memory a 32-bit
    // program has: they are refused as the platform refuses them, with its
    // out-of-memory error, rather than brought to exhaust this machine's.
    const std::size_t cells = std::size_t(2) * std::size_t(ny + 1) * std::size_t(nx + 1);
    if (cells * sizeof(float) > std::size_t(std::numeric_limits<std::int32_t>::max()))
        runtime::raise(runtime::err::OutOfMemory);
    try {
        crit.critcount.assign(cells, 0.0f);
    } catch (const std::bad_alloc &) {
        runtime::raise(runtime::err::OutOfMemory);
    }
}

// The header member (2) and the value member (3) of the ".lin" set; false
// when one of them failed to open.
bool openlinmembers()
{
    dataset::openfile(0, ds.setbase, 2, QStringLiteral("r"), dataset::linrrec::length, 0);
    if (messages::testflag(4))
        return false;
    dataset::openfile(0, ds.setfile2, 3, QStringLiteral("r"), dataset::linrvalrec::length, 0);
    return !messages::testflag(4);
}

// Message 298: OK back to the file choice, Cancel ends the operation.
Step unrecognised()
{
    dataset::closefile(0);
    const int choice = messages::msgask(msgtext(298), ui::vbOKCancel + ui::vbCritical, msgtext(58));
    if (choice == ui::vbOK)
        return Step::Back;
    messages::markcancelled();
    ++messages::ops.opcount;
    return Step::Leave;
}

class Run {
public:
    void start();
    Step source();
    // The table k, with its results; false when the run must stop.
    bool table(messages::ErrorScope &scope, int k);

private:
    Step typed(bool save);
    Step askcount(int prompt, bool save, std::int32_t &count);
    Step askvalue(const QString &prompt, int title, bool save, float &value);
    Step answer(const QString &prompt, int title, QString &text);
    bool refused();
    void writevalue(float value);
    Step existing();
    Step readlin();
    Step readxy();
    void results(const TableResults &res, int k);
    bool detail(const TableResults &res, int k);
    bool detailpart(const TableResults &res, bool xside);
    void endtable();

    bool save_ = false;
    std::int32_t recno_ = 1;
    std::int32_t line_ = 0;
};

void Run::start()
{
    plot::frame::pf.curmodule = QStringLiteral("linrelat");
    crt.critcolmax = shell::shell.scrwidthf * 40 / 1024;
    crt.critrowmax = shell::shell.scrheightf * 30 / 768;
    plot::frame::pf.plotresize = QStringLiteral("o");
    crt.critnumeric.clear();
    crt.detailline = 0;
    shell::shell.modword = QStringLiteral("statistic1");
    surfaces::drz_autoredraw(PlotPicture, 0, 1);
    plot::window::mainplot().Load();
    ui::CommandButton &button = plot::window::mainplot().Commande1;
    const regression::TwipsPerUnit units = regression::buttonunits();
    button.setTop(0.8 * surfaces::drz_getscaleheight(1, 0) * units.y);
    button.setLeft(0.8 * surfaces::drz_getscalewidth(1, 0) * units.x);
    messages::resultfont(3, 1);
    if (!surfaces::drz.nest)
        surfaces::makenest();
    surfaces::drz.nest->setcurtarget(0);
    surfaces::drz.nest->ivisible(0, 0);
    button.setDefault(true);
    messages::msgbox(0, msgtext(593), ui::vbInformation, msgtext(37));
}

Step Run::source()
{
    for (;;) {
        if (askyes(msgtext(594), msgtext(506)))
            return existing();
        save_ = askyes(msgtext(307), msgtext(308));
        if (save_) {
            dataset::closefile(0);
            regression::choosestatfile();
            if (dataset::steppedback()) {
                dataset::dates.stepback.clear();
                continue;
            }
            if (messages::testflag(1) || ds.datafile.isEmpty())
                return Step::Leave;
            // The kind is set once a name was chosen, so that a step back
            // leaves the data set in use as it was. The set lies in the
            // folder chosen in the dialog: the names keep it, whatever the
            // process's current folder is.
            ds.statkind = QStringLiteral("linrelat");
            dataset::fitnames();
            ds.setfile2 = dataset::valueMemberPath(ds.setbase, dataset::SetKind::lin);
        }
        return typed(save_);
    }
}

// One answer of the input box; Leave when the box was closed or the user
// gave up after an empty answer.
Step Run::answer(const QString &prompt, int title, QString &text)
{
    for (;;) {
        if (messages::askbox(text, prompt, msgtext(title), QString(), 0, 0) == ui::Outcome::closed)
            return Step::Leave;
        if (!text.isEmpty())
            return Step::On;
        if (askyes(msgtext(101), msgtext(99)))
            continue;
        ++messages::ops.opcount;
        regression::bothscalemode(1);
        messages::abortop();
        return Step::Leave;
    }
}

// Message 337: true to ask again.
bool Run::refused()
{
    if (askyes(msgtext(337), msgtext(98)))
        return true;
    messages::abortop();
    return false;
}

Step Run::askcount(int prompt, bool save, std::int32_t &count)
{
    QString text;
    for (;;) {
        if (answer(msgtext(prompt), 599, text) == Step::Leave)
            return Step::Leave;
        bool ok = shell::checknum(text, 2, 32767) == QLatin1String("ok");
        if (ok && save && prompt == 600)
            ok = dataset::linValueCount(crit.critnx, runtime::CLng(text)) <= OpenableValues;
        if (ok) {
            count = runtime::CLng(text);
            return Step::On;
        }
        if (!refused())
            return Step::Leave;
    }
}

Step Run::askvalue(const QString &prompt, int title, bool save, float &value)
{
    QString text;
    for (;;) {
        if (answer(prompt, title, text) == Step::Leave)
            return Step::Leave;
        bool ok = shell::issingle(text);
        const double typedvalue = ok ? shell::checkedvalue(text) : 0;
        // A saved set stores 32-bit whole numbers: what is saved must be
        // what this run computes with.
        if (ok && save)
            ok = typedvalue == std::floor(typedvalue) && std::fabs(typedvalue) <= std::numeric_limits<std::int32_t>::max();
        // A negative count has no meaning and gives negative variances.
        if (ok && title == 605)
            ok = typedvalue >= 0;
        if (ok) {
            value = float(typedvalue);
            if (save)
                writevalue(float(typedvalue));
            return Step::On;
        }
        if (!refused())
            return Step::Leave;
    }
}

void Run::writevalue(float value)
{
    ds.linrvalbuf.value = runtime::CLng(double(value));
    const QByteArray rec = dataset::encode(ds.linrvalbuf);
    files::Put(1, 0, rec);
    files::Put(3, recno_, rec);
    dataset::setdirty(11, -1);
    ++recno_;
}

Step Run::typed(bool save)
{
    std::int32_t nx = 0, ny = 0;
    if (askcount(598, save, nx) == Step::Leave)
        return Step::Leave;
    crit.critnx = nx;
    if (askcount(600, save, ny) == Step::Leave)
        return Step::Leave;
    if (save) {
        ds.linrbuf.dimx = std::int16_t(nx);
        ds.linrbuf.dimy = std::int16_t(ny);
        ds.linrbuf.kind = QStringLiteral("linr");
        dataset::openfile(0, ds.datafile, 1, QStringLiteral("b"), 0, 0);
        if (messages::testflag(4))
            return Step::Leave;
        if (!openlinmembers())
            return Step::Leave;
        const QByteArray header = dataset::encode(ds.linrbuf);
        files::Put(1, 1, header);
        files::Put(1, 14, QByteArrayView(" "));
        files::Put(2, 1, header);
        dataset::setdirty(10, -1);
    }
    dimension(nx, ny);
    recno_ = 1;
    const QString index = QStringLiteral("  ") + msgtext(339) + QStringLiteral("  ");
    for (std::int32_t i = 1; i <= nx; ++i) {
        if (askvalue(msgtext(601) + index + runtime::CStr(int(i)), 599, save, crit.critxval[i]) == Step::Leave)
            return Step::Leave;
    }
    for (std::int32_t j = 1; j <= ny; ++j) {
        if (askvalue(msgtext(602) + index + runtime::CStr(int(j)), 599, save, crit.crityval[j]) == Step::Leave)
            return Step::Leave;
    }
    for (std::int32_t i = 1; i <= nx; ++i) {
        for (std::int32_t j = 1; j <= ny; ++j) {
            const QString prompt = msgtext(603) + QStringLiteral(" ") + runtime::CStr(int(i)) + QStringLiteral("  ")
                                   + msgtext(604) + QStringLiteral(" ") + runtime::CStr(int(j));
            if (askvalue(prompt, 605, save, crit.count(1, j, i)) == Step::Leave)
                return Step::Leave;
        }
    }
    if (save) {
        dataset::setdirty(11, -1);
        // The rebuilding clears both flags, so it runs once.
        for (int member : {10, 11}) {
            if (dataset::anydirty(member, member))
                dataset::regroupement();
        }
    }
    crit.critntab = 1;
    crt.critnumeric = QStringLiteral("o");
    return Step::On;
}

// An existing set: the opening tells a ".lin" set from an xy data set.
Step Run::existing()
{
    for (;;) {
        dataset::choosefile();
        if (messages::testflag(1))
            return Step::Leave;
        const Step step = is(ds.statkind, "linrelat") ? readlin() : readxy();
        if (step != Step::Back)
            return step;
    }
}

Step Run::readlin()
{
    if (!openlinmembers())
        return Step::Leave;
    crt.critnumeric = QStringLiteral("o");
    ds.linrbuf = {};
    dataset::getrec(0, 2, 1, 0, 10, QStringLiteral("r"));
    const std::int32_t nx = ds.linrbuf.dimx, ny = ds.linrbuf.dimy;
    if (nx < 1 || ny < 1) {
        return unrecognised();
    }
    dimension(nx, ny);
    recno_ = 1;
    // A record the file does not hold (an entry abandoned part-way) reads
    // as 0.
    auto next = [&] {
        ds.linrvalbuf = {};
        dataset::getrec(0, 3, 0, recno_, 11, QStringLiteral("r"));
        ++recno_;
        return float(ds.linrvalbuf.value);
    };
    for (std::int32_t i = 1; i <= nx; ++i)
        crit.critxval[i] = next();
    for (std::int32_t j = 1; j <= ny; ++j)
        crit.crityval[j] = next();
    for (std::int32_t i = 1; i <= nx; ++i) {
        for (std::int32_t j = 1; j <= ny; ++j)
            crit.count(1, j, i) = next();
    }
    dataset::closefile(0);
    return Step::On;
}

Step Run::readxy()
{
    ds.setfile2 = ds.setbase + QStringLiteral("2");
    ds.setfile3 = ds.setbase + QStringLiteral("3");
    dataset::openset(0, QStringLiteral("011000"), ds.commentreclen);
    if (messages::testflag(4))
        return Step::Leave;
    dataset::closefile(0);
    dataset::openset(0, QStringLiteral("111000"), ds.commentreclen);
    if (messages::testflag(4))
        return Step::Leave;
    const bool members = files::isOpen(3) && files::LOF(3) == dataset::generalrec::length && files::isOpen(2)
                         && files::LOF(2) > 0;
    if (!members) {
        return unrecognised();
    }
    dataset::refreshgeneralrec();
    ds.ncurves = ds.generalbuf.ncurves;
    crt.critnumeric.clear();
    regression::critshare();
    if (messages::testflag(1))
        return Step::Leave;
    return Step::On;
}

void Run::results(const TableResults &res, int k)
{
    surfaces::drz_currentx(PlotPicture, 0, 0, 0, 0);
    surfaces::drz_currenty(PlotPicture, 0, float(crt.detailline + 1), 0, 0);
    colour(Black);
    for (const ResultLine &line : resultlines(res, k)) {
        colour(line.colour);
        print(line.text);
    }
}

bool Run::detailpart(const TableResults &res, bool xside)
{
    const QString tab = QStringLiteral("\t");
    const QString axis = xside ? QStringLiteral(" X :") : QStringLiteral(" Y :");
    auto columns = [&] {
        print(QString(5, QLatin1Char(' ')) + msgtext(804) + tab + msgtext(805) + axis + tab + msgtext(806) + axis);
        colour(Red);
    };
    columns();
    const std::int32_t n = xside ? crit.critny : crit.critnx;
    for (std::int32_t m = 1; m <= n; ++m) {
        const QString item = xside ? yitem(m) : xitem(m);
        const double mean = xside ? res.mx[m] : res.my[m];
        const double var = xside ? res.vxj[m] : res.vyi[m];
        print(item + tab + runtime::Format(mean, QStringLiteral("0.###")) + tab + QString(25, QLatin1Char(' '))
              + runtime::Format(var, QStringLiteral("0.###")));
        ++line_;
        if (line_ > DetailLines) {
            if (pagewait())
                return false;
            print(QString());
            colour(Black);
            print(msgtext(803) + QStringLiteral(" : ") + ds.settitle);
            columns();
            line_ = 3;
        }
    }
    return true;
}

bool Run::detail(const TableResults &res, int k)
{
    surfaces::drz_cls(PlotPicture, 0);
    surfaces::drz_currentx(PlotPicture, 0, 0, 0, 0);
    surfaces::drz_currenty(PlotPicture, 0, 1, 0, 0);
    line_ = 3;
    print(QString());
    colour(Black);
    print(msgtext(803) + QStringLiteral(" : ") + ds.settitle + curvepart(k));
    if (!detailpart(res, false))
        return false;
    print(QString());
    colour(Black);
    if (!detailpart(res, true))
        return false;
    crt.detailline = line_;
    ++messages::ops.opcount;
    return !regression::waitplot();
}

void Run::endtable()
{
    plot::window::mainplot().Commande1.setDefault(false);
    regression::bothscalemode(1);
    messages::abortop();
    plot::window::mainplot().Hide();
}

bool Run::table(messages::ErrorScope &scope, int k)
{
    surfaces::drz.curcurve = k;
    TableResults res;
    scope.step([&] { res = computetable(k); });
    if (scope.abandoned())
        return false;
    if (res.total == 0) {
        // Nothing was counted: every division by the total would fail.
        messages::msgbox(0, msgtext(246), ui::vbExclamation, msgtext(98));
        scope.step([&] { endtable(); });
        return !scope.abandoned();
    }
    bool stop = false;
    scope.step([&] {
        regression::bothscalemode(4);
        surfaces::drz.clscount = 0;
        if (crit.critnx <= 15 && crit.critny <= 15)
            critlists();
        crittable();
        stop = messages::testflag(2) != 0;
    });
    if (scope.abandoned() || stop)
        return false;
    scope.step([&] {
        results(res, k);
        stop = regression::waitplot();
    });
    if (scope.abandoned() || stop)
        return false;
    scope.step([&] {
        if (askyes(msgtext(802), msgtext(803)))
            stop = !detail(res, k);
    });
    if (scope.abandoned() || stop)
        return false;
    scope.step([&] { endtable(); });
    return !scope.abandoned();
}

} // namespace

void run_criteria()
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    Run run;
    if (!regression::runopens(scope, run, &Run::source, Step::Leave))
        return;
    for (int k = 1; k <= crit.critntab; ++k) {
        if (!run.table(scope, k))
            return;
    }
}

} // namespace stats::criteria
