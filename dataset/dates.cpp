/*
 * Works out how dates in abscissae are written and runs the dialogue that turns dates into day
 * numbers or seconds and back. The format dialogue finds the separator, asks for a format number,
 * looks up its order and has the text parsed, leaving its results in the shared dates state. Both
 * dialogues are loops over steps: a step returns the next one, and a vberror thrown inside it is
 * told to the user, who may go on with the step that follows. The conversions to and from seconds
 * go through companion::calforgiga, which takes and returns numbers as packed text.
 */
#include "dataset/dates.h"

#include "dataset/links.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/calc/calc.h"
#include "platform/companion/dates.h"
#include "platform/companion/settings.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"
#include "shell/utils.h"


namespace dataset {

using messages::msgtext;

namespace {

bool yes(int answer) { return answer == ui::vbYes; }

messages::BoxReply box(const QString &text, int style, const QString &title)
{
    return messages::msgask(text, static_cast<std::int16_t>(style), title);
}

messages::BoxReply box(int message, int style, int title) { return box(msgtext(message), style, msgtext(title)); }

// Element 0 holds the length and the characters start at element 1, so 2, 49, 50 reads as "12".
QString unpack(const std::array<std::int16_t, companion::PackedTextSize> &buffer)
{
    QString text;
    for (int i = 1; i <= buffer[0]; ++i)
        text.append(QChar(buffer[i]));
    return text;
}

// The inverse of unpack. Text longer than companion::MaxKeyText is cut without notice, and the
// elements after the text stay zero.
std::array<std::int16_t, companion::PackedTextSize> packed(const QString &text)
{
    std::array<std::int16_t, companion::PackedTextSize> buffer{};
    const QString cut = text.left(companion::MaxKeyText);
    buffer[0] = static_cast<std::int16_t>(cut.size());
    for (int i = 0; i < cut.size(); ++i)
        buffer[i + 1] = static_cast<std::int16_t>(cut[i].unicode());
    return buffer;
}

// Positions count from 1 and the first occurrence decides, so a separator must have text on both
// sides: in "1/2" it stands at 2 of 3 and counts, in "/12" it stands at 1 and does not.
bool separatorInside(const QString &text, const QString &candidate)
{
    const int p = runtime::InStr(text, candidate);
    return p > 1 && p < runtime::Len(text);
}

QString findSeparator(const QString &text)
{
    // The order settles texts that hold several candidates: "1.5/2" gives ".", because the point
    // is tried before the slash.
    static const char *const candidates[] = {":", ".", "/", "-", "\\"};
    for (const char *candidate : candidates) {
        if (separatorInside(text, QLatin1String(candidate)))
            return QLatin1String(candidate);
    }
    return QString();
}

} // namespace

// Completes a partial date in place. The sum of askcode and rule picks the case: 100 to 103 set
// month and day, 110 to 113 set the day alone, and another sum leaves both as they were.
void filldate(std::int16_t askcode, std::int16_t rule, std::int32_t dateyear,
              std::int16_t &datemonth, std::int16_t &dateday)
{
    switch (askcode + rule) {
    case 100: datemonth = 6; dateday = 15; break;
    case 101: datemonth = 1; dateday = 1; break;
    case 102: datemonth = 12; dateday = 31; break;
    case 103: datemonth = 6; dateday = 30; break;
    case 110: dateday = 15; break;
    case 111: dateday = 1; break;
    case 112:
        // The month is read here, so the caller must have set it before a sum of 112. Month 2 of a
        // leap year gives 29, of another year 28.
        if (companion::ismonth1(datemonth) == 1)
            dateday = 31;
        else if (datemonth == 2)
            dateday = calc::calcobj().isleapyear(dateyear) == 1 ? 29 : 28;
        else
            dateday = 30;
        break;
    case 113: dateday = 15; break;
    default: break;
    }
}

// Returns 1 when a separator was found and stored in dates.datesep, 0 otherwise. A text that is
// not empty is judged alone; an empty one stands for the imported first x values.
std::int16_t splitdate(const QString &text)
{
    if (!text.isEmpty()) {
        const QString found = findSeparator(text);
        if (found.isEmpty())
            return 0;
        dates.datesep = found;
        return 1;
    }
    const QStringList firstx = links.importfirstx();
    // One value without a separator fails the whole import. When all have one, the last value's
    // separator is the one kept; an empty list returns 1 and leaves dates.datesep as it was.
    for (const QString &x : firstx) {
        const QString found = findSeparator(x);
        if (found.isEmpty())
            return 0;
        dates.datesep = found;
    }
    return 1;
}

QString datefmtlist(const QString &sep)
{
    QString list = msgtext(1224);
    // Spaces must be replaced before the "**" marks, since the ", " put in for a mark has a space
    // of its own. With "/", "d m**m d" becomes "d/m, m/d"; the other order would give "d/m,/m/d".
    list.replace(QLatin1String(" "), sep);
    list.replace(QLatin1String("**"), QLatin1String(", "));
    return list;
}

namespace {

// The steps of dateformat, so that a fault can go on with the next one.
enum class FmtStep { Split, Ask, Check, Order, Convert, Done };

// Apart from the text, a run keeps nothing in itself: the steps hand their results on through
// dates and messages, so a choice made in one run is still there in the next.
class DateFormatRun {
public:
    explicit DateFormatRun(const QString &text) : text_(text) {}

