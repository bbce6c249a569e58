// The inter-curve processing: two curves of equal counts and abscissae are
// combined point by point, the results going into a new curve or into one
// of the two. Each operation is computed whole before anything of it is
// written, so that an interruption leaves the data set as the operations
// before it made it; the data file changes at the end only.
#include "editing/intercurve.h"

#include "editing/names.h"
#include "editing/processing.h"

#include "dataset/capacity.h"
#include "dataset/filetable.h"
#include "editing/ask.h"
#include "editing/formula.h"
#include "editing/newcurves.h"
#include "editing/pointfields.h"
#include "editing/session.h"
#include "dataset/dataset.h"
#include "dataset/layout.h"
#include "dataset/services.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace editing {

namespace {

constexpr int CurveAt = 16;
constexpr int PointAt = 18;
constexpr long OperatorColour = 16711680;

// A blank before a number that is not negative.
QString signednum(qint64 value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

// One operand as typed: "c" put in front when missing; its curve is the
// whole number after the "c", 0 when that is no curve of the set.
struct Operand {
    QString text;
    std::int16_t curve = 0;
};

Operand operand(const QString &side)
{
    Operand o;
    o.text = side.trimmed();
    if (!o.text.startsWith(u'c'))
        o.text.prepend(u'c');
    QString number = o.text.mid(1);
    if (!number.isEmpty() && number.trimmed() == number
        && shell::checknum(number, 1, std::max<int>(1, ds.ncurves)) == QLatin1String("ok") && ds.ncurves >= 1)
        o.curve = runtime::CInt(number);
    return o;
}

// How a question of the run ended.
enum class Asked { Given, Ended };

class Inter {
public:
    void go()
    {
        scope_.step([&] { going_ = start(); });
        while (going_ && !ended_ && again_ > 0 && !scope_.abandoned())
            scope_.step([&] { operation(); });
        if (going_ && !ended_ && !scope_.abandoned())
            scope_.step([&] { end(); });
        finish();
    }

private:
    bool start()
    {
        shell::shell.modword = QStringLiteral("traitementmulti");
        fillopnames(5);
        notice(msgtext(1326), ui::vbInformation, msgtext(37));
        if (!openprocessed())
            return false;
        opened_ = true;
        ds.storedpoints.redim(0, std::max<int>(0, ds.ncurves));
        int refusal = 0;
        if (ds.ncurves < 2)
            refusal = 1328;
        else if (sameabscissae(1) == 0)
            refusal = 1330;
        else if (sameabscissae(2) == 0)
            refusal = 1327;
        if (refusal != 0) {
            notice(msgtext(refusal), ui::vbExclamation, msgtext(11));
            messages::abortop();
            return false;
        }
        n_ = ds.storedpoints[1];
        currency_ = question(msgtext(764), ui::vbYesNo + ui::vbQuestion, msgtext(37)) == ui::vbYes;
        return destination();
    }

    // A question in the prompt window; Ended when the window was closed or
    // the answer was "annul".
    Asked askline(const QString &text, bool needed = true)
    {
        msg.answer.clear();
        const Reply reply = ask(text, needed, false, false);
        if (reply == Reply::Given)
            return Asked::Given;
        if (reply == Reply::Back)
            messages::abortop();
        ended_ = true;
        return Asked::Ended;
    }

    // Message 9: Yes asks again; No ends the run.
    bool retry()
    {
        if (retryorabort(9, 118))
            return true;
        ended_ = true;
        return false;
    }

    // A set of as many curves as a data set holds takes no new one: the
    // user is told, and the result can still go into one of its curves.
    static bool roomforcurve()
    {
        if (ds.ncurves < dataset::MaxSetCurves)
            return true;
        notice(dataset::toomanycurves(ds.ncurves + 1)
                   + (shell::french() ? QString::fromUtf8(" : le résultat peut aller dans l'une de ses courbes.")
                                      : QStringLiteral(": the result can go into one of its curves.")),
               ui::vbExclamation, msgtext(98));
        return false;
    }

    bool destination()
    {
        for (;;) {
            if (askline(msgtext(1372)) == Asked::Ended)
                return false;
            QString answer = msg.answer;
            if (shell::checknum(answer, 1, 2) == QLatin1String("ok")) {
                if (runtime::CInt(answer) == 1 && !roomforcurve())
                    continue;
                newcurve_ = runtime::CInt(answer) == 1;
                again_ = 1;
                return true;
            }
            if (!retry())
                return false;
        }
    }

    void operation()
    {
        if (!operands() || !target())
            return;
        help();
        const auto oper = askoperator();
        if (!oper)
            return;
        const std::int16_t written = newcurve_ ? std::int16_t(ds.ncurves + 1) : target_;
        // A new curve was only taken while the set had room for it; its
        // last point's position must be within a Long as well, else the
        // overflow is raised here, before the curve count or any record
        // changes.
        if (newcurve_)
            dataset::pointpos(written, b(written) + n_);
        progress(written);
        QByteArray records;
        if (!compute(*oper, written, records))
            return;
        store(*oper, written, records);
        next();
    }

    bool operands()
    {
        const QString &nl = shell::shell.nl;
        for (;;) {
            if (askline(msgtext(1368) + nl + msgtext(1369) + QStringLiteral("c1-c2 ; ") + nl + msgtext(1373))
                == Asked::Ended)
                return false;
            const QString answer = msg.answer.trimmed().toLower();
            const qsizetype dash = answer.indexOf(u'-');
            if (dash >= 0) {
                left_ = operand(answer.left(dash));
                right_ = operand(answer.mid(dash + 1));
                if (left_.curve != 0 && right_.curve != 0 && left_.curve != right_.curve)
                    return true;
            }
            if (!retry())
                return false;
        }
    }

    bool target()
    {
        if (newcurve_) {
            if (askline(shell::shell.nl + msgtext(1329), false) == Asked::Ended)
                return false;
            target_ = 0;
            return true;
        }
        for (;;) {
            if (askline(msgtext(1374) + shell::shell.nl + left_.text + QStringLiteral(" ; ") + right_.text)
                == Asked::Ended)
                return false;
            const QString answer = msg.answer.trimmed().toLower();
            if (answer == left_.text || answer == right_.text) {
                target_ = answer == left_.text ? left_.curve : right_.curve;
                return true;
            }
            if (!retry())
                return false;
        }
    }

    void help()
    {
        const QString &nl = shell::shell.nl;
        messages::closeask();
        msg.prompt = messages::addprompt(1, nl + msgtext(472));
        msg.prompt = messages::addprompt(1, nl + QStringLiteral("+ ,- ,* ,/ ,^"));
        msg.prompt = messages::addprompt(1, nl + QString(200, u' '));
        showhelp();
    }

    // The operator 1..5 from the platform's input box, confirmed.
    std::optional<std::int16_t> askoperator()
    {
        for (;;) {
            QString answer;
            // Cancel asks message 97, as an empty answer does.
            if (ui::InputBox(answer, msgtext(1331), msgtext(475), QStringLiteral("1")) != ui::Outcome::answered
                || answer.isEmpty()) {
                if (question(msgtext(97), ui::vbYesNo + ui::vbQuestion, msgtext(99)) == ui::vbYes)
                    continue;
                return declined();
            }
            if (shell::checknum(answer, 1, 5) != QLatin1String("ok")) {
                if (errorbox(337) == ui::vbYes)
                    continue;
                return declined();
            }
            const std::int16_t oper = runtime::CInt(answer);
            const QString chosen = msgtext(989) + messages::colourmark(pr.opnames[oper], OperatorColour, 1);
            if (question(chosen, ui::vbYesNo + ui::vbQuestion, msgtext(102)) == ui::vbYes)
                return oper;
        }
    }

    std::optional<std::int16_t> declined()
    {
        endask();
        ended_ = true;
        return std::nullopt;
    }

    void progress(std::int16_t written)
    {
        // The hourglass on the prompt window while the points are written.
        messages::Feuille3::instance().setMousePointer(11);
        messages::closeask();
        msg.prompt = messages::addprompt(1, msgtext(367) + QStringLiteral(" ; ") + msgtext(577) + signednum(written)
                                                + u'/' + signednum(ds.ncurves));
        messages::Feuille3::instance().Hide();
        messages::showmsg();
    }

    void warn(std::int32_t j)
    {
        // With OK alone the user could not stop the operation, which the
        // answer Cancel is there for.
        undefinedwarning(signednum(j), ui::vbOKCancel);
    }

    // y1 (oper) y2; empty when the computation fails.
    std::optional<double> combine(std::int16_t oper, double y1, double y2, std::int32_t j)
    {
        double r = 0;
        switch (oper) {
        case 1: r = y1 + y2; break;
        case 2: r = y1 - y2; break;
        case 3: r = y1 * y2; break;
        case 4:
            if (y2 == 0) {
                warn(j);
                return 0.0;
            }
            r = y1 / y2;
            break;
        default: {
            const Power power = signedpower(y1, y2, 32);
            if (power.outcome == Power::Failed)
                return std::nullopt;
            if (power.outcome == Power::Undefined) {
                warn(j);
                return 0.0;
            }
            r = power.value;
        }
        }
        if (!std::isfinite(r))
            return std::nullopt;
        if (currency_)
            return currency(r);
        return r;
    }

    // The running number before the first point of curve c.
    std::int32_t b(std::int16_t c) const { return (c - 1) * n_; }

    // The records of the operation: those of the second operand with the
    // result as ordinate, renumbered. False when the user stopped it at a
    // warning: nothing of it is written.
    bool compute(std::int16_t oper, std::int16_t written, QByteArray &records)
    {
        const QByteArray first = readpointblock(b(left_.curve), n_);
        records = readpointblock(b(right_.curve), n_);
        for (std::int32_t k = 1; k <= n_; ++k) {
            const double x1 = pointfields::get(first, k - 1, pointfields::XAt);
            const double y1 = pointfields::get(first, k - 1, pointfields::YAt);
            const double x2 = pointfields::get(records, k - 1, pointfields::XAt);
            const double y2 = pointfields::get(records, k - 1, pointfields::YAt);
            if (x1 != x2)
                warn(k);
            auto r = combine(oper, y1, y2, k);
            if (!r && newcurve_) {
                // A new curve's record must hold a value: 0, as for an
                // undefined one.
                warn(k);
                r = 0.0;
            }
            char *record = records.data() + qsizetype(k - 1) * pointfields::RecordBytes;
            if (r) {
                pointfields::set(records, k - 1, pointfields::YAt, *r);
                qToLittleEndian<std::int16_t>(written, record + CurveAt);
                qToLittleEndian<std::int32_t>(k, record + PointAt);
            } else {
                // The target's record of a failed point stays as it is.
                const qsizetype at = qsizetype(k - 1) * pointfields::RecordBytes;
                const QByteArray kept = readpointblock(b(target_) + k - 1, 1);
                records.replace(at, pointfields::RecordBytes, kept);
            }
            if (pr.stopanswer == ui::vbCancel) {
                notice(msgtext(486) + signednum(0), ui::vbInformation, QStringLiteral("interruption"));
                endask();
                ended_ = true;
                return false;
            }
        }
        return true;
    }

    // The operation's records written and its curve record made or named.
    void store(std::int16_t oper, std::int16_t written, const QByteArray &records)
    {
        session().beginwrite();
        const QString name = pr.opnames[oper] + QStringLiteral(" on ") + msgtext(577) + left_.text
                             + QStringLiteral(", ") + right_.text;
        if (newcurve_) {
            dataset::curverec r;
            r.npoints = n_;
            r.name = name;
            r.weight = 1;
            r.spare = QStringLiteral("    ");
            ds.ncurves = written;
            files::Put(2, written, dataset::encode(r));
            // The general record counts the curve at once, so that the end
            // (or an interruption of a later operation) rebuilds it.
            ds.generalbuf.ncurves = ds.ncurves;
            files::Put(3, 1, dataset::encode(ds.generalbuf));
            shiftforcurves(1);
            if (n_ > 0)
                files::Put(dataset::MainFile, dataset::pointpos(ds.ncurves, b(written) + 1), records);
            ds.npointrecs = ds.reccount + n_;
            ds.storedpoints.redim(0, ds.ncurves, true);
            ds.storedpoints[ds.ncurves] = n_;
            dataset::growweighttables(ds.ncurves);
        } else {
            if (n_ > 0)
                files::Put(dataset::MainFile, dataset::pointpos(ds.ncurves, b(target_) + 1), records);
            ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, target_, dataset::curverec::length));
            ds.curvebuf.name = name;
            files::Put(2, target_, dataset::encode(ds.curvebuf));
        }
        ds.reccount = ds.npointrecs;
    }

