#include "dbimport/dates.h"

#include "dataset/dates.h"
#include "dbimport/state.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/calc/calc.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/ui/dialogs.h"
#include "shell/utils.h"

#include <QDate>
#include <QRegularExpression>

#include <array>

namespace dbimport {

namespace {

struct OrderForms {
    const char *order;
    std::array<const char *, 4> longyears;
    std::array<const char *, 4> shortyears;
};
constexpr std::array<OrderForms, 3> orderforms{{
    {"fr", {"07-05-1990", "07/05/1990", "7-5-1990", "7/5/1990"}, {"07-05-90", "07/05/90", "7-5-90", "7/5/90"}},
    {"us", {"05-07-1990", "05/07/1990", "5-7-1990", "5/7/1990"}, {"05-07-90", "05/07/90", "5-7-90", "5/7/90"}},
    {"ansi", {"1990-05-07", "1990/05/07", "1990-5-7", "1990/5/7"}, {"90-05-07", "90/05/07", "90-5-7", "90/5/7"}},
}};

// The date serial of 7 May 1990 (day 0 is 30 December 1899).
constexpr double knowndate = 33000;

// The k characters beginning n from the end (the whole text when shorter).
QString fromend(const QString &text, int n, int k) { return text.right(n).left(k); }

bool numeric(QString part) { return shell::isnumtext(part) == -1; }
std::int16_t partvalue(QString part)
{
    shell::isnumtext(part);
    return runtime::CInt(part);
}
std::int32_t yearvalue(QString part)
{
    shell::isnumtext(part);
    return runtime::CLng(part);
}

// The middle part and the year of the day-first and month-first texts.
struct Try {
    int middlefrom, middlelength, yearlength;
};
constexpr std::array<Try, 8> chain{{
    {7, 2, 4}, {4, 2, 1}, {5, 2, 2}, {6, 2, 3}, {6, 1, 4}, {3, 1, 1}, {4, 1, 2}, {5, 1, 3},
}};

// The three numbers of a text made of three runs of digits between single
// separators ("5/7/1990", "07-05-90", "1990-5-7"), the year's run of up to
// four digits first or last; false for any other text. Such a text is read
// by its parts: the fixed places of the chain and of the year-first rule
// take a one-digit part for a piece of its neighbour ("5/7/1990" as the
// 19th of year 0).
bool threeparts(const QString &text, bool yearfirst, int &a, int &b, int &c)
{
    static const QRegularExpression yearlast(QStringLiteral("^(\\d{1,2})\\D(\\d{1,2})\\D(\\d{1,4})$"));
    static const QRegularExpression yearahead(QStringLiteral("^(\\d{1,4})\\D(\\d{1,2})\\D(\\d{1,2})$"));
    const QRegularExpressionMatch m = (yearfirst ? yearahead : yearlast).match(text.trimmed());
    if (!m.hasMatch())
        return false;
    a = m.captured(1).toInt();
    b = m.captured(2).toInt();
    c = m.captured(3).toInt();
    return true;
}

// Reads first part, middle part and year; false when no try of the chain fits.
bool readchain(const QString &text, std::int16_t &first, std::int16_t &middle, std::int32_t &year)
{
    int a = 0, b = 0, c = 0;
    if (threeparts(text, false, a, b, c)) {
        first = std::int16_t(a);
        middle = std::int16_t(b);
        year = c;
        return true;
    }
    first = numeric(text.left(2)) ? partvalue(text.left(2)) : partvalue(text.left(1));
    for (const Try &t : chain) {
        const QString part = fromend(text, t.middlefrom, t.middlelength);
        if (numeric(part)) {
            middle = partvalue(part);
            year = yearvalue(text.right(t.yearlength));
            return true;
        }
    }
    return false;
}

// A year-first text: day, month and year; false when it gave no year.
bool readyearfirst(const QString &text, std::int16_t &day, std::int16_t &month, std::int32_t &year)
{
    int y = 0, m = 0, d = 0;
    if (threeparts(text, true, y, m, d)) {
        year = y;
        month = std::int16_t(m);
        day = std::int16_t(d);
        return true;
    }
    if (numeric(text.right(2))) {
        day = partvalue(text.right(2));
        const QString part = fromend(text, 5, 2);
        month = numeric(part) ? partvalue(part) : partvalue(fromend(text, 4, 1));
    } else {
        day = partvalue(text.right(1));
        const QString part = fromend(text, 4, 2);
        month = numeric(part) ? partvalue(part) : partvalue(fromend(text, 3, 1));
    }
    if (numeric(text.left(4)))
        year = yearvalue(text.left(4));
    else if (numeric(text.left(2)) && !numeric(text.left(3)))
        year = yearvalue(text.left(2));
    else
        return false;
    return true;
}

void notrecognised()
{
    messages::msgbox(0, messages::msgtext(462), ui::vbCritical, QStringLiteral("message"));
}

// Which part of a short date is the day, the month and the year, read from
// the rendering of 7 May 1990: each digit run of it is 7, 5 or the year.
struct PartOrder {
    int day = 0, month = 1, year = 2;
};

PartOrder partorder()
{
    static const QRegularExpression runs(QStringLiteral("\\d+"));
    const QString rendered = runtime::Format(knowndate, QStringLiteral("Short Date"));
    PartOrder order;
    int index = 0;
    for (auto it = runs.globalMatch(rendered); it.hasNext() && index < 3; ++index) {
        const int value = it.next().captured().toInt();
        if (value == 7)
            order.day = index;
        else if (value == 5)
            order.month = index;
        else
            order.year = index;
    }
    if (order.day == order.month || order.day == order.year || order.month == order.year)
        return PartOrder{};
    return order;
}

} // namespace

bool readdate(const QString &text, QDate &date)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,4})\\s*([/.-])\\s*(\\d{1,2})\\s*\\2\\s*(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    const std::array<QString, 3> parts{m.captured(1), m.captured(3), m.captured(4)};
    PartOrder order = partorder();
    if (parts[0].size() == 4)
        order = PartOrder{2, 1, 0};
    else if (parts[std::size_t(order.year)].size() == 3)
        return false;
    const int d = parts[std::size_t(order.day)].toInt();
    const int mo = parts[std::size_t(order.month)].toInt();
    int y = parts[std::size_t(order.year)].toInt();
    if (parts[std::size_t(order.year)].size() <= 2)
        y += y < 30 ? 2000 : 1900;
    if (parts[std::size_t(order.day)].size() > 2 || parts[std::size_t(order.month)].size() > 2 || !QDate::isValid(y, mo, d))
        return false;
    date = QDate(y, mo, d);
    return true;
}

