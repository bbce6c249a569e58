// The entry of the values of a new point in the prompt window, abscissa
// first: as a number, or as the parts of a date by the data set's date
// option; and the two other ways a date comes in, the day/month/year box of
// the insert program and the date texts of imported values.
#include "editing/pointentry.h"

#include "editing/adddata.h"

#include "editing/ask.h"
#include "editing/names.h"
#include "editing/session.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "shell/flags.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "platform/calc/calc.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"

#include <QDate>

#include <cmath>
#include <limits>
#include <vector>

namespace editing {

namespace {

using plot::curves::cv;

constexpr std::int32_t YearMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t YearMax = std::numeric_limits<std::int32_t>::max();

const QString &nl()
{
    return shell::shell.nl;
}

// The parts of one date, as the options fix or ask them.
enum class Part { Year, Month, Day };

struct PartRule {
    Part part;
    int message;
    std::int32_t min;
    std::int32_t max;
};

const PartRule partrules[] = {
    {Part::Year, 31, YearMin, YearMax},
    {Part::Month, 32, 1, 12},
    {Part::Day, 33, 1, 31},
};

const PartRule &rule(Part part)
{
    return partrules[int(part)];
}

// The questions of a date option, in order, and its fixed parts.
struct DateOption {
    std::vector<Part> asked;
    std::int16_t month = 0;  // fixed month, 0 when asked
    std::int16_t day = 0;    // fixed day, 0 when asked
    bool thisyear = false;   // the year of today's date
};

DateOption dateoption(std::int16_t option)
{
    switch (option) {
    case 2: return {{Part::Year, Part::Month}, 0, 15, false};
    case 3: return {{Part::Year}, 6, 15, false};
    case 4: return {{Part::Month, Part::Day}, 0, 0, true};
    default: return {{Part::Year, Part::Month, Part::Day}, 0, 0, false};
    }
}

// The cell of the date-part tables an entry fills.
struct DateCell {
    std::int32_t point;
    std::int16_t block;
    std::int16_t curve;
};

DateCell entrycell(std::int16_t block)
{
    return {ad.entrypoint, block, ad.curcurve};
}

void store(const DateCell &at, Part part, std::int32_t value)
{
    switch (part) {
    case Part::Year: cv.dateyear(at.point, at.block, at.curve) = value; break;
    case Part::Month: cv.datemonth(at.point, at.block, at.curve) = std::int16_t(value); break;
    case Part::Day: cv.dateday(at.point, at.block, at.curve) = std::int16_t(value); break;
    }
}

std::int32_t daynumberof(const DateCell &at)
{
    const std::int16_t day = cv.dateday(at.point, at.block, at.curve);
    const std::int16_t month = cv.datemonth(at.point, at.block, at.curve);
    const std::int32_t year = cv.dateyear(at.point, at.block, at.curve);
    return calc::calcobj().daynumber(day, month, year);
}

// The fixed parts of the option stored in the cell.
void storefixed(const DateOption &option, const DateCell &at)
{
    if (option.month != 0)
        store(at, Part::Month, option.month);
    if (option.day != 0)
        store(at, Part::Day, option.day);
    if (option.thisyear)
        store(at, Part::Year, QDate::currentDate().year());
}

void prevpart(Part part)
{
    if (part == Part::Year)
        prevdatepart(1);
    else if (part == Part::Month)
        prevdatepart(2);
}

// One question of an entry: the prompt window, the answer needed.
Reply askvalue(const QString &text)
{
    return askentry(text, true, false);
}

bool isnumeric(const QString &text)
{
    QString copy = text;
    return shell::isnumtext(copy) != 0;
}

double numeric(const QString &text)
{
    QString copy = text;
    shell::isnumtext(copy);
    return runtime::CDbl(copy);
}

// How a date ended in appendentry.
enum class DateEnd { Done, Back, Stopped };

// The date parts of an appended point. The month and day questions show
// the head with the parts typed so far; a wrong answer is refused in the
// prompt (message 30) or, when it is a number that is not whole, in a box.
DateEnd appenddate(std::int16_t block, const QString &prompt, QString &head, QString &echo)
{
    const DateOption option = dateoption(dataset::ds.generalbuf.dateopt);
    const DateCell at = entrycell(block);
    QString typed;
    for (const Part part : option.asked) {
        QString refusal;
        for (;;) {
            prevpart(part);
            // Options 0 to 2 show the parts typed so far in front.
            const QString text = typed.isEmpty() || option.thisyear ? prompt + nl()
                                                 : QStringLiteral(" (") + head + typed + QStringLiteral(") ") + nl();
            const Reply reply = askvalue(text + refusal + msgtext(rule(part).message, 1));
            if (reply == Reply::Stopped)
                return DateEnd::Stopped;
            if (reply == Reply::Back)
                return DateEnd::Back;
            QString answer = msg.answer;
            const QString verdict = shell::checknum(answer, rule(part).min, rule(part).max);
            if (verdict == QLatin1String("ok")) {
                const std::int32_t value = runtime::CLng(answer);
                store(at, part, value);
                typed += (typed.isEmpty() ? QString() : QStringLiteral("/")) + QString::number(value);
                break;
            }
            if (verdict == QLatin1String("noint")) {
                notice(msgtext(30), ui::vbCritical, msgtext(98));
                refusal.clear();
            } else {
                refusal = msgtext(30, 1) + u' ';
            }
        }
    }
    storefixed(option, at);
    ad.newx = daynumberof(at);
    const QString year = QString::number(cv.dateyear(at.point, at.block, at.curve));
    const QString month = QString::number(cv.datemonth(at.point, at.block, at.curve));
    const QString day = QString::number(cv.dateday(at.point, at.block, at.curve));
    echo = option.thisyear ? QStringList{month, day, year}.join(u'-') : QStringList{year, month, day}.join(u'-');
    head += typed;
    return DateEnd::Done;
}

// The date parts of a point of a new curve or an inserted point: a wrong
// answer asks message 337, No ends the operation. Cancel at the first
// question steps back, at a later one asks the first again.
DateEnd pointdate(std::int16_t block)
{
    const DateOption option = dateoption(dataset::ds.generalbuf.dateopt);
    const DateCell at = entrycell(block);
    std::size_t i = 0;
    QString again;
    while (i < option.asked.size()) {
        const Part part = option.asked[i];
        prevpart(part);
        const Reply reply = askentry(again + msgtext(rule(part).message, 1), true, false, i == 0);
        again.clear();
        if (reply == Reply::Stopped)
            return DateEnd::Stopped;
        if (reply == Reply::Back) {
            if (i == 0)
                return DateEnd::Back;
            i = 0;
            continue;
        }
        QString answer = msg.answer;
        if (shell::checknum(answer, rule(part).min, rule(part).max) == QLatin1String("ok")) {
            store(at, part, runtime::CLng(answer));
            ++i;
            continue;
        }
        if (errorbox(337) != ui::vbYes) {
            messages::markcancelled();
            return DateEnd::Stopped;
        }
        if (part != Part::Year)
            again = msgtext(part == Part::Month ? 64 : 65) + u' ' + msgtext(39, 1) + nl();
    }
    storefixed(option, at);
    ad.newx = daynumberof(at);
    return DateEnd::Done;
}

bool dated()
{
    return shell::isOany(ad.xdates);
}

// The step back of pointentry.
void pointstepback()
{
    dataset::dates.stepback = QStringLiteral("O");
    ad.stepback2 = QStringLiteral("O");
}

// A number of pointentry: true with the value, false when the operation
// ended (No to message 337).
enum class Typed { Value, Again, Stopped };

Typed typednumber(double &out)
{
    const QString verdict = shell::checkvalue(msg.answer, -runtime::SingleMax, runtime::SingleMax);
    if (verdict == QLatin1String("ok")) {
        out = shell::checkedvalue(msg.answer);
        return Typed::Value;
    }
    if (errorbox(337) == ui::vbYes)
        return Typed::Again;
    messages::markcancelled();
    return Typed::Stopped;
}

} // namespace

namespace {

// One number of an appended point: asked until it is numeric (message 274
// in front of the question again), with no range check.
DateEnd appendednumber(const QString &before, int question, double &out)
{
    QString refusal;
    for (;;) {
        const Reply reply = askvalue(before + refusal + msgtext(question, 1));
        if (reply == Reply::Stopped)
            return DateEnd::Stopped;
        if (reply == Reply::Back)
            return DateEnd::Back;
        if (isnumeric(msg.answer)) {
            out = numeric(msg.answer);
            return DateEnd::Done;
        }
        // On the question's own line, so that the question stays within the
        // lines the prompt shows.
        refusal = msgtext(274, 1) + u' ';
    }
}

// A step back from any question of appendentry: the append dialogue is
// entered again one step earlier.
void appendstepback()
{
    dataset::dates.stepback = QStringLiteral("O");
    stepbackappend();
}

} // namespace

void appendentry(std::int16_t block, QString &echo)
{
    // The append program's head (point, curve and name) goes into every
    // question below; left in the prompt it would be shown twice.
    const QString prompt = msg.prompt.trimmed();
    msg.prompt.clear();
    QString head = prompt + QStringLiteral(" - ");
    DateEnd end = DateEnd::Done;
    if (!dated()) {
        end = appendednumber(prompt + nl(), 34, ad.newx);
        if (end == DateEnd::Done) {
            echo = msg.answer;
            head += msg.answer;
        }
    } else {
        end = appenddate(block, prompt, head, echo);
    }
    if (end == DateEnd::Done)
        end = appendednumber(QStringLiteral(" (") + head + QStringLiteral(") ") + nl(), 35, ad.newy);
    if (end == DateEnd::Back)
        appendstepback();
    if (end == DateEnd::Done)
        echo += QStringLiteral("---") + msg.answer;
}

void pointentry(std::int16_t block, std::int16_t)
{
    for (;;) {
        if (!dated()) {
            say(QStringLiteral("point \t") + QString::number(ad.entrypoint) + u'\t' + msgtext(670) + u'\t'
                + QString::number(ad.curcurve));
            for (;;) {
                const Reply reply = askvalue(msgtext(34, 1));
                if (reply == Reply::Stopped)
                    return;
                if (reply == Reply::Back) {
                    pointstepback();
                    return;
                }
                const Typed typed = typednumber(ad.newx);
                if (typed == Typed::Stopped)
                    return;
                if (typed == Typed::Value)
                    break;
            }
        } else {
            const DateEnd end = pointdate(block);
            if (end == DateEnd::Stopped)
                return;
            if (end == DateEnd::Back) {
                pointstepback();
                return;
            }
        }
        for (;;) {
            const Reply reply = askentry(msgtext(35, 1), true, false, false);
            if (reply == Reply::Stopped)
                return;
            if (reply == Reply::Back)
                break;
            const Typed typed = typednumber(ad.newy);
            if (typed == Typed::Stopped)
                return;
            if (typed == Typed::Value)
                return;
        }
    }
}

void prevdatepart(int k)
{
    msg.defanswer.clear();
    msg.prefill.clear();
    const std::int32_t previous = ad.entrypoint - 1;
    if (previous < 0)
        return;
    const std::int32_t value = k == 1 ? cv.dateyear(previous, ad.curblock, ad.curcurve)
                                      : cv.datemonth(previous, ad.curblock, ad.curcurve);
    if (value != 0) {
        msg.defanswer = QString::number(value);
        msg.prefill = msg.defanswer;
    }
}

namespace {

// The day, month and year of a date text in the order dateorder; false when
// the text cannot be split or a part is not a whole number.
struct DateParts {
    std::int16_t day = 0;
    std::int16_t month = 0;
    std::int32_t year = 0;
};

bool wholepart(const QString &text, double &value)
{
    QString copy = text;
    if (shell::isnumtext(copy) == 0)
        return false;
    value = runtime::CDbl(copy);
    return double(float(value)) == std::trunc(value) && std::abs(value) <= double(YearMax);
}

bool splitparts(const QString &text, const QString &sep, QString (&parts)[3])
{
    if (sep.isEmpty())
        return false;
    const qsizetype first = text.indexOf(sep);
    if (first < 1)
        return false;
    const qsizetype second = text.indexOf(sep, first + sep.size());
    if (second < first + sep.size() + 1)
        return false;
    parts[0] = text.left(first);
    parts[1] = text.mid(first + sep.size(), second - first - sep.size());
    parts[2] = text.mid(second + sep.size());
    return true;
}

bool readparts(const QString &text, DateParts &out)
{
    const QString &order = dataset::dates.dateorder;
    int dayat = 0, monthat = 0, yearat = 0;
    if (order == QLatin1String("fr")) {
        dayat = 0, monthat = 1, yearat = 2;
    } else if (order == QLatin1String("us")) {
        monthat = 0, dayat = 1, yearat = 2;
    } else if (order == QLatin1String("ansi")) {
        yearat = 0, monthat = 1, dayat = 2;
    } else {
        return false;
    }
    QString parts[3];
    if (!splitparts(text, dataset::dates.datesep, parts))
        return false;
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!wholepart(parts[i], values[i]))
            return false;
    }
    if (std::abs(values[dayat]) > 32767 || std::abs(values[monthat]) > 32767)
        return false;
    out.day = std::int16_t(values[dayat]);
    out.month = std::int16_t(values[monthat]);
    out.year = std::int32_t(values[yearat]);
    return true;
}

} // namespace

