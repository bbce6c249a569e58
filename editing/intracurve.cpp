// The intra-curve processing: for each curve a formula, kept from an earlier
// curve or entered anew, rewrites the abscissae or the ordinates of its
// points. A curve is computed whole before it is written, so that an
// interruption leaves it as it was; the data file changes at the end only.
#include "editing/intracurve.h"

#include "editing/names.h"
#include "editing/processing.h"

#include "dataset/general.h"
#include "dataset/filetable.h"
#include "editing/ask.h"
#include "editing/formula.h"
#include "editing/inversion.h"
#include "editing/pointfields.h"
#include "editing/session.h"
#include "dataset/dataset.h"
#include "dataset/services.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/runtime/array.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace editing {

namespace {

QString curveword(std::int16_t c)
{
    return msgtext(577) + QString::number(c);
}

void extendprompt(const QString &text)
{
    msg.prompt = messages::addprompt(1, text);
}

class Intra {
public:
    void go()
    {
        if (!scope_.step([&] { started_ = start(); }) || !started_) {
            finish(false);
            return;
        }
        for (std::int16_t c = 1; c <= ncurves_ && !ended_ && !scope_.abandoned(); ++c)
            scope_.step([&] { curve(c); });
        finish(!ended_);
    }

private:
    bool start()
    {
        shell::shell.modword = QStringLiteral("traitementmono");
        fillopnames(6);
        if (question(msgtext(470), ui::vbOKCancel + ui::vbInformation, msgtext(37)) == ui::vbCancel) {
            ++messages::ops.opcount;
            return false;
        }
        if (!openprocessed())
            return false;
        opened_ = true;
        ncurves_ = std::max<std::int16_t>(0, ds.ncurves);
        ds.storedpoints.redim(0, ncurves_);
        texts_.redim(0, ncurves_);
        formulas_.assign(std::size_t(ncurves_) + 1, Formula{});
        currency_ = question(msgtext(764), ui::vbYesNo + ui::vbQuestion, msgtext(37)) == ui::vbYes;
        return true;
    }

    // The stages of one curve: the offer, the help and the entry until a
    // formula is kept, accepted, rejected or the run ends; then the target
    // and the rewrite.
    void curve(std::int16_t c)
    {
        for (;;) {
            const int offered = offer(c);
            if (offered == ui::vbCancel)
                return;
            if (offered == ui::vbYes)
                break;
            help(c);
            const Entry entry = enterformula(c, formulas_[std::size_t(c)]);
            if (entry == Entry::End) {
                ended_ = true;
                return;
            }
            if (entry == Entry::Rejected) {
                texts_[c].clear();
                return;
            }
            if (entry == Entry::Accepted) {
                texts_[c] = formulas_[std::size_t(c)].text;
                break;
            }
        }
        if (!target())
            return;
        tellweightskept(c);
        progress(c);
        rewrite(c);
    }

    // The nearest earlier curve with a formula offered: Yes takes it over,
    // Cancel skips the curve; 0 when nothing was offered.
    int offer(std::int16_t c)
    {
        for (std::int16_t k = std::int16_t(c - 1); k >= 1; --k) {
            if (texts_[k].isEmpty())
                continue;
            const QString text = msgtext(761) + texts_[k] + QStringLiteral(" ; ") + curveword(c) + QStringLiteral(" ? ")
                                 + msgtext(62);
            const int answer = question(text, ui::vbYesNoCancel + ui::vbQuestion + ui::vbDefaultButton2, msgtext(762));
            if (answer == ui::vbYes) {
                formulas_[std::size_t(c)] = formulas_[std::size_t(k)];
                texts_[c] = texts_[k];
            }
            return answer;
        }
        return 0;
    }

    void help(std::int16_t c)
    {
        const QString &nl = shell::shell.nl;
        messages::closeask();
        extendprompt(nl);
        extendprompt(msgtext(872, 1));
        extendprompt(nl + msgtext(472, 1));
        extendprompt(nl + QStringLiteral("+ ,- ,* ,/ ,^,= "));
        extendprompt(nl + QStringLiteral("sin(), cos(), tan(), abs(), Log(), Exp(), atn(), id()"));
        extendprompt(nl + QString(200, u' '));
        showhelp();
        if (c == 1 && !shownhelp_) {
            shownhelp_ = true;
            notice(msgtext(473), ui::vbInformation, msgtext(37));
        }
    }

    // The variable rewritten, the previous curve's by default; false when
    // the run ends.
    bool target()
    {
        const QString preset = lasttarget_.isEmpty() ? msgtext(878) : lasttarget_;
        for (;;) {
            const QString answer = askletter(msgtext(766), msgtext(767), preset);
            if (answer.isEmpty()) {
                ended_ = true;
                return false;
            }
            if (answer == QLatin1String("X") || answer == QLatin1String("Y")) {
                lasttarget_ = answer;
                return true;
            }
            notice(msgtext(768), ui::vbCritical, msgtext(98));
        }
    }

    // The weight records name their point by its abscissa and stay as they
    // are: the first curve with weights whose abscissae are rewritten tells
    // the user so, once in the run.
    void tellweightskept(std::int16_t c)
    {
        if (toldweights_ || lasttarget_ != QLatin1String("X") || !hasweights(c))
            return;
        toldweights_ = true;
        notice(weightskepttext(MovedBy::Processing), ui::vbInformation, msgtext(37));
    }