    void run()
    {
        FmtStep step = FmtStep::Split;
        while (step != FmtStep::Done) {
            try {
                step = perform(step);
            } catch (const runtime::vberror &fault) {
                messages::errwhere();
                const QString text = fault.description() + QLatin1Char(' ') + messages::ops.errwheretext
                                     + QLatin1String(". ") + msgtext(698);
                if (!yes(box(text, ui::vbCritical | ui::vbYesNo, msgtext(98)))) {
                    messages::markcancelled();
                    messages::abortop();
                    return;
                }
                // The next step is found by number, so the enumerators of FmtStep must stay in
                // running order with Done last. A fault in Ask goes on with Check, one in Convert
                // reaches Done and ends the loop.
                step = static_cast<FmtStep>(static_cast<int>(step) + 1);
            }
        }
    }

private:
    FmtStep perform(FmtStep step)
    {
        switch (step) {
        case FmtStep::Split: return split();
        case FmtStep::Ask: return ask();
        case FmtStep::Check: return check();
        case FmtStep::Order: return order();
        case FmtStep::Convert: return convert();
        case FmtStep::Done: break;
        }
        return FmtStep::Done;
    }

    // Without a separator there is nothing to ask a format for, so the run ends either way: Yes
    // sets dates.stepback to "O" for the caller, No marks the operation cancelled.
    FmtStep split()
    {
        if (splitdate(text_) == 1)
            return FmtStep::Ask;
        const QString notice = QStringLiteral("abscisses/abscissae : ") + msgtext(1222);
        if (yes(box(notice, ui::vbQuestion | ui::vbYesNo, msgtext(98))))
            dates.stepback = QStringLiteral("O");
        else
            messages::markcancelled();
        return FmtStep::Done;
    }

    FmtStep ask()
    {
        messages::closeask();
        // A format number accepted earlier is used again without a prompt, as check sets this flag
        // once the number has passed.
        if (dates.addsettings.datefmtset == QLatin1String("o"))
            return FmtStep::Order;
        messages::addprompt(1, msgtext(1223, 1) + shell::shell.nl + datefmtlist(dates.datesep));
        messages::msg.needanswer = QStringLiteral("o");
        const ui::Outcome outcome = messages::showask();
        // Closing the box ends the run with no flag set here, while cancelling it sets
        // dates.stepback.
        if (outcome == ui::Outcome::closed)
            return FmtStep::Done;
        if (outcome == ui::Outcome::cancelled) {
            dates.stepback = QStringLiteral("O");
            return FmtStep::Done;
        }
        return FmtStep::Check;
    }

    FmtStep check()
    {
        QString answer = messages::msg.answer;
        // An answer may be a number followed by its description. For "2 - d/m/y" the dash text is
        // found at 2, so Left keeps "2 " with its blank, and the Trim further down removes it from
        // datefmtchosen.
        const int dash = runtime::InStr(answer, QStringLiteral(" - "));
        if (dash > 0)
            answer = runtime::Left(answer, dash);
        QString number = answer;
        if (shell::checknum(number, 1, 6) == QLatin1String("ok")) {
            dates.addsettings.datefmtnum = runtime::CInt(number);
            dates.addsettings.datefmtset = QStringLiteral("o");
            dates.datefmtchosen = runtime::Trim(answer);
            return FmtStep::Order;
        }
        // A number outside 1 to 6 is not asked again here: Yes sets dates.stepback, No counts the
        // operation and marks it cancelled, and both end the run.
        if (yes(box(9, ui::vbQuestion | ui::vbYesNo, 98))) {
            dates.stepback = QStringLiteral("O");
        } else {
            ++messages::ops.opcount;
            messages::markcancelled();
        }
        return FmtStep::Done;
    }

