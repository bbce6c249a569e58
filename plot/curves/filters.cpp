// The filter codes of the points: their levels and texts, how a code and the
// recorded set change when a filter is added, the description records, the
// choice of the filters a plot applies and the test of a point against it.
#include "plot/curves/filters.h"

#include "plot/curves/curves.h"

#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "platform/companion/plotdialogs.h"
#include "platform/files/filenum.h"
#include "platform/ui/dialogs.h"
#include "shell/shellcmds.h"
#include "surfaces/surfaces.h"

#include <cmath>

namespace plot::curves {

namespace {

constexpr int CommentMember = 4;
constexpr int GeneralMember = 3;
constexpr int Hourglass = 11;

// The code as a whole number: the nearest to the numeric value of its text,
// 0 for a blank or a text that is no number.
int codenumber(const QString &code)
{
    // The conversion takes the whole trimmed text, so "3" and " 3 " give 3, while a text such as
    // "(3)" is no number and gives 0.
    bool ok = false;
    const double value = code.trimmed().toDouble(&ok);
    return ok ? int(std::nearbyint(value)) : 0;
}

// One description record in the layout of member 4 as opened: kind, text,
// label and flag, the extended form holding a longer text.
struct CommentLine {
    QString kind, text, label, flag;
};

// Member 4 is read and written in one layout chosen by the record length of the open data set, so
// readcomment and writecomment must both go through this test.
bool extendedlayout()
{
    return dataset::ds.commentreclen == dataset::commentxrec::length;
}

CommentLine readcomment(int recno)
{
    const QByteArray bytes = files::Get(CommentMember, recno);
    if (extendedlayout()) {
        const auto rec = dataset::decode<dataset::commentxrec>(bytes);
        return {rec.kind, rec.text, rec.label, rec.flag};
    }
    const auto rec = dataset::decode<dataset::commentrec>(bytes);
    return {rec.kind, rec.text, rec.label, rec.flag};
}

void writecomment(int recno, const CommentLine &line)
{
    if (extendedlayout())
        files::Put(CommentMember, recno,
                   dataset::encode(dataset::commentxrec{line.kind, line.text, line.label, line.flag}));
    else
        files::Put(CommentMember, recno,
                   dataset::encode(dataset::commentrec{line.kind, line.text, line.label, line.flag}));
}

// Looks for the tail "lter : " and the number anywhere in the text; whatever stands before it does
// not matter.
bool describesfilter(const QString &text, int n)
{
    return text.contains(QStringLiteral("lter : ") + QString::number(n));
}

// Warning 992 once per marking pass: after the first anomaly filtererr
// stays set for the rest of the pass.
void warnanomaly()
{
    if (dataset::choice.filtererr != 1 || cv.filterwarned == u"o")
        return;
    cv.filterwarned = QStringLiteral("o");
    messages::showwarning(992);
}

// The filter descriptions are read from the end downwards: filter 1 from record 25, filter 2 from
// 24, filter 3 from 23, the places savefilterdesc writes them to.
QString describeset(const QString &answers, int filters)
{
    QString question = messages::msgtext(996);
    for (int n = 1; n <= filters; ++n)
        question += u'\n' + readcomment(26 - n).text;
    return question + u'\n' + messages::msgtext(997) + answers;
}

} // namespace

// Only the latch of warnanomaly is cleared; filtererr keeps its value, so if it is still 1 the
// next marking call warns at once.
void startfilterpass()
{
    cv.filterwarned.clear();
}

// The code is a sum of bits 1, 2 and 4, and the level is the place of its highest bit: 5 (1 + 4)
// gives 3. Any number outside 1..7 gives 0.
std::int16_t filterlevel(const QString &code)
{
    const int value = codenumber(code);
    if (value == 1)
        return 1;
    if (value == 2 || value == 3)
        return 2;
    if (value >= 4 && value <= 7)
        return 3;
    return 0;
}

// The code indexes the texts as a bit sum: 6 is 2 + 4, so "(2,3)". A code outside 0..7 gives an
// empty text.
QString filtercodetext(std::int16_t code)
{
    static const char *const texts[] = {"(0)", "(1)", "(2)", "(1,2)", "(3)", "(1,3)", "(2,3)", "(1,2,3)"};
    if (code < 0 || code > 7)
        return QString();
    return QString::fromLatin1(texts[code]);
}

// Gives the new code of a point that filter n keeps. Without an earlier filter the old code is
// ignored and the result is "1"; otherwise the bit of n is added, so old code 3 with a bit of 4
// gives "7". An old code outside 0..3 sets filtererr and gives an empty text.
QString filtermark(const QString &oldcode, std::int16_t n)
{
    QString result;
    if (!filteradded()) {
        result = QStringLiteral("1");
    } else {
        const int a = codenumber(oldcode);
        if (a < 0 || a > 3)
            dataset::choice.filtererr = 1;
        else
            result = QString::number(a + cv.filterbits[n]).right(1);
    }
    warnanomaly();
    return result;
}

// Keeps the filters of the data set as one letter in the general record buffer, 'a' being 1: 'a'
// with a bit of 2 becomes 'c', and 'c' with a bit of 4 becomes 'g'. Only the buffer changes here;
// savefilterdesc writes it to the file.
void filtercodeof(std::int16_t n)
{
    QString &item = dataset::ds.generalbuf.filterpos;
    if (!filteradded()) {
        item = QStringLiteral("a");
    } else {
        const char16_t c = item.isEmpty() ? 0 : item.at(0).unicode();
        const int bit = cv.filterbits[n];
        // A blank or one of these signs counts as no filter yet, so the letter stands for the new
        // bit alone.
        if (c == 0 || c == u' ' || c == u'*' || c == u'+' || c == u'-') {
            item = QChar(char16_t(96 + bit));
        } else if (c >= u'a' && c <= u'c') {
            item = QChar(char16_t(c + bit));
        } else {
            // An unexpected character is replaced by a digit instead of a letter, and the anomaly
            // is flagged.
            item = QChar(char16_t(48 + bit));
            dataset::choice.filtererr = 1;
        }
    }
    warnanomaly();
}

void savefilterdesc(std::int16_t n)
{
    if (n < 1 || n > 3)
        return;
    const int target = 26 - n;
    CommentLine line = readcomment(target);
    // A blank record, or one already describing filter n, is simply overwritten; any other text
    // must first be moved.
    if (!line.text.trimmed().isEmpty() && !describesfilter(line.text, n)) {
        // The comment there moves only into a blank record, so that no other
        // line is lost; with none, the user is shown the description.
        const int spare = 25 - n;
        if (!readcomment(spare).text.trimmed().isEmpty()) {
            messages::msgbox(0, messages::msgtext(995) + cv.filterdesc, ui::vbExclamation, messages::msgtext(11));
            return;
        }
        writecomment(spare, line);
    }
    line.text = cv.filterdesc;
    writecomment(target, line);
    dataset::generalrec &general = dataset::ds.generalbuf;
    // Caps the line count below the description's record: for filter 1, stored in record 25, at
    // most 24 lines remain.
    if (general.nlines > 25 - n)
        general.nlines = std::int16_t(25 - n);
    files::Put(GeneralMember, 1, dataset::encode(general));
}

// Returns the chosen filters as a bit sum, 1 without asking when count is at most 1 or no number,
// and 0 when the user closes or cancels.
std::int16_t askfilterset(const QString &count)
{
    // An hourglass is taken down while the question is open and put back after; each way out of
    // the loop is a break, so that the restoring is reached.
    const bool busy = surfaces::drz_getmousepointer(0, 0) == Hourglass;
    if (busy)
        surfaces::drz_mousepointer(0, 0, 0);
    std::int16_t result = 0;
    bool isnumber = false;
    const double value = count.trimmed().toDouble(&isnumber);
    if (!isnumber || value <= 1) {
        result = 1;
    } else {
        QString question;
        QStringList accepted;
        QString refusal = messages::msgtext(998);
        if (count == u"2") {
            question = describeset(QStringLiteral(" '1','2', '12'"), 2);
            accepted = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("12")};
        } else if (count == u"3") {
            question = describeset(QStringLiteral(" '1','2','3', '12','13','23','123'"), 3);
            accepted = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("12"),
                        QStringLiteral("13"), QStringLiteral("23"), QStringLiteral("123")};
            refusal += u'\n';
        }
        // Both tables run parallel to accepted, which lists single filters first: with three
        // filters "3" is at index 2 and gives 4, "13" at index 4 gives 5.
        static const std::int16_t twosets[] = {1, 2, 3};
        static const std::int16_t threesets[] = {1, 2, 4, 3, 5, 6, 7};
        for (;;) {
            messages::closeask();
            messages::addprompt(1, question);
            messages::msg.needanswer = QStringLiteral("o");
            messages::msg.richpane = QStringLiteral("o");
            const ui::Outcome outcome = messages::showask();
            if (outcome == ui::Outcome::closed) {
                messages::resultclose();
                result = 0;
                break;
            }
            const QString answer = messages::msg.answer;
            if (outcome == ui::Outcome::cancelled || accepted.isEmpty()) {
                result = 0;
                break;
            }
            const qsizetype at = accepted.indexOf(answer);
            if (at >= 0) {
                result = count == u"2" ? twosets[at] : threesets[at];
                break;
            }
            // A refused answer asks again, with the refusal put before the question.
            question = refusal + question;
        }
    }
    if (busy)
        surfaces::drz_mousepointer(0, 0, Hourglass);
    return result;
}

std::int16_t infilterset(std::int16_t p, std::int16_t q)
{
    // For q in 0..7 this comes to the filters p and q share: p = 4, q = 5 gives 5 & (4 | 2) = 4.
    const std::int32_t m = q & (p | (7 - q));
    const QString &mode = shell::cmds.filtermode;
    if (mode == u"union" || mode.isEmpty())
        return companion::decalr(m, 2) == 1 || companion::decalr(m, 1) == 1 || m == 1 ? 1 : 0;
    // Outside union mode the point needs every filter of the set: p = 4 fails q = 5, p = 7 passes.
    return m == q ? 1 : 0;
}

} // namespace plot::curves
