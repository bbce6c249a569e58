// The listing program "progintero": the choice of the data set, the
// sections on the screen in their order with the questions between them,
// the coordinates by ranges, the printing dialogue and the run's error
// table.
#include "listing/intero.h"

#include "listing/names.h"
#include "dataset/general.h"
#include "dataset/filetable.h"
#include "editing/ask.h"
#include "dataset/dataset.h"
#include "dataset/recordaccess.h"
#include "messages/errors.h"
#include "messages/hiddencontrols.h"
#include "messages/inputbox.h"
#include "messages/links.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "plot/curves/curves.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "shell/feuille6.h"
#include "shell/links.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"
#include "platform/companion/messagebox.h"
#include "platform/companion/printcheck.h"
#include "platform/files/filenum.h"
#include "platform/printer/printer.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"

#include <algorithm>

namespace listing {

namespace {

constexpr int Page = 11;
constexpr int CurveFile = 2;
constexpr int GeneralFile = 3;
constexpr int CommentFile = 4;

struct Range {
    std::int32_t first = 1, last = 1;
};

// Where a step sends the run.
enum class Flow {
    Go,         // on with the next step
    General,    // back to the question on the general data
    Portrait,   // back to the portrait question of the printing dialogue
    Again,      // the same question again
    End,        // the run ends
};

bool ended()
{
    return messages::testflag(1) != 0;
}

// A question with the Cancel button: Given, Back ("annul") or End.
editing::Reply question(const QString &text, bool needed)
{
    const ui::Outcome outcome = messages::showprompt(text, needed ? QStringLiteral("o") : QStringLiteral("n"));
    if (outcome == ui::Outcome::closed) {
        messages::resultclose();
        return editing::Reply::Stopped;
    }
    return outcome == ui::Outcome::cancelled ? editing::Reply::Back : editing::Reply::Given;
}

// The whole number typed, or nothing when it is not numeric or not whole.
bool wholenumber(const QString &answer, std::int32_t &value)
{
    QString text = answer;
    if (shell::isnumtext(text) == 0)
        return false;
    const double v = runtime::Val(text);
    if (v != double(std::int64_t(v)) || v < -2147483648.0 || v > 2147483647.0)
        return false;
    value = std::int32_t(v);
    return true;
}

void outofrange()
{
    messages::msgbox(0, msgtext(236), ui::vbCritical, msgtext(98));
}

// One record number of a range: the first (from 1) or the last (from first).
Flow asknumber(bool last, Range &range, bool paper)
{
    const std::int32_t count = ds.reccount;
    for (;;) {
        const QString text = last ? msgtext(235) + u' ' + QString::number(count) + QStringLiteral(" )")
                                  : msgtext(234, 1);
        const editing::Reply reply = question(text, false);
        if (reply == editing::Reply::Stopped)
            return Flow::End;
        if (reply == editing::Reply::Back) {
            editing::backnotice();
            return paper ? Flow::Portrait : last ? Flow::Again : Flow::General;
        }
        std::int32_t value = last ? count : 1;
        if (!msg.answer.isEmpty() && !wholenumber(msg.answer, value))
            continue;
        const std::int32_t low = last ? range.first : 1;
        if (value < low || value > count) {
            outofrange();
            continue;
        }
        (last ? range.last : range.first) = value;
        return Flow::Go;
    }
}

// One range asked; Again from its last number goes back to the question of
// ranges on the screen.
Flow askrange(Range &range, bool paper)
{
    Flow flow = asknumber(false, range, paper);
    if (flow != Flow::Go)
        return flow;
    return asknumber(true, range, paper);
}

bool anotherrange()
{
    return messages::msgask(msgtext(855), ui::vbYesNo + ui::vbQuestion, msgtext(856)) == ui::vbYes;
}

void weighterrors(std::int32_t count)
{
    if (count > 0)
        messages::msgbox(0, msgtext(1179) + QStringLiteral(" = ") + QString::number(count), ui::vbExclamation,
                         QStringLiteral("information"));
}

bool datedset()
{
    return dataset::isdated(ds.generalbuf);
}

// Reads point record msg.listfrom and finds its weight text.
void readpoint(bool restart, std::int32_t &errors)
{
    ds.pointbuf = dataset::decode<dataset::pointrec>(
        files::Get(dataset::MainFile, dataset::pointpos(ds.generalbuf.ncurves, msg.listfrom), dataset::pointrec::length));
    std::int32_t found = 0;
    const float weight = dataset::findweight(restart ? 1 : 0, ds.pointbuf.curve, runtime::CSng(ds.pointbuf.x),
                                             found, errors);
    li.weighttext = found < 1 ? QStringLiteral("n/a") : runtime::CStr(weight);
}

// One range on the page. The loop counts with msg.listfrom, which the
// prompt window's jump may set: the listing goes on after that record.
bool listrange(const Range &range)
{
    surfaces::drz_cls(Page, 0);
    const QString title = QString(20, u' ') + msgtext(1392) + QStringLiteral(" : ") + ds.datafile;
    editing::say(title);
    editing::say(QString());
    int line = 3;
    std::int32_t errors = 0;
    const bool dated = datedset();
    for (msg.listfrom = range.first; msg.listfrom <= range.last; ++msg.listfrom) {
        readpoint(msg.listfrom == range.first, errors);
        editing::say(pointline(dated));
        line = messages::waitenter(line, li.pagelen, title);
        if (ended())
            return false;
        ++line;
    }
    weighterrors(errors);
    return true;
}

// Whether the user enters ranges (asked) or takes every record.
Flow rangesquestion(bool &asked)
{
    const editing::Reply reply = question(msgtext(233, 1), false);
    if (reply == editing::Reply::Stopped)
        return Flow::End;
    if (reply == editing::Reply::Back) {
        editing::backnotice();
        return Flow::General;
    }
    asked = editing::yes();
    return Flow::Go;
}

// The coordinates on the screen: the ranges question, then the ranges.
Flow screencoordinates()
{
    msg.listkind = QStringLiteral("coordinates");
    bool asked = false;
    const Flow answered = rangesquestion(asked);
    if (answered != Flow::Go)
        return answered;
    if (!asked)
        return listrange({1, ds.reccount}) ? Flow::Go : Flow::End;
    for (;;) {
        Range range;
        const Flow flow = askrange(range, false);
        if (flow == Flow::Again)
            return screencoordinates();
        if (flow != Flow::Go)
            return flow;
        if (!listrange(range))
            return Flow::End;
        if (!anotherrange())
            return Flow::Go;
    }
}

// The ranges to print.
Flow paperranges(std::vector<Range> &ranges)
{
    ranges.clear();
    bool asked = false;
    const Flow answered = rangesquestion(asked);
    if (answered != Flow::Go)
        return answered;
    if (!asked) {
        ranges.push_back({1, ds.reccount});
        return Flow::Go;
    }
    for (;;) {
        Range range;
        const Flow flow = askrange(range, true);
        if (flow != Flow::Go)
            return flow;
        ranges.push_back(range);
        if (!anotherrange())
            return Flow::Go;
    }
}

// The distance between two printed lines of coordinates: the paper font's
// own line height, or less when the page would not hold the heading and its
// count of lines at that height. The count assumes the narrow line spacing
// of the fonts it was made for; a font with taller lines would otherwise
// lose lines of every page or print them off the paper.
double linepitch(int lines)
{
    const printer::PrinterObject &paper = printer::Printer();
    const double height = paper.TextHeight(QStringLiteral("X"));
    return std::min(height, (paper.ScaleHeight() - height) / std::max(lines, 1));
}

void printcoordinates(const std::vector<Range> &ranges)
{
    printer::PrinterObject &paper = printer::Printer();
    const float capacity = papercapacity(!plot::frame::landscapepaper(), surfaces::prz_getfontsize(1));
    const double pitch = linepitch(int(capacity));
    const double heading = paper.CurrentY();
    shell::prnprint(msgtext(244), 0, 0);
    // the row of the page's first point: under the heading on the first page
    double top = heading + pitch;
    int line = 1;
    for (const Range &range : ranges) {
        std::int32_t errors = 0;
        // Each range starts the weight search again, as on the screen, so
        // that a range before an earlier one still finds its weights.
        for (msg.listfrom = range.first; msg.listfrom <= range.last; ++msg.listfrom) {
            readpoint(msg.listfrom == range.first, errors);
            if (line > capacity) {
                shell::prnnewpage();
                top = paper.ScaleTop();
                line = 1;
            }
            paper.setCurrentY(top + (line - 1) * pitch);
            printpoint();
            ++line;
        }
        weighterrors(errors);
    }
    shell::prnnewpage();
}

// The print menu's answer 1 to 6; 0 when the run ends, -1 back to the
// question on the general data.
int printchoice()
{
    for (;;) {
        const editing::Reply reply = question(msgtext(241) + msgtext(242), true);
        if (reply == editing::Reply::Stopped)
            return 0;
        if (reply == editing::Reply::Back) {
            editing::backnotice();
            return -1;
        }
        QString text = msg.answer;
        if (shell::isnumtext(text) != 0 && shell::checknum(text, 1, 6) == QLatin1String("ok"))
            return runtime::CInt(text);
        messages::msgbox(0, msgtext(18), ui::vbCritical, msgtext(96));
    }
}

void printcopy(int choice, const std::vector<Range> &ranges)
{
    const bool all = choice == 6;
    if (all || choice == 1)
        printgeneral();
    if (all || choice == 2)
        printcurves();
    if (all || choice == 3)
        printcoordinates(ranges);
    if (all || choice == 5)
        printnames();
    if (all || choice == 4)
        printcomments();
}

// The printing dialogue.
Flow printing()
{
    for (;;) {
        shell::shell.dlgbusy = QStringLiteral("o");
        shell::setprndefault(6, -1);
        shell::setcancelerr(6, -1, QString());
        shell::prnenddoc();
        shell::links.setupprint();
        // A set-up that ends the operation itself leaves the cancel flag.
        if (ended())
            return Flow::End;
        const int copies = std::max(1, shell::aboutwindow().Dialogue1.Copies);
        shell::shell.dlgbusy = QStringLiteral("n");

        const editing::Reply reply =
            question(msgtext(239) + shell::shell.nl + msgtext(240), false);
        if (reply == editing::Reply::Stopped)
            return Flow::End;
        plot::frame::pf.portrait = messages::yesno(msg.answer, QStringLiteral("oui"));
        if (reply == editing::Reply::Back) {
            editing::backnotice();
            continue;
        }
        const messages::ResultFontState &font = messages::resfont;
        shell::setprnfontname(font.prnfontname);
        shell::setprnfontsize(font.prnfontsize);
        shell::setprnbold(font.prnfontbold);
        shell::setprnitalic(font.prnfontitalic);

        const int choice = printchoice();
        if (choice == 0)
            return Flow::End;
        if (choice < 0)
            return Flow::General;
        std::vector<Range> ranges;
        if (choice == 3 || choice == 6) {
            const Flow flow = paperranges(ranges);
            if (flow == Flow::Portrait)
                continue;
            if (flow != Flow::Go)
                return flow;
        }
        for (int copy = 1; copy <= copies; ++copy) {
            printcopy(choice, ranges);
            shell::prnenddoc();
        }
        return Flow::Go;
    }
}

// The file choice and the main file opened as file 1; false when either
// was refused or cancelled.
bool chooseset()
{
    shell::shell.modword = QStringLiteral("intero");
    dataset::choosefile();
    if (ended())
        return false;
    dataset::openfile(0, ds.datafile, dataset::MainFile, QStringLiteral("b"), 0, 0);
    return messages::testflag(4) == 0;
}

// How the run's error table answers an error.
enum class Handled { Next, Retry, Restart, End };

Handled handle(const runtime::vberror &error)
{
    const int n = error.number();
    if (n == runtime::err::Overflow) {
        messages::msgbox(0, error.description() + msgtext(667), ui::vbCritical, msgtext(98));
        return Handled::Next;
    }
    if (n == runtime::err::InvalidPropertyValue || n == runtime::err::CommonDialogCancel) {
        const QString text = error.description() + QStringLiteral(". ") + msgtext(196);
        if (messages::msgask(text, ui::vbYesNo + ui::vbQuestion, msgtext(98)) == ui::vbYes)
            return Handled::Restart;
        return Handled::End;
    }
    const QString text = error.description() + msgtext(668);
    if (messages::msgask(text, ui::vbRetryCancel + ui::vbCritical, msgtext(98)) == ui::vbRetry)
        return Handled::Retry;
    return Handled::End;
}

// One run; true when the run is to start again from its first step.
class Intero {
public:
    bool go();

private:
    enum class Step { Intro, Choose, Open, Question, General, Curves, Coordinates, Names, Close, Print, End, Done };