double calcday(const QDate &date)
{
    return calc::calcobj().daynumber(std::int16_t(date.day()), std::int16_t(date.month()), date.year());
}

QString shortdate(const QDate &date)
{
    // The runtime's formats count days from 30 December 1899.
    return runtime::Format(double(QDate(1899, 12, 30).daysTo(date)), QStringLiteral("Short Date"));
}

QString dateorderof(const QString &rendered, bool shortyears, const QString &previous)
{
    for (const OrderForms &forms : orderforms) {
        for (const char *form : forms.longyears)
            if (rendered == QLatin1String(form))
                return QLatin1String(forms.order);
        if (shortyears)
            for (const char *form : forms.shortyears)
                if (rendered == QLatin1String(form))
                    return QLatin1String(forms.order);
    }
    if (previous == u"fr" || previous == u"us" || previous == u"ansi")
        return previous;
    return QStringLiteral("autre");
}

void finddateorder(bool shortyears)
{
    const QString rendered = runtime::Format(knowndate, QStringLiteral("Short Date"));
    dataset::dates.dateorder = dateorderof(rendered, shortyears, dataset::dates.dateorder);
}

void importdate()
{
    importdatetext(runtime::CStr(state.importpts.at(1, state.curpoint, state.curblock, state.curcurve)));
}

void importdatetext(const QString &text)
{
    ImportPoints &pts = state.importpts;
    const std::int32_t p = state.curpoint;
    const std::int16_t b = state.curblock;
    const std::int16_t c = state.curcurve;
    double &x = pts.at(1, p, b, c);
    const QString &order = dataset::dates.dateorder;
    std::int16_t first = 0, middle = 0;
    std::int32_t year = 0;
    // False when the text gave no year: such a point is refused whatever the
    // date tables held before.
    bool yearread = true;
    if (order == u"fr" || order == u"us") {
        const bool found = readchain(text, first, middle, year);
        (order == u"fr" ? pts.dateday(p, b, c) : pts.datemonth(p, b, c)) = first;
        if (found) {
            (order == u"fr" ? pts.datemonth(p, b, c) : pts.dateday(p, b, c)) = middle;
            pts.dateyear(p, b, c) = year;
        } else {
            yearread = false;
            notrecognised();
        }
    } else if (order == u"ansi") {
        yearread = readyearfirst(text, pts.dateday(p, b, c), pts.datemonth(p, b, c), pts.dateyear(p, b, c));
        if (!yearread)
            notrecognised();
    } else if (order == u"autre") {
        messages::msgbox(0, messages::msgtext(463), ui::vbCritical, messages::msgtext(464));
    }
    const std::int16_t day = pts.dateday(p, b, c);
    const std::int16_t month = pts.datemonth(p, b, c);
    if (yearread && shell::isdaymonth(day, QStringLiteral("d")) == 1
        && shell::isdaymonth(month, QStringLiteral("m")) == 1) {
        x = calc::calcobj().daynumber(day, month, pts.dateyear(p, b, c));
    } else {
        x = 0;
        dataset::dates.baddatepoint = p;
    }
}

} // namespace dbimport
