// Adding new curves, choice 3 of the add-data program: the count, then for
// each new curve its points, weight, colour and name; each finished curve
// is written at once behind the last point record of the working copy, its
// curve record into member 2 and the curve count into member 3. At the end
// every point record moves up by the new curve records in blocks.
#include "editing/newcurves.h"

#include "dataset/capacity.h"
#include "dataset/general.h"
#include "dataset/filetable.h"
#include "editing/adddata.h"
#include "editing/ask.h"
#include "editing/console.h"
#include "editing/names.h"
#include "editing/recordmove.h"
#include "editing/session.h"
#include "editing/soappoint.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace editing {

namespace {

using plot::curves::cv;

constexpr int Chunk = 10;

// A count of new curves refused: the curves the set would hold, and how
// many more it can take.
QString toomanycurves(int total)
{
    const QString room = QString::number(std::max(0, dataset::MaxSetCurves - ds.ncurves));
    return dataset::toomanycurves(total)
           + (shell::french() ? QStringLiteral(" : au plus %1 de plus.") : QStringLiteral(": %1 more at most."))
                 .arg(room);
}

QString padded(const QString &text, int length)
{
    return text.left(length).leftJustified(length, u' ');
}

// What the entry of one point or question gave.
enum class Got { Value, Back, Ended };

class NewCurves {
public:
    explicit NewCurves(const QString &mode)
        : web_(mode == QLatin1String("frmsoap") || mode == QLatin1String("crtime"))
    {
    }

    void run()
    {
        ad.textsurface = 11;
        x_.assign(Chunk + 1, 0);
        y_.assign(Chunk + 1, 0);
        for (;;) {
            overview();
            if (web_) {
                // One new curve, a point from each row.
                ad.addstate.ncurvesadd = 1;
                break;
            }
            const Got got = count();
            if (got == Got::Ended)
                return;
            if (got == Got::Value)
                break;
        }
        // The count was kept within the curves a data set holds; the points'
        // positions must be within a Long as well, else the overflow is
        // raised here, before the curve count or any record changes.
        const int total = ds.ncurves + ad.addstate.ncurvesadd;
        dataset::pointpos(std::int16_t(total), ds.npointrecs + 1);
        if (dataset::emptyfile() && !askdates())
            return;
        resizetables();
        for (std::int16_t k = 1; k <= ad.addstate.ncurvesadd; ++k) {
            newcurveno_ = k;
            if (!entercurve())
                return;
        }
        ds.ncurves = std::int16_t(ds.ncurves + ad.addstate.ncurvesadd);
        shiftforcurves(ad.addstate.ncurvesadd);
    }

private:
    void overview()
    {
        surfaces::drz_cls(11, 0);
        printcoloured(msgtext(1164), NoticeColor);
        for (int c = 1; c <= ds.ncurves; ++c)
            printline(msgtext(577) + u'\t' + QString::number(c) + u'\t' + msgtext(662) + u'\t'
                  + QString::number(ds.storedpoints[c]));
        showplot();
    }

    Got count()
    {
        msg.answer.clear();
        const Reply reply = ask(msgtext(669, 1), true, false, true);
        if (reply == Reply::Stopped)
            return Got::Ended;
        if (reply == Reply::Back) {
            ad.addnext = 105;
            return Got::Ended;
        }
        QString text = msg.answer;
        if (shell::isnumtext(text) != 0) {
            const double value = runtime::CDbl(text);
            if (double(float(value)) != std::floor(double(float(value)))) {
                notice(msgtext(30), ui::vbCritical, msgtext(98));
                return Got::Back;
            }
            // A negative count means nothing: it is refused as a text is.
            if (value >= 0 && value <= 32767) {
                if (ds.ncurves + value > dataset::MaxSetCurves) {
                    notice(toomanycurves(int(ds.ncurves + value)), ui::vbExclamation, msgtext(98));
                    return Got::Back;
                }
                ad.addstate.ncurvesadd = std::int16_t(value);
                return Got::Value;
            }
        }
        if (question(msgtext(9), ui::vbYesNo + ui::vbCritical, msgtext(98)) == ui::vbYes)
            return Got::Back;
        ++messages::ops.opcount;
        messages::markcancelled();
        messages::abortop();
        return Got::Ended;
    }

