// The date-conversion frame of the grid window: a day number to its day,
// month and year and back, through the calendar component. A value the
// component refuses, or one that does not fit its type, is a data error
// (message 285); nothing here ends the program.
#include "grid/feuille8.h"

#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/calc/calc.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/utils.h"

#include <cmath>
#include <limits>
#include <optional>

namespace grid {

namespace {

using messages::msgtext;

constexpr double LongMin = std::numeric_limits<std::int32_t>::min();
constexpr double LongMax = std::numeric_limits<std::int32_t>::max();

// The leading number of the text when isnumtext accepts it, nullopt when
// it refuses it.
std::optional<double> numbervalue(const QString &text)
{
    QString copy = text;
    if (shell::isnumtext(copy) != -1)
        return std::nullopt;
    return runtime::Val(text);
}

bool whole(double v) { return v == std::round(v); }

// The day or month box keeps only a whole number from 1 to max.
void rangebox(ui::ComboBox &box, int max)
{
    const std::optional<double> v = numbervalue(box.Text());
    const bool keep = v && whole(*v) && *v >= 1 && *v <= max;
    if (!keep && !box.Text().isEmpty())
        box.setText(QString());
}

void dataerror(const QString &text)
{
    messages::msgbox(0, text, ui::vbCritical, msgtext(98));
}

// The text normalised by isnumtext and rounded down, within low..high.
std::optional<std::int32_t> flooredvalue(const QString &text, double low, double high)
{
    QString copy = text;
    if (shell::isnumtext(copy) != -1)
        return std::nullopt;
    try {
        const double v = std::floor(runtime::CDbl(copy));
        if (v < low || v > high)
            return std::nullopt;
        return std::int32_t(v);
    } catch (const runtime::vberror &) {
        return std::nullopt;
    }
}

} // namespace

void Feuille8::majcd9()
{
    Commande9.setEnabled(!Combo1.Text().isEmpty() && !Combo2.Text().isEmpty() && !Text1.Text().isEmpty());
}

void Feuille8::Combo1_Change()
{
    rangebox(Combo1, 31);
    majcd9();
}

void Feuille8::Combo2_Change()
{
    rangebox(Combo2, 12);
    majcd9();
}

void Feuille8::Text1_Change()
{
    const std::optional<double> v = numbervalue(Text1.Text());
    if (v && (*v < LongMin || *v > LongMax)) {
        Commande9.setEnabled(false);
        return;
    }
    if (v && !whole(*v))
        Text1.setText(QString());
    majcd9();
}

void Feuille8::Text2_Change()
{
    const std::optional<double> v = numbervalue(Text2.Text());
    if (!v || *v < LongMin || *v > LongMax) {
        Commande8.setEnabled(false);
        return;
    }
    if (whole(*v))
        Commande8.setEnabled(true);
}

void Feuille8::Commande8_Click()
{
    QString copy = Text2.Text();
    if (shell::isnumtext(copy) != -1) {
        dataerror(msgtext(285) + QStringLiteral("\r\n") + msgtext(1177));
        return;
    }
    std::int32_t year = 0;
    std::int16_t month = 0, day = 0;
    try {
        const std::int32_t n = runtime::CLng(copy);
        calc::CalcComponent &c = calc::calcobj();
        year = c.dayyear(n);
        month = c.daymonth(n);
        day = c.dayofmonth(n);
    } catch (const runtime::vberror &) {
        dataerror(msgtext(285) + QStringLiteral("\r\n") + msgtext(1177));
        return;
    }
    Combo1.setText(QString::number(day));
    Combo2.setText(QString::number(month));
    Text1.setText(QString::number(year));
}

void Feuille8::Commande9_Click()
{
    const auto day = flooredvalue(Combo1.Text(), std::numeric_limits<std::int16_t>::min(),
                                  std::numeric_limits<std::int16_t>::max());
    const auto month = flooredvalue(Combo2.Text(), std::numeric_limits<std::int16_t>::min(),
                                    std::numeric_limits<std::int16_t>::max());
    const auto year = flooredvalue(Text1.Text(), LongMin, LongMax);
    if (!day || !month || !year || *day < 1 || *day > 31 || *month < 1 || *month > 12) {
        dataerror(msgtext(285));
        return;
    }
    std::int32_t n = 0;
    try {
        n = calc::calcobj().daynumber(std::int16_t(*day), std::int16_t(*month), *year);
    } catch (const runtime::vberror &) {
        dataerror(msgtext(285));
        return;
    }
    Text2.setText(QString::number(n));
    if (entryphase == QLatin1String("o"))
        Text5.setText(QString::number(n));
}

} // namespace grid