    Step run(Step step);
    Step intro();
    Step choose();
    Step open();
    Step openmembers();
    Step askgeneral();
    Step general();
    Step curves();
    Step coordinates();
    Step names();
    Step close();
    Step print();
    Step end();
    Step statistics(bool deseas);
    bool weightsfit() const { return ds.nweights <= li.pagelen; }

    bool only_ = false;
    bool restart_ = false;
};

bool Intero::go()
{
    Step step = Step::Intro;
    while (step != Step::Done) {
        try {
            step = run(step);
        } catch (const runtime::vberror &error) {
            switch (handle(error)) {
            case Handled::Next:
                step = step == Step::End ? Step::Done : Step(int(step) + 1);
                break;
            case Handled::Retry:
                break;
            case Handled::Restart:
                dataset::closefile(0);
                return true;
            case Handled::End:
                messages::setcancel();
                messages::abortop();
                return false;
            }
        }
    }
    return false;
}

Intero::Step Intero::run(Step step)
{
    switch (step) {
    case Step::Intro: return intro();
    case Step::Choose: return choose();
    case Step::Open: return open();
    case Step::Question: return askgeneral();
    case Step::General: return general();
    case Step::Curves: return curves();
    case Step::Coordinates: return coordinates();
    case Step::Names: return names();
    case Step::Close: return close();
    case Step::Print: return print();
    case Step::End: return end();
    case Step::Done: break;
    }
    return Step::Done;
}

Intero::Step Intero::intro()
{
    shell::shell.modword = QStringLiteral("intero");
    listpage();
    editing::say(lang("ceci est un programme d'interrogation des données et paramêtres",
                      "this is a module to list data and parameters entered for"));
    editing::say(lang("entrées pour un tracé de courbe ou pour les analyses des modules statistiques. ",
                      "plotting curves or for doing statistical analyses. "));
    plot::window::mainplot().Show(ui::vbModeless);
    messages::closeask();
    return Step::Choose;
}

Intero::Step Intero::choose()
{
    messages::resultfont(1, 1);
    li.pagelen = pagelines(20);
    messages::msgbox(0, msgtext(16), ui::vbInformation, msgtext(37));
    return open();
}

Intero::Step Intero::open()
{
    if (!chooseset())
        return Step::Done;
    if (ds.statkind == QLatin1String("deseas") || ds.statkind == QLatin1String("linrelat"))
        return statistics(ds.statkind == QLatin1String("deseas"));
    return openmembers();
}

Intero::Step Intero::statistics(bool deseas)
{
    for (;;) {
        const bool listed = deseas ? listdeseas() : listlinrelat();
        if (listed || ended())
            return Step::Done;
        // "annul" at the first pause: the file choice again, without its
        // explanation.
        dataset::closefile(0);
        if (!chooseset())
            return Step::Done;
        deseas = ds.statkind == QLatin1String("deseas");
        if (!deseas && ds.statkind != QLatin1String("linrelat"))
            return openmembers();
    }
}

Intero::Step Intero::openmembers()
{
    if (dataset::keptset() || dataset::setopened()) {
        dataset::checkset();
        if (ended())
            return Step::Done;
        ds.reccount = ds.npointrecs;
        dataset::openset(0, QStringLiteral("011001"), ds.commentreclen);
        if (messages::testflag(4) != 0 || ended())
            return Step::Done;
    }
    if (files::LOF(CurveFile) == 0) {
        // The set is refused; its member stays where it is, since the
        // listing writes nothing.
        messages::msgbox(0, msgtext(36), ui::vbCritical, msgtext(37));
        ++messages::ops.opcount;
        messages::resultclose();
        dataset::closefile(0);
        return Step::Done;
    }
    if (files::LOF(GeneralFile) > dataset::generalrec::length) {
        messages::msgbox(0, msgtext(36), ui::vbQuestion, msgtext(58));
        dataset::closefile(0);
        return Step::Choose;
    }
    dataset::loadgeneralrec();
    ds.commentreclen = ds.extcomments == QLatin1String("1") ? 212 : 82;
    dataset::openfile(0, ds.setfile4, CommentFile, QStringLiteral("r"), ds.commentreclen, 0);
    if (messages::testflag(4) != 0)
        return Step::Done;
    li.running = true;
    li.listedcurves = ds.generalbuf.ncurves;
    li.listedpoints.clear();
    const int curves = runtime::CInt(double(files::LOF(CurveFile)) / dataset::curverec::length);
    for (int c = 1; c <= curves; ++c)
        li.listedpoints.push_back(
            dataset::decode<dataset::curverec>(files::Get(CurveFile, c, dataset::curverec::length)).npoints);
    return Step::Question;
}

Intero::Step Intero::askgeneral()
{
    msg.prompt.clear();
    ui::Outcome outcome;
    {
        const messages::HiddenControls hidden{&messages::MessagesState::hidecancel};
        outcome = messages::showprompt(msgtext(229) + shell::shell.nl + msgtext(230), QStringLiteral("n"), true,
                                       true);
    }
    if (outcome != ui::Outcome::answered) {
        messages::resultclose();
        return Step::Done;
    }
    only_ = editing::yes();
    return Step::General;
}

Intero::Step Intero::general()
{
    surfaces::drz_cls(Page, 0);
    editing::say(msgtext(231));
    listgeneral();
    if (ended())
        return Step::Done;
    const bool printable = companion::validprint() == 1;
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    plot::window::mainplot().Show(ui::vbModeless);
    const bool warned = messages::links.filtererr() == 1;
    if (warned)
        messages::showwarning(992);
    const bool going = enterpause(QStringLiteral("appuyer sur enter/click on enter"), printable && !printrequested());
    if (warned)
        hidefilterwarn();
    return going ? Step::Curves : Step::Done;
}

Intero::Step Intero::curves()
{
    surfaces::drz_cls(Page, 0);
    editing::say(msgtext(232));
    if (!listcurves() || !pressenter())
        return Step::Done;
    if (weightsfit() && !listweights())
        return Step::Done;
    return only_ ? Step::Names : Step::Coordinates;
}

Intero::Step Intero::coordinates()
{
    const Flow flow = screencoordinates();
    if (flow == Flow::General)
        return Step::Question;
    if (flow != Flow::Go || !pressenter())
        return Step::Done;
    if (!weightsfit() && !listweights())
        return Step::Done;
    return Step::Names;
}

Intero::Step Intero::names()
{
    if (!listnames())
        return Step::Done;
    listcomments();
    return ended() ? Step::Done : Step::Close;
}

Intero::Step Intero::close()
{
    if (!enterpause(msgtext(238, 1), !printrequested()))
        return Step::Done;
    ++messages::ops.opcount;
    return Step::Print;
}

Intero::Step Intero::print()
{
    if (!printrequested())
        return Step::End;
    const Flow flow = printing();
    if (flow == Flow::General)
        return Step::Question;
    return flow == Flow::End ? Step::Done : Step::End;
}

Intero::Step Intero::end()
{
    dataset::closefile(0);
    msg.printlist = QStringLiteral("n");
    messages::resultclose();
    return Step::Done;
}

} // namespace

void progintero()
{
    for (;;) {
        Intero run;
        const bool again = run.go();
        li.running = false;
        if (!again)
            break;
    }
    if (ended()) {
        dataset::closefile(0);
        msg.printlist = QStringLiteral("n");
    }
    msg.listkind.clear();
}

void hidefilterwarn()
{
    std::int16_t &flag = messages::links.filtererr();
    if (flag != 1)
        return;
    companion::imgdefhide();
    flag = 0;
}

int jumpcurves()
{
    return li.running ? li.listedcurves : int(dataset::ds.ncurves);
}

long jumppoints(int curves)
{
    if (!li.running)
        return plot::curves::pointsupto(curves);
    long total = 0;
    for (int c = 1; c <= curves && c <= int(li.listedpoints.size()); ++c)
        total += li.listedpoints[std::size_t(c - 1)];
    return total;
}

} // namespace listing
