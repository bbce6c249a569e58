// The insert program: the positioning question, the manual position with
// its confirmation, the automatic position found from the abscissa, and the
// write of the point among the others on the working copy.
#include "editing/insertion.h"

#include "dataset/filetable.h"
#include "editing/adddata.h"
#include "editing/ask.h"
#include "editing/console.h"
#include "editing/names.h"
#include "editing/session.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "plot/curves/state.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/ui/dialogs.h"

#include <algorithm>

namespace editing {

namespace {

using plot::curves::cv;

QString nl()
{
    return shell::shell.nl;
}

// Reads msg.answer, which each later question overwrites, so the test must come before anything
// else is asked. The answer passes through yesno under the given mode before it is compared with
// the letter.
bool said(const QString &mode, const char *letter)
{
    return messages::yesno(msg.answer, mode) == QLatin1String(letter);
}

// Besides showing the message it marks the operation cancelled. findinsertpos relies on that mark:
// automatic() detects a refusal through messages::cancelled(), not through the returned 0.
void stopbox(int number)
{
    notice(msgtext(number), ui::vbCritical, msgtext(99));
    messages::markcancelled();
}

// The x and curve number of running record k.
dataset::pointrec record(std::int32_t k)
{
    return dataset::decode<dataset::pointrec>(
        files::Get(dataset::MainFile, dataset::pointpos(ds.ncurves, k), dataset::pointrec::length));
}

// Sums the counts of the curves ahead of c, so point i of curve c is running record before(c) + i.
// With 10, 5 and 8 points, before(3) is 15 and the first point of curve 3 is record 16. Curve 1
// gives 0.
std::int32_t before(std::int16_t c)
{
    std::int32_t b = 0;
    for (int i = 1; i < c; ++i)
        b += ds.storedpoints[i];
    return b;
}

// The pending point written at ad.insertpos as point ad.pointno of curve
// c, the later records moved first.
void writeinserted(std::int16_t c)
{
    // By now the caller has set ad.insertpos, the running place over all curves, and ad.pointno,
    // the number within the curve, and ds.storedpoints[c] already counts the new point.
    ad.curcurve = c;
    writepointat(c, ad.insertpos, ds.npointrecs);
}

enum class Next { Again, Leave };
// How one insertion ended: the point written, back to the positioning
// question, or the program leaves.
enum class Outcome { Done, Restart, Leave };

// Asks for the positioning mode once, then repeats insertions in that mode until the user declines
// another or a question ends the program. Only a Restart brings the mode question back. The
// position, the curve and the pending point travel through the shared ad, ds and msg, so the order
// of the calls matters; the members hold just what must outlive a single insertion.
class Insert {
public:
    void run()
    {
        ad.recno = 0;
        inserted_ = 0;
        if (!askmode())
            return;
        for (;;) {
            const Outcome outcome = ad.addstate.posmode == 1 ? manual() : automatic();
            // A restart skips more(), so an insertion given up halfway is not counted, and the
            // user may choose the other mode.
            if (outcome == Outcome::Restart) {
                ad.recno = 0;
                if (!askmode())
                    return;
                continue;
            }
            // The flags are tested even after Done, so that a cancellation or a failed session is
            // not followed by the offer of another insertion.
            if (outcome == Outcome::Leave || messages::testflag(1) != 0 || session().failed())
                return;
            if (more() == Next::Leave)
                return;
        }
    }

private:
    // True with addstate.posmode set; false when the program leaves.
    bool askmode()
    {
        for (;;) {
            messages::closeask();
            msg.prompt = messages::addprompt(1, msgtext(1087) + nl() + msgtext(728) + QStringLiteral(" 2"));
            msg.needanswer = QStringLiteral("n");
            msg.defanswer = msg.prefill = QStringLiteral("2");
            msg.answer.clear();
            const ui::Outcome outcome = messages::showask();
            // Cleared at once, whatever the outcome, so that the default does not carry over to
            // the next question.
            msg.defanswer.clear();
            if (outcome == ui::Outcome::closed) {
                messages::abortop();
                return false;
            }
            if (outcome == ui::Outcome::cancelled) {
                backnotice();
                ad.addnext = 105;
                return false;
            }
            QString answer = msg.answer.isEmpty() ? QStringLiteral("2") : msg.answer;
            // Text that is not a number gives message 30, and a number other than 1 or 2 gives
            // message 22. The choice is compared as text, so "3" is refused with 22. An empty
            // answer has already become "2".
            const int number = shell::isnumtext(answer) == 0 ? 30 : (answer == QLatin1String("1") || answer == QLatin1String("2")) ? 0 : 22;
            if (number == 0) {
                ad.addstate.posmode = runtime::CInt(answer);
                return true;
            }
            // Yes in the error box asks the question again; any other button ends the program as a
            // cancellation.
            if (errorbox(number) != ui::vbYes) {
                ++messages::ops.opcount;
                messages::markcancelled();
                messages::abortop();
                return false;
            }
        }
    }