    static bool hasweights(std::int16_t c)
    {
        const auto &counts = ds.weightcount;
        return counts.size() > 0 && c <= counts.ubound() && counts[c] > 0;
    }

    void progress(std::int16_t c)
    {
        // The hourglass on the prompt window while the points are written.
        messages::Feuille3::instance().setMousePointer(11);
        messages::closeask();
        msg.prompt = messages::addprompt(1, msgtext(367, 1) + QStringLiteral(" ; ") + msgtext(577, 1)
                                                + QString::number(c) + u'/' + QString::number(ncurves_));
        messages::Feuille3::instance().Hide();
        messages::showmsg();
    }

    void rewrite(std::int16_t c)
    {
        if (!processcurve(c, formulas_[std::size_t(c)], lasttarget_ == QLatin1String("Y"), currency_))
            interrupted();
    }

    // Cancel at a warning: none of the interrupted curve's points is written.
    void interrupted()
    {
        notice(msgtext(486) + QString::number(0), ui::vbInformation, QStringLiteral("interruption"));
        ++messages::ops.opcount;
        shell::unloadform(3);
        ended_ = true;
        interrupted_ = true;
    }

    // The curves done go into the data file, unless an error was answered
    // No or a write failed; the closing message after a complete run.
    void finish(bool complete)
    {
        // A run left at one of its questions keeps none of its curves; a
        // Cancel at a point's warning keeps the curves done before it.
        if (!opened_ || !endprocessed(scope_.abandoned() || (ended_ && !interrupted_)))
            return;
        if (!complete || interrupted_)
            return;
        shell::unloadform(3);
        notice(msgtext(lasttarget_ == QLatin1String("Y") ? 487 : 769), ui::vbInformation, msgtext(37));
        ++messages::ops.opcount;
    }

    messages::ErrorScope scope_{messages::HandlerForm::Resume};
    bool started_ = false;
    bool opened_ = false;
    bool ended_ = false;
    bool interrupted_ = false;
    bool currency_ = false;
    bool shownhelp_ = false;
    bool toldweights_ = false;
    std::int16_t ncurves_ = 0;
    QString lasttarget_;
    runtime::DynArray<QString> texts_;
    std::vector<Formula> formulas_;
};

} // namespace

bool processcurve(std::int16_t c, const Formula &formula, bool ordinates, bool currencymode)
{
    std::int32_t base = 0;
    for (std::int16_t k = 1; k <= c; ++k) {
        ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, k, dataset::curverec::length));
        if (k < c)
            base += std::max(0, ds.curvebuf.npoints);
    }
    const std::int32_t n = std::max(0, ds.curvebuf.npoints);
    ds.storedpoints[c] = ds.curvebuf.npoints;
    if (n == 0)
        return true;
    session().beginwrite();
    QByteArray block = readpointblock(base, n);
    const std::int32_t position = dataset::pointpos(ds.ncurves, base + 1);
    const int at = ordinates ? pointfields::YAt : pointfields::XAt;
    for (std::int32_t p = 1; p <= n; ++p) {
        const double x = pointfields::get(block, p - 1, pointfields::XAt);
        const double y = pointfields::get(block, p - 1, pointfields::YAt);
        auto value = evaluate(formula, ordinates ? y : x, x, y, p);
        if (value && currencymode)
            value = currency(*value);
        if (value)
            pointfields::set(block, p - 1, at, *value);
        if (pr.stopanswer == ui::vbCancel)
            return false;
    }
    try {
        files::Put(dataset::MainFile, position, block);
    } catch (const runtime::vberror &) {
        session().fail();
        throw;
    }
    return true;
}

QByteArray readpointblock(std::int32_t first, std::int32_t n)
{
    if (n <= 0)
        return {};
    if (std::int64_t(first) + n > ds.npointrecs)
        runtime::raise(runtime::err::InputPastEnd);
    QByteArray block(qsizetype(n) * pointfields::RecordBytes, '\0');
    files::Get(dataset::MainFile, dataset::pointpos(ds.ncurves, first + 1), block);
    return block;
}

bool openprocessed()
{
    notice(msgtext(344), ui::vbInformation, msgtext(37));
    if (!dataset::choosebackedup())
        return false;
    dataset::openset(0, QStringLiteral("111000"), 0);
    if (messages::testflag(4) != 0)
        return false;
    dataset::loadgeneralrec();
    ds.ncurves = ds.generalbuf.ncurves;
    ds.reccount = ds.npointrecs;
    session().start();
    return true;
}

bool endprocessed(bool abandoned)
{
    surfaces::drz_mousepointer(0, 0, 0);
    if (abandoned || session().failed()) {
        session().rollback();
        return false;
    }
    if (!session().commit()) {
        messages::markcancelled();
        return false;
    }
    return true;
}

void showhelp()
{
    messages::Feuille3 &f = messages::Feuille3::instance();
    f.Commande1.setEnabled(false);
    f.commande2.setEnabled(false);
    f.Commande3.setEnabled(false);
    f.Commande4.setEnabled(false);
    msg.richpane = QStringLiteral("o");
    messages::showmsg();
}

void traitmono()
{
    pr = {};
    Intra().go();
}

} // namespace editing