    bool askdates()
    {
        for (;;) {
            msg.answer.clear();
            const Reply reply = ask(msgtext(141, 1), true, false, false);
            if (reply == Reply::Stopped)
                return false;
            if (reply == Reply::Given)
                break;
        }
        ad.xdates = messages::yesno(msg.answer, QString());
        ds.generalbuf.xdates = ad.xdates;
        cv.xdates = ad.xdates;
        return true;
    }

    void resizetables()
    {
        const int n = ds.ncurves + ad.addstate.ncurvesadd;
        cv.curvenames.redim(0, n, true);
        ds.storedpoints.redim(0, n, true);
        cv.curveweight.redim(0, n, true);
        ad.cumpoints.redim(0, n, true);
        // The rebuild writes the weight records curve by curve up to the
        // new count.
        dataset::growweighttables(n);
        colors_.assign(std::size_t(n) + 1, 0);
        ad.addstate.chunks = 1;
        if (dated())
            resizedates(true, n);
    }

    // One new curve; false when the operation ended.
    bool entercurve()
    {
        const std::int16_t c = std::int16_t(ds.ncurves + newcurveno_);
        ad.curcurve = c;
        for (;;) {
            surfaces::drz_cls(11, 0);
            printline(msgtext(670) + u'\t' + QString::number(newcurveno_));
            recno_ = 1;
            row_ = 1;
            const Got points = enterpoints();
            if (points == Got::Ended)
                return end();
            if (points == Got::Back)
                continue;
            const Got finish = finishcurve(c);
            if (finish == Got::Ended)
                return end();
            if (finish == Got::Value)
                break;
        }
        ds.reccount += recno_;
        surfaces::drz_cls(11, 0);
        writenewcurve(c, recno_);
        if (session().failed())
            return false;
        ds.npointrecs += recno_;
        return true;
    }

    // The points of the curve: Back starts the curve again.
    Got enterpoints()
    {
        for (;;) {
            growblocks();
            printline(QStringLiteral("point "), 1);
            printcoloured(QString::number(recno_) + u' ', NoticeColor, 1);
            printline(msgtext(671) + u' ' + QString::number(newcurveno_));
            ad.entrypoint = (recno_ - 1) % plot::curves::BlockPoints + 1;
            dataset::dates.stepback.clear();
            if (web_) {
                // Field -1 gives the point the number it gets in its curve.
                ds.storedpoints[ad.curcurve] = recno_;
                cv.curpoint = row_;
                soappoint(ad.curblock, std::int16_t(row_));
            } else {
                pointentry(ad.curblock, 3);
            }
            if (messages::testflag(1) != 0)
                return Got::Ended;
            if (dataset::steppedback()) {
                const Got again = afterstepback();
                if (again != Got::Value)
                    return again;
                continue;
            }
            store();
            if (web_) {
                if (!morerows())
                    return Got::Value;
                ++recno_;
                continue;
            }
            if (recno_ > 1) {
                const Got more = askmore();
                if (more == Got::Ended)
                    return Got::Ended;
                if (more == Got::Back)
                    return Got::Value;
            }
            ++recno_;
        }
    }

    Got afterstepback()
    {
        dataset::dates.stepback.clear();
        ad.stepback2 = QStringLiteral("N");
        msg.answer.clear();
        const Reply reply = ask(QStringLiteral("point ") + QString::number(recno_) + u' ' + msgtext(671, 1) + u' '
                                    + QString::number(newcurveno_) + shell::shell.nl + msgtext(151, 1),
                                false, true, true);
        if (reply == Reply::Stopped)
            return Got::Ended;
        if (reply == Reply::Back)
            return Got::Back;
        return Got::Value;
    }

