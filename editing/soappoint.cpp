// One point from one row of the web-service results: the table of the
// row's labelled fields, the choice of the fields that give x and y (once
// for all rows unless the results were mapped), and the reading of the two
// values in single precision under the system's decimal separator.
#include "editing/soappoint.h"

#include "editing/addstate.h"
#include "editing/ask.h"
#include "editing/console.h"
#include "editing/names.h"
#include "editing/session.h"
#include "dataset/dataset.h"
#include "dataset/dates.h"
#include "dataset/filechoice.h"
#include "messages/errors.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "shell/flags.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"

#include <QDateTime>
#include <QLocale>

#include <set>

namespace editing {

namespace {

constexpr long TitleColor = 8388613;
constexpr long ExtraColor = 15193794;
constexpr long ValueColor = 12615935;

const QString &field(int row, int i)
{
    // Indexes are not checked here: the table reads fields 0 to 20, so a row that is shown must
    // hold at least 21 texts.
    return ad.soapresults[std::size_t(row)][std::size_t(i)];
}

// Only the first "=" separates label from value, so "a = b=c" gives "b=c"; a text without "=" is
// returned whole, trimmed.
QString valueof(int row, int i)
{
    const QString &text = field(row, i);
    const qsizetype at = text.indexOf(u'=');
    return (at < 0 ? text : text.mid(at + 1)).trimmed();
}

// The fields of the row that the table prints: those holding "=".
std::set<int> printed(int row)
{
    std::set<int> numbers;
    for (int i = 0; i <= 20; ++i)
        if (field(row, i).contains(u'='))
            numbers.insert(i);
    return numbers;
}

void fieldtable(int row)
{
    printcoloured(msgtext(1233), TitleColor);
    const long kept = surfaces::drz_getforecolor(11, 0);
    surfaces::drz_forecolor(11, 0, ExtraColor);
    if (dated()) {
        // The date is kept as text because abscissa reads it back for choice -2; later rows that
        // skip the table reuse it.
        ad.addstate.today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        printline(QStringLiteral("-2\tdate du jour/date of the day : ") + ad.addstate.today);
    }
    printline(QStringLiteral("-1\tpoint n° ") + QString::number(ds.storedpoints[ad.curcurve]));
    // The colour saved before the special choices is put back, so the field labels print in the
    // window's previous colour.
    surfaces::drz_forecolor(11, 0, kept);
    for (int i : printed(row)) {
        const QString &text = field(row, i);
        printline(QString::number(i) + u'\t' + text.left(text.indexOf(u'=')), 1);
        printcoloured(text.mid(text.indexOf(u'=') + 1), ValueColor);
    }
    printline(msgtext(1219));
}

enum class Chosen { Given, Back, Ended };

// True when part is a number from lowest to 20 that names a printed field. Negative numbers skip
// the field test, since -1 and -2 stand for the point number and today's date, not for fields of
// the row.
bool choosable(const QString &part, int lowest, const std::set<int> &fields, int &number)
{
    QString text = part.trimmed();
    if (shell::checknum(text, lowest, 20) != QLatin1String("ok"))
        return false;
    number = runtime::CInt(text);
    return number < 0 || fields.count(number) != 0;
}

// The question of the two field numbers.
Chosen choosefields(int row)
{
    const std::set<int> fields = printed(row);
    const int lowest = dated() ? -2 : -1;
    for (;;) {
        messages::closeask();
        msg.prompt = messages::addprompt(1, msgtext(1220, 1));
        msg.needanswer = QStringLiteral("o");
        msg.prefill = ad.addstate.lastpair;
        msg.answer.clear();
        const ui::Outcome outcome = messages::showask();
        if (outcome == ui::Outcome::closed)
            return Chosen::Ended;
        if (outcome == ui::Outcome::cancelled) {
            // This mark tells the caller that the user went back, as opposed to the operation
            // being cancelled.
            dataset::dates.stepback = QStringLiteral("O");
            return Chosen::Back;
        }
        // The answer has the form x:y. "-1:4" takes the point number as x and field 4 as y; ":4"
        // fails because the colon must follow at least one character. The lowest bound of 0 keeps
        // the special choices away from y.
        const qsizetype colon = msg.answer.indexOf(u':');
        int x = 0, y = 0;
        if (colon > 0 && choosable(msg.answer.left(colon), lowest, fields, x)
            && choosable(msg.answer.mid(colon + 1), 0, fields, y) && y >= 0) {
            ad.addstate.xfield = std::int16_t(x);
            ad.addstate.yfield = std::int16_t(y);
            ad.addstate.lastpair = msg.answer;
            return Chosen::Given;
        }
        if (errorbox(9) != ui::vbYes) {
            ++messages::ops.opcount;
            messages::markcancelled();
            return Chosen::Ended;
        }
    }
}

enum class Read { Value, Again, Ended };

// A value text read in single precision, its decimal separator swapped when
// the system reads the other one.
Read readvalue(QString text, const QString &axis, double &out)
{
    // The swap is made only when decsep returns 0 for the text: "12.5" then becomes "12,5", and a
    // text with only a comma gets a dot instead.
    if ((text.contains(u'.') || text.contains(u',')) && dataset::decsep(text) == 0) {
        const qsizetype dot = text.indexOf(u'.');
        if (dot >= 0)
            text[dot] = u',';
        else
            text[text.indexOf(u',')] = u'.';
    }
    if (shell::issingle(text)) {
        // Going through float rounds the value to single precision before it is widened, so 0.1 is
        // kept as about 0.100000001.
        out = double(float(shell::checkedvalue(text)));
        return Read::Value;
    }
    if (question(axis + QStringLiteral(" : ") + msgtext(1221), ui::vbYesNo + ui::vbQuestion, msgtext(98))
        == ui::vbYes)
        return Read::Again;
    messages::markcancelled();
    return Read::Ended;
}

// The day number of a date text through the date-format choice.
Read readdate(const QString &text)
{
    // Cleared first, so that a step back left from an earlier question is not taken for one made
    // in the date-format choice.
    dataset::dates.stepback.clear();
    dataset::dateformat(text);
    if (messages::testflag(1) != 0)
        return Read::Ended;
    if (dataset::steppedback()) {
        dataset::dates.stepback.clear();
        return Read::Again;
    }
    ad.newx = dataset::dates.datedaynum;
    return Read::Value;
}

// The special choices -1 and -2 are handled before valueof, because a negative number cannot index
// the row.
Read abscissa(int row)
{
    const int x = ad.addstate.xfield;
    if (x == -1) {
        ad.newx = ds.storedpoints[ad.curcurve];
        return Read::Value;
    }
    if (x == -2)
        return readdate(ad.addstate.today);
    if (dated())
        return readdate(valueof(row, x));
    return readvalue(valueof(row, x), QStringLiteral("abscisses/abscissae"), ad.newx);
}

} // namespace

void soappoint(std::int16_t, std::int16_t row)
{
    dataset::dates.stepback.clear();
    surfaces::drz_cls(11, 0);
    bool ask = row < 2 || shell::isO(ad.soapmapped);
    if (ask)
        fieldtable(row);
    for (;;) {
        if (ask) {
            const Chosen chosen = choosefields(row);
            if (chosen != Chosen::Given)
                return;
        }
        // The stored fields are tried once without a question; if a value is then refused and the
        // user wants to retry, the pass that follows asks for the fields, even on a later row.
        ask = true;
        const Read x = abscissa(row);
        if (x == Read::Ended)
            return;
        if (x == Read::Again)
            continue;
        // When y is to be tried again the loop starts over with the field choice, so x is read
        // anew too. If y ends the operation, ad.newx already holds this row's x.
        const Read y = readvalue(valueof(row, ad.addstate.yfield), QStringLiteral("ordonnées/ordinates"), ad.newy);
        if (y == Read::Ended)
            return;
        if (y == Read::Value)
            return;
    }
}

std::int32_t soaprows()
{
    // Entry 0 is not counted, as rows are numbered from 1: five entries give 4. The empty case is
    // apart so that the result is 0, not -1.
    return ad.soapresults.empty() ? 0 : std::int32_t(ad.soapresults.size()) - 1;
}

} // namespace editing
