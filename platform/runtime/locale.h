#pragma once
// The user's number settings that the runtime's conversions and formatting
// follow: the decimal separator and the digit-grouping separator, and the
// short-date form of the named format "Short Date".
#include <QChar>
#include <QString>

#include <utility>

namespace runtime {

struct Locale {
    Locale() = default;
    Locale(QChar decimal_, QChar grouping_, QString shortdate_ = {})
        : decimal(decimal_), grouping(grouping_), shortdate(std::move(shortdate_))
    {
    }

    QChar decimal = u'.';
    QChar grouping = u',';
    // A QLocale date pattern ("dd/MM/yyyy"); empty for the system's own.
    QString shortdate;

    // The separators of the system's regional settings (QLocale::system()).
    static Locale system();
};

// The separators in force; the system's until setLocale changes them.
const Locale &locale();
void setLocale(const Locale &value);

// Puts other separators in force for its lifetime, then restores the previous
// ones: tests run under a comma locale with it.
class ScopedLocale {
public:
    explicit ScopedLocale(const Locale &value);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;

private:
    Locale previous_;
};

} // namespace runtime