    // One manual insertion.
    Outcome manual()
    {
        if (inserted_ == 1)
            notice(msgtext(879), ui::vbInformation, msgtext(37));
        // True when checkinsertpos has already obtained a replacement position. That position is
        // waiting in msg.answer, so the next turn must neither clear it nor ask again, but it
        // still passes the range check below.
        bool typed = false;
        for (;;) {
            if (!typed) {
                msg.answer.clear();
                const Reply reply = ask(msgtext(683, 1), true, false, true);
                if (reply == Reply::Stopped)
                    return Outcome::Leave;
                if (reply == Reply::Back)
                    return Outcome::Restart;
            }
            typed = false;
            QString text = msg.answer;
            if (shell::checknum(text, 1, ds.reccount) != QLatin1String("ok")) {
                if (errorbox(337) != ui::vbYes) {
                    messages::cancelop();
                    messages::markcancelled();
                    return Outcome::Leave;
                }
                return Outcome::Restart;
            }
            // The position counts points over all curves together. checkinsertpos splits it into
            // the curve, left in ad.curcurve, and the number within that curve, left in ad.recno.
            ad.insertpos = runtime::CLng(text);
            const std::int16_t code = checkinsertpos(ad.insertpos);
            // This test must precede those on code: checkinsertpos also returns InsertConfirmed
            // when a question was stopped, and without the flag that would pass for the user's
            // agreement.
            if (messages::testflag(1) != 0) {
                messages::abortop();
                return Outcome::Leave;
            }
            // Both results hand over to another part of the program: the code is left in
            // ad.addnext and nothing is written here.
            if (code == InsertToChoice || code == InsertAppend) {
                ad.addnext = code;
                return Outcome::Leave;
            }
            if (code == InsertStepBack) {
                ad.recno = 0;
                return Outcome::Restart;
            }
            if (code == InsertRetyped) {
                typed = true;
                continue;
            }
            return entermanual();
        }
    }

    Outcome entermanual()
    {
        const std::int16_t c = ad.curcurve;
        for (;;) {
            // Turns the 1-based point number into a 1-based block and a 1-based place within it.
            // If a block held 100 points, point 100 would be place 100 of block 1 and point 101
            // place 1 of block 2; without the -1, point 100 would fall at the start of block 2.
            ad.curblock = std::int16_t((ad.recno - 1) / plot::curves::BlockPoints + 1);
            ad.entrypoint = (ad.recno - 1) % plot::curves::BlockPoints + 1;
            // Cleared before each entry so that steppedback() below reports on this entry and not
            // on an earlier one.
            dataset::dates.stepback.clear();
            pointentry(ad.curblock, 2);
            if (messages::testflag(1) != 0) {
                messages::abortop();
                return Outcome::Leave;
            }
            if (!dataset::steppedback())
                break;
            // The user stepped back out of the entry. Closing or cancelling the question that
            // follows leaves the program; any other answer, whatever its text, goes round the loop
            // and enters the same point again.
            dataset::dates.stepback.clear();
            ad.stepback2 = QStringLiteral("N");
            messages::closeask();
            msg.prompt = messages::addprompt(1, QStringLiteral("point ") + QString::number(ad.recno) + u' '
                                                    + msgtext(577, 1) + u' ' + QString::number(c) + u' '
                                                    + cv.curvenames[c] + nl() + msgtext(151, 1));
            msg.richpane = QStringLiteral("o");
            msg.needanswer = QStringLiteral("n");
            msg.answer.clear();
            const ui::Outcome asked = messages::showask();
            if (asked == ui::Outcome::closed) {
                messages::abortop();
                return Outcome::Leave;
            }
            if (asked == ui::Outcome::cancelled) {
                backnotice();
                ad.addnext = 105;
                return Outcome::Leave;
            }
        }
        ad.pointno = ad.recno;
        writeinserted(c);
        if (messages::testflag(1) != 0 || session().failed())
            return Outcome::Leave;
        surfaces::drz_mousepointer(0, 0, 0);
        if (askfixed(msgtext(51) + u' ' + QString::number(c) + u' ' + msgtext(691, 1), false) == Reply::Stopped)
            return Outcome::Leave;
        return Outcome::Done;
    }