    void next()
    {
        for (;;) {
            if (askline(msgtext(482) + shell::shell.nl + msgtext(1371)) == Asked::Ended)
                return;
            QString answer = msg.answer;
            std::int16_t choice = 0;
            if (shell::checknum(answer, 0, 2) == QLatin1String("ok"))
                choice = runtime::CInt(answer);
            else if (errorbox(9, 118) == ui::vbYes)
                continue;
            if (choice == 2 && !roomforcurve())
                continue;
            if (choice == 0) {
                again_ = 0;
            } else {
                newcurve_ = choice == 2;
                ++again_;
            }
            return;
        }
    }

    void end()
    {
        ds.generalbuf.ncurves = ds.ncurves;
        shell::unloadform(3);
        messages::closeask();
        const QString title = ds.generalbuf.title.leftJustified(50, u' ', true);
        msg.defanswer = title;
        msg.prefill = title;
        msg.answer.clear();
        const Reply reply = ask(msgtext(133), false, false, false);
        // An empty answer and Cancel keep the title.
        if (reply == Reply::Given && !msg.answer.isEmpty())
            ds.generalbuf.title = msg.answer.leftJustified(50, u' ', true);
        if (reply != Reply::Stopped)
            files::Put(3, 1, dataset::encode(ds.generalbuf));
        closing_ = true;
    }

