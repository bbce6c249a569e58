// The line-script command, one question after the other in the prompt
// window: the number and source of the lines, the lines themselves (from a
// lines file, a point file or typed), the border width, the link file and
// its layers, the two scripts and the data set. Every run-time error ends
// the run through one box; the run never resumes after it.
#include "drawings/linescript.h"

#include "dataset/dataset.h"
#include "drawings/boxes.h"
#include "drawings/borders.h"
#include "drawings/equations.h"
#include "drawings/folders.h"
#include "drawings/lineset.h"
#include "drawings/linesfile.h"
#include "drawings/linkpoints.h"
#include "drawings/pointfile.h"
#include "drawings/relations.h"
#include "drawings/ribfile.h"
#include "drawings/riblinks.h"
#include "drawings/scripts.h"
#include "drawings/state.h"
#include "drawings/typedlines.h"
#include "drawings/numtexts.h"
#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "platform/files/filenum.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/texts.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "plot/frame/state.h"
#include "plot/window/window.h"
#include "platform/ui/form.h"
#include "shell/flags.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "shell/wrappers.h"
#include "surfaces/surfaces.h"

#include <QDate>
#include <QLocale>

#include <cmath>
#include <QStringList>

namespace drawings {

using messages::msg;
using messages::msgtext;

namespace {

constexpr int Console = 11;
// The lines table of a run holds as many lines as a lines file can.
constexpr int MaxLines = MostLines;

// How a step ended: go on, end the run (the operation ends), leave at once
// (the user was told already), or start again at the number of lines.
enum class Flow { Go, End, Leave, Again };

QString nl()
{
    return shell::shell.nl;
}

// One question of the run. The Cancel button stays disabled for every
// question; an empty entry gives emptyvalue when an answer is not needed.
// The default answer of the run is "l", the empty source answer, and stays
// so for the questions after the run.
ui::Outcome question(const QString &text, bool needed, const QString &emptyvalue = QStringLiteral("l"))
{
    messages::closeask();
    msg.prompt = messages::addprompt(1, text);
    msg.needanswer = needed ? QStringLiteral("o") : QStringLiteral("n");
    msg.defanswer = emptyvalue;
    messages::Feuille3::instance().commande2.setEnabled(false);
    const ui::Outcome outcome = messages::showask();
    msg.defanswer = QStringLiteral("l");
    return outcome;
}

bool annulled()
{
    return msg.answer == QLatin1String("annul");
}

// The notice of a step left by the user's choice.
void skipnotice()
{
    box::notice(msgtext(21), ui::vbInformation, msgtext(99));
}

// A question whose answer "annul" leaves its step after that notice: End on
// a cancel, else Go with skipped telling whether the step is left.
Flow skippable(const QString &text, bool &skipped)
{
    if (question(text, false) == ui::Outcome::closed)
        return Flow::End;
    skipped = annulled();
    if (skipped)
        skipnotice();
    return Flow::Go;
}

QString tr2(const char *french, const char *english)
{
    return QString::fromUtf8(shell::french() ? french : english);
}

// A run of no line has no data set to write: the user is told why, and
// the run goes on.
void nothingwritten(const QString &why)
{
    box::notice(tr2("Aucune ligne n'a été entrée, ", "No line was entered, ") + why, ui::vbInformation,
                box::infotitle());
}

// The lines table and its per-line tables for lines 0..n. A point file keeps
// what line 1 holds: the reader left its last two points there.
void sizelines(int n, bool preserve = false)
{
    dwg.linetab.redim(0, n, preserve);
    dwg.bordtag.redim(0, n, preserve);
    for (auto *table : {&dwg.eqtext, &dwg.docvectors, &dwg.doclines, &dwg.docentities, &dwg.simplelines})
        table->redim(0, n, preserve);
}

void sizeborders(int n)
{
    for (auto *table : {&dwg.border1tab, &dwg.border2tab, &dwg.border3tab})
        table->redim(0, n);
    for (auto *table : {&dwg.bord1vectors, &dwg.bord1lines, &dwg.bord1entities, &dwg.bord1simple, &dwg.bord2vectors,
                        &dwg.bord2lines, &dwg.bord2entities, &dwg.bord2simple, &dwg.bord3vectors, &dwg.bord3lines,
                        &dwg.bord3entities, &dwg.bord3simple})
        table->redim(0, n);
}

using StatementTable = runtime::DynArray<runtime::DynArray<QString>>;

StatementTable *const linkstatements[] = {&dwg.linkdocvectors, &dwg.linkdoclines, &dwg.linkdocentities,
                                          &dwg.linksimple};

// The link statement tables with layers 0..layers, the statements built so
// far kept.
void sizelinklayers(int layers, int nlinks, bool preserve)
{
    for (StatementTable *table : linkstatements) {
        const int before = preserve ? table->size() : 0;
        table->redim(0, layers, preserve);
        for (int l = before; l <= layers; ++l)
            (*table)[l].redim(0, nlinks);
    }
}

float widthlimit(const QString &unit)
{
    if (unit == QLatin1String("mm"))
        return 20;
    if (unit == QLatin1String("cm"))
        return 2;
    if (unit == QLatin1String("inch") || unit == QLatin1String("pouce"))
        return 1;
    return 0;
}

void printline(int i)
{
    scr_printif(dwg.fileno1, dwg.docvectors[i]);
    scr_printif(dwg.fileno1, dwg.doclines[i]);
    scr_printif(dwg.fileno1, dwg.docentities[i]);
    scr_printif(dwg.fileno2, dwg.simplelines[i]);
}

// Prints the statements of link layer l; returns how many link lines it
// drew, the count the user is told.
int printlinklayer(int l, int nlinks)
{
    int drawn = 0;
    for (int k = 1; k <= nlinks; ++k) {
        scr_printif(dwg.fileno1, dwg.linkdocvectors[l][k]);
        if (scr_printif(dwg.fileno1, dwg.linkdoclines[l][k]) > 0)
            ++drawn;
        scr_printif(dwg.fileno1, dwg.linkdocentities[l][k]);
        scr_printif(dwg.fileno2, dwg.linksimple[l][k]);
    }
    return drawn;
}

// The input file of the run, when one was opened: number 0 would close every
// file.
void closeinput()
{
    if (dwg.fileno1 > 0)
        dataset::closefile(dwg.fileno1);
}

void closelayer()
{
    files::Print(dwg.fileno1, QStringLiteral("}"));
}

class LineRun {
public:
    // bellows: the bellows-script run, on a bellows lines file and its
    // rib-link file.
    explicit LineRun(bool bellows = false) : bellows(bellows) {}
    void go();

private:
    void start();
    Flow countquestion();
    Flow sourcequestion();
    Flow filebranch();
    Flow readinput(const QString &path);
    Flow pointfile(const QString &path, bool &taken);
    Flow typedbranch();
    Flow typelines();
    Flow savetyped();
    Flow widthquestion();
    Flow askwidth();
    void equations();
    void borders();
    Flow linkquestion();
    Flow outputquestion(bool &skipped);
    Flow readlinkfile();
    Flow readlinkrecords();
    Flow linklayerquestion(bool &skipped);
    Flow relationquestion(bool &skipped);
    void placelinks();
    void writescripts();
    void writemainlines();
    int writelinks();
    Flow datasetquestion();
    Flow reopen(const QString &path);
    Flow modelsmatch();
    void ribcounts();
    void droppedlinks(int drawn);
    void writediagonals();
    QString lineskind() const { return bellows ? QStringLiteral("belines") : QStringLiteral("lines"); }

