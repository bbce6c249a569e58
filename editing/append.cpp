// Appending points after the last point of existing curves: the curve
// question, the entry of each point, the move of the later point records
// one record further and the point written in the freed place, all on the
// working copy of the main file.
#include "editing/append.h"

#include "editing/adddata.h"

#include "dataset/general.h"
#include "dataset/filetable.h"
#include "dataset/pointblocks.h"
#include "dataset/saving.h"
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
#include "messages/progress.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "plot/window/form.h"
#include "plot/window/window.h"
#include "shell/flags.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "platform/ui/dialogs.h"

#include <QtEndian>

#include <algorithm>

namespace editing {

namespace {

using plot::curves::cv;

using shell::is;

// Raises the point numbers of the records of curve c in a block of records.
void raisepoints(QByteArray &block, std::int16_t c)
{
    char *bytes = block.data();
    for (qsizetype at = 0; at + dataset::pointrec::length <= block.size(); at += dataset::pointrec::length) {
        if (qFromLittleEndian<std::int16_t>(bytes + at + dataset::pointfield::Curve) != c)
            continue;
        const std::int32_t point = qFromLittleEndian<std::int32_t>(bytes + at + dataset::pointfield::Point);
        qToLittleEndian<std::int32_t>(point + 1, bytes + at + dataset::pointfield::Point);
    }
}

// Records first to last move one record further, the last first, in large
// blocks read from the end backwards, so that no record is overwritten
// before it is copied. A cancel on the progress line is taken once the
// point is written, so the move always ends.
void moveup(std::int32_t first, std::int32_t last, std::int16_t c)
{
    const bool progress = last > 10000;
    msg.progtotal = last;
    std::int32_t callno = 0;
    moverecords(
        first, last, ds.ncurves, ds.ncurves, 1, [c](QByteArray &block) { raisepoints(block, c); },
        [&](std::int32_t from) {
            if (progress)
                messages::ifprgri(last, last - from + 1, ++callno, c);
        });
}

// The filter rule of the data set for a new point: its filter code, and
// the general record's filter origin moved to the new x.
void applyfilter(dataset::pointrec &point)
{
    dataset::loadgeneralrec();
    const dataset::generalrec &g = ds.generalbuf;
    if (is(g.filter, "n") || !is(g.filteraxis, "X") || g.filterpos.isEmpty() || g.filterpos.at(0).unicode() <= 44)
        return;
    const std::int16_t code = dataset::lettercode(g.filterpos);
    if (code == 0)
        return;
    point.filtercode = QString::number(code);
    ds.generalbuf.filterorigin = ad.newx;
    files::Put(3, 1, dataset::encode(ds.generalbuf));
    dataset::setdirty(3, -1);
}

enum class Stage {
    Notice,    // step 3
    Curve,     // step 5
    Point,     // step 5, second paragraph
    Raised,    // steps 6 to 13
    More,      // step 14
    Others,    // step 16
    End,       // step 17
    Leave,
};

// A yes/no question: the text, the default-yes hint, no answer needed.
Reply askyes(const QString &text, bool cancelable)
{
    const QString kept = msg.hidecancel;
    if (!cancelable)
        msg.hidecancel = QStringLiteral("N");
    msg.answer.clear();
    const Reply reply = ask(text + shell::shell.nl + msgtext(63, 1), false, true);
    msg.hidecancel = kept;
    return reply;
}

bool saidno()
{
    return is(messages::yesno(msg.answer, QStringLiteral("oui")), "N");
}

class Append {
public:
    explicit Append(bool confirm, const QString &mode = QString())
        : confirm_(confirm), web_(mode == QLatin1String("frmsoap") || mode == QLatin1String("crtime"))
    {
    }

    void run(Stage first)
    {
        Stage stage = first;
        while (stage != Stage::Leave)
            stage = perform(stage);
    }

private:
    Stage perform(Stage stage)
    {
        switch (stage) {
        case Stage::Notice: return notice();
        case Stage::Curve: return curve();
        case Stage::Point: return point();
        case Stage::Raised: return raised();
        case Stage::More: return more();
        case Stage::Others: return others();
        case Stage::End: return end();
        case Stage::Leave: break;
        }
        return Stage::Leave;
    }

    Stage notice()
    {
        plot::window::mainplot().Commande1.setVisible(false);
        surfaces::drz_cls(11, 0);
        printcoloured(msgtext(1125), NoticeColor);
        return Stage::Curve;
    }

    Stage curve()
    {
        curveoverview();
        if (web_) {
            printline(QStringLiteral("donnée/data : "), 1);
            printcoloured(QString::number(row_) + u'/' + QString::number(soaprows()), NoticeColor);
        }
        ad.addstate.curve = choosecurve();
        if (messages::testflag(1) != 0 || ad.addstate.curve == 0)
            return Stage::Leave;
        surfaces::drz_cls(11, 0);
        printline(msgtext(1342) + ds.datafile);
        return Stage::Point;
    }

    Stage point()
    {
        ++ds.storedpoints[ad.addstate.curve];
        ad.pendcount = QStringLiteral("o");
        return Stage::Raised;
    }

