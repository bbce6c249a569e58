/*
 * Holds the one Locale in force, read from the system at first use and replaced whole by
 * setLocale, which ScopedLocale calls on entry and again on exit.
 */
#include "platform/runtime/locale.h"

#include <QLocale>

namespace runtime {

namespace {

Locale &current()
{
    static Locale value = Locale::system();
    return value;
}

QChar firstChar(const QString &text, QChar fallback)
{
    return text.isEmpty() ? fallback : text[0];
}

} // namespace

Locale Locale::system()
{
    const QLocale sys = QLocale::system();
    return Locale{firstChar(sys.decimalPoint(), u'.'), firstChar(sys.groupSeparator(), u','),
                  sys.dateFormat(QLocale::ShortFormat)};
}

const Locale &locale()
{
    return current();
}

void setLocale(const Locale &value)
{
    current() = value;
}

// previous_ must be a copy taken before setLocale, because locale() refers to the very object that
// is overwritten.
ScopedLocale::ScopedLocale(const Locale &value) : previous_(locale())
{
    setLocale(value);
}

ScopedLocale::~ScopedLocale()
{
    setLocale(previous_);
}

} // namespace runtime