std::int32_t parsedate(const QString &text)
{
    DateParts parts;
    if (!readparts(text, parts)) {
        notice(msgtext(463), ui::vbCritical, msgtext(464));
        return 0;
    }
    const DateCell at{cv.curpoint, cv.curblock, ad.curcurve};
    cv.dateday(at.point, at.block, at.curve) = parts.day;
    cv.datemonth(at.point, at.block, at.curve) = parts.month;
    cv.dateyear(at.point, at.block, at.curve) = parts.year;
    if (shell::shell.modword != QLatin1String("soapcall")
        && (shell::isdaymonth(parts.day, QStringLiteral("d")) != 1
            || shell::isdaymonth(parts.month, QStringLiteral("m")) != 1)) {
        dataset::dates.baddatepoint = cv.curpoint;
        return 0;
    }
    return calc::calcobj().daynumber(parts.day, parts.month, parts.year);
}

QString enterdate(const QString &name)
{
    QString answer = ad.addstate.lastdate.isEmpty() ? QStringLiteral("1/12/1980") : ad.addstate.lastdate;
    for (;;) {
        const ui::Outcome outcome = messages::askbox(
            answer, msgtext(577) + QStringLiteral(" : ") + name + nl() + msgtext(1089), msgtext(1091), answer, 0, 0);
        ad.addstate.lastdate = answer;
        if (outcome == ui::Outcome::closed || answer.isEmpty())
            return QStringLiteral("annul");
        QString parts[3];
        const qsizetype first = answer.indexOf(u'/');
        const qsizetype second = first < 1 ? -1 : answer.indexOf(u'/', first + 1);
        bool good = first >= 1 && second > first + 1;
        if (good) {
            parts[0] = answer.left(first);
            parts[1] = answer.mid(first + 1, second - first - 1);
            parts[2] = answer.mid(second + 1);
            good = shell::checknum(parts[0], 1, 31) == QLatin1String("ok")
                && shell::checknum(parts[1], 1, 12) == QLatin1String("ok")
                && shell::checknum(parts[2], YearMin, YearMax) == QLatin1String("ok");
        }
        if (good) {
            ad.newx = calc::calcobj().daynumber(runtime::CInt(parts[0]), runtime::CInt(parts[1]),
                                                runtime::CLng(parts[2]));
            return answer;
        }
        if (errorbox(337) != ui::vbYes) {
            messages::setcancel();
            return QStringLiteral("annul");
        }
    }
}

} // namespace editing