    // Reached from check, or straight from ask when the format was already set. A number outside
    // the table, or 0, leaves dates.dateorder unchanged and the run still goes on to the
    // conversion.
    FmtStep order()
    {
        const int number = dates.addsettings.datefmtnum;
        if (number >= 1 && number < int(datefmts.size()))
            dates.dateorder = QLatin1String(datefmts[number].dateorder);
        return FmtStep::Convert;
    }

    // Comes last, when the separator and the order have been stored in dates.
    FmtStep convert()
    {
        dates.datedaynum = links.parsedate(text_);
        return FmtStep::Done;
    }

    QString text_;
};

} // namespace

// Nothing is returned: the caller has to look at dates and the message flags to learn whether the
// run gave a day number, asked to step back or was cancelled.
void dateformat(const QString &text)
{
    DateFormatRun(text).run();
}

namespace {

// The calculator's units: the day number itself, seconds from the beginning
// of day number 1, seconds from 1 January 1970.
enum class Unit { J, S, S1 };

// These steps are not advanced by number as FmtStep is: successor names what follows each, because
// Time is left out when the unit is the day number.
enum class CalcStep {
    Unit, Day, Month, Year, Time, Compute, AnotherDate, NumberEntry, Convert, AnotherNumber, End
};

constexpr int MaxNumberLength = 20;
constexpr std::int32_t SecondsPerDay = 86400;

// The parts of a date are members so that a later step can return to an earlier question without
// losing the others; the unit, once chosen, holds for the whole run.
class DateCalculator {
public:
    void run()
    {
        messages::msgok(msgtext(188), ui::vbInformation, msgtext(189));
        CalcStep step = CalcStep::Unit;
        while (step != CalcStep::End && !quit_) {
            try {
                step = perform(step);
            } catch (const runtime::vberror &fault) {
                if (!resumeAfter(fault))
                    return;
                // The assignment in the try block was not reached, so step still names the step
                // that threw and successor gives the one after it.
                step = successor(step);
            }
        }
    }

private:
    // The handler: an overflow is told and the dialogue goes on; any other
    // fault asks whether to go on. False when the operation was abandoned.
    bool resumeAfter(const runtime::vberror &fault)
    {
        messages::errwhere();
        // An overflow needs no decision from the user, so it is told and the run continues; the
        // other faults put the question below.
        if (fault.number() == runtime::err::Overflow) {
            messages::msgok(msgtext(1484), ui::vbInformation, msgtext(98));
            return true;
        }
        const QString text = fault.description() + messages::ops.errwheretext + QLatin1String(". ")
                             + msgtext(698);
        if (yes(box(text, ui::vbCritical | ui::vbYesNo, msgtext(98))))
            return true;
        ++messages::ops.opcount;
        messages::markcancelled();
        messages::abortop();
        return false;
    }

    // Must agree with the steps' own normal course, above all for Year, where askYear makes the
    // same choice between Compute and Time.
    CalcStep successor(CalcStep step) const
    {
        switch (step) {
        case CalcStep::Unit: return CalcStep::Day;
        case CalcStep::Day: return CalcStep::Month;
        case CalcStep::Month: return CalcStep::Year;
        case CalcStep::Year: return unit_ == Unit::J ? CalcStep::Compute : CalcStep::Time;
        case CalcStep::Time: return CalcStep::Compute;
        case CalcStep::Compute: return CalcStep::AnotherDate;
        case CalcStep::AnotherDate: return CalcStep::NumberEntry;
        case CalcStep::NumberEntry: return CalcStep::Convert;
        case CalcStep::Convert: return CalcStep::AnotherNumber;
        case CalcStep::AnotherNumber:
        case CalcStep::End: break;
        }
        return CalcStep::End;
    }

    CalcStep perform(CalcStep step)
    {
        switch (step) {
        case CalcStep::Unit: return askUnit();
        case CalcStep::Day: return askDay();
        case CalcStep::Month: return askMonth();
        case CalcStep::Year: return askYear();
        case CalcStep::Time: return askTime();
        case CalcStep::Compute: return compute();
        case CalcStep::AnotherDate: return anotherDate();
        case CalcStep::NumberEntry: return askNumber();
        case CalcStep::Convert: return unit_ == Unit::J ? convertDays() : convertSeconds();
        case CalcStep::AnotherNumber: return anotherNumber();
        case CalcStep::End: break;
        }
        return CalcStep::End;
    }