    // The blocks of the date-part tables reach recno_; a curve longer than
    // one block goes on in the next block.
    void growblocks()
    {
        const std::int32_t block = plot::curves::BlockPoints;
        ad.curblock = std::int16_t((recno_ - 1) / block + 1);
        if (recno_ <= cv.maxstored)
            return;
        cv.maxstored = recno_;
        cv.nblocks = std::int16_t(1 + (cv.maxstored - 1) / block);
        cv.blockdim = cv.nblocks == 1 ? cv.maxstored : block;
        if (dated())
            resizedates(false, ds.ncurves + ad.addstate.ncurvesadd);
    }

    void store()
    {
        if (recno_ > Chunk * ad.addstate.chunks) {
            ++ad.addstate.chunks;
            x_.resize(std::size_t(Chunk * ad.addstate.chunks) + 1, 0);
            y_.resize(std::size_t(Chunk * ad.addstate.chunks) + 1, 0);
        }
        x_[std::size_t(recno_)] = ad.newx;
        y_[std::size_t(recno_)] = ad.newy;
    }

    // Web-service modes: true while a row gives another point. A curve of
    // one row offers another point from the same row, or gets its point
    // copied as point 2.
    bool morerows()
    {
        if (row_ < soaprows()) {
            ++row_;
            return true;
        }
        if (soaprows() != 1)
            return false;
        if (question(msgtext(1225), ui::vbYesNo + ui::vbQuestion, QStringLiteral("information")) == ui::vbYes)
            return true;
        // After another point from the row the curve has two: no copy.
        if (recno_ > 1)
            return false;
        ++recno_;
        growblocks();
        store();
        return false;
    }

    // Value: more points; Back: no more.
    Got askmore()
    {
        if (askfixed(msgtext(672, 1) + u' ' + QString::number(newcurveno_) + u' ' + msgtext(62), false)
            == Reply::Stopped)
            return Got::Ended;
        return yes() ? Got::Value : Got::Back;
    }

    // Weight, colour and name: Value done, Back the more-points question
    // again (taken as the curve started again), Ended the operation ended.
    Got finishcurve(std::int16_t c)
    {
        if (!askweight())
            return messages::testflag(1) != 0 ? Got::Ended : Got::Back;
        colors_[std::size_t(c)] = 0;
        if (ds.generalbuf.coloropt == 1) {
            const Got colour = askcolour(c);
            if (colour != Got::Value)
                return colour;
        }
        msg.answer.clear();
        const Reply reply = ask(msgtext(676, 1) + u' ' + QString::number(newcurveno_), true, false, false);
        if (reply == Reply::Stopped)
            return Got::Ended;
        cv.curvenames[c] = reply == Reply::Back ? msgtext(671) + QString::number(newcurveno_) : msg.answer;
        return Got::Value;
    }

    Got askcolour(std::int16_t c)
    {
        for (;;) {
            msg.answer.clear();
            const Reply reply = ask(msgtext(674, 1) + u' ' + QString::number(newcurveno_), true, false, true);
            if (reply == Reply::Stopped)
                return Got::Ended;
            if (reply == Reply::Back)
                return Got::Back;
            QString text = msg.answer;
            if (shell::isnumtext(text) == 0) {
                if (question(msgtext(9), ui::vbYesNo + ui::vbCritical, msgtext(98)) == ui::vbYes)
                    continue;
                ++messages::ops.opcount;
                messages::markcancelled();
                return Got::Ended;
            }
            const double colour = runtime::CDbl(text);
            if (colour >= 0 && colour <= 15) {
                colors_[std::size_t(c)] = runtime::CInt(colour);
                return Got::Value;
            }
            askfixed(msgtext(675, 1), false);
        }
    }

    // True with the weight set; false on a step back or an end.
    bool askweight()
    {
        const std::int16_t c = ad.curcurve;
        if (!dataset::isweighted(ds.generalbuf)) {
            cv.curveweight[c] = 1;
            return true;
        }
        for (;;) {
            msg.answer.clear();
            const Reply reply = ask(msgtext(673, 1) + u' ' + QString::number(newcurveno_), true, false, true);
            if (reply != Reply::Given)
                return false;
            QString text = msg.answer;
            if (shell::isnumtext(text) != 0) {
                cv.curveweight[c] = runtime::CSng(text);
                return true;
            }
            if (question(msgtext(9), ui::vbYesNo + ui::vbCritical, msgtext(98)) != ui::vbYes) {
                ++messages::ops.opcount;
                messages::markcancelled();
                messages::abortop();
                return false;
            }
        }
    }

