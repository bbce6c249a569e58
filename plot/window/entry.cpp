// The entry of a new data set: with "S" the files of the set are made and
// every record is written as it is typed, with "NS" the typed data live in
// the in-memory curves only. Every question goes through the prompt window;
// "annul" (its Cancel) goes back to the step each question names.
#include "plot/window/entry.h"

#include "dataset/dataset.h"
#include "dataset/members.h"
#include "dataset/dates.h"
#include "dataset/filechoice.h"
#include "dataset/filetable.h"
#include "dataset/opening.h"
#include "dataset/records.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/messages.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "options/plotoptions.h"
#include "platform/calc/calc.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/events.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/curves/curves.h"
#include "plot/frame/state.h"
#include "shell/flags.h"
#include "surfaces/state.h"
#include "plot/content/state.h"
#include "plot/window/state.h"
#include "plot/window/names.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/state.h"
#include "surfaces/surfaces.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace plot::window {

namespace {

// A count of 16 to 25 curves is taken after a confirmation, and above 25 the question comes back.
// namedcounts uses the same limit for the points of a curve when they carry names.
constexpr int MaxCurves = 25;       // the fixed tables of the plot
constexpr int AdvisedCurves = 15;
constexpr std::int32_t MaxPoints = 32767;
constexpr int CommentRecords = 25;

// The comparison is exact, case included. Callers test stopped() before this, because a stop ends
// the entry while "annul" goes back to an earlier question.
bool annul(const QString &answer)
{
    return answer == QLatin1String("annul");
}

QString num(std::int64_t n)
{
    return QString::number(n);
}

const QString &nl()
{
    return shell::shell.nl;
}

bool french()
{
    return shell::french();
}

// With "S" the records go to the numbered files as the answers come in. Under other options the
// same answers stay in the tables, so each files::Put of the walk is guarded by this test.
bool saved()
{
    return is(dataset::ds.fileopt, "S");
}

// False for "P", where the points are not counted again: entryquestions then asks the layout alone
// and entryheaders offers to write the changes.
bool newrun()
{
    return !is(pf.plotchoice, "P");
}

// One question of the entry in the prompt window. A required answer
// refuses an empty one; otherwise an empty answer takes `keep`. A suggested
// value is put in the answer box. The caller tests stopped().
struct Question {
    explicit Question(QString prompt, bool answerneeded = true, QString kept = QString())
        : text(std::move(prompt)), required(answerneeded), keep(std::move(kept))
    {
    }
    QString text;
    bool required = true;
    QString keep;
    QString suggest;
    bool rich = false;
    bool nocancel = false;
};

// Each field of the shared message state that a question depends on is set here before the window
// is shown, so nothing carries over from the question before. The answer is returned, and it also
// stays in messages::msg.answer until the next question; the date questions read it there to tell
// a Cancel from a typed negative number.
QString ask(const Question &q)
{
    auto &msg = messages::msg;
    messages::closeask();
    msg.prompt = messages::addprompt(1, q.text);
    msg.needanswer = q.required ? QStringLiteral("o") : QStringLiteral("n");
    msg.defanswer = q.required ? QString() : q.keep;
    msg.prefill = q.suggest;
    if (q.rich)
        msg.richpane = QStringLiteral("o");
    msg.hidecancel = q.nocancel ? QStringLiteral("N") : QStringLiteral("O");
    // Every road of the plot window reads "annul" in the answer and tests
    // stopped() after it.
    ui::goeson(messages::showask());
    // The Cancel button and the default answer are put back at once, so that a notice without
    // Cancel does not leave the next user of the prompt window without it.
    msg.hidecancel = QStringLiteral("O");
    msg.defanswer.clear();
    return msg.answer;
}

// Short form for a required answer: an empty one is refused, and there is neither a suggestion nor
// a kept value.
QString ask(const QString &text)
{
    return ask(Question{text});
}

// A notice with the Cancel button disabled, answered by OK.
void notice(const QString &text)
{
    Question q(text, false);
    q.nocancel = true;
    ask(q);
}

// checknum, with a number beyond 32 bits taken as too big: a typing slip
// is asked again rather than reported as an overflow of the program.
QString checked(QString &text, std::int32_t min, std::int32_t max)
{
    // Only the overflow error is turned into a verdict; another runtime error goes on to the
    // caller's handler. A typed 99999999999 thus comes back as "tobig", the same as a number just
    // above max.
    try {
        return shell::checknum(text, min, max);
    } catch (const runtime::vberror &error) {
        if (error.number() != runtime::err::Overflow)
            throw;
        return QStringLiteral("tobig");
    }
}

// Callers pass text that numeric, checked or isinteger has already looked at. As those may repair
// the string in place, the same variable must be handed on here, not a copy taken earlier.
double value(const QString &text)
{
    return runtime::CDbl(text);
}

// A numeric answer (repaired in place); false when it is not a number.
bool numeric(QString &text)
{
    return shell::isnumtext(text) != 0;
}

// --- the tables and records ------------------------------------------------------------------

void sizepercurve(int n)
{
    // The tables run from 0 to n so that curve numbers 1 to n index them directly. The count must
    // be settled before this runs, and this must run before the questions that store names,
    // weights or counts by curve.
    plot::curves::sizecurverecs(n);
    dataset::ds.weightfirst.redim(0, n);
    cv.ycoef.redim(0, n);
    cv.loadedweights.redim(0, n);
    cv.curvepal.redim(0, n);
    cv.curvepoints.redim(0, n);
}

// The record number in file 2 is the curve number, so writing a curve again after a restart
// replaces its record. The weight count can be written before a weight is typed, because with
// typed weights each point gets exactly one.
void writecurve(int c)
{
    dataset::curverec rec;
    rec.npoints = dataset::ds.storedpoints[c];
    rec.name = cv.curvenames[c];
    rec.weight = cv.curveweight[c];
    rec.nweights = weightstyped() ? rec.npoints : 0;
    rec.color = cv.reccolor[c];
    files::Put(2, c, dataset::encode(rec));
}

// The cursor of the walk at running point k of a curve.
void movecursor(std::int32_t k)
{
    // The old place must be kept before pointplace overwrites it. When point k opens a new block,
    // prevblock differs from curblock, and the suggestions from the point before are then skipped.
    cv.prevblock = cv.curblock;
    cv.prevpoint = cv.curpoint;
    plot::curves::pointplace(k, cv.curblock, cv.curpoint);
}

// --- the number of curves and the layout ----------------------------------------------------

EntryStep askcurvecount()
{
    options::plotopts.gradrows = 0;
    for (;;) {
        QString answer = ask(msgtext(124));
        if (stopped())
            return EntryStep::Stop;
        if (annul(answer))
            return EntryStep::Back;
        if (dataset::isinteger(answer) == 0)
            continue;
        // The check is made against 15, not 25, so "tobig" covers two cases. 18 gives "tobig" and
        // is kept after a Yes; 30 gives "tobig" too but is above MaxCurves and is asked again
        // without a message. 0 is neither "ok" nor "tobig" and gets the notice.
        const QString verdict = checked(answer, 1, AdvisedCurves);
        const int n = verdict == u"ok" || verdict == u"tobig" ? int(value(answer)) : 0;
        if (verdict == u"tobig") {
            // The tables of the plot hold 25 curves: more is asked again.
            if (n > MaxCurves)
                continue;
            if (messages::msgask(msgtext(126) + QStringLiteral("  ") + answer, ui::vbYesNo | ui::vbQuestion,
                                 msgtext(102))
                != ui::vbYes)
                continue;
        } else if (verdict != u"ok") {
            notice(msgtext(125));
            if (stopped())
                return EntryStep::Stop;
            continue;
        }
        dataset::ds.ncurves = std::int16_t(n);
        // A new set has no weight records yet, whatever the last one had.
        dataset::ds.nweights = 0;
        // The tables are sized once the count is final, since their upper bound is the count just
        // stored.
        sizepercurve(n);
        return EntryStep::Go;
    }
}

// One bounded count of the layout: an empty answer keeps the value.
EntryStep askbounded(const QString &prompt, std::int16_t &target, int min, int max, int refusal)
{
    // target changes only on an "ok" verdict, so a Cancel or a stop leaves the earlier value in
    // place. A number outside min to max gets the refusal notice, while text that is no whole
    // number is asked again without one.
    for (;;) {
        // The current value is both shown in the prompt and given as the answer kept for an empty
        // reply. It goes through the same range check as a typed one, so target must already lie
        // within min to max for an empty answer to be accepted.
        Question q{prompt + QLatin1Char(' ') + num(target), false, num(target)};
        q.rich = true;
        QString answer = ask(q);
        if (stopped())
            return EntryStep::Stop;
        if (annul(answer))
            return EntryStep::Back;
        const QString verdict = checked(answer, min, max);
        if (verdict == u"ok") {
            target = std::int16_t(value(answer));
            return EntryStep::Go;
        }
        if (verdict == u"tobig" || verdict == u"tosmal") {
            notice(msgtext(refusal));
            if (stopped())
                return EntryStep::Stop;
        }
    }
}

QString commentnote()
{
    // The page is taken as 80 columns wide, shared between the graph and the comments: with 60
    // graph columns the text names 20 columns for the comments and 60 as the limit.
    const int cols = pf.fp.graphcols;
    if (french())
        return QStringLiteral("les commentaires éventuels ont été entrés dans un espace de ") + u' ' + num(80 - cols)
               + u' ' + QStringLiteral("colonnes") + nl()
               + QStringLiteral("ils peuvent être tronqués si le nombre de colonnes est supérieur à :") + u' '
               + num(cols);
    return QStringLiteral("Comments may have been entered in a space of ") + u' ' + num(80 - cols) + u' '
           + QStringLiteral("columns") + nl() + QStringLiteral("they could be pruned if the number of columns is above :")
           + u' ' + num(cols);
}

EntryStep askgraphlayout()
{
    QString note;
    if (!is(dataset::ds.fileopt, "L"))
        note = commentnote() + nl();
    // Zero stands for not set yet. The default must be in before the question, as an empty answer
    // keeps the current value and 0 would fail the minimum of 20.
    if (pf.fp.graphcols == 0)
        pf.fp.graphcols = 80;
    EntryStep step = askbounded(note + msgtext(127) + nl() + msgtext(128), pf.fp.graphcols, 20, 80, 129);
    if (step != EntryStep::Go)
        return step;
    // The same default rule as for the columns: 0 would fail the minimum of 5 lines.
    if (pw.graphlines == 0)
        pw.graphlines = 25;
    step = askbounded(msgtext(130) + nl() + msgtext(131), pw.graphlines, 5, 25, 132);
    if (step != EntryStep::Go)
        return step;
    // What the graph does not use of a page of 25 lines by 80 columns: 20 lines and 60 columns
    // leave 5 free rows and 20 free columns. askunsavedweightsandnames later gets the graph width
    // back from freecols, so the two must stay in step.
    pf.su.freerows = std::int16_t(25 - pw.graphlines);
    pf.freecols = std::int16_t(80 - pf.fp.graphcols);
    // An empty answer keeps the present title. A Cancel here goes back with the new line and
    // column counts already stored, so they are shown as the current values when the questions
    // return.
    Question q{msgtext(133) + nl() + msgtext(134) + u' ' + plot::content::pc.plottitle, false, plot::content::pc.plottitle};
    q.rich = true;
    const QString answer = ask(q);
    if (stopped())
        return EntryStep::Stop;
    if (annul(answer))
        return EntryStep::Back;
    plot::content::pc.plottitle = answer;
    return EntryStep::Go;
}

// --- the counts and options ------------------------------------------------------------------

enum class Count { Done, Restart, Stop };

// count is written only when the result is Done. Restart tells the caller to begin again at curve
// 1, not to repeat this curve.
Count askcount(int c, std::int32_t &count)
{
    for (;;) {
        QString answer = ask(msgtext(135) + u' ' + num(c));
        if (stopped())
            return Count::Stop;
        if (annul(answer))
            return Count::Restart;
        const QString verdict = checked(answer, 2, MaxPoints);
        if (verdict == u"nonum" || verdict == u"noint")
            continue;
        if (verdict == u"tobig")
            continue;  // above 32767: asked again
        // Below the minimum of 2, a typed 0 is a second way to ask for a restart, like Cancel. 1
        // or a negative number gets the notice and the question comes back.
        if (verdict == u"tosmal") {
            if (value(answer) == 0)
                return Count::Restart;
            notice(msgtext(136));
            if (stopped())
                return Count::Stop;
            continue;
        }
        count = std::int32_t(value(answer));
        // From 51 points on the user must confirm, since each point is typed by hand; another
        // answer than Yes asks the count again.
        if (count > 50
            && messages::msgask(msgtext(1176), ui::vbYesNo | ui::vbQuestion, QStringLiteral("confirmation"))
                   != ui::vbYes)
            continue;
        return Count::Done;
    }
}

// Called once per pass, after the count of curve 1 and before its name and weight, because
// asknameandweight and namedcounts depend on the choices made here. A restart at curve 1 asks them
// again.
bool askoptions()
{
    cv.weighton = messages::yesno(ask(msgtext(137)), QString());
    if (stopped())
        return false;
    // Set to "n" first so that a choice from an earlier set does not survive when the curves carry
    // no weights and the second question is skipped.
    pw.pointweights = QStringLiteral("n");
    if (curves::weighted()) {
        pw.pointweights = messages::yesno(ask(msgtext(1124)), QString());
        if (stopped())
            return false;
    }
    pf.nonnum = messages::yesno(ask(msgtext(905)), QString());
    if (stopped())
        return false;
    if (frame::namedvariable()) {
        for (;;) {
            // Only the first letter counts, in either case: "y axis" is taken as "Y". A Cancel
            // arrives as "annul", becomes "A" and so repeats the question.
            const QString axis = ask(msgtext(916)).left(1).toUpper();
            if (stopped())
                return false;
            if (is(axis, "X") || is(axis, "Y")) {
                pf.nonnumaxis = axis;
                break;
            }
        }
    }
    return true;
}

// Runs during the counts for a set that is saved, as writecurve needs the name and weight straight
// afterwards. A Cancel at either question restarts from curve 1.
Count asknameandweight(int c)
{
    // The figure in the prompt is a whole-number division of the graph columns among the curves:
    // 80 columns and 3 curves show 26.
    Question q{msgtext(138) + nl() + msgtext(139) + u' ' + num(pf.fp.graphcols / dataset::ds.ncurves) + nl() + msgtext(577)
               + u' ' + num(c)};
    q.rich = true;
    const QString name = ask(q);
    if (stopped())
        return Count::Stop;
    if (annul(name))
        return Count::Restart;
    cv.curvenames[c] = name;
    if (!curves::weighted()) {
        // A neutral weight of 1 is stored when weighting is off, so that the curve record does not
        // carry a value from earlier.
        cv.curveweight[c] = 1;
        return Count::Done;
    }
    for (;;) {
        QString weight = ask(msgtext(140) + u' ' + num(c));
        if (stopped())
            return Count::Stop;
        if (annul(weight))
            return Count::Restart;
        if (numeric(weight)) {
            cv.curveweight[c] = float(value(weight));
            return Count::Done;
        }
    }
}

// The counts of a named variable: at most 25 names, the same count for
// every curve unless the user keeps a different one.
Count namedcounts(int c, std::int32_t &largest)
{
    // The count of curve c must already be in storedpoints and in totalpoints. This step may
    // replace it, which is why the caller writes the curve record after it.
    auto &stored = dataset::ds.storedpoints;
    // Too many points for names turns the option off for the set, not just for this curve, and the
    // count stays as typed.
    if (stored[c] > MaxCurves) {
        messages::msgbox(0, msgtext(906), ui::vbInformation, msgtext(37));
        pf.nonnum = QStringLiteral("n");
        return Count::Done;
    }
    if (c <= 1 || stored[c] == stored[c - 1])
        return Count::Done;
    if (messages::msgask(msgtext(907), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, msgtext(102))
        == ui::vbYes) {
        // The total is corrected before the count is overwritten, since it needs the old value.
        // With counts 10 and 8 the total is 18; taking 10 for the second curve adds 2 and gives
        // 20.
        cv.totalpoints += stored[c - 1] - stored[c];
        stored[c] = stored[c - 1];
        largest = std::max(largest, stored[c]);
        return Count::Done;
    }
    // Asked after the user declined the equal count. Retry types the counts again from curve 1,
    // Ignore keeps the different count, and Abort marks the run as cancelled and stops the entry.
    switch (messages::msgask(msgtext(908), ui::vbAbortRetryIgnore | ui::vbQuestion, msgtext(271))) {
    case ui::vbRetry:
        return Count::Restart;
    case ui::vbIgnore:
        return Count::Done;
    default:
        messages::setcancel();
        return Count::Stop;
    }
}

void askguess()
{
    // The suggestion mode is asked only when all curves have as many points as curve 1. A single
    // curve passes too, as the loop has nothing to compare.
    const auto &stored = dataset::ds.storedpoints;
    for (int c = 2; c <= dataset::ds.ncurves; ++c)
        if (stored[c] != stored[1])
            return;
    for (;;) {
        const QString answer = ask(msgtext(1169));
        if (stopped() || annul(answer))
            return;
        // "1" suggests from the curve before, "2" from the point before in the same curve, and "0"
        // suggests nothing for x. Another answer sets the flag that repeats the question. A Cancel
        // leaves guessmode as it was.
        pw.askagain.clear();
        if (is(answer, "1"))
            pw.guessmode = QStringLiteral("inter");
        else if (is(answer, "2"))
            pw.guessmode = QStringLiteral("intra");
        else if (is(answer, "0"))
            pw.guessmode.clear();
        else
            pw.askagain = QStringLiteral("o");
        if (!askagain())
            return;
    }
}

EntryStep askcountsandoptions()
{
    auto &ds = dataset::ds;
    std::int32_t largest = 0;
    for (int c = 1; c <= dataset::ds.ncurves;) {
        // Clearing the sums here, and not before the loop alone, makes a restart clean: the counts
        // of the abandoned pass are not added a second time.
        if (c == 1) {
            cv.totalpoints = 0;
            largest = 0;
        }
        std::int32_t count = 0;
        Count step = askcount(c, count);
        if (step == Count::Done) {
            ds.storedpoints[c] = count;
            cv.totalpoints += count;
            largest = std::max(largest, count);
            if (c == 1 && !askoptions())
                step = Count::Stop;
        }
        // The order matters: the count first, then at curve 1 the options, then name and weight,
        // then the named-variable check. Each step runs only if the one before ended with Done, so
        // a restart or a stop skips the rest and nothing is written for this curve.
        if (step == Count::Done && saved())
            step = asknameandweight(c);
        if (step == Count::Done && frame::namedvariable())
            step = namedcounts(c, largest);
        if (step == Count::Stop)
            return EntryStep::Stop;
        if (step == Count::Restart) {
            c = 1;
            continue;
        }
        if (saved()) {
            // The record is written last, when namedcounts can no longer change the point count in
            // it.
            writecurve(c);
            dataset::setdirty(2, -1);
        }
        ++c;
    }
    // The suggestion question compares the counts of all curves, so it has to wait until the loop
    // is over.
    askguess();
    if (stopped())
        return EntryStep::Stop;
    if (frame::namedvariable()) {
        // The names are shared by the curves, so there are as many as the longest curve has
        // points. varnames is sized to match, and askvarnames fills it from 1 to this count.
        ds.generalbuf.nnames = pf.nonnumcount = std::int16_t(largest);
        surfaces::drz.variationopt = QStringLiteral("n");
        pw.varnames.redim(0, largest);
    } else {
        ds.generalbuf.nnames = 0;
        pf.nonnumcount = 0;
    }
    return EntryStep::Go;
}

// --- dates ---------------------------------------------------------------------------------

QString datekindprompt()
{
    // The numbers offered here are the options that datemask turns into a mask: 1 to 111, 2 to
    // 110, 3 to 100 and 4 to 11.
    if (french())
        return QStringLiteral("voulez-vous entrer dates complètes (1):") + nl()
               + QStringLiteral("ou sans jours (2) ou sans mois (3) ou sans année (4)");
    return QStringLiteral("Do you want to enter complete dates (1):") + nl()
           + QStringLiteral("or without days (2) or without month (3) or without year (4)");
}

// A whole number from min to max, asked until one is typed; -1 on "annul",
// -2 when stopped.
int askwhole(const Question &q, int min, int max)
{
    // The range is tested on the double before the conversion to int, so a number too large for
    // int is asked again instead of being converted. A caller whose range includes negative
    // numbers cannot rely on -1 alone and must look at the answer text.
    for (;;) {
        QString answer = ask(q);
        if (stopped())
            return -2;
        if (annul(answer))
            return -1;
        if (dataset::isinteger(answer) != 0) {
            const double v = value(answer);
            if (v >= min && v <= max)
                return int(v);
        }
    }
}

// The three tables share one shape, point within block, block, curve, which lets askdate store the
// parts of a date at the same cursor as the point. The number of curves must be known before.
void allocdates()
{
    const int dim = cv.blockdim, blocks = cv.nblocks, n = dataset::ds.ncurves;
    cv.dateyear.redim({dim, blocks, n});
    cv.datemonth.redim({dim, blocks, n});
    cv.dateday.redim({dim, blocks, n});
}

bool askdates()
{
    for (;;) {
        cv.xdates = messages::yesno(ask(msgtext(141)), QString());
        if (stopped())
            return false;
        // Cleared on each pass, so a set without dates leaves with all three at 0 even if an
        // earlier pass had chosen a kind of date.
        pw.dateoption = 0;
        pw.datemask = 0;
        pw.dateperiod = 0;
        if (!curves::datedx())
            return true;
        allocdates();
        Question kind{datekindprompt()};
        kind.rich = true;
        const int option = askwhole(kind, 1, 4);
        if (option == -2)
            return false;
        // A Cancel at the kind of date goes back to the question whether x is a date at all.
        if (option == -1)
            continue;
        pw.dateoption = std::int16_t(option);
        pw.datemask = datemask(option);
        // Only the kinds without days or without months need a period. A Cancel there gives -1,
        // which is stored as 0, so it does not send the user back.
        if (option == 2 || option == 3) {
            const int period = askwhole(Question(msgtext(1143)), 0, 3);
            if (period == -2)
                return false;
            pw.dateperiod = std::int16_t(std::max(period, 0));
        }
        return true;
    }
}

// The suggested value of a part: the point before in the block ("intra"),
// else the same point of the curve before.
template <typename Table>
QString suggestion(Table &table, int c, std::int32_t k)
{
    // 0 doubles as "no suggestion": a table entry that is 0 leaves the answer box empty. Otherwise
    // the value is turned to text for the box.
    double v = 0;
    if (is(pw.guessmode, "intra")) {
        // The block test is needed because the index of the point before is used together with its
        // own block; at the first point of a block there is no suggestion.
        if (k > 1 && cv.prevblock == cv.curblock)
            v = double(table(cv.prevpoint, cv.prevblock, c));
    } else if (c > 1 && k <= dataset::ds.storedpoints[c - 1]) {
        // The same running point has the same place in each curve, so the current cursor can be
        // used for curve c - 1. The count test keeps to points that curve has: with 5 points in
        // curve 1, point 6 of curve 2 gets no suggestion.
        v = double(table(cv.curpoint, cv.curblock, c - 1));
    }
    return v != 0 ? runtime::CStr(v) : QString();
}

// A day or a month of a date, asked until it lies from 1 to high (message
// refused after any other number); false on "annul" or when stopped.
bool askdatepart(const Question &q, int high, int refused, std::int16_t &part)
{
    for (;;) {
        const int v = askwhole(q, -2147483647, 2147483647);
        // askwhole returns -1 for a Cancel, but -1 can also be typed here. The answer text
        // decides: "annul" gives up, while a typed -1 goes on to the refusal message.
        if (v < 0 && (stopped() || annul(messages::msg.answer)))
            return false;
        if (v >= 1 && v <= high) {
            part = std::int16_t(v);
            return true;
        }
        messages::msgbox(0, msgtext(refused), ui::vbCritical, msgtext(98));
    }
}

// The date parts of point k; false on "annul" or when stopped.
bool askdate(std::int16_t mask, std::int16_t period, std::int32_t k)
{
    const int c = surfaces::drz.curcurve;
    const QString where = QStringLiteral("courbe/curve :") + u' ' + num(c);
    std::int32_t year = 0;
    std::int16_t month = 0, day = 0;
    // The mask is read as three decimal digits: units for the day, tens for the month, hundreds
    // for the year. Mask 110 therefore skips this question and asks month and year; mask 11 asks
    // day and month.
    if (mask % 10 == 1) {
        Question q{msgtext(143) + u' ' + num(k) + u' ' + where};
        q.suggest = suggestion(cv.dateday, c, k);
        if (!askdatepart(q, 31, 145, day))
            return false;
    }
    if ((mask / 10) % 10 == 1) {
        Question q{msgtext(144) + u' ' + num(k) + nl() + where};
        q.rich = true;
        q.suggest = suggestion(cv.datemonth, c, k);
        if (!askdatepart(q, 12, 142, month))
            return false;
    }
    if (mask / 100 == 1) {
        Question q{msgtext(146) + u' ' + num(k) + u' ' + where};
        q.suggest = suggestion(cv.dateyear, c, k);
        const int v = askwhole(q, -2147483647, 2147483647);
        // A negative year is a valid answer, so again the text of the answer, and not the sign,
        // tells whether the user gave up.
        if (v < 0 && (stopped() || annul(messages::msg.answer)))
            return false;
        year = v;
    }
    // Dates without a year take the current one from the system clock, read for each point as it
    // is typed.
    if (mask == 11)
        year = std::int32_t(runtime::Format(runtime::Date(), QStringLiteral("yyyy")).toInt());
    if (mask == 110 || mask == 100)
        dataset::filldate(mask, period, year, month, day);
    // Stored only once all parts are answered; a date given up halfway leaves the three tables
    // unchanged.
    cv.dateyear(cv.curpoint, cv.curblock, c) = year;
    cv.datemonth(cv.curpoint, cv.curblock, c) = month;
    cv.dateday(cv.curpoint, cv.curblock, c) = day;
    return true;
}

// --- the points --------------------------------------------------------------------------------

// The weight of point k; pw.askagain "o" when it must be asked again.
// False on "annul" or when stopped.
bool askweights(std::int32_t k, float x)
{
    const int c = surfaces::drz.curcurve;
    pw.askagain.clear();
    Question q{msgtext(1123) + u' ' + num(k) + u' ' + QStringLiteral(" courbe/curve : ") + u' ' + num(c), false,
               QStringLiteral("0")};
    q.suggest = suggestion(cv.entryweights, c, k);
    QString answer = ask(q);
    if (stopped() || annul(answer))
        return false;
    if (answer.isEmpty())
        answer = QStringLiteral("0");
    // True together with the "o" flag means not finished but not given up: the loop in typepoint
    // then calls this again for the same point.
    if (!numeric(answer)) {
        pw.askagain = QStringLiteral("o");
        return true;
    }
    const float weight = float(value(answer));
    cv.entryweights(cv.curpoint, cv.curblock, c) = weight;
    // One running number for all curves, counted from 1, which is both stored in the record and
    // used as its position in file 7. typepoints sets it back to 0, so a restart overwrites the
    // earlier records.
    ++pw.weightrecno;
    if (saved()) {
        dataset::weightrec rec;
        rec.seqno = pw.weightrecno;
        rec.curve = std::int16_t(c);
        rec.x = x;
        rec.weight = weight;
        files::Put(7, pw.weightrecno, dataset::encode(rec));
    }
    ++dataset::ds.nweights;
    // Row 1 holds the x of the point and row 2 its weight, just as pointtab holds x in row 1 and y
    // in row 2.
    cv.weighttab(1, cv.curpoint, cv.curblock, c) = x;
    cv.weighttab(2, cv.curpoint, cv.curblock, c) = weight;
    auto &ds = dataset::ds;
    // The last point of a curve closes its weight figures. Its weights start after those of the
    // curves before: with 5, 7 and 4 points the first positions are 1, 6 and 13. This needs the
    // curves to be typed in ascending order.
    if (k == ds.storedpoints[c]) {
        ds.weightcount[c] = cv.loadedweights[c] = k;
        ds.weightfirst[c] = c == 1 ? 1 : ds.weightfirst[c - 1] + ds.storedpoints[c - 1];
        // Only after the last curve is the set marked as having weights, so an entry stopped
        // earlier does not set the mark.
        if (c == dataset::ds.ncurves) {
            ++pf.weightpasses;
            ds.hasweights = QStringLiteral("O");
            if (saved())
                dataset::setdirty(7, -1);
        }
    }
    return true;
}

// One numeric coordinate; false on "annul" or when stopped.
bool askvalue(const Question &q, float &out)
{
    for (;;) {
        QString answer = ask(q);
        if (stopped() || annul(answer))
            return false;
        if (numeric(answer)) {
            out = float(value(answer));
            return true;
        }
    }
}

enum class Walk { Done, Restart, RedoDates, Stop };

Walk typepoint(int c, std::int32_t k)
{
    const bool dates = curves::datedx();
    const QString where = QStringLiteral(" courbe/curve : ") + u' ' + num(c);
    float x = 0, y = 0;
    // The common way out of a question without an answer. A stop wins over the rest. Without dates
    // the walk starts again at curve 1; with dates a message comes first, and at the very first
    // point, where little is lost, the user is taken back to the choice of the date kind.
    auto givenup = [&] {
        if (stopped())
            return Walk::Stop;
        if (!dates)
            return Walk::Restart;
        messages::msgbox(0, msgtext(29), ui::vbInformation, msgtext(99));
        return c == 1 && k == 1 ? Walk::RedoDates : Walk::Restart;
    };
    if (dates) {
        if (!askdate(pw.datemask, pw.dateperiod, k))
            return givenup();
        // A day or month still at 0 is taken as 1 for the day number only; the date tables keep
        // what askdate stored.
        const std::int16_t day = std::max<std::int16_t>(cv.dateday(cv.curpoint, cv.curblock, c), 1);
        const std::int16_t month = std::max<std::int16_t>(cv.datemonth(cv.curpoint, cv.curblock, c), 1);
        const std::int32_t year = cv.dateyear(cv.curpoint, cv.curblock, c);
        x = float(calc::calcobj().daynumber(day, month, year));
    } else {
        Question q{msgtext(147) + u' ' + num(k) + u' ' + where};
        if (is(pw.guessmode, "inter") && c > 1 && k <= dataset::ds.storedpoints[c - 1]) {
            const float v = cv.pointtab(1, cv.curpoint, cv.curblock, c - 1);
            if (v != 0)
                q.suggest = runtime::CStr(v);
        } else if (is(pw.guessmode, "intra") && k > 1 && cv.prevblock == cv.curblock) {
            const float v = cv.pointtab(1, cv.prevpoint, cv.prevblock, c);
            if (v != 0)
                q.suggest = runtime::CStr(v);
        }
        if (!askvalue(q, x))
            return givenup();
    }
    const QString yprompt = dates ? QStringLiteral(" valeur y, point") + u' ' + num(k) + u' ' + QStringLiteral(" courbe")
                                        + u' ' + num(c)
                                  : msgtext(148) + u' ' + num(k) + u' ' + where;
    if (!askvalue(Question(yprompt), y))
        return givenup();
    // x and y are stored together after both are accepted, so a Cancel at y leaves the point's
    // place in the table as it was.
    cv.pointtab(1, cv.curpoint, cv.curblock, c) = x;
    cv.pointtab(2, cv.curpoint, cv.curblock, c) = y;
    if (weightstyped()) {
        // The weight is asked before the point record is written, since a Cancel here gives the
        // whole point up.
        do {
            if (!askweights(k, x))
                return givenup();
        } while (askagain());
    }
    if (saved()) {
        dataset::pointrec rec;
        rec.x = x;
        rec.y = y;
        rec.curve = std::int16_t(c);
        rec.point = k;
        // reccount runs on over all curves and is raised before use, so the first point written is
        // number 1. pointpos turns it into the place in file 1 from the number of curves.
        ++dataset::ds.reccount;
        files::Put(1, dataset::pointpos(dataset::ds.ncurves, dataset::ds.reccount), dataset::encode(rec));
    }
    return Walk::Done;
}

Walk typepoints()
{
    auto &ds = dataset::ds;
    for (;;) {
        // Each pass starts from 0, so that after a restart the point and weight records are
        // written over those of the pass before rather than after them.
        ds.reccount = 0;
        ds.nweights = 0;
        pw.weightrecno = 0;
        Walk result = Walk::Done;
        for (int c = 1; c <= dataset::ds.ncurves && result == Walk::Done; ++c) {
            surfaces::drz.curcurve = c;
            // The cursor stands before point 1, so movecursor finds no real point before; the
            // suggestions also test k > 1 for that reason.
            cv.curblock = 1;
            cv.curpoint = 0;
            for (std::int32_t k = 1; k <= ds.storedpoints[c] && result == Walk::Done; ++k) {
                // Looked at before each point, so a stop raised between two points ends the walk
                // without another question.
                if (messages::testflag(1))
                    return Walk::Stop;
                movecursor(k);
                result = typepoint(c, k);
            }
        }
        // Restart is handled here by going round again. Done, Stop and RedoDates are left to
        // typeddata, as a new choice of dates also needs new date tables.
        if (result != Walk::Restart)
            return result;
    }
}

// Asks question(i) for i from 1 to count: "annul" starts again from 1, a
// stop ends the questions (false); take keeps answer i, or returns false to
// have it asked again.
bool askeach(int count, const std::function<Question(int)> &question,
             const std::function<bool(int, const QString &)> &take)
{
    // A count of 0 asks nothing and returns true. After a Cancel, the answers already taken stay
    // stored until the repeated questions overwrite them.
    for (int i = 1; i <= count;) {
        const QString answer = ask(question(i));
        if (stopped())
            return false;
        if (annul(answer)) {
            i = 1;
            continue;
        }
        if (take(i, answer))
            ++i;
    }
    return true;
}

bool askvarnames()
{
    // varnames and nonnumcount were set together in askcountsandoptions, so the index stays inside
    // the table. The names end up as labels in writecomments.
    return askeach(
        pf.nonnumcount,
        [](int i) {
            return Question{msgtext(377) + pf.nonnumaxis + QStringLiteral(" ; ") + QStringLiteral("point") + u' '
                            + num(i) + u' ' + msgtext(926)};
        },
        [](int i, const QString &answer) {
            pw.varnames[i] = answer;
            return true;
        });
}

// --- the headers ---------------------------------------------------------------------------------

bool askunsavedweightsandnames()
{
    // For a set that is not saved, names and weights are asked here, after the points, because the
    // walk over the counts asks them only for a saved set.
    const int n = dataset::ds.ncurves;
    if (curves::weighted()) {
        pf.weightpasses = 1;
        const auto weightquestion = [](int c) {
            return Question{msgtext(162) + u' ' + cv.curvenames[c] + u' ' + msgtext(163) + u' '
                            + runtime::CStr(cv.curveweight[c])};
        };
        const auto takeweight = [](int c, const QString &answer) {
            QString typed = answer;
            if (!numeric(typed))
                return false;
            cv.curveweight[c] = float(value(typed));
            return true;
        };
        if (!askeach(n, weightquestion, takeweight))
            return false;
    }
    const auto namequestion = [n](int c) {
        // 80 - freecols is the graph width again, so this is the same figure as in
        // asknameandweight: 20 free columns and 3 curves give 60 / 3 = 20.
        Question q{msgtext(138) + nl() + msgtext(139) + u' ' + num((80 - pf.freecols) / n) + nl()
                   + QStringLiteral(" courbe/curve : ") + u' ' + num(c) + u' ' + QStringLiteral("nom actuel/present name =")
                   + u' ' + cv.curvenames[c]};
        q.rich = true;
        return q;
    };
    return askeach(n, namequestion, [](int c, const QString &answer) {
        cv.curvenames[c] = answer;
        return true;
    });
}

void fillgeneral(dataset::generalrec &g)
{
    // Fills only the fields common to both callers. The date option, filter, name count and names
    // axis are left alone: saveheaders sets them itself, and savechanges keeps those already in
    // the record.
    g.ncurves = dataset::ds.ncurves;
    g.weighted = cv.weighton;
    g.xdates = cv.xdates;
    g.xshift = pf.sc.xshift;
    g.yshift = pf.sc.yshift;
    g.title = plot::content::pc.plottitle;
    g.ydigits = pf.ydigits;
    g.xdigits = pf.xdigits;
    g.ncols = pf.fp.graphcols;
    g.nlines = pw.graphlines;
}

void writegeneralrecord()
{
    files::Put(3, 1, dataset::encode(dataset::ds.generalbuf));
    dataset::setdirty(3, -1);
}

void writecomments()
{
    // The record type has to match the record length in use for file 4, or the records would not
    // fall on their positions. Both branches store the same label.
    const bool extended = dataset::ds.commentreclen == dataset::commentxrec::length;
    for (int i = 1; i <= CommentRecords; ++i) {
        // All 25 records are written, with an empty label beyond the names: 4 names fill records 1
        // to 4 and leave 5 to 25 blank. The test against ubound keeps the read inside the table.
        const QString label = i <= pf.nonnumcount && i <= pw.varnames.ubound() ? pw.varnames[i] : QString();
        if (extended) {
            dataset::commentxrec rec;
            rec.label = label;
            files::Put(4, i, dataset::encode(rec));
        } else {
            dataset::commentrec rec;
            rec.label = label;
            files::Put(4, i, dataset::encode(rec));
        }
    }
    dataset::setdirty(4, -1);
}

void saveheaders()
{
    dataset::generalrec g = dataset::ds.generalbuf;
    // The count of names is put aside because the record is then emptied and fillgeneral does not
    // set it; without this it would be written as 0.
    const std::int16_t names = g.nnames;
    g = {};
    fillgeneral(g);
    g.dateopt = pw.dateoption;
    g.filter = QStringLiteral("n");
    g.nnames = names;
    g.namesaxis = pf.nonnumaxis;
    dataset::ds.generalbuf = g;
    writegeneralrecord();
    writecomments();
    // Cleared last, after the headers are written. Until then abandonentry deletes the files of
    // the set; from here on it leaves them alone.
    pw.entryopen.clear();
}

bool savechanges()
{
    // False is returned only for a stop. A Cancel, or a reply that is not a yes, is a normal end
    // with nothing written.
    const QString answer = ask(Question(msgtext(166), false));
    if (stopped())
        return false;
    if (annul(answer) || !is(messages::yesno(answer, QString()), "O"))
        return true;
    dataset::generalrec &g = dataset::ds.generalbuf;
    fillgeneral(g);
    writegeneralrecord();
    for (int c = 1; c <= dataset::ds.ncurves; ++c)
        writecurve(c);
    dataset::setdirty(2, -1);
    return true;
}

} // namespace