    const bool bellows;
    int nlines = 0;
    float width = 0;
    int nlinks = 0;
    bool linksplaced = false;  // the links were given their layers
    int nolayer = 0;           // links whose attribute names no layer
    int nlayers = 1;
    int relation = 0;
    bool linkfileread = false;
    QString basefolder;
    QString linkanswer;
    QString attrflag = QStringLiteral("n");
    QString linkpath;
    QString docpath;
    QString simplepath;
    QString console;
};

void LineRun::start()
{
    shell::shell.modword = bellows ? QStringLiteral("tracbellow") : QStringLiteral("calcad");
    dwg.hasriblines = 0;
    dwg.bordermode = 1;
    dwg.propname.clear();
    dwg.nsections = 0;
    dwg.haslayers = 0;
    dwg.layernames.redim(1, 0);
    // The link layers of an earlier run must not reach this run's scripts.
    dwg.linklayers = QStringLiteral("n");
    dwg.linklayernames.fill(QString());
    basefolder = shell::getworkdir(7);

    surfaces::drz_autoredraw(Console, 0, -1);
    surfaces::drz_cls(Console, 0);
    surfaces::drz_print(Console, 0, msgtext(1180), 0, 0);
    lineintro();

    plot::window::Feuille1 &window = plot::window::mainplot();
    window.Commande1.setVisible(false);
    plot::frame::pf.pkeymode = QStringLiteral("ena");
    window.Show(ui::vbModeless);
    shell::setcancelerr(6, 0, QString());
    dataset::asksave();
    dataset::killset();
    msg.defanswer = QStringLiteral("l");
}

Flow LineRun::countquestion()
{
    for (;;) {
        if (question(msgtext(1192, 1) + QLatin1Char(' ') + msgtext(277, 1) + runtime::CStr(MaxLines) + QStringLiteral(")"),
                 true) != ui::Outcome::answered)
            return Flow::End;
        QString typed = msg.answer;
        if (isok(shell::checknum(typed, 0, MaxLines))) {
            nlines = runtime::CInt(typed);
            dwg.bordtagcount = 0;
            return Flow::Go;
        }
        if (!box::askyes(msgtext(337), ui::vbQuestion, box::errortitle()))
            return Flow::End;
    }
}

Flow LineRun::sourcequestion()
{
    if (question(msgtext(1196, 1), false) == ui::Outcome::closed)
        return Flow::End;
    if (msg.answer.toUpper() == QLatin1String("L"))
        return filebranch();
    return typedbranch();
}

Flow LineRun::reopen(const QString &path)
{
    dataset::closefile(dwg.fileno1);
    dataset::openfile(0, path, dwg.fileno1, QStringLiteral("i"), 0, 0);
    return messages::testflag(4) ? Flow::Leave : Flow::Go;
}

Flow LineRun::filebranch()
{
    const QString path = chooseinput(lineskind(), basefolder);
    if (messages::testflag(1) || path.isEmpty())
        return Flow::End;
    dataset::ds.selname = shell::filepart(path);
    dwg.fileno1 = std::int16_t(files::FreeFile());
    dataset::openfile(0, path, dwg.fileno1, QStringLiteral("i"), 0, 0);
    if (messages::testflag(4))
        return Flow::Leave;
    const Flow read = readinput(path);
    if (read != Flow::Go)
        return read;
    dataset::closefile(dwg.fileno1);
    return Flow::Go;
}

Flow LineRun::readinput(const QString &path)
{
    dwg.readstarted = 0;
    int mask = 0;
    nlines = readheader(dwg.fileno1, mask);
    if (messages::testflag(2))
        return Flow::Leave;
    if (bellows && dwg.linestype != QLatin1String("lines")) {
        box::notice(msgtext(1435), ui::vbCritical, box::errortitle());
        ++messages::ops.opcount;
        return Flow::Leave;
    }
    // Line 1 is where a point file keeps its last points: a refused header
    // still leaves room for it.
    sizelines(nlines > 1 ? nlines : 1);
    bool taken = false;
    if (nlines <= 1) {
        const Flow tried = pointfile(path, taken);
        if (tried != Flow::Go)
            return tried;
    }
    int outcome = 0;
    if (!taken) {
        if (nlines < 2) {
            // A file with neither a lines header nor point lines holds
            // nothing to draw.
            if (!box::askyes(msgtext(1377) + msgtext(196), ui::vbInformation, box::infotitle()))
                return Flow::End;
            outcome = ChooseAgain;
        } else {
            if (reopen(path) != Flow::Go)
                return Flow::Leave;
            dwg.curlayer.clear();
            readlines(dwg.fileno1, nlines, outcome);
            dwg.inputkind = QStringLiteral("adoc");
        }
    }
    if (messages::testflag(1))
        return Flow::Leave;
    if (outcome == ChooseAgain) {
        dataset::closefile(dwg.fileno1);
        return Flow::Again;
    }
    return Flow::Go;
}

Flow LineRun::pointfile(const QString &path, bool &taken)
{
    if (reopen(path) != Flow::Go)
        return Flow::Leave;
    const std::int16_t before = messages::ops.opcount;
    int outcome = 0;
    const int count = readgcode(dwg.fileno1, outcome);
    if (messages::testflag(1))
        return Flow::Leave;
    if (outcome == ChooseAgain) {
        dataset::closefile(dwg.fileno1);
        return Flow::Again;
    }
    // The reader ended the operation itself after telling the user.
    if (messages::ops.opcount != before)
        return Flow::Leave;
    if (count >= 1 && box::askyes(msgtext(1376), ui::vbQuestion, box::errortitle())) {
        dwg.inputkind = QStringLiteral("dxf");
        nlines = count;
        sizelines(nlines, true);
        taken = true;
    }
    return Flow::Go;
}

Flow LineRun::typedbranch()
{
    dwg.inputkind = QStringLiteral("n/a");
    dwg.typedlines.redim(0, nlines);
    sizelines(nlines);
    const Flow typed = typelines();
    return typed == Flow::Go ? savetyped() : typed;
}

Flow LineRun::typelines()
{
    int i = 1;
    int cancels = 0;
    while (i <= nlines) {
        const ui::Outcome outcome =
            question(msgtext(1183, 1) + nl() + msgtext(1186, 1) + runtime::CStr(i), true);
        // The close box ends the run; only a Cancel steps back a line.
        if (outcome == ui::Outcome::closed)
            return Flow::End;
        if (outcome == ui::Outcome::cancelled || annulled()) {
            if (i == 1)
                return Flow::End;
            // A first cancel goes back one line; each further cancel in a
            // row asks before it goes back again.
            if (++cancels >= 2 && !box::askyes(msgtext(1367), ui::vbExclamation, msgtext(1357)))
                return Flow::End;
            messages::clearcancel();
            --i;
            continue;
        }
        cancels = 0;
        QString text = msg.answer;
        if (typedline(text, i) == QLatin1String("ok")) {
            ++i;
            continue;
        }
        if (!box::askyes(msgtext(337), ui::vbQuestion, box::errortitle()))
            return Flow::End;
    }
    return Flow::Go;
}

Flow LineRun::savetyped()
{
    if (question(msgtext(1198, 1), false) == ui::Outcome::closed)
        return Flow::End;
    if (!shell::isO(messages::yesno(msg.answer, QStringLiteral("oui"))))
        return Flow::Go;
    // A file of fewer lines than a lines file holds would be one the
    // header reader refuses, so none is written.
    if (nlines < FewestLines) {
        const QString entered = nlines == 0 ? tr2("Aucune ligne n'a été entrée, ", "No line was entered, ")
                                            : tr2("Une seule ligne a été entrée, ", "A single line was entered, ");
        box::notice(entered
                        + tr2("aucun fichier de lignes n'est écrit : un fichier de lignes en tient de ",
                              "no lines file is written : a lines file holds from ")
                        + runtime::CStr(FewestLines) + tr2(" à ", " to ") + runtime::CStr(MostLines)
                        + tr2(".", " lines."),
                    ui::vbInformation, box::infotitle());
        return Flow::Go;
    }
    if (dwg.propname.isEmpty())
        dwg.propname = QStringLiteral("ldata");
    const QString path = chooseoutput(lineskind(), dwg.propname, basefolder);
    if (messages::testflag(1) || path.isEmpty())
        return Flow::End;
    dwg.fileno1 = std::int16_t(files::FreeFile());
    dataset::openfile(0, path, dwg.fileno1, QStringLiteral("o"), 0, 1);
    if (messages::testflag(4))
        return Flow::Leave;
    typedheader(dwg.fileno1, nlines);
    for (int i = 1; i <= nlines; ++i)
        files::Print(dwg.fileno1, dwg.typedlines[i]);
    return Flow::Go;
}

Flow LineRun::widthquestion()
{
    // A bellows pattern takes its fold allowance from the diagonal of its
    // lines file, asked only when the file gives none; the borders lie at
    // the diagonal's side.
    if (!bellows || dwg.diagonal == 0) {
        if (const Flow asked = askwidth(); asked != Flow::Go)
            return asked;
    } else {
        width = dwg.diagonal;
    }
    if (bellows)
        width = runtime::CSng(double(width) * std::pow(2.0, -0.5));
    return Flow::Go;
}

Flow LineRun::askwidth()
{
    const float limit = widthlimit(dwg.lineunit);
    for (;;) {
        if (question(msgtext(1400, 1), false, QStringLiteral("0")) == ui::Outcome::closed)
            return Flow::End;
        const QString typed = msg.answer;
        if (isok(shell::checkvalue(typed, 0, limit))) {
            width = runtime::CSng(shell::fixdecsep(typed));
            return Flow::Go;
        }
        if (!box::askyes(box::joinlines(msgtext(337), msgtext(1432)), ui::vbQuestion, box::errortitle()))
            return Flow::End;
    }
}

void LineRun::equations()
{
    for (int i = 1; i <= nlines; ++i) {
        float slope = 0;
        float intercept = 0;
        const int result = calcequation(i, slope, intercept);
        if (result == 1) {
            dwg.linetab[i].slope = slope;
            dwg.linetab[i].intercept = intercept;
        }
        dwg.eqtext[i] = equationtext(result, slope, intercept);
        scr_lineobj(i);
        scr_lineadd(i);
        console += QStringLiteral("equation ") + runtime::CStr(i) + QStringLiteral(" : ") + dwg.eqtext[i] + nl();
    }
}

void LineRun::borders()
{
    // Only the thirteen or twenty-six lines of a compact or developed
    // pattern get borders in a bellows run, at half the allowance.
    if (bellows && nlines != 13 && nlines != 26)
        return;
    const float distance = bellows ? width / 2 : width;
    for (int i = 1; i <= nlines; ++i) {
        const int result = calcborders(i, distance, nlines);
        if (dwg.linetab[i].linetype >= 1 && result == 1) {
            scr_bordobj(i, 0, nlines, nlines);
            scr_bordadd(i, 0, nlines, nlines);
        }
    }
}

Flow LineRun::linkquestion()
{
    if (question(msgtext(1187, 1), false) == ui::Outcome::closed)
        return Flow::End;
    linkanswer = messages::yesno(msg.answer, QStringLiteral("non"));
    if (!shell::isO(linkanswer))
        return Flow::Go;
    bool skipped = false;
    if (skippable(msgtext(1189, 1), skipped) == Flow::End)
        return Flow::End;
    if (skipped) {
        linkanswer = QStringLiteral("n");
        return Flow::Go;
    }
    linkpath = chooseinput(QStringLiteral("pct"), basefolder);
    if (messages::testflag(1) || linkpath.isEmpty())
        return Flow::End;
    return Flow::Go;
}

Flow LineRun::outputquestion(bool &skipped)
{
    if (skippable(msgtext(1191, 1), skipped) == Flow::End)
        return Flow::End;
    if (skipped)
        return Flow::Go;
    if (dwg.propname.isEmpty())
        dwg.propname = QStringLiteral("output.qs");
    docpath = chooseoutput(QStringLiteral("dao"), dwg.propname, basefolder);
    if (messages::testflag(1) || docpath.isEmpty())
        return Flow::End;
    simplepath = addv3(docpath);
    return Flow::Go;
}

Flow LineRun::readlinkfile()
{
    dwg.fileno1 = std::int16_t(files::FreeFile());
    dataset::openfile(0, linkpath, dwg.fileno1, QStringLiteral("i"), 0, 0);
    if (messages::testflag(4))
        return Flow::Leave;
    nlinks = 0;
    readpctheader(dwg.fileno1);
    if (messages::testflag(2))
        return Flow::Leave;
    if (dwg.pcttype != QLatin1String("pct")) {
        box::notice(msgtext(1434), ui::vbCritical, box::errortitle());
        ++messages::ops.opcount;
        return Flow::Leave;
    }
    if (bellows && modelsmatch() != Flow::Go)
        return Flow::Leave;
    const Flow read = readlinkrecords();
    if (read != Flow::Go)
        return read;
    linkfileread = true;
    dwg.linktab.redim(0, nlinks);
    dwg.linklinetab.redim(0, nlinks);
    sizelinklayers(1, nlinks, false);
    if (bellows) {
        startriblinks(nlinks);
        for (StatementTable *table : {&dwg.ribdocvectors, &dwg.ribdoclines, &dwg.ribdocentities, &dwg.ribsimple}) {
            table->redim(0, 2);
            for (int family = 0; family <= 2; ++family)
                (*table)[family].redim(0, nlinks);
        }
        dwg.hasriblines = 1;
    }
    nlayers = 1;
    bool skipped = false;
    const Flow layers = linklayerquestion(skipped);
    if (layers != Flow::Go || skipped)
        return layers;
    placelinks();
    return Flow::Go;
}

Flow LineRun::readlinkrecords()
{
    int invalid = 0;
    int cur1 = 0;
    int cur2 = 0;
    int parse1 = 0;
    int parse2 = 0;
    int hasattr = 0;
    QString rectext;
    while (!files::Eof(dwg.fileno1)) {
        if (nlinks == MaxLinkTexts) {
            box::notice(msgtext(1190), ui::vbExclamation, box::errortitle());
            break;
        }
        const QString line = runtime::LCase(files::LineInput(dwg.fileno1));
        const QString result
            = readpctrecord(nlinks == 0 ? 1 : 0, line, nlines, rectext, parse1, parse2, hasattr);
        attrflag = hasattr == 1 ? QStringLiteral("O") : QStringLiteral("n");
        const bool insection = cur1 > 0 && cur2 > 0;
        if (result == QLatin1String("ok3") || result == QLatin1String("ok4")) {
            dwg.linktexts[++nlinks] = line;
            // A record with line numbers of its own ends the section for
            // the records that would rely on it.
            if (!rectext.isEmpty() && (parse1 != cur1 || parse2 != cur2))
                parse1 = parse2 = 0;
        } else if (result == QLatin1String("ok2") && insection) {
            const int dash = runtime::InStr(line, QStringLiteral("-"));
            dwg.linktexts[++nlinks] = runtime::Left(line, dash - 1) + QLatin1Char(':') + runtime::CStr(cur1)
                                      + QLatin1Char('-') + runtime::Mid(line, dash + 1) + QLatin1Char(':')
                                      + runtime::CStr(cur2);
        } else if (result == QLatin1String("ok1") && insection) {
            dwg.linktexts[++nlinks] = line + QLatin1Char(':') + runtime::CStr(cur1) + QLatin1Char(':')
                                      + runtime::CStr(cur2);
        } else if (result == QLatin1String("oksec")) {
            cur1 = parse1;
            cur2 = parse2;
        } else if (result == QLatin1String("badmsg")) {
            ++invalid;
        } else if (result == QLatin1String("errx")) {
            ++messages::ops.opcount;
            return Flow::Leave;
        }
    }
    dataset::closefile(dwg.fileno1);
    if (invalid > 0) {
        const QString text = msgtext(1302) + QStringLiteral(" nb occurences : ") + runtime::CStr(invalid) + nl()
                             + msgtext(101);
        if (!box::askyes(text, ui::vbExclamation, msgtext(11))) {
            ++messages::ops.opcount;
            return Flow::Leave;
        }
    }
    return Flow::Go;
}

Flow LineRun::linklayerquestion(bool &skipped)
{
    const QString count = runtime::CStr(nlinks);
    if (shell::isO(attrflag)) {
        if (question(count + msgtext(1320, 1), false) == ui::Outcome::closed)
            return Flow::End;
        QString typed = msg.answer;
        const bool valid = !annulled() && isok(shell::checknum(typed, 0, 2));
        const int choice = valid ? runtime::CInt(typed) : 0;
        dwg.linklayers = choice == 1   ? QStringLiteral("%")
                         : choice == 2 ? QStringLiteral("atr")
                                       : QStringLiteral("n");
    } else {
        if (question(count + msgtext(1305, 1), false) == ui::Outcome::closed)
            return Flow::End;
        dwg.linklayers = shell::isO(messages::yesno(msg.answer, QStringLiteral("non")))
                             ? QStringLiteral("%")
                             : QStringLiteral("N");
    }
    if (annulled()) {
        skipnotice();
        skipped = true;
        return Flow::Go;
    }
    if (dwg.linklayers == QLatin1String("%"))
        return relationquestion(skipped);
    if (dwg.linklayers == QLatin1String("atr")) {
        dwg.linklayernames[1] = QStringLiteral("nomatch");
        dwg.linklayernames[2].clear();
    }
    return Flow::Go;
}

Flow LineRun::relationquestion(bool &skipped)
{
    for (;;) {
        const QString elements = shell::french() ? QStringLiteral(" éléments") : QStringLiteral(" elements");
        const QString text = msgtext(1308, 1) + runtime::CStr(nlinks) + elements + nl() + msgtext(1306, 1);
        if (skippable(text, skipped) == Flow::End)
            return Flow::End;
        if (skipped)
            return Flow::Go;
        const QString typed = msg.answer;
        relation = relparse(typed, dwg.relvalues, dwg.relops);
        if (relation == RelTooManyJoins || relation == RelNone) {
            const QString text = relation == RelNone ? msgtext(1307) + QLatin1Char(' ') + msgtext(196) : msgtext(1356);
            if (box::askyes(text, ui::vbCritical, box::infotitle()))
                continue;
            return Flow::Go;
        }
        dwg.linklayernames[1] = QStringLiteral("nomatch");
        dwg.linklayernames[2] = relation >= 1 && relation <= 9 ? typed : QStringLiteral("unknown");
        return Flow::Go;
    }
}

void LineRun::placelinks()
{
    nolayer = 0;
    const bool byattribute = dwg.linklayers == QLatin1String("atr");
    for (int k = 1; k <= nlinks; ++k) {
        const int layer = bellows ? calcriblinks(dwg.linktexts[k], k, relation)
                                  : calclinks(dwg.linktexts[k], k, relation);
        if (layer > nlayers) {
            sizelinklayers(layer, nlinks, true);
            nlayers = layer;
        }
        if (byattribute && layer > 1) {
            QString &attribute = dwg.linktab[k].attr;
            attribute = attribute.trimmed();
            dwg.linklayernames[layer] = attribute;
        }
        if (layer > 0) {
            scr_linkobj(k, layer, nlines);
            scr_linkadd(k, layer);
        } else {
            ++nolayer;
        }
    }
    linksplaced = true;
    if (bellows)
        ribcounts();
}

// The layer question announced every link record; the scripts leave out a
// link without a layer and one whose end points were never placed (four
// zeros, a line of length 0 at the origin): in a bellows run, a link laid on
// border lines the pattern does not have. drawn is the count of link lines
// the scripts hold, so that what the user is told is what was written.
void LineRun::droppedlinks(int drawn)
{
    if (!linksplaced || drawn == nlinks)
        return;
    const auto count = [](int n) { return runtime::CStr(n); };
    QString text = count(nlinks) + tr2(" lignes de liaison trouvées : ", " link lines found : ") + count(drawn)
                   + tr2(" tracées, ", " drawn, ") + count(nlinks - drawn) + tr2(" écartées.", " left out.");
    const int unplaced = nlinks - drawn - nolayer;
    const auto why = [&](int n, const char *fr, const char *en) {
        if (n > 0)
            text += nl() + tr2(fr, en) + QStringLiteral(" : ") + count(n) + QLatin1Char('.');
    };
    if (bellows)
        why(unplaced,
            "Écartées sur des lignes de bord que ce patron n'a pas (un soufflet n'a ses bords qu'avec une "
            "largeur au-dessus de 0, et seulement sur un patron de 13 ou 26 lignes)",
            "Left out on border lines this pattern does not have (a bellows has its borders only with a width "
            "above 0, and only on a pattern of 13 or 26 lines)");
    else
        why(unplaced, "Écartées comme lignes de longueur 0 à l'origine (0, 0)",
            "Left out as lines of length 0 at the origin (0, 0)");
    why(nolayer, "Écartées pour un attribut qui ne nomme aucun calque",
        "Left out for an attribute that names no layer");
    box::notice(text, ui::vbInformation, box::infotitle());
}

// A developed rib-link file cannot go with a compact pattern, nor the
// reverse.
Flow LineRun::modelsmatch()
{
    const QString &links = dwg.pctmodel;
    const QString &lines = dwg.linesmodel;
    const bool mismatch = (links == QLatin1String("develop") && lines == QLatin1String("compact"))
                          || (links == QLatin1String("compact") && lines == QLatin1String("develop"));
    if (!mismatch)
        return Flow::Go;
    box::notice(msgtext(1433), ui::vbCritical, box::errortitle());
    ++messages::ops.opcount;
    return Flow::Leave;
}

// The note says what the counts of a sound pattern are: cut-off ribs all
// keep both sides, shaped ones keep none or both, as many of each. It is
// shown only beside counts that bear it out, so that it never contradicts
// them.
bool ribcountsassound()
{
    if (ribshaped())
        return dwg.anorb == 0 && dwg.opnrb == dwg.clsrb && dwg.clsrb != 0;
    return dwg.opnrb == 0 && dwg.anorb == 0;
}

void LineRun::ribcounts()
{
    QString text = QStringLiteral("nb opnrb, anorb, clsrb : ") + runtime::CStr(dwg.opnrb) + QStringLiteral(" ; ")
                   + runtime::CStr(dwg.anorb) + QStringLiteral(" ; ") + runtime::CStr(dwg.clsrb);
    if (ribcountsassound())
        text += QStringLiteral(" ; ") + nl() + msgtext(1438);
    box::notice(text, ui::vbQuestion, box::infotitle());
}

// The rib segments of both families in the diagonals layer.
void LineRun::writediagonals()
{
    scr_diagonals();
    for (int family = 1; family <= 2; ++family) {
        for (int k = 1; k <= nlinks; ++k) {
            scr_printif(dwg.fileno1, dwg.ribdocvectors[family][k]);
            scr_printif(dwg.fileno1, dwg.ribdoclines[family][k]);
            scr_printif(dwg.fileno1, dwg.ribdocentities[family][k]);
            scr_printif(dwg.fileno2, dwg.ribsimple[family][k]);
        }
    }
    closelayer();
}

void LineRun::writemainlines()
{
    if (dwg.haslayers != 1) {
        for (int i = 1; i <= nlines; ++i)
            printline(i);
        return;
    }
    int written = 0;
    for (int l = 1; l <= dwg.layernames.ubound(); ++l) {
        if (l > 1)
            scr_edgeslayer(l);
        for (int i = 1; i <= nlines; ++i) {
            if (dwg.linetab[i].layer == dwg.layernames[l]) {
                printline(i);
                ++written;
            }
        }
    }
    if (written != nlines) {
        box::notice(msgtext(1431) + runtime::CStr(written) + QStringLiteral(" ; ") + runtime::CStr(nlines),
                    ui::vbCritical, box::infotitle());
    }
}

// Returns the count of link lines written.
int LineRun::writelinks()
{
    const bool split = dwg.linklayers == QLatin1String("%") || dwg.linklayers == QLatin1String("atr");
    if (split)
        scr_firstlinklayer();
    else
        scr_liaisons();
    int drawn = printlinklayer(1, nlinks);
    closelayer();
    for (int l = 2; split && l <= nlayers; ++l) {
        scr_linklayer(l);
        drawn += printlinklayer(l, nlinks);
        closelayer();
    }
    return drawn;
}

// A script that cannot be opened (a folder that does not exist) has been
// told in the file-error box already: the scripts are not written, rather
// than the other one asked about too and lines written to a number that is
// not open, and the run goes on after them.
void LineRun::writescripts()
{
    dwg.fileno1 = std::int16_t(files::FreeFile());
    dataset::openfile(0, docpath, dwg.fileno1, QStringLiteral("o"), 0, 1);
    if (messages::testflag(4))
        return;
    dwg.fileno2 = std::int16_t(files::FreeFile());
    dataset::openfile(0, simplepath, dwg.fileno2, QStringLiteral("o"), 0, 1);
    if (messages::testflag(4)) {
        dataset::closefile(dwg.fileno1);
        return;
    }
    const int layers = linkfileread ? nlayers : 0;
    scr_headdoc(dwg.fileno1, nlines, layers, width, dwg.linklayernames);
    scr_headsimple(dwg.fileno2, nlines, layers, width, dwg.linklayernames);
    writemainlines();
    closelayer();
    if (width > 0) {
        scr_borders();
        for (int i = 1; i <= nlines; ++i)
            scr_printborders(i);
        closelayer();
    }
    int drawn = 0;
    if (shell::isO(linkanswer)) {
        drawn = writelinks();
        if (bellows && dwg.hasriblines == 1)
            writediagonals();
    }
    dataset::closefile(dwg.fileno1);
    dataset::closefile(dwg.fileno2);
    droppedlinks(drawn);
    box::notice(msgtext(1193) + docpath, ui::vbInformation, box::infotitle());
}

Flow LineRun::datasetquestion()
{
    if (question(msgtext(1194, 1), false) != ui::Outcome::answered)
        return Flow::End;
    if (!shell::isO(messages::yesno(msg.answer, QString())))
        return Flow::Leave;
    // Each line is a curve: a set of no curve is one the program refuses.
    if (nlines < 1) {
        nothingwritten(tr2("aucun fichier de données n'est écrit : il n'aurait aucune courbe.",
                           "no data set is written : it would hold no curve."));
        return Flow::Leave;
    }
    QString names;
    if (dwg.nsections == 0) {
        if (question(msgtext(1195, 1), false, QString()) == ui::Outcome::closed)
            return Flow::End;
        names = msg.answer;
    }
    if (dwg.propname.isEmpty())
        dwg.propname = QStringLiteral("output");
    makelineset(names, nlines, nlinks, width, dwg.propname);
    return Flow::Leave;
}

void LineRun::go()
{
    start();
    dwg.fileno1 = 0;
    Flow flow = Flow::Again;
    while (flow == Flow::Again) {
        flow = countquestion();
        if (flow == Flow::Go)
            flow = sourcequestion();
    }
    const auto steps = [this]() -> Flow {
        countlines(nlines);
        if (dwg.bordtagcount == 0)
            dwg.bordermode = 2;
        closeinput();
        if (const Flow f = widthquestion(); f != Flow::Go)
            return f;
        const bool fromlines = dwg.inputkind == QLatin1String("adoc") || dwg.inputkind == QLatin1String("n/a");
        if (fromlines)
            equations();
        // The border tables exist, all zero, when no border is computed: a
        // rib link laid on them is then left out and told, where an index
        // beyond them would stop every link with an error box.
        if (fromlines)
            sizeborders(nlines);
        if (fromlines && width > 0)
            borders();
        if (dwg.inputkind == QLatin1String("dxf"))
            dwg.sectnames[1] = QStringLiteral("Drawing from : ") + dataset::ds.selname;
        surfaces::drz_print(Console, 0, console, 0, 0);
        if (const Flow f = linkquestion(); f != Flow::Go)
            return f;
        if (dwg.inputkind == QLatin1String("adoc")) {
            bool skipped = false;
            if (const Flow f = outputquestion(skipped); f != Flow::Go)
                return f;
            if (!skipped) {
                if (shell::isO(linkanswer)) {
                    if (const Flow f = readlinkfile(); f != Flow::Go)
                        return f;
                }
                writescripts();
            }
        }
        return datasetquestion();
    };
    if (flow == Flow::Go)
        flow = steps();
    if (flow == Flow::End) {
        ++messages::ops.opcount;
        messages::abortop();
    }
}

} // namespace

namespace {

void runlines(bool bellows)
{
    try {
        LineRun run(bellows);
        run.go();
    } catch (const runtime::vberror &error) {
        box::runfailure(error);
    }
}

} // namespace

void run_linescript()
{
    runlines(false);
}

void run_bellowsscript()
{
    runlines(true);
}

void lineintro()
{
    static const char *const english[] = {
        "You will have to input two points per line and input the coordinates of these points",
        "",
        "It will then ask you if you wish to input link points between these lines",
        "In that case you will have to input these points in distance percent from the first point of each connected "
        "lines",
        "For instance 0%= 1° point of the line, 100%= 2° point of the line.",
        "",
        "This module can also be used to enter data with more than 2 points per curve.",
        "For this sake an input file having sections is necessary .",
        "For more information, see into the technical assistance.",
        "",
    };
    static const char *const french[] = {
        "Vous devrez fournir 2 points par ligne et entrer les abscises et ordonnées de ces points",
        "",
        "Puis il vous demandera si vous souhaitez fournir des points de liaison entre ces lignes.",
        "Dans ce cas vous devrez fournir ces points en pourcentage de distance à partir du point d'origine des lignes "
        "connectées",
        "Par exemple 0% = 1° point de la ligne, 100%= 2° point de la ligne.",
        "",
        "Ce module peut également servir à l'entrée de données non limitées à 2 points par courbes.",
        "Pour cela un fichier d'entrée est nécesaire dont le format comporte des sections.",
        "Pour plus d'informations, consulter l'asistance technique.",
        "",
    };
    // Only the letter "A" gives the English lines; "U" shows the French ones
    // as the command always did.
    const bool inenglish = shell::english();
    for (const char *line : inenglish ? english : french)
        surfaces::drz_print(Console, 0, QString::fromUtf8(line), 0, 0);
}

void typedheader(int file, int n)
{
    const QString &unit = dwg.lineunit;
    const bool knownunit = widthlimit(unit) > 0;
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QStringList lines = {
        QStringLiteral("**"),
        QStringLiteral("* From : Vemo-Quorel"),
        QStringLiteral("* created on ") + date,
        QStringLiteral("* (ne pas modifier ce fichier/do not edit this file)"),
        QStringLiteral("* (séparateur de points = & )"),
        // The comment block of a lines header is eleven lines long: the
        // header reader counts them before its keys.
        QStringLiteral("*"),
        QStringLiteral("*"),
        QStringLiteral("*"),
        QStringLiteral("*"),
        QStringLiteral("*"),
        QStringLiteral("**"),
        QStringLiteral("Unit=") + (knownunit ? unit : QStringLiteral("mm")),
        QStringLiteral("Nblines=") + runtime::CStr(n),
        QStringLiteral("Diagonal=0 ; cut-off"),
        QStringLiteral("Model=develop"),
        QStringLiteral("Type=lines"),
        QStringLiteral("Camera="),
        QString(),
        QStringLiteral("**"),
    };
    for (const QString &line : lines)
        files::Print(file, line);
}

} // namespace drawings
