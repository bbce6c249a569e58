#pragma once
// The steps that the point editor and the weight editor share: the curve
// listing, the choice of a point by its rank, the abscissa question (a
// number, or a year, month and day), the value questions and the closing
// questions after the update.
#include <QString>

#include <cstdint>
#include <functional>

namespace editing::pointsteps {

// How a step of the two editors ended.
enum class Outcome {
    Done,       // answered: go on with the next step
    Unchanged,  // answered no: the value stays, the next step follows
    Back,       // Cancel: message 29 was shown, back to the choice of a point
    Relist,     // another point: the listing again
    Leave,      // the editor ends (the cancel flag tells why)
};

// The tables of the listing re-dimensioned to 0..ncurves, all empty.
void resettables();
// The curve listing on the console; returns the rank limit, the sum of the
// stored counts of its curves.
std::int32_t listcurves();
// The choice of a point: Done with the point of rank k read into pointbuf
// (typed date parts cleared, editxday its rounded abscissa), Leave after
// Cancel (cancel flag "files") or a refused rank answered No.
Outcome choosepoint(std::int32_t ranklimit, std::int32_t &k);
// The curve of rank k (cumstored, curcurve, recno) and its location line in
// colour 13; false, with nothing printed, when no curve holds the rank.
bool locatecurve(std::int32_t k);
// The abscissa of the chosen point: three date lines or message 624.
void printabscissa(std::int32_t k);
// The abscissa question: Done with value the typed number (date false) or
// the day number of the typed date (date true). display runs after the year
// and after the month have been typed.
Outcome askabscissa(const std::function<void()> &display, double &value, bool &date);
// The value question of steps 5 to 7: the line from printline (printed again
// after a Cancel of the new value), message 61, then message 71; Done with
// the new value in value. A single-precision field (single) refuses a
// number beyond its range with message 337 and asks again on Yes.
Outcome askvalue(const std::function<void()> &printline, double &value, bool single = false);
// The update and the closing questions: message 66 (write runs on yes, an
// empty answer included), message 67 (Relist), message 626 and message 68
// ("param" on yes); Back on Cancel at any of them.
Outcome update(const std::function<void()> &write);
// The step of an editor whose steps include Choice, Listing and Leave that
// follows an outcome: done after an answer.
template <typename Next>
Next after(Outcome outcome, Next done)
{
    switch (outcome) {
    case Outcome::Done:
    case Outcome::Unchanged: return done;
    case Outcome::Back: return Next::Choice;
    case Outcome::Relist: return Next::Listing;
    case Outcome::Leave: break;
    }
    return Next::Leave;
}

// The steps of an editor from the curve listing until it leaves: Listing
// lists the curves, their rank limit into limit, and goes on to Choice;
// every other step is perform's, which answers the step that follows.
template <typename Next, typename Perform>
void runsteps(std::int32_t &limit, Perform perform)
{
    resettables();
    Next next = Next::Listing;
    while (next != Next::Leave) {
        if (next == Next::Listing) {
            limit = listcurves();
            next = Next::Choice;
        } else {
            next = perform(next);
        }
    }
}

// The base of the two editors: run goes through the steps from the
// listing, Editor's perform answering every step but Listing. The rank
// limit of the listing and the rank of the chosen point are kept here.
template <typename Editor, typename Next>
class StepEditor {
public:
    void run()
    {
        runsteps<Next>(limit_, [this](Next step) { return static_cast<Editor &>(*this).perform(step); });
    }

protected:
    std::int32_t limit_ = 0;
    std::int32_t k_ = 0;
};

// One console line, a label, a tab and a value.
void labelled(const QString &label, const QString &value);

} // namespace editing::pointsteps