    // Every question of the calculator; a box closed through its frame ends
    // the calculator at once.
    bool ask(const QString &prompt, QString &answer, const QString &defaultText = QString())
    {
        if (messages::askbox(answer, prompt, msgtext(730), defaultText, 0, 0) == ui::Outcome::closed) {
            quit_ = true;
            return false;
        }
        return true;
    }

    // The way out when the user declines to go on: it counts the operation but does not mark it
    // cancelled, unlike an empty answer to the unit question.
    CalcStep endOperation()
    {
        ++messages::ops.opcount;
        return CalcStep::End;
    }

    // The origin handed to the seconds conversions: 1 counts from 1 January 1970, 0 from the
    // beginning of day number 1.
    std::int16_t mode() const { return unit_ == Unit::S1 ? 1 : 0; }

    CalcStep askUnit()
    {
        QString answer;
        if (!ask(msgtext(1103), answer, QStringLiteral("1")))
            return CalcStep::End;
        // An empty answer abandons the operation, while a text other than "1", "2" or "3" puts the
        // question again.
        if (answer.isEmpty()) {
            messages::markcancelled();
            messages::abortop();
            return CalcStep::End;
        }
        if (answer == QLatin1String("1"))
            unit_ = Unit::J;
        else if (answer == QLatin1String("2"))
            unit_ = Unit::S;
        else if (answer == QLatin1String("3"))
            unit_ = Unit::S1;
        else
            return CalcStep::Unit;
        return CalcStep::Day;
    }

    // Offers the number entry instead of a date; otherwise asks the day
    // again or ends the operation.
    CalcStep numberInstead(int title)
    {
        if (yes(box(190, ui::vbQuestion | ui::vbYesNo, title)))
            return CalcStep::NumberEntry;
        // The title doubles as the reason: askDay passes 191 for an empty or non-numeric answer
        // and 118 for zero or less, and the first of these takes title 99 here.
        if (box(4, ui::vbExclamation | ui::vbOKCancel, title == 191 ? 99 : 118) == ui::vbOK)
            return CalcStep::Day;
        return endOperation();
    }

    CalcStep askDay()
    {
        QString answer;
        if (!ask(msgtext(33), answer))
            return CalcStep::End;
        if (answer.isEmpty() || !shell::isnumtext(answer))
            return numberInstead(191);
        if (runtime::CSng(answer) <= 0)
            return numberInstead(118);
        day_ = runtime::CInt(answer);
        // The lower bound is still needed after the test for zero or less: 0.4 passes that test
        // and converts to 0. Days are checked against 31 whatever the month, which is not known
        // yet.
        if (day_ < 1 || day_ > 31) {
            messages::msgok(msgtext(145), ui::vbCritical, msgtext(118));
            return CalcStep::Day;
        }
        return CalcStep::Month;
    }

    CalcStep askMonth()
    {
        QString answer;
        if (!ask(msgtext(32), answer))
            return CalcStep::End;
        // An empty or non-numeric month is turned into "0" so that it falls into the same question
        // as a zero or negative one.
        if (answer.isEmpty() || !shell::isnumtext(answer))
            answer = QStringLiteral("0");
        if (runtime::CSng(answer) <= 0)
            return yes(box(9, ui::vbQuestion | ui::vbYesNo, 191)) ? CalcStep::Month : endOperation();
        month_ = runtime::CInt(answer);
        if (month_ < 1 || month_ > 12) {
            messages::msgok(msgtext(142), ui::vbCritical, msgtext(118));
            return CalcStep::Month;
        }
        return CalcStep::Year;
    }

    CalcStep askYear()
    {
        QString answer;
        if (!ask(msgtext(31), answer))
            return CalcStep::End;
        if (answer.isEmpty())
            return yes(box(9, ui::vbQuestion | ui::vbYesNo, 118)) ? CalcStep::Year : endOperation();
        if (!shell::isnumtext(answer))
            return yes(box(8, ui::vbQuestion | ui::vbYesNo, 191)) ? CalcStep::Year : endOperation();
        // The year has no range test of its own, so zero and negative years go on to daynumber.
        year_ = runtime::CLng(answer);
        return unit_ == Unit::J ? CalcStep::Compute : CalcStep::Time;
    }