    // One automatic insertion.
    Outcome automatic()
    {
        // With a single curve there is nothing to choose, so the overview and the question are
        // skipped.
        std::int16_t c = 1;
        if (ds.ncurves > 1) {
            surfaces::drz_cls(11, 0);
            curveoverview();
            c = choosecurve();
            if (c == 0 || messages::testflag(1) != 0)
                return Outcome::Leave;
        }
        const auto curve = dataset::decode<dataset::curverec>(files::Get(2, c, dataset::curverec::length));
        QString typedx;
        // Each turn starts again at the abscissa: an empty ordinate, or an invalid one the user
        // agrees to correct, asks for both values anew.
        for (;;) {
            const int got = abscissa(curve.name, typedx);
            if (got <= 0)
                return got == 0 ? Outcome::Restart : Outcome::Leave;
            QString y;
            if (messages::askbox(y, msgtext(577) + QStringLiteral(" : ") + curve.name + QStringLiteral(" (")
                                                   + typedx + QStringLiteral(") ") + nl() + msgtext(35),
                                               msgtext(1091), QStringLiteral("0"), 0, 0) == ui::Outcome::closed)
                return Outcome::Leave;
            if (y.isEmpty())
                continue;
            if (!shell::issingle(y)) {
                if (errorbox(337) != ui::vbYes) {
                    messages::markcancelled();
                    return Outcome::Leave;
                }
                continue;
            }
            ad.newy = shell::checkedvalue(y);
            break;
        }
        ad.curcurve = c;
        // The count is raised before the search because findinsertpos takes one off to get the
        // number of points already stored. Calling it with the old count would leave the last
        // point out of the search.
        ++ds.storedpoints[c];
        sizeblocks(false);
        ad.insertpos = findinsertpos(c, ad.newx);
        // A refused position has written nothing, so the count raised above is taken back to match
        // the stored points.
        if (messages::cancelled()) {
            --ds.storedpoints[c];
            messages::abortop();
            return Outcome::Leave;
        }
        ad.pointno = ad.newptnum;
        writeinserted(c);
        return messages::testflag(1) == 0 && !session().failed() ? Outcome::Done : Outcome::Leave;
    }

    // The abscissa in ad.newx (typed as shown in typedx): 1 given, 0 back
    // to the positioning question, -1 the program leaves.
    int abscissa(const QString &name, QString &typedx)
    {
        if (dated())
            return datedabscissa(name, typedx);
        // For undated data an empty answer simply repeats the question; the return of 0 to the
        // positioning question exists only on the dated path.
        for (;;) {
            QString x;
            if (messages::askbox(x, msgtext(577) + QStringLiteral(" : ") + name + nl() + msgtext(34),
                                               msgtext(1091), QStringLiteral("0"), 0, 0) == ui::Outcome::closed)
                return -1;
            if (x.isEmpty())
                continue;
            if (shell::issingle(x)) {
                ad.newx = shell::checkedvalue(x);
                typedx = x;
                return 1;
            }
            if (errorbox(337) != ui::vbYes) {
                messages::markcancelled();
                return -1;
            }
        }
    }

    // Asks once whether abscissas are given as dates or day numbers and keeps the choice in
    // datekind_ for the following insertions. An empty choice returns 0, and an unknown word
    // repeats the question without a message.
    int datedabscissa(const QString &name, QString &typedx)
    {
        for (;;) {
            QString kind = datekind_;
            if (kind.isEmpty()
                && messages::askbox(kind, msgtext(1088), msgtext(1091), msgtext(195), 0, 0) == ui::Outcome::closed)
                return -1;
            if (kind.isEmpty())
                return 0;
            if (kind == QLatin1String("date")) {
                datekind_ = kind;
                // An entry given up with "annul" asks for the date again; only the flag, tested
                // first, leaves this loop without a date.
                for (;;) {
                    const QString date = enterdate(name);
                    if (messages::testflag(1) != 0) {
                        messages::abortop();
                        return -1;
                    }
                    if (date != QLatin1String("annul")) {
                        typedx = date;
                        return 1;
                    }
                }
            }
            if (kind == QLatin1String("number") || kind == QLatin1String("nombre")) {
                datekind_ = kind;
                const int got = daynumber(name, typedx);
                if (got != 0)
                    return got;
                // An empty day number forgets the kind, so the next turn asks for it again instead
                // of returning to the number box.
                datekind_.clear();
            }
        }
    }

