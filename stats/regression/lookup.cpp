#include "stats/regression/lookup.h"

#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "stats/regression/tables.h"

namespace stats::regression {

namespace {

using messages::msg;
using messages::msgask;
using messages::msgtext;

// The colour of the value found: blue (red is the low byte).
constexpr long ValueColour = 16711680;

// How one step of the dialogue ended.
enum class Next { Ask, Leave, Show };

// The question of a wrong request: Yes asks again, anything else leaves.
Next refused(int message)
{
    const QString text = msgtext(message) + QStringLiteral(". ") + msgtext(1467);
    const int answer = msgask(text, ui::vbYesNoCancel + ui::vbCritical, msgtext(37));
    return answer == ui::vbYes ? Next::Ask : Next::Leave;
}

// A whole number within 1..most, the text repaired in place as checknum
// does; false when it is not one. The value is the one checknum bounded,
// so that the other forms it reads ("&H6", "&O7") give their number.
bool degree(QString text, int most, int &value)
{
    // A number too large for a whole number is out of range like any other
    // above the sizes: it is refused and asked again, not reported as an
    // error of the tables' reading.
    try {
        if (shell::checknum(text, 1, most) != QLatin1String("ok"))
            return false;
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::Overflow)
            throw;
        return false;
    }
    value = int(runtime::Val(text));
    return true;
}

// The answer of a question of the prompt window: false when the dialogue
// ends (closed, or Cancel, which cancels the operation).
bool answered(ui::Outcome outcome)
{
    if (outcome == ui::Outcome::closed)
        return false;
    if (outcome == ui::Outcome::cancelled) {
        messages::cancelop();
        return false;
    }
    return true;
}

Next askrequest(TableRequest &request, QString &typed)
{
    const QString &nl = shell::shell.nl;
    messages::closeask();
    msg.prompt = messages::addprompt(1, msgtext(1460, 1));
    msg.prompt = messages::addprompt(1, nl + msgtext(1461, 1));
    msg.needanswer = QStringLiteral("o");
    msg.richpane = QStringLiteral("o");
    if (!answered(messages::showask()))
        return Next::Leave;
    typed = msg.answer;
    switch (readrequest(typed, request)) {
    case RequestCheck::Found:
        return Next::Show;
    case RequestCheck::NotPlaced:
        return refused(1463);
    case RequestCheck::UnknownTable:
        return refused(1462);
    case RequestCheck::BadDegrees:
        break;
    }
    const int again = msgask(msgtext(42), ui::vbYesNo + ui::vbQuestion, msgtext(98));
    return again == ui::vbNo ? Next::Leave : Next::Ask;
}

// Shows the value and asks whether to look for another; Ask when yes.
Next showvalue(const TableRequest &request, const QString &typed)
{
    const QString &nl = shell::shell.nl;
    const QString value = requestvalue(request);
    messages::closeask();
    msg.prompt = messages::addprompt(1, msgtext(1464, 1) + typed + QStringLiteral(" : ")
                                            + messages::colourmark(value, ValueColour, 1));
    // The hint of message 62 stays plain: the prompt window colours one
    // marked segment, here the value.
    msg.prompt = messages::addprompt(1, nl + msgtext(1465, 1) + nl + msgtext(62));
    msg.needanswer = QStringLiteral("n");
    msg.richpane = QStringLiteral("o");
    if (!answered(messages::showask()))
        return Next::Leave;
    return messages::yesno(msg.answer, QStringLiteral("non")) == QLatin1String("N") ? Next::Leave : Next::Ask;
}

} // namespace

RequestCheck readrequest(const QString &answer, TableRequest &request)
{
    request.letter = answer.isEmpty() ? QChar() : answer.at(0).toUpper();
    const int open = runtime::InStr(answer, QStringLiteral("("));
    const int close = runtime::InStr(answer, QStringLiteral(")"));
    const int comma = runtime::InStr(answer, QStringLiteral(","));
    const bool fisher = request.letter == u'F';
    const bool single = request.letter == u'S' || request.letter == u'K';
    // The narrowest text between the brackets: "1" for S and K, "1,1" for F.
    const int width = fisher ? 3 : single ? 1 : 0;
    const bool placed = close >= open + width && open > 0 && close > 0 && comma <= close && (!fisher || comma >= open);
    if (!placed)
        return RequestCheck::NotPlaced;
    if (!fisher && !single)
        return RequestCheck::UnknownTable;
    bool good = false;
    if (fisher) {
        good = degree(runtime::Mid(answer, open + 1, comma - open - 1), stattables.statsizes[1], request.n)
               && degree(runtime::Mid(answer, comma + 1, close - comma - 1), stattables.statsizes[0], request.d);
    } else {
        good = degree(runtime::Mid(answer, open + 1, close - open - 1), stattables.statsizes[0], request.k);
    }
    return good ? RequestCheck::Found : RequestCheck::BadDegrees;
}

QString requestvalue(const TableRequest &request)
{
    if (request.letter == u'S')
        return runtime::Str(studentat(request.k));
    if (request.letter == u'F')
        return runtime::Str(fisherat(request.d, request.n));
    const Chi2Bounds bounds = chi2at(request.k);
    return runtime::CStr(bounds.low) + QStringLiteral(";") + runtime::CStr(bounds.high);
}

void lookuptables()
{
    for (;;) {
        TableRequest request;
        QString typed;
        const Next next = askrequest(request, typed);
        if (next == Next::Leave)
            return;
        if (next == Next::Ask)
            continue;
        if (showvalue(request, typed) == Next::Leave)
            return;
    }
}

} // namespace stats::regression