    void finish()
    {
        if (!opened_) {
            surfaces::drz_mousepointer(0, 0, 0);
            return;
        }
        if (!endprocessed(scope_.abandoned()) || !closing_)
            return;
        notice(msgtext(487), ui::vbInformation, msgtext(37));
        endask();
    }

    messages::ErrorScope scope_{messages::HandlerForm::Resume};
    bool opened_ = false;
    bool going_ = false;
    bool ended_ = false;
    bool closing_ = false;
    bool currency_ = false;
    bool newcurve_ = true;
    int again_ = 0;
    std::int32_t n_ = 0;
    Operand left_, right_;
    std::int16_t target_ = 0;
};

} // namespace

std::int16_t sameabscissae(std::int16_t mode)
{
    if (mode == 1) {
        for (std::int16_t c = 1; c <= ds.ncurves; ++c) {
            ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
            ds.storedpoints[c] = ds.curvebuf.npoints;
            if (c > 1 && ds.storedpoints[c] != ds.storedpoints[1])
                return 0;
        }
        return 1;
    }
    if (mode != 2)
        return 0;
    const std::int32_t n = ds.storedpoints[1];
    const QByteArray first = readpointblock(0, n);
    for (std::int16_t c = 2; c <= ds.ncurves; ++c) {
        const QByteArray other = readpointblock((c - 1) * n, n);
        for (std::int32_t k = 0; k < n; ++k) {
            if (float(pointfields::get(first, k, pointfields::XAt)) != float(pointfields::get(other, k, pointfields::XAt)))
                return 0;
        }
    }
    return 1;
}

void traitmulti()
{
    pr = {};
    Inter().go();
}

} // namespace editing