    bool end()
    {
        endaddcurves(newcurveno_);
        return false;
    }

    void writenewcurve(std::int16_t c, std::int32_t n)
    {
        EditSession &s = session();
        try {
            s.beginwrite();
            QByteArray block;
            block.reserve(qsizetype(n) * dataset::pointrec::length);
            for (std::int32_t i = 1; i <= n; ++i) {
                dataset::pointrec p;
                p.x = x_[std::size_t(i)];
                p.y = y_[std::size_t(i)];
                p.curve = c;
                p.point = i;
                p.filtercode = QStringLiteral("0");
                p.indicator = QStringLiteral("   ");
                p.spare = QStringLiteral("    ");
                block += dataset::encode(p);
            }
            files::Put(dataset::MainFile, dataset::pointpos(ds.ncurves, ds.npointrecs + 1), block);
            dataset::setdirty(1, -1);
            dataset::curverec r;
            r.npoints = n;
            r.name = padded(cv.curvenames[c], 40);
            r.weight = cv.curveweight[c];
            r.nweights = 0;
            r.color = colors_[std::size_t(c)];
            r.xshift = 0;
            r.spare = QStringLiteral("    ");
            files::Put(2, c, dataset::encode(r));
            dataset::setdirty(2, -1);
            ds.storedpoints[c] = n;
            ds.generalbuf.ncurves = c;
            if (dataset::emptyfile())
                emptydefaults();
            files::Put(3, 1, dataset::encode(ds.generalbuf));
            dataset::setdirty(3, -1);
        } catch (...) {
            s.fail();
            throw;
        }
    }

    // The comments, title and display defaults of a set that had no curve.
    void emptydefaults()
    {
        dataset::commentrec blank;
        blank.kind = QStringLiteral(" ");
        blank.flag = QStringLiteral(" ");
        blank.label = QString(10, u' ');
        blank.text = QString(dataset::commentrec::textLength, u' ');
        const QByteArray record = dataset::encode(blank);
        for (int m = 1; m <= dataset::CommentCount; ++m)
            files::Put(4, m, record);
        dataset::setdirty(4, -1);
        msg.answer.clear();
        const Reply reply = ask(msgtext(133, 1), true, false, false);
        const QString title = reply == Reply::Given && !msg.answer.isEmpty()
                                  ? msg.answer
                                  : QStringLiteral("Nouveau graphique/New graph");
        ds.generalbuf.title = padded(title, 50);
        ds.generalbuf.ncols = 80;
        ds.generalbuf.nlines = 25;
        ds.generalbuf.xdigits = 5;
        ds.generalbuf.ydigits = 5;
        ds.generalbuf.xdates = ad.xdates;
        ds.emptyfile.clear();
    }

    bool web_;
    std::int16_t newcurveno_ = 0;
    std::int32_t recno_ = 0;
    std::int32_t row_ = 0;
    std::vector<double> x_, y_;
    std::vector<std::int16_t> colors_;
};

} // namespace

void addcurves(const QString &, const QString &mode)
{
    NewCurves(mode).run();
}

void shiftforcurves(std::int16_t n)
{
    if (n <= 0)
        return;
    moverecords(1, ds.reccount, std::int16_t(ds.ncurves - n), ds.ncurves, 0);
}

void endaddcurves(std::int16_t k)
{
    if (k > 1) {
        const std::int16_t kept = std::int16_t(k - 1);
        ds.ncurves = std::int16_t(ds.ncurves + kept);
        // The handler is off here; a failed move must not reach the rebuild
        // half done, so it fails the session and the end rolls back.
        try {
            session().reopen();
            shiftforcurves(kept);
        } catch (...) {
            session().fail();
        }
    }
    ++messages::ops.opcount;
}

} // namespace editing