    // "h:m:s"; a missing colon is an invalid call, as slicing before
    // position 0 would be.
    CalcStep askTime()
    {
        // Cleared before the question so that an empty answer means midnight and a second date
        // does not take over the time of the first.
        hours_ = minutes_ = seconds_ = 0;
        QString answer;
        if (!ask(msgtext(1104), answer))
            return CalcStep::End;
        if (answer.isEmpty())
            return CalcStep::Compute;
        const int first = runtime::InStr(answer, QStringLiteral(":"));
        if (first == 0)
            runtime::raise(runtime::err::InvalidCall);
        hours_ = runtime::CInt(runtime::Left(answer, first - 1));
        // Both colons are required. For "12:30" the first is found at 3 and hours_ becomes 12,
        // then the search from 4 gives 0 and raises; if the user goes on, Compute runs with
        // 12:00:00.
        const int second = runtime::InStr(first + 1, answer, QStringLiteral(":"));
        if (second == 0)
            runtime::raise(runtime::err::InvalidCall);
        minutes_ = runtime::CInt(runtime::Mid(answer, first + 1, second - first - 1));
        seconds_ = runtime::CInt(runtime::Mid(answer, second + 1));
        // A time out of range, such as 24:00:00, puts the question again without a message.
        if (hours_ < 0 || hours_ > 23 || minutes_ < 0 || minutes_ > 59 || seconds_ < 0 || seconds_ > 59)
            return CalcStep::Time;
        return CalcStep::Compute;
    }

    CalcStep compute()
    {
        const std::int32_t daynum = calc::calcobj().daynumber(day_, month_, year_);
        QString result;
        if (unit_ == Unit::J) {
            result = runtime::CStr(int(daynum));
        } else {
            // 12:30:15 gives 43200 + 1800 + 15 = 45015. The ranges checked in askTime keep the sum
            // at 86399 or less, within one day.
            const std::int32_t secs = std::int32_t(hours_) * 3600 + minutes_ * 60 + seconds_;
            result = secondsofdate(daynum, secs, mode());
            // An empty result means the conversion failed. Yes returns to the year, with the day
            // and month already entered kept.
            if (result.isEmpty())
                return yes(box(196, ui::vbQuestion | ui::vbYesNo, 98)) ? CalcStep::Year : endOperation();
        }
        messages::msgok(QStringLiteral("le résultat est/the result is :  ") + result, ui::vbInformation,
                       QStringLiteral("information"));
        lastresult_ = result;
        return CalcStep::AnotherDate;
    }

    CalcStep anotherDate()
    {
        if (yes(box(192, ui::vbQuestion | ui::vbYesNo, 37)))
            return CalcStep::Day;
        // Assigned rather than appended, so the prompt does not grow with each date. When askDay
        // leads straight to the number entry before this step has run, the prompt has no such
        // ending.
        if (unit_ != Unit::J)
            numberEnding_ = QLatin1String(". ") + msgtext(1106);
        return CalcStep::NumberEntry;
    }

    CalcStep askNumber()
    {
        // The last result is offered as the default, so a computed date can be turned back at
        // once.
        if (!ask(msgtext(193) + numberEnding_, number_, lastresult_))
            return CalcStep::End;
        if (!number_.isEmpty())
            return CalcStep::Convert;
        if (yes(box(194, ui::vbQuestion | ui::vbYesNo, 195)))
            return CalcStep::Day;
        return retryNumber(118);
    }

    CalcStep retryNumber(int title)
    {
        return yes(box(196, ui::vbQuestion | ui::vbYesNo, title)) ? CalcStep::NumberEntry : endOperation();
    }

    QString dateText(std::int32_t daynum) const
    {
        calc::CalcComponent &calc = calc::calcobj();
        return QStringLiteral("  %1  %2  %3")
            .arg(calc.dayofmonth(daynum))
            .arg(calc.daymonth(daynum))
            .arg(calc.dayyear(daynum));
    }

    CalcStep convertDays()
    {
        QString answer = number_;
        if (!shell::isnumtext(answer))
            return retryNumber(118);
        const std::int32_t daynum = runtime::CLng(answer);
        messages::msgok(msgtext(197) + runtime::CStr(int(daynum)) + QLatin1String(" : ") + dateText(daynum),
                       ui::vbInformation, QStringLiteral("information"));
        return CalcStep::AnotherNumber;
    }