    Stage raised()
    {
        const std::int16_t c = ad.addstate.curve;
        sizeblocks(false);
        ad.pointno = ds.storedpoints[c];
        printline(msgtext(678) + u'\t' + QString::number(ad.pointno) + u'\t' + msgtext(679) + u' ' + QString::number(c)
                      + u'\t' + msgtext(661) + u' ' + cv.curvenames[c],
                  1);
        std::int32_t sum = 0;
        for (int i = 1; i <= c; ++i)
            sum += ds.storedpoints[i];
        ad.curcurve = c;
        ad.curblock = std::int16_t((ad.pointno - 1) / plot::curves::BlockPoints + 1);
        ad.entrypoint = (ad.pointno - 1) % plot::curves::BlockPoints + 1;
        // A step back is looked for in this point's entry only; inside a
        // re-entered dialogue the interrupted level's mark must stay.
        if (!steppingback())
            dataset::dates.stepback.clear();
        messages::closeask();
        msg.prompt = messages::addprompt(1, QStringLiteral("point ") + QString::number(ad.pointno) + u' '
                                                + msgtext(577, 1) + u' ' + QString::number(c) + shell::shell.nl
                                                + cv.curvenames[c]);
        QString echo;
        if (web_) {
            cv.curpoint = row_;
            soappoint(ad.curblock, std::int16_t(row_));
            if (messages::testflag(1) != 0)
                return Stage::Leave;
            if (dataset::steppedback()) {
                dataset::dates.stepback.clear();
                undopending();
                return Stage::Curve;
            }
            echo = QString::number(ad.newx) + QStringLiteral("---") + QString::number(ad.newy);
        } else {
            appendentry(ad.curblock, echo);
        }
        if (messages::testflag(1) != 0)
            return Stage::Leave;
        if (dataset::steppedback() && !steppingback())
            return Stage::Leave;
        printline(echo);
        writepoint(c, sum);
        if (messages::testflag(1) != 0)
            return Stage::Leave;
        return Stage::More;
    }

    // Web-service modes: a row is a point; answer 1 keeps the curve chosen
    // first, answer 3 asks for the curve of every row.
    Stage nextrow()
    {
        if (row_ < soaprows()) {
            ++row_;
            ++ad.totalpoints;
            if (ad.soapchoice == 3)
                return Stage::Notice;
            ad.pendtotal = QStringLiteral("o");
            return Stage::Point;
        }
        printcoloured(msgtext(1234) + ds.datafile, WebColor);
        printline(QString());
        return Stage::End;
    }

    Stage more()
    {
        if (web_)
            return nextrow();
        const int number = confirm_ ? 1163 : 680;
        confirm_ = false;
        const Reply reply = askyes(msgtext(number, 1) + u' ' + QString::number(ad.addstate.curve), true);
        if (reply == Reply::Stopped)
            return Stage::Leave;
        if (reply == Reply::Back) {
            ad.addnext = 105;
            return Stage::Leave;
        }
        if (saidno())
            return Stage::Others;
        ++ad.totalpoints;
        ad.pendtotal = QStringLiteral("o");
        return Stage::Point;
    }

    Stage others()
    {
        const Reply reply = askyes(msgtext(681, 1), false);
        if (reply == Reply::Stopped)
            return Stage::Leave;
        if (!saidno()) {
            ++ad.totalpoints;
            return Stage::Notice;
        }
        return Stage::End;
    }

    Stage end()
    {
        askclosing(msgtext(682, 1));
        return Stage::Leave;
    }

    bool confirm_;
    bool web_;
    std::int32_t row_ = 1;
};

} // namespace

void writepoint(std::int16_t c, std::int32_t sum)
{
    writepointat(c, sum, c != ds.ncurves ? ad.totalpoints : sum - 1);
}

void writepointat(std::int16_t c, std::int32_t position, std::int32_t last)
{
    EditSession &s = session();
    try {
        s.beginwrite();
        if (last >= position)
            moveup(position, last, c);
        // The weights name their points by running number: those of the
        // points that moved follow them.
        dataset::moveweights(position, 1);
        shell::unloadform(3);
        dataset::pointrec point;
        point.curve = c;
        point.point = ad.pointno;
        point.x = ad.newx;
        point.y = ad.newy;
        point.filtercode = QStringLiteral("0");
        point.indicator = QStringLiteral("   ");
        point.spare = QStringLiteral("    ");
        applyfilter(point);
        files::Put(dataset::MainFile, dataset::pointpos(ds.ncurves, position), dataset::encode(point));
        dataset::setdirty(1, -1);
        ++ds.npointrecs;
        ++ds.reccount;
        ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
        ds.curvebuf.npoints = ds.storedpoints[c];
        files::Put(2, c, dataset::encode(ds.curvebuf));
        dataset::setdirty(2, -1);
    } catch (...) {
        s.fail();
        throw;
    }
}

void appendpoints(const QString &entry, const QString &mode)
{
    if (entry == QLatin1String("disp") && msg.answer == QLatin1String("annul")) {
        Append(true).run(Stage::More);
        return;
    }
    if (entry == QLatin1String("redir") && ad.addnext == 665) {
        ad.addnext = 0;
        Append(false).run(Stage::Raised);
        return;
    }
    Append(false, mode).run(Stage::Notice);
}

void undopending()
{
    if (is(ad.pendcount, "o")) {
        --ds.storedpoints[ad.curcurve];
        ad.pendcount.clear();
    }
    if (is(ad.pendtotal, "o")) {
        --ad.totalpoints;
        ad.pendtotal.clear();
    }
}

void stepbackappend()
{
    undopending();
    ad.stepback2 = QStringLiteral("O");
    appendpoints(QStringLiteral("disp"), QString());
    ad.stepback2 = QStringLiteral("N");
}

} // namespace editing