std::int16_t datemask(int option)
{
    // The digits stand for year, month and day from left to right, 1 where the part is typed. An
    // unknown option gives 0, for which askdate asks no part.
    switch (option) {
    case 1:
        return 111;
    case 2:
        return 110;
    case 3:
        return 100;
    case 4:
        return 11;
    default:
        return 0;
    }
}

QString withxy(const QString &path)
{
    // An empty path stays empty so that the caller can still recognise a Cancel. "run1" becomes
    // "run1.xy" and "run1.XY" is kept; either way the last three characters are the extension,
    // which createset cuts off.
    if (path.isEmpty() || path.endsWith(QLatin1String(".xy"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".xy");
}

EntryStep createset()
{
    auto &ds = dataset::ds;
    options::plotopts.gradrows = 0;
    ds.hasweights.clear();
    // Read once at the start, as ds.emptyfile is cleared further down while the choice between the
    // two ways depends on it.
    const bool emptyfile = dataset::emptyfile();
    // Changes still pending must be saved before the files are closed and the members deleted
    // below.
    if (!emptyfile && dataset::anydirty(1, 5))
        dataset::saveset();
    messages::closeallfiles();
    for (const QString *member : {&ds.setfile2, &ds.setfile3, &ds.setfile4, &ds.setfile5, &ds.setfile7})
        if (!member->isEmpty() && files::exists(*member))
            files::Kill(*member);
    if (!emptyfile) {
        // The set in use is left for the new one: its in-use marker goes
        // with its members, or it stays beside it for the rest of the run
        // and its next opening takes it for another user's. (A chosen
        // empty file is the one about to be filled: its marker stays.)
        dataset::releasemarker(ds.setfile0);
        ds.setfile0.clear();
        shell::shell.dlgbusy = QStringLiteral("o");
        const ui::Outcome outcome = shell::filedialog(2, 0, QString(), QString(),
                                                      QStringLiteral("data file (*.xy)|*.xy"), 0,
                                                      QStringLiteral("xy"), shell::getworkdir(0));
        // Put back before the outcome is examined, so that the ways out after a Cancel do not
        // leave the flag set.
        shell::shell.dlgbusy = QStringLiteral("n");
        // A name typed without the extension gets it: the members' base is
        // the path without ".xy", whatever was typed. A Cancel is no name:
        // Yes to the question shows the dialog again.
        ds.datafile = ds.chosenfile =
            outcome == ui::Outcome::answered ? withxy(shell::wrappers.dlgresult[1]) : QString();
        ds.selname = QFileInfo(ds.datafile).fileName();
        if (ds.datafile.isEmpty()) {
            // Yes returns Back, by which the caller can run this step again. Otherwise the run is
            // marked as cancelled and the entry stops. Neither way reaches the line that marks an
            // entry as open, so abandonentry has nothing to delete.
            if (messages::msgask(msgtext(9), ui::vbYesNo, msgtext(118)) == ui::vbYes)
                return EntryStep::Back;
            ++messages::ops.opcount;
            messages::markcancelled();
            return EntryStep::Stop;
        }
        ds.settitle = ds.selname.left(ds.selname.size() - 3);
    }
    // Cuts ".xy" off: "run1.xy" gives "run1". Both ways in must bring a path with that extension,
    // and the base has to be set before the members are named from it.
    ds.setbase = ds.datafile.left(ds.datafile.size() - 3);
    dataset::fitnames();
    shell::setworkdir(QFileInfo(ds.datafile).absolutePath(), 0);
    dataset::namemembers({2, 3, 4, 7});
    // The chosen empty file is filled now: the next entry asks its name.
    ds.emptyfile.clear();
    // From here the files belong to an unfinished entry, and abandonentry may delete them until
    // saveheaders clears the mark.
    pw.entryopen = QStringLiteral("o");
    return EntryStep::Go;
}

EntryStep entryquestions()
{
    const QString &fileopt = dataset::ds.fileopt;
    // A new run with "S" or "NS" gets all questions: curves, layout, then counts and options. A
    // "P" run gets the layout alone, and a new run with another option, such as "L", gets none.
    const bool newset = is(fileopt, "S") || is(fileopt, "NS");
    if (newset && newrun()) {
        const EntryStep step = askcurvecount();
        if (step != EntryStep::Go)
            return step;
    }
    if (newset || !newrun()) {
        const EntryStep step = askgraphlayout();
        if (step != EntryStep::Go)
            return step;
    }
    if (newset && newrun())
        return askcountsandoptions();
    return EntryStep::Go;
}

EntryStep typeddata()
{
    if (weightstyped()) {
        // The weight of every point is typed: the weight tables take the
        // shape of the point tables.
        const int dim = cv.blockdim, blocks = cv.nblocks, n = dataset::ds.ncurves;
        // The tables must exist before the walk, because askweights stores into them point by
        // point. weighttab has a leading dimension of 2 for x and weight.
        cv.maxweights = cv.blockdim;
        cv.entryweights.redim({dim, blocks, n});
        cv.weighttab.redim({2, dim, blocks, n});
    }
    for (;;) {
        // The loop comes back here only for RedoDates. A plain restart is dealt with inside
        // typepoints and keeps the dates already chosen.
        if (!askdates())
            return EntryStep::Stop;
        const Walk walk = typepoints();
        if (walk == Walk::Stop)
            return EntryStep::Stop;
        if (walk == Walk::RedoDates)
            continue;
        break;
    }
    // The names are asked once the points are in and before entryheaders, which writes them as
    // labels. Without saving there is no file to hold them, so the question is left out.
    if (saved() && frame::namedvariable() && newrun() && !askvarnames())
        return EntryStep::Stop;
    return EntryStep::Go;
}

bool entryheaders()
{
    const QString &fileopt = dataset::ds.fileopt;
    if (!is(fileopt, "L"))
        surfaces::drz_mousepointer(0, 0, 0);
    // On a new run, "NS" asks the names and weights skipped earlier, and "S" writes the general
    // and comment records. False means the user stopped at one of the questions.
    if (newrun()) {
        if (is(fileopt, "NS") && !askunsavedweightsandnames())
            return false;
        if (is(fileopt, "S"))
            saveheaders();
        return true;
    }
    // A set typed without saving has no records to change.
    if (is(fileopt, "NS"))
        return true;
    return savechanges();
}

void abandonentry()
{
    auto &ds = dataset::ds;
    // Does nothing unless an entry is between createset and saveheaders. The mark is cleared
    // first, so a second call during the same shut-down finds nothing to do.
    if (!is(pw.entryopen, "o"))
        return;
    pw.entryopen.clear();
    messages::closeallfiles();
    // The data file itself goes too, not only its members. The files are closed before this, and
    // the names are cleared after it, because the loop reads them through pointers.
    for (const QString *file : {&ds.datafile, &ds.setfile2, &ds.setfile3, &ds.setfile4, &ds.setfile5, &ds.setfile7})
        if (!file->isEmpty() && files::exists(*file))
            files::Kill(*file);
    ds.datafile.clear();
    ds.setfile2.clear();
    ds.setfile3.clear();
    ds.setfile4.clear();
    ds.setfile7.clear();
    // The set is gone with its files: nothing of it is left to save, and
    // the shut-down asks no name for it.
    for (int member = 2; member <= 15; ++member)
        dataset::setdirty(member, 0);
    ds.modified = 0;
}

} // namespace plot::window
