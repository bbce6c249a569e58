/*
 * Derives y = a*x + b for a line of the shared table dwg.linetab and formats the result.
 * calcequation runs its arithmetic as guarded steps, writes the length into the line's record and
 * hands back slope and intercept only when every step has let it go on. equationtext turns that
 * result into text, so its first argument must be calcequation's return value.
 */
#include "drawings/equations.h"

#include "drawings/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"

#include <cmath>
#include <functional>

namespace drawings {

namespace {

constexpr std::int16_t InfoOk = 64;
// The smallest positive single value, 2^-149. Compared with it, practically any non-zero intercept
// difference opens the precision box: there is no rounding tolerance.
constexpr double SmallestSingle = 1.401298464324817e-45;

// Runs one step of the computation: a type mismatch is passed over and the
// next step runs; any other run-time error ends the computation.
bool step(const std::function<void()> &body)
{
    return messages::passover(runtime::err::TypeMismatch, body);
}

} // namespace

int calcequation(int n, float &slope, float &intercept)
{
    try {
        linerec &line = dwg.linetab[n];
        float dx = 0;
        if (!step([&] { dx = runtime::CSng(line.x1 - line.x2); }))
            return 0;
        if (dx == 0) {
            if (!step([&] { line.length = runtime::CSng(std::fabs(line.y2 - line.y1)); }))
                return 0;
            messages::msgbox(0, messages::msgtext(1188), InfoOk, messages::msgtext(98));
            return 0;
        }
        float a = 0;
        float b = 0;
        float b2 = 0;
        float length = 0;
        // The && chain stops at the first step that ends the computation. For (0, 1) and (2, 5),
        // dx is -2, a = -4 / -2 = 2, b = 1 and b2 = 5 - 2 * 2 = 1, so d is 0 and no box appears.
        const bool done =
            step([&] { a = runtime::CSng((line.y1 - line.y2) / dx); })
            && step([&] { b = runtime::CSng(line.y1 - double(a) * line.x1); })
            && step([&] { b2 = runtime::CSng(line.y2 - double(a) * line.x2); })
            && step([&] {
                   length = runtime::CSng(std::sqrt((line.x2 - line.x1) * (line.x2 - line.x1)
                                                    + (line.y2 - line.y1) * (line.y2 - line.y1)));
                   line.length = length;
               });
        if (!done)
            return 0;
        float d = 0;
        if (!step([&] { d = runtime::CSng(std::fabs(double(b) - double(b2))); }))
            return 0;
        if (d > SmallestSingle)
            messages::msgbox(0, messages::msgtext(1403) + runtime::CStr(d), InfoOk, QStringLiteral("information"));
        slope = a;
        intercept = b;
        return 1;
    } catch (const runtime::vberror &) {
        return 0;
    }
}

QString equationtext(int result, float slope, float intercept)
{
    if (result != 1)
        return QStringLiteral("indéterminé/undefined");
    return QStringLiteral("y=") + runtime::CStr(slope) + QStringLiteral("* x + ") + runtime::CStr(intercept);
}

} // namespace drawings
