#pragma once
// Dates on the data side: the date calculator of the command "test",
// completing a partly entered date, finding the separator of a date text and
// asking for the date format of a data source. All rest on the day numbers
// of the calculation component (calc::calcobj()).
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace dataset {

// The six date formats as the user numbers them (entry 0 is empty), and the
// order of day, month and year each gives.
struct DateFormat {
    const char *format;
    const char *dateorder;
};
inline constexpr std::array<DateFormat, 7> datefmts{{
    {"", ""},
    {"AAAA MM JJ", "ansi"},
    {"AA MM JJ", "ansi"},
    {"MM JJ AA", "us"},
    {"MM JJ AAAA", "us"},
    {"JJ MM AA", "fr"},
    {"JJ MM AAAA", "fr"},
}};

// The settings of the add-data program that the format choice keeps: the
// chosen format 1..6 and "o" once one was chosen. Nothing clears them, so a
// choice holds for the rest of the run.
struct AddDateSettings {
    std::int16_t datefmtnum = 0;
    QString datefmtset;
};

struct DateState {
    // The separator splitdate found last; parsedate splits dates at it.
    QString datesep;
    // "fr" day month year, "us" month day year, "ansi" year month day,
    // "autre" when the user's short-date form is none of these.
    QString dateorder;
    // The offset of the last imported point whose date was refused.
    std::int32_t baddatepoint = 0;
    // The trimmed answer of the last format choice (the web services read it).
    QString datefmtchosen;
    // Day number of the date dateformat converted last, 0 when it could not.
    double datedaynum = 0;
    // "O" when the user asked to go back one step (choose the field again).
    QString stepback;
    AddDateSettings addsettings;
};

inline DateState dates;

// The user asked to go back one step (choose the field again).
inline bool steppedback() { return dates.stepback == u"O"; }

// The ask codes and rules of filldate.
inline constexpr std::int16_t AskYearOnly = 100;
inline constexpr std::int16_t AskYearMonth = 110;
inline constexpr std::int16_t RuleNone = 0;
inline constexpr std::int16_t RuleBegin = 1;
inline constexpr std::int16_t RuleEnd = 2;
inline constexpr std::int16_t RuleMiddle = 3;

// Completes the current point's date: askcode + rule chooses the month and
// day written (100..103 both, 110..113 the day only); any other sum writes
// nothing. dateyear is the point's year, for the end of February.
void filldate(std::int16_t askcode, std::int16_t rule, std::int32_t dateyear,
              std::int16_t &datemonth, std::int16_t &dateday);

// 1 when one of ":", ".", "/", "-", "\" (tried in that order) first occurs
// strictly inside text; it is stored in dates.datesep. An empty text tests
// the first x value of every imported curve instead.
std::int16_t splitdate(const QString &text);

// Asks once per run in which format the source's dates are written, then
// sets dates.dateorder and converts text into dates.datedaynum. Signals a
// step back through dates.stepback and an abandon through the cancel flag.
void dateformat(const QString &text);

// The list of formats as the question shows it, with the separator sep.
QString datefmtlist(const QString &sep);

// The date calculator of the command "test".
void datecalc();

// The calculator's conversions of counts of seconds, through the
// companion's arithmetic on decimal texts; mode 0 counts from the beginning
// of day number 1, mode 1 from 1 January 1970 at 0:0:0.
// The count of seconds of a day number and a time of day; empty when the
// companion refuses it.
QString secondsofdate(std::int32_t daynum, std::int32_t secsofday, std::int16_t mode);

struct SecondsDate {
    double value = 0;  // the count of days the companion answered
    std::int32_t daynum = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
// The day and time of a count of seconds (digits, "+" and "-" allowed);
// false when the companion refuses the text. A day number beyond 32 bits
// is the overflow error.
bool dateofseconds(const QString &text, std::int16_t mode, SecondsDate &out);

} // namespace dataset