    // A day number typed: 1 given, 0 the kind question again, -1 leave.
    int daynumber(const QString &name, QString &typedx)
    {
        for (;;) {
            QString x;
            if (messages::askbox(x, msgtext(577) + QStringLiteral(" : ") + name + nl() + msgtext(1090),
                                         msgtext(1091), QStringLiteral("1"), 0, 0) == ui::Outcome::closed)
                return -1;
            if (x.isEmpty())
                return 0;
            // The typed text is set aside before checknum receives x, because the ordinate
            // question displays it.
            const QString kept = x;
            if (shell::checknum(x, INT32_MIN, INT32_MAX) == QLatin1String("ok")) {
                ad.newx = runtime::CDbl(x);
                typedx = kept;
                return 1;
            }
            if (errorbox(337) != ui::vbYes) {
                messages::setcancel();
                return -1;
            }
        }
    }

    // Called only after a completed insertion. Only the answer N stops the run; any other answer
    // that does not stop the question starts another insertion in the same mode.
    Next more()
    {
        ++inserted_;
        if (askfixed(msgtext(692, 1), false) == Reply::Stopped)
            return Next::Leave;
        if (!said(QStringLiteral("oui"), "N"))
            return Next::Again;
        askclosing(msgtext(693, 1));
        msg.lastreply = msg.answer;
        return Next::Leave;
    }

