// The questions and the explanation that every sequence command asks and
// prints the same way.
#include "generated/seqask.h"

#include "generated/sequences.h"

#include "dataset/dataset.h"
#include "generated/generated.h"
#include "generated/newset.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/gdi/color.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/frame.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace generated {

using messages::msg;
using messages::msgtext;

namespace {

// Carries the steps common to the sequence commands, from the opening of the set to its save. A
// command calls openseqset first, asks its values through seqnumber and seqpoints, and ends with
// writeseqset, which runs the command's own curve routine. Answers travel through msg.answer, and
// terms and points through the tables of gs, which the command must size beforehand. Overflows are
// turned by guardedterm into a result the curve loops can act on, and afternaming does the same
// for the outcome of a naming.
constexpr int MaxPoints = 20000;
constexpr int Green = 10;

} // namespace

bool seqask(const QString &question)
{
    return promptanswered(question, QStringLiteral("o"), false);
}

bool seqaskdefault(const QString &question, const QString &def, bool cancelbutton)
{
    // The default must be in place before the prompt opens.
    msg.defanswer = def;
    return promptanswered(question, QStringLiteral("n"), cancelbutton);
}

bool seqnumber(const QString &question, QString &typed)
{
    for (;;) {
        if (!seqask(question))
            return false;
        typed = msg.answer;
        // An answer that is not a number brings the same question back, with no message.
        if (shell::isnumtext(typed) != 0)
            return true;
    }
}

double roundedcount(const QString &typed)
{
    // nearbyint rounds halves to the even neighbour, as the runtime's
    // integer conversion does, without its overflow for a large answer.
    return std::nearbyint(runtime::CDbl(typed));
}

bool seqpoints(const QString &question, std::int32_t &n)
{
    for (;;) {
        QString typed;
        if (!seqnumber(question, typed))
            return false;
        const double value = roundedcount(typed);
        // Both limits apply to the rounded double, before the cast: 1.5 becomes 2 and is accepted,
        // 20000.5 becomes 20000 and is accepted, and a huge number gets the second message without
        // overflowing.
        if (value < 2)
            messages::msgok(msgtext(275) + QStringLiteral(" 2"), ui::vbCritical, msgtext(118));
        else if (value > MaxPoints)
            messages::msgok(msgtext(236), ui::vbQuestion, msgtext(118));
        else {
            n = std::int32_t(value);
            return true;
        }
    }
}

Term guardedterm(std::int16_t curve, std::int32_t n, const std::function<void()> &step)
{
    try {
        step();
        return Term::Value;
    } catch (const runtime::vberror &e) {
        // Only an overflow belongs to the sequence; another runtime error goes on to the caller's
        // error scope.
        if (e.number() != runtime::err::Overflow)
            throw;
        return overflowbox(e, curve, QString::number(n)) ? Term::CurveEnds : Term::Ended;
    }
}

std::optional<std::int32_t> writeindexed(std::int16_t c, std::int32_t n, double z1, std::int32_t &k,
                                         const std::function<double(std::int32_t t)> &step)
{
    gs.seqcurve = c;
    // The first term is given, not computed, so it is stored outside the guard; the loop then
    // starts at term 2.
    gs.seqterm(1, c) = z1;
    gs.seqindex(1, c) = 1;
    gs.seqx(1, c) = 1;
    gs.seqy(1, c) = z1;
    writepoint(k++, 1, z1, c, 1);
    std::int32_t written = 1;
    for (std::int32_t t = 2; t <= n; ++t) {
        const Term term = guardedterm(c, t, [&] { gs.seqterm(t, c) = step(t); });
        if (term == Term::Ended)
            return std::nullopt;
        // An overflow at term 7 leaves written at 6 and k just after the sixth record, so the next
        // curve follows without a gap.
        if (term == Term::CurveEnds)
            break;
        gs.seqindex(t, c) = gs.seqindex(t - 1, c) + 1;
        gs.seqx(t, c) = gs.seqindex(t, c);
        gs.seqy(t, c) = gs.seqterm(t, c);
        writepoint(k++, gs.seqx(t, c), gs.seqy(t, c), c, ++written);
    }
    return written;
}

Run afternaming(Naming named)
{
    if (named == Naming::Cancelled)
        return Run::Ended;
    return named == Naming::Restart ? Run::Restart : Run::Done;
}

bool openseqset(const QString &word, messages::ErrorScope &scope)
{
    shell::shell.modword = word;
    // The buffers are emptied before newseqset, so that values of an earlier set do not pass into
    // the new one.
    dataset::ds.generalbuf = {};
    dataset::ds.curvebuf = {};
    dataset::ds.pointbuf = {};
    resumeon53(scope, [] { newseqset(); });
    if (!scope.abandoned() && !messages::testflag(1))
        return true;
    // The set may be partly open at this point, so it is dropped here and the caller has only to
    // return.
    dropnewset();
    return false;
}

void writeseqset(messages::ErrorScope &scope, std::int32_t total, const std::function<Run()> &curves,
                 std::int32_t count, float val1, float val2, float val3, std::int16_t marks)
{
    resumeon53(scope, [&] {
        plot::frame::busyopen(total, 0);
        // Starting from Restart makes the loop run once at least. The notice stays open across
        // repeated runs and is closed once after the last.
        Run run = Run::Restart;
        while (run == Run::Restart)
            run = curves();
        plot::frame::busyclose(total);
        // An ended run leaves before the general record and the save; dropping the set is left to
        // the caller.
        if (run != Run::Done)
            return;
        dataset::setdirty(2, -1);
        writegeneral(count, val1, val2, val3, marks);
        finishset();
    });
}

void printexplanation(const QStringList &lines, const QList<int> &green)
{
    long normal = surfaces::drz_getforecolor(11, 0);
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        const bool lit = green.contains(line);
        // A green run starts from the colour the picture has, and gives it
        // back when it ends.
        if (lit && !green.contains(line - 1)) {
            normal = surfaces::drz_getforecolor(11, 0);
            surfaces::drz_forecolor(11, 0, gdi::QBColor(Green));
        }
        surfaces::drz_print(11, 0, lines.at(i), 0, 0);
        if (lit && !green.contains(line + 1))
            surfaces::drz_forecolor(11, 0, normal);
    }
}

} // namespace generated
