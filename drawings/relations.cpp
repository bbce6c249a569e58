/*
 * Reads a relation text such as "<=5" or ">2and<8" into codes and numbers. relparse splits the
 * text at a joining word and has each side read as one comparison. A lone comparison returns its
 * own code and sets only values[1]; a joined one returns the join's code and uses slots 1 and 2 of
 * both arrays.
 */
#include "drawings/relations.h"

#include "drawings/numtexts.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "shell/utils.h"

#include <optional>

namespace drawings {

namespace {

// A sign's place, counted from 1, is its code. The two-character signs stand first, so that "<=5"
// is not taken by the "=" inside it.
const char16_t *const signs[] = {u"<=", u">=", u"=<", u"=>", u"<", u">", u"="};

struct Comparison {
    std::int16_t op = 0;
    float value = 0;
};

// The first sign, in code order, that is followed by a number.
std::optional<Comparison> comparison(const QString &text)
{
    for (int code = 1; code <= 7; ++code) {
        const QString sign = QString::fromUtf16(signs[code - 1]);
        const int at = runtime::InStr(text, sign);
        if (at == 0)
            continue;
        try {
            const float value = runtime::CSng(shell::fixdecsep(runtime::Mid(text, at + sign.size())));
            return Comparison{std::int16_t(code), value};
        } catch (const runtime::vberror &) {
            // Not a number after this sign: the next sign may give one.
        }
    }
    return std::nullopt;
}

bool hasjoin(const QString &text)
{
    return text.contains(QLatin1String("and")) || text.contains(QLatin1String("or"));
}

} // namespace

int relparse(const QString &text, runtime::Array<float, 0, 2> &values, runtime::Array<std::int16_t, 0, 2> &ops)
{
    const int andAt = runtime::InStr(text, QStringLiteral("and"));
    const int orAt = runtime::InStr(text, QStringLiteral("or"));
    if (andAt == 0 && orAt == 0) {
        const auto found = comparison(text);
        if (!found)
            return RelNone;
        values[1] = found->value;
        return found->op;
    }
    if (andAt > 0 && orAt > 0)
        return RelTooManyJoins;
    // For ">2and<8" the join is at 3, so left is ">2" and right starts at 6 with "<8".
    const int at = andAt > 0 ? andAt : orAt;
    const int width = andAt > 0 ? 3 : 2;
    const QString left = runtime::Left(text, at - 1);
    const QString right = runtime::Mid(text, at + width);
    if (hasjoin(left) || hasjoin(right))
        return RelTooManyJoins;
    // A side without a readable comparison leaves its slots as the caller set them, and the join's
    // code is still returned.
    if (const auto first = comparison(left)) {
        ops[1] = first->op;
        values[1] = first->value;
    }
    if (const auto second = comparison(right)) {
        ops[2] = second->op;
        values[2] = second->value;
    }
    return andAt > 0 ? RelAnd : RelOr;
}

} // namespace drawings
