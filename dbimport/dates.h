#pragma once
// The order of day, month and year in the user's short-date form, and the
// conversion of an imported x value, read as a date text in that order, to
// the day number of the calculation component.
#include <QDate>
#include <QString>

namespace dbimport {

// The order that a rendering of 7 May 1990 shows: "fr", "us" or "ansi"
// when it equals one of that order's forms (with shortyears, the forms with
// a two-digit year too); otherwise `previous` when it is one of those three,
// else "autre".
QString dateorderof(const QString &rendered, bool shortyears, const QString &previous);

// Renders 7 May 1990 in the runtime locale's short-date form and sets
// dataset::dates.dateorder from it.
void finddateorder(bool shortyears);

// A typed text read as a date: day, month and year as numbers separated by
// "/", "-" or ".", a four-digit first part being the year, the others in the
// order of the user's short-date form; a two-digit year below 30 is in the
// 2000s. False for anything else (a number is never a date).
bool readdate(const QString &text, QDate &date);
// The date's day number in the calculation component, as the finder takes it.
double calcday(const QDate &date);
// The date in the user's short-date form.
QString shortdate(const QDate &date);

// Reads the x value of the current import point (state.curpoint,
// curblock, curcurve) as a date text in dataset::dates.dateorder, keeps its
// parts in the date tables and replaces x by the date's day number, or by
// 0 with dataset::dates.baddatepoint set when the day or month is out of
// range. Boxes: 462 for a text whose parts are not found, 463/464 when the
// order is "autre".
void importdate();
// The same on a given date text (importdate passes the x value's text form).
void importdatetext(const QString &text);

} // namespace dbimport