    // Completed insertions of this run. A Restart leaves it alone; manual() shows its notice while
    // it is exactly 1.
    int inserted_ = 0;
    // Empty while the kind of abscissa is still to be asked.
    QString datekind_;
};

// Step 2 of the position check: pos beyond the last curve.
std::int16_t beyondcurves()
{
    printline(lang("cet emplacement ne peut être intercalé car il dépasse les limites",
               "this position cannot be inserted because it is outside the range"));
    printline(lang("des données actuelles des courbes", "of the actual data of the curves"));
    printline(lang("il s'agit d'un cas prévu par un autre module", "another part of the module is applicable in that case"));
    const std::int16_t last = ds.generalbuf.ncurves;
    msg.answer.clear();
    const Reply reply = ask(msgtext(686, 1) + u' ' + QString::number(last), true, false, true);
    if (reply == Reply::Stopped)
        return InsertConfirmed;
    if (reply == Reply::Back)
        return InsertToChoice;
    if (said(QString(), "O")) {
        // The count is raised here, ahead of the append that InsertAppend requests, and
        // addstate.curve names the curve that receives the point.
        ++ds.storedpoints[last];
        ad.addstate.curve = last;
        return InsertAppend;
    }
    askfixed(msgtext(687, 1), false);
    return InsertToChoice;
}

// Step 4: the first point of a curve after another; true to go on with the
// confirmation, else code holds the result.
bool firstofcurve(std::int16_t c, std::int16_t &code)
{
    // The place is ambiguous: the first place of curve c is also the one just after the last point
    // of curve c - 1. With 10 points in curve 1, position 11 can mean a new first point of curve 2
    // or an addition at the end of curve 1, so the user decides.
    surfaces::drz_cls(11, 0);
    printline(lang("le programme considère que vous voulez insérer un nouveau point à la courbe  ",
               "the program considers that you want to insert a point to the curve  ")
          + QString::number(c) + QStringLiteral("  en 1° place de cette courbe"));
    printline(lang("il se peut que vous vouliez en fait ajouter un point à la courbe  ",
               "it is possible that you want to insert a point to the curve  ")
          + QString::number(c - 1));
    showplot();
    msg.answer.clear();
    const Reply reply = ask(lang("est-ce le cas ? (réponse attendue d'après choix précédents : non = ne pas ajouter "
                                 "à la courbe",
                                 "is it right$ ? (expected answer in respect of previous selections : no = do not "
                                 "add to the previous")
                                + nl()
                                + lang("précédente, insérer un 1° point à la courbe ;", "curve, insert a point to the curve ;")
                                + u' ' + QString::number(c) + QStringLiteral(" )"),
                            true, true, true);
    if (reply == Reply::Stopped) {
        code = InsertConfirmed;
        return false;
    }
    if (reply == Reply::Back) {
        code = InsertStepBack;
        return false;
    }
    // O means the point belongs at the end of the previous curve, so that curve's count is raised
    // and the insertion becomes an append.
    if (said(QString(), "O")) {
        askfixed(msgtext(695, 1), false);
        ++ds.storedpoints[c - 1];
        ad.addstate.curve = std::int16_t(c - 1);
        code = InsertAppend;
        return false;
    }
    if (askfixed(msgtext(694, 1), false) == Reply::Stopped) {
        code = InsertConfirmed;
        return false;
    }
    return true;
}

} // namespace

// Each call builds a new Insert, so the insertion count and the chosen kind of abscissa do not
// survive from one call to the next.
void insertpoints(const QString &)
{
    Insert().run();
}

// Finds the curve holding pos, settles the two special cases (beyond the last curve, first place
// of a later curve), then asks for confirmation. Only the confirmed path raises the count of curve
// c, and the caller must check the cancel flag before trusting InsertConfirmed.
std::int16_t checkinsertpos(std::int32_t &pos)
{
    const int n = std::max<int>(0, ds.generalbuf.ncurves);
    ad.curveends.redim(0, n);
    std::int16_t c = 0;
    // Running ends of the curves: with 10 and 5 points they are 10 and 15, so position 10 is point
    // 10 of curve 1, position 12 is point 2 of curve 2, and 16 lies beyond the curves. The counts
    // are reloaded from the curve records, replacing those in memory, and the loop stops at the
    // curve found, so later entries of curveends stay unfilled.
    for (std::int16_t i = 1; i <= n; ++i) {
        ds.curvebuf = dataset::decode<dataset::curverec>(files::Get(2, i, dataset::curverec::length));
        ds.storedpoints[i] = ds.curvebuf.npoints;
        ad.curveends[i] = ad.curveends[i - 1] + ds.storedpoints[i];
        if (pos <= ad.curveends[i]) {
            c = i;
            break;
        }
    }
    if (c == 0)
        return beyondcurves();
    ad.recno = pos - ad.curveends[c - 1];
    ad.curcurve = c;
    std::int16_t code = InsertConfirmed;
    if (ad.recno == 1 && c > 1 && !firstofcurve(c, code))
        return code;
    surfaces::drz_cls(11, 0);
    printline(msgtext(619) + u'\t' + QString::number(c) + u' ' + msgtext(661) + cv.curvenames[c]);
    printline(msgtext(684) + u'\t', 1);
    printcoloured(QString::number(ad.recno) + u'\t', NoticeColor, 1);
    printline(msgtext(621));
    if (messages::ops.opcount < 1)
        showplot();
    msg.answer.clear();
    const Reply reply = ask(msgtext(287, 1), true, false, true);
    if (reply == Reply::Stopped)
        return InsertConfirmed;
    if (reply == Reply::Back)
        return InsertStepBack;
    // Without a confirmation another position is requested, and its text stays in msg.answer for
    // manual() to check and use.
    if (!said(QString(), "O")) {
        msg.answer.clear();
        askfixed(QString() + nl() + msgtext(685, 1), true);
        return InsertRetyped;
    }
    ++ds.storedpoints[c];
    sizeblocks(dated());
    return InsertConfirmed;
}

// Returns the running record the new point must take and sets ad.newptnum to its number within the
// curve; a refusal returns 0 after stopbox. storedpoints[c] must already include the new point.
// Only a place between two rising neighbours or before the first point is given, as a value beyond
// the last point is refused.
std::int32_t findinsertpos(std::int16_t c, double x)
{
    const std::int32_t b = before(c);
    const std::int32_t n = ds.storedpoints[c] - 1;
    const double first = record(b + 1).x;
    const double last = record(b + n).x;
    if (x > last) {
        stopbox(1167);
        return 0;
    }
    // Becomes 1 at the first rising pair around x, then grows for every later point lying below x.
    // More than 1 means the curve falls back under x, so the place is not unique. For x = 4,
    // abscissas 1, 3, 5 give one bracket and point number 3, while 1, 5, 2, 6 reach 2 and are
    // refused.
    int brackets = 0;
    std::int32_t found = 0;
    double m = 0;
    for (std::int32_t j = b + 1; j <= b + n; ++j) {
        const dataset::pointrec here = record(j);
        bool right = here.curve == c;
        // The last point has no successor. In a curve of two or more points m then still holds
        // that point's own abscissa, so no bracket can open there.
        if (j + 1 <= b + n) {
            const dataset::pointrec next = record(j + 1);
            m = next.x;
            right = right && next.curve == c;
        }
        if (!right) {
            stopbox(1092);
            return 0;
        }
        // An abscissa already present is refused, since the new point would have no place strictly
        // between two others.
        if (x == here.x || x == m) {
            stopbox(1166);
            return 0;
        }
        if (here.x < x && x < m && brackets == 0) {
            brackets = 1;
            found = j + 1;
        } else if (x > here.x && brackets > 0) {
            ++brackets;
        }
    }
    if (brackets > 1) {
        stopbox(1093);
        return 0;
    }
    if (found > 0) {
        ad.newptnum = found - b;
        return found;
    }
    // Reached only without a bracket, so a rising pair found further on takes precedence over the
    // place before the first point.
    if (x < first) {
        ad.newptnum = 1;
        return b + 1;
    }
    stopbox(1168);
    return 0;
}

} // namespace editing