    // Accepts sums typed as one text, such as "1+2-3". Signs may stand anywhere, but a space or a
    // decimal point makes the text fail.
    static bool isChain(const QString &text)
    {
        for (QChar c : text) {
            if (!c.isDigit() && c != u'+' && c != u'-')
                return false;
        }
        return true;
    }

    CalcStep convertSeconds()
    {
        // Signs count towards the 20 characters as well as digits.
        if (runtime::Len(number_) > MaxNumberLength) {
            const QString text = msgtext(1105) + QLatin1String(". ") + msgtext(196);
            return yes(box(text, ui::vbQuestion | ui::vbYesNo, msgtext(118))) ? CalcStep::NumberEntry
                                                                               : endOperation();
        }
        // The copy serves the numeric test alone; the conversion below gets the text as it was
        // typed.
        QString normal = number_;
        if (!shell::isnumtext(normal) && !isChain(number_))
            return retryNumber(118);
        SecondsDate when;
        // The mode must be the one compute used, or a result taken over as the default would be
        // read from another origin.
        if (!dateofseconds(number_, mode(), when))
            return retryNumber(98);
        messages::msgok(msgtext(197) + runtime::CStr(when.value) + QLatin1String(" : ") + dateText(when.daynum)
                           + QStringLiteral(" at %1:%2:%3").arg(when.hours).arg(when.minutes).arg(when.seconds),
                       ui::vbInformation, QStringLiteral("information"));
        return CalcStep::AnotherNumber;
    }

    CalcStep anotherNumber()
    {
        if (yes(box(198, ui::vbQuestion | ui::vbYesNo, 37)))
            return CalcStep::NumberEntry;
        if (yes(box(192, ui::vbQuestion | ui::vbYesNo, 37)))
            return CalcStep::Day;
        return endOperation();
    }

    Unit unit_ = Unit::J;
    std::int16_t day_ = 0;
    std::int16_t month_ = 0;
    std::int32_t year_ = 0;
    std::int16_t hours_ = 0;
    std::int16_t minutes_ = 0;
    std::int16_t seconds_ = 0;
    // Kept as text, since it may hold a chain of sums or more digits than a 32-bit integer can
    // take.
    QString number_;
    // Empty until compute has succeeded once.
    QString lastresult_;
    QString numberEnding_;
    // Set when a question box is closed through its frame; run tests it beside the End step.
    bool quit_ = false;
};

} // namespace

void datecalc()
{
    DateCalculator().run();
}

// Returns text because the count outgrows 32 bits: 24856 days of 86400 seconds already exceed
// 2147483647. An empty string reports failure.
QString secondsofdate(std::int32_t daynum, std::int32_t secsofday, std::int16_t mode)
{
    auto buffer = packed(QStringLiteral("0"));
    // Day number 1 begins at second 0, hence the minus 1: in mode 0, day 2 at 01:00:00 is 86400 +
    // 3600 = 90000. The buffer goes in as "0" and comes back holding the result.
    if (companion::calforgiga(daynum - 1, SecondsPerDay, secsofday, 3, 1, buffer.data(), mode, 0) == 0)
        return QString();
    return unpack(buffer);
}

// The whole part plus 1 is the day number; the fraction is cut into hours,
// minutes and seconds in single precision, the seconds rounded.
bool dateofseconds(const QString &text, std::int16_t mode, SecondsDate &out)
{
    auto buffer = packed(text);
    // The buffer carries the number of seconds in and the number of days out; on failure out is
    // left untouched.
    if (companion::calforgiga(0, SecondsPerDay, 0, 5, 0, buffer.data(), mode, 1) == 0)
        return false;
    out.value = runtime::Val(unpack(buffer));
    // For 1.0423727 the whole part is 1, so the day number is 2. The fraction times 24 is 1.01694,
    // giving hour 1; the rest times 60 is 1.01669, giving minute 1; the rest times 60 is about
    // 1.001, rounded to second 1.
    const double whole = runtime::Int(out.value);
    out.daynum = runtime::CLng(whole + 1);
    const double f = out.value - whole;
    out.hours = int(runtime::Int(f * 24));
    const float r = float(f * 24 - out.hours);
    out.minutes = int(runtime::Int(r * 60));
    const float s = r * 60 - float(out.minutes);
    out.seconds = runtime::CInt(double(s) * 60);
    return true;
}

} // namespace dataset
