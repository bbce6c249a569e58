#include "platform/companion/sboxs.h"

#include <QRegularExpression>

#include <chrono>
#include <limits>

namespace companion {

namespace {

bool fits16(long long v)
{
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

// A run of decimal digits as a number, or -1 when it is too long to matter.
long long digitsvalue(const QString &digits)
{
    if (digits.isEmpty())
        return 0;
    if (digits.size() > 9)
        return -1;
    return digits.toLongLong();
}

// The digits element of a fraction. Digits without a leading zero are the
// element itself; digits with leading zeros, which a plain integer loses,
// are kept behind a marker 1 in a negative element (0001 is -10001), as
// boundtext reads them. -1 when neither fits 16 bits.
long long digitselement(const QString &fraction)
{
    if (fraction.isEmpty() || fraction[0] != u'0')
        return digitsvalue(fraction);
    const long long marked = digitsvalue(u'1' + fraction);
    return marked >= 0 && fits16(-marked) ? -marked : -1;
}

// The significant digits all, times ten to the power e, as an integer part
// and digits that each fit the 16-bit elements: a day number such as 726605
// is 7.26605e5, and 740001 is 74.0001e4 with its digits marked. The first
// split that fits is taken; a number that no split fits has none.
std::optional<BoundElements> splitelements(const QString &all, int sign, long long e)
{
    for (qsizetype at = 1; at < all.size(); ++at) {
        const QString fraction = all.mid(at);
        const long long w = digitsvalue(all.left(at));
        const long long d = digitselement(fraction);
        const long long exponent = e + fraction.size();
        if (w < 0 || d == -1 || !fits16(sign * w) || !fits16(d) || !fits16(exponent))
            continue;
        return BoundElements{std::int16_t(sign * w), std::int16_t(d), std::int16_t(exponent)};
    }
    return std::nullopt;
}

const char *const OperatorNames[8] = {"", "<", "=", ">", "<=", ">=", "[ ]", "] ["};

} // namespace

QString boundtext(std::int16_t whole, std::int16_t digits, std::int16_t exponent)
{
    QString fraction = QString::number(digits);
    // A negative element of a marker 1 and more digits holds digits with
    // leading zeros; any other negative element is written as it is, and
    // its sign ends the number at the point.
    if (digits < 0 && fraction.size() > 2 && fraction[1] == u'1')
        fraction = fraction.mid(2);
    return QString::number(whole) + u'.' + fraction + u'e' + QString::number(exponent);
}

std::optional<BoundElements> boundelements(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d{1,6}))?$"));
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    const QRegularExpressionMatch m = number.match(plain);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    const int sign = m.captured(1) == QLatin1String("-") ? -1 : 1;
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    const long long exponent = m.captured(4).isEmpty() ? 0 : m.captured(4).toLongLong();
    if (!fits16(exponent))
        return std::nullopt;

    const long long w = digitsvalue(whole);
    const long long d = digitsvalue(fraction);
    // The plain form: the integer part carries the sign, so a negative
    // number needs a nonzero integer part.
    const bool plainform = (fraction.isEmpty() || fraction[0] != u'0') && w >= 0 && d >= 0
                           && fits16(sign * w) && fits16(d) && (sign > 0 || w != 0 || d == 0);
    if (plainform)
        return BoundElements{std::int16_t(sign * w), std::int16_t(d), std::int16_t(exponent)};

    // Every significant digit into the integer part, the exponent moved.
    QString all = whole + fraction;
    long long e = exponent - fraction.size();
    while (all.startsWith(u'0'))
        all.remove(0, 1);
    while (all.endsWith(u'0')) {
        all.chop(1);
        ++e;
    }
    const long long mant = digitsvalue(all);
    if (mant >= 0 && fits16(sign * mant) && fits16(e))
        return BoundElements{std::int16_t(sign * mant), 0, std::int16_t(all.isEmpty() ? 0 : e)};
    return splitelements(all, sign, e);
}

CriterionWindow::CriterionWindow() : EntryWindow(QStringLiteral("sboxs"))
{
    setWidth(6600);
    setHeight(4200);
    int top = 160;
    for (auto [label, box] : {std::pair{&Label1, &Text1}, {&Label2, &Text2}, {&Label3, &Text3},
                              {&Label4, &Text4}}) {
        label->Move(240, top + 40, 2800, 300);
        box->Move(3200, top, 3000, 330);
        top += 390;
    }
    for (auto [label, combo] : {std::pair{&Label6, &Combo1}, {&Label7, &Combo2}}) {
        label->Move(240, top + 40, 2800, 300);
        combo->Move(3200, top, 3000, 330);
        combo->setStyle(ui::vbComboDropdownList);
        for (const char *name : OperatorNames)
            combo->AddItem(QString::fromLatin1(name));
        combo->setListIndex(0);
        top += 390;
    }
    placebuttons(commande1, commande2, Label5, top, 6000, 1400, 3600);
    setLanguage(false);
}

void CriterionWindow::setLanguage(bool french)
{
    french_ = french;
    setCaption(french ? QStringLiteral("Critère de recherche") : QStringLiteral("Search criterion"));
    Label1.setCaption(french ? QStringLiteral("x borne basse") : QStringLiteral("x low bound"));
    Label2.setCaption(french ? QStringLiteral("y borne basse") : QStringLiteral("y low bound"));
    Label3.setCaption(french ? QStringLiteral("x borne haute") : QStringLiteral("x high bound"));
    Label4.setCaption(french ? QStringLiteral("y borne haute") : QStringLiteral("y high bound"));
    Label6.setCaption(french ? QStringLiteral("opérateur de x") : QStringLiteral("operator of x"));
    Label7.setCaption(french ? QStringLiteral("opérateur de y") : QStringLiteral("operator of y"));
    captionbuttons(commande1, commande2, french);
}

std::optional<Criterion> CriterionWindow::read(QString &note)
{
    Criterion c{};
    ui::TextBox *boxes[4] = {&Text1, &Text2, &Text3, &Text4};
    ui::Label *labels[4] = {&Label1, &Label2, &Label3, &Label4};
    for (int k = 0; k < 4; ++k) {
        const QString text = boxes[k]->Text().trimmed();
        if (text.isEmpty())
            continue;
        const std::optional<BoundElements> b = boundelements(text);
        if (!b) {
            note = (french_ ? QStringLiteral("borne impossible à retenir : ")
                            : QStringLiteral("this bound cannot be kept: "))
                   + labels[k]->Caption();
            return std::nullopt;
        }
        c[3 * k + 1] = b->whole;
        c[3 * k + 2] = b->digits;
        c[3 * k + 3] = b->exponent;
    }
    c[13] = OperatorCodes[std::max(0, Combo1.ListIndex())];
    c[14] = OperatorCodes[std::max(0, Combo2.ListIndex())];
    return c;
}

std::int16_t sboxs(std::int16_t langcode, Criterion &criterion)
{
    CriterionWindow window;
    const std::optional<Criterion> entry = window.ask(langcode == 'F');
    if (!entry)
        return 0;
    for (int i = 1; i <= 14; ++i)
        criterion[i] = (*entry)[i];
    return 1;
}

namespace {
std::chrono::steady_clock::time_point counterstart = std::chrono::steady_clock::now();
}

std::int16_t qph2()
{
    return qEnvironmentVariableIsSet("QUOREL_NO_HIRES_COUNTER") ? 0 : 1;
}

double qpc2(std::int16_t mode)
{
    const auto now = std::chrono::steady_clock::now();
    if (mode == 0) {
        counterstart = now;
        return 0;
    }
    return std::chrono::duration<double>(now - counterstart).count();
}

} // namespace companion
