// The parameters of a new data set: the significant figures of both axes,
// the text columns and lines of the graph and its title, asked in the input
// box one after the other; the default title comes from the module word.
#include "generated/params.h"

#include "generated/generated.h"

#include "dataset/state.h"
#include "editing/digits.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/events.h"
#include "platform/runtime/format.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"
#include "shell/utils.h"

#include <cmath>
#include <functional>

namespace generated {

namespace {

using messages::msgtext;

// Fills the graph part of dataset::ds.generalbuf from a run of input boxes, each with a default
// the user can fall back on. askgraphparams drives the order: digits of y, digits of x, columns,
// lines, title, build tag. Each question passes through ask, and askdigits and askcount repeat it
// until the value is acceptable, so no field is left without an answer. The proposed title depends
// on shell::shell.modword, which must be set before the questions start; graphcaption picks its
// wording and leaves the logistic and polynomial ones to suitecaption.
constexpr int TitleLength = 50;

// One question of the input box. An empty answer asks message 1140: Yes asks
// again, No takes the default.
QString ask(int question, const QString &proposed)
{
    for (;;) {
        // Its Cancel is taken as an empty answer.
        QString typed;
        if (ui::InputBox(typed, msgtext(question), msgtext(289), proposed) == ui::Outcome::answered
            && !typed.isEmpty())
            return typed;
        // The returned default is treated by the callers like a typed answer, so it still goes
        // through their parser or range check.
        if (messages::msgask(msgtext(1140), ui::vbYesNo + ui::vbQuestion, msgtext(118)) != ui::vbYes)
            return proposed;
    }
}

// A significant-figures question, until its parser accepts the answer.
std::int16_t askdigits(int question, const std::function<std::int16_t()> &parse)
{
    for (;;) {
        // The parser takes no argument, so the answer has to be in messages::msg.answer before
        // parse runs.
        messages::msg.answer = ask(question, QStringLiteral("5"));
        const std::int16_t code = parse();
        // Codes 0 and 1 mean the answer was refused and bring the question back without a message
        // from here; another code is itself the number of digits to store.
        if (code != 0 && code != 1)
            return code;
    }
}

// A whole number from low to high; 274 for a text, 236 outside the range.
std::int16_t askcount(int question, const QString &proposed, int low, int high)
{
    for (;;) {
        QString typed = ask(question, proposed);
        // Tested before CDbl, so that a text gets its own message instead of reaching the
        // conversion.
        if (shell::isnumtext(typed) == 0) {
            messages::msgok(msgtext(274), ui::vbCritical, msgtext(118));
            continue;
        }
        // Halves go to the even neighbour, as the runtime's integer
        // conversion rounds; a number too large for it is outside too.
        const double value = std::nearbyint(runtime::CDbl(typed));
        // The range is tested on the rounded double, before the narrowing to 16 bits. With 20 to
        // 80, 19.5 becomes 20 and 80.5 becomes 80, both accepted, while 100000 is refused rather
        // than wrapped.
        if (value >= low && value <= high)
            return std::int16_t(value);
        messages::msgok(msgtext(236), ui::vbQuestion, msgtext(118));
    }
}

QString count(std::int32_t n)
{
    return QString::number(n);
}

} // namespace

QString captionnumber(float value)
{
    return runtime::Format(value, QStringLiteral("0.###"));
}

QString suitecaption(const QString &word, std::int32_t n, float first, float factor, float reason)
{
    // X remains for a word that is none of the four below.
    QString key = QStringLiteral("X");
    if (word == QLatin1String("progsuitb2"))
        key = QStringLiteral("1A");
    else if (word == QLatin1String("progsuitc2"))
        key = QStringLiteral("1B");
    else if (word == QLatin1String("progsuit3"))
        key = QStringLiteral("3");
    else if (word == QLatin1String("progsuit4"))
        key = QStringLiteral("2");
    const bool fr = shell::french();
    // The polynomial title shows the count n and ignores factor and reason; the logistic one below
    // does the reverse and ignores n.
    if (word == QLatin1String("progsuit3")) {
        return (fr ? QStringLiteral("Suite polynomiale") : QStringLiteral("Polynomial series ")) + key
            + (fr ? QStringLiteral(" 1° terme :") : QStringLiteral(" 1° term :")) + captionnumber(first) + QStringLiteral(" ; ")
            + (fr ? QStringLiteral("Nombre de cycles : ") : QStringLiteral("Number of cycles : ")) + count(n);
    }
    return (fr ? QStringLiteral("Suite logistique ") : QStringLiteral("Logistic series ")) + key
        + (fr ? QStringLiteral(" 1° terme :") : QStringLiteral(" 1° term :")) + captionnumber(first)
        + (fr ? QStringLiteral(" ; raison : ") : QStringLiteral(" ; reason : ")) + captionnumber(reason)
        + (fr ? QStringLiteral(" ; facteur variation : ") : QStringLiteral(" ; variation factor : "))
        + captionnumber(factor);
}

QString graphcaption(const QString &word, std::int32_t n, float val1, float val2, float val3)
{
    const bool fr = shell::french();
    const QString module = msgtext(292);
    if (word == QLatin1String("fusion"))
        return module + QStringLiteral("fusion/merging");
    // The accented letter needs a UTF-16 literal here: QLatin1String would read its UTF-8 bytes as
    // two characters and never match.
    if (word == QStringLiteral("équation"))
        return module + QStringLiteral("equation");
    if (word == QLatin1String("progsuitberno"))
        return fr ? QStringLiteral("Suite de Bernouilli de ") + count(n) + QStringLiteral(" nombres")
                  : QStringLiteral("Bernouilli series of ") + count(n) + QStringLiteral(" numbers");
    if (word == QLatin1String("progsuit1")) {
        const QString values = captionnumber(val1) + QLatin1Char(' ') + captionnumber(val2);
        return fr ? QStringLiteral("Suite de ") + count(n) + QStringLiteral(" vecteurs, de 1° terme :") + values
                  : QStringLiteral("Series of ") + count(n) + QStringLiteral(" vectors having for 1° term :") + values;
    }
    // The last two values change places: val2 holds the reason and val3 the variation factor,
    // while suitecaption expects the factor first.
    if (word == QLatin1String("progsuitb2") || word == QLatin1String("progsuitc2"))
        return suitecaption(word, n, val1, val3, val2);
    if (word == QLatin1String("progsuit3"))
        return suitecaption(word, n, val1, 0, 0);
    // The factor is derived from the count: n = 200 gives 0.005, and n = 4000 gives 0.00025, which
    // three decimals show as zero.
    if (word == QLatin1String("progsuit4"))
        return suitecaption(word, n, val1, 1.0f / float(n), 1);
    if (word == QLatin1String("calcad")) {
        // Read once, so that the date and the time cannot fall on either side of midnight.
        const double now = runtime::Now();
        return QStringLiteral("Données DAO/CAD Data : ") + runtime::Format(now, QStringLiteral("Short Date"))
            + QLatin1Char(' ') + runtime::Format(now, QStringLiteral("Long Time"));
    }
    if (word == QLatin1String("progbalg"))
        return module + QStringLiteral("Calcul soufflet");
    if (word == QLatin1String("tracbellow"))
        return module + QStringLiteral("script DAO");
    return module + QStringLiteral("indéfini/undefined");
}

void buildtag()
{
    dataset::ds.generalbuf.spare1 = QStringLiteral("v6");
}

void askgraphparams(std::int32_t n, float val1, float val2, float val3)
{
    dataset::generalrec &g = dataset::ds.generalbuf;
    g.ydigits = askdigits(159, [] { return editing::parseydigits(); });
    g.xdigits = askdigits(161, [] { return editing::parsexdigits(); });
    // The defaults 80 and 25 are also the upper limits, so taking the default always passes the
    // range check.
    g.ncols = askcount(290, QStringLiteral("80"), 20, 80);
    g.nlines = askcount(291, QStringLiteral("25"), 5, 25);
    const QString caption = graphcaption(shell::shell.modword, n, val1, val2, val3);
    // The title is brought to exactly TitleLength characters: a shorter one is padded with spaces,
    // a longer one loses its end.
    g.title = ask(133, caption).leftJustified(TitleLength, QLatin1Char(' '), true);
    buildtag();
}

} // namespace generated
