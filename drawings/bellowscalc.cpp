// The bellows calculator: the dialog, the dimensions on the console, the
// derived geometry with its two checks, and the writers of the chosen models.
#include "drawings/bellowscalc.h"

#include "drawings/bellows.h"
#include "drawings/bellowsframe.h"
#include "drawings/boxes.h"
#include "drawings/links.h"
#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "shell/diagnostics.h"
#include "shell/folders.h"
#include "shell/state.h"
#include "shell/wrappers.h"
#include "surfaces/registry.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace drawings {

namespace {

using namespace bellows;

constexpr int Diag = 9;

// The console lines of the dialog values: element and message, in the order
// the console shows them.
const struct {
    int element;
    int message;
} valuelines[12] = {
    {1, 1359}, {2, 1360}, {3, 1362}, {4, 1363}, {5, 1364}, {6, 1361},
    {7, 1365}, {8, 1366}, {10, 1422}, {9, 1423}, {12, 1424}, {11, 1425},
};

using Real = long double;

Real root(Real x)
{
    return std::pow(x, Real(0.5));
}

float single(Real x)
{
    return runtime::CSng(double(x));
}

Real quotient(Real a, Real b)
{
    return Real(divide(double(a), double(b)));
}

void writediag(const QString &text)
{
    shell::writediag(Diag, text);
}

// A check of the corner lengths: on the console under its heading, and in
// the diagnostic file.
void cornercheck(int heading, double discrepancy)
{
    conprint(msg(heading));
    conprint(msg(1426) + QStringLiteral(" : ") + fix(discrepancy, 4));
    writediag(msg(heading) + QStringLiteral("\r\n") + msg(1426) + fix(discrepancy, 4));
}

QString generaldate()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(" ")
           + locale.toString(now.time(), QLocale::LongFormat);
}

void introduction()
{
    if (shell::french()) {
        conprint(QStringLiteral("Ceci est un programme de calcul d'un soufflet photographique"));
        conprint(QStringLiteral("Le résultat est un/des fichier de données '.xy' et un/des script de dessin pour 'qcad'."));
    } else {
        conprint(QStringLiteral("This is a module to calculate a photographic bellows"));
        conprint(QStringLiteral("The result is data file(s) '.xy' and drawing script(s) for 'qcad'."));
    }
    if (ui::Form *plot = surfaces::formOf(1))
        plot->Show(ui::vbModeless);
}

// The dialog; false when the user cancelled it.
bool askdialog()
{
    bellowsrec &bel = dwg.bel;
    bel.values.fill(0);
    bel.options.fill(0);
    bel.ribsteptop.fill(0);
    bel.ribstepsid.fill(0);
    // The dialog shows these codes as the label of the camera name.
    shell::packtext(shell::french() ? QStringLiteral("nom de l'appareil") : QStringLiteral("camera name"));
    bel.cameraname.clear();
    const std::int16_t language = shell::ascof(shell::shell.langletter);
    auto &codes = shell::buffers.packbuf;
    if (bellowslinks.bboxb(language, 1, bel.values, bel.ribsteptop, bel.ribstepsid, codes, bel.options) == 2)
        return false;
    QString typed;
    for (int i = 1; i <= 255; ++i)
        typed += QChar(char16_t(std::uint16_t(codes[i])));
    bel.cameraname = cameraname(typed);
    return true;
}

void printvalues()
{
    const bellowsrec &bel = dwg.bel;
    for (const auto &line : valuelines)
        conprint(msg(line.message) + QStringLiteral(" : ") + gen(bel.values[line.element]));
}

void storevalues()
{
    bellowsrec &bel = dwg.bel;
    bel.rearwidth = bel.values[4];
    bel.rearheight = bel.values[5];
    bel.nfolds = runtime::CInt(double(bel.values[6]));
    bel.sidespacing = bel.values[7];
    bel.ribwidth = bel.values[8];
    bel.cenlentop = bel.values[10];
    bel.cenlensid = bel.values[9];
    bel.extralentop = bel.values[12];
    bel.extralensid = bel.values[11];
}

void diagvalues()
{
    const bellowsrec &bel = dwg.bel;
    const struct {
        const char *label;
        float value;
    } singles[] = {
        {"angle alphax degré : ", bel.alphax}, {"angle alphay degré : ", bel.alphay}, {"wff : ", bel.wff},
        {"wffxex : ", bel.wffxex},             {"wffyex : ", bel.wffyex},             {"empatx : ", bel.empatx},
        {"empaty : ", bel.empaty},             {"empatxex : ", bel.empatxex},         {"empatyex : ", bel.empatyex},
    };
    const struct {
        const char *label;
        double value;
    } doubles[] = {
        {"cornlentop : ", bel.cornlentop},       {"cornlensid : ", bel.cornlensid},
        {"cornlentopfrm : ", bel.cornlentopfrm}, {"cornlensidfrm : ", bel.cornlensidfrm},
        {"extralentop : ", bel.extralentop},     {"extralensid : ", bel.extralensid},
    };
    for (const auto &row : singles)
        writediag(QString::fromUtf8(row.label) + gen(row.value));
    for (const auto &row : doubles)
        writediag(QString::fromUtf8(row.label) + gen(row.value));
}

// The caption of a dialog value as the user read it, without its colon.
QString caption(int message)
{
    QString text = msg(message).trimmed();
    while (text.endsWith(u':'))
        text = text.chopped(1).trimmed();
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

// A refused set of dimensions: the box that names them, and the end of the
// operation before anything is derived or written.
bool refuse(const QString &text)
{
    box::notice(text, ui::vbExclamation, box::errortitle());
    messages::markcancelled();
    messages::abortop();
    return false;
}

// The section between the frames is the centre length less the extra
// length: equal lengths leave none, and its angle would divide by zero.
bool lengthsdiffer(double centre, double extra, int centremessage, int extramessage)
{
    if (centre != extra)
        return true;
    const QString text = shell::french()
        ? QStringLiteral("%1 (%2) et %3 (%4) doivent différer : la section n'aurait aucune longueur entre les cadres.")
        : QStringLiteral("%1 (%2) and %3 (%4) must differ: the section would have no length between the frames.");
    return refuse(text.arg(caption(centremessage), gen(centre), caption(extramessage), gen(extra)));
}

// A rib-link file places every rib as a fraction of its section's centre
// length: ribs that start before the section or end beyond it would be
// fractions outside 0 to 1, which no reader takes.
bool ribsfit(bool top)
{
    const bellowsrec &bel = dwg.bel;
    const double centre = top ? bel.cenlentop : bel.cenlensid;
    const std::vector<RibPlace> ribs = ribplaces(top);
    if (ribs.empty())
        return true;
    float lowest = ribs.front().start, highest = ribs.front().end;
    for (const RibPlace &rib : ribs) {
        lowest = std::min({lowest, rib.start, rib.end});
        highest = std::max({highest, rib.start, rib.end});
    }
    if (lowest >= 0 && double(highest) <= centre)
        return true;
    const QString sections = top ? QStringLiteral("top/bottom") : QStringLiteral("left/right");
    const QString text = shell::french()
        ? QStringLiteral("Les ribs des sections %1 vont de %2 à %3, hors de la longueur milieu de 0 à %4 (%5) : "
                         "réduisez %6, %7 ou les pas des ribs, ou allongez la section.")
        : QStringLiteral("The ribs of the %1 sections run from %2 to %3, outside the centre length of 0 to %4 "
                         "(%5): reduce %6, %7 or the rib steps, or lengthen the section.");
    return refuse(text.arg(sections, gen(lowest), gen(highest), gen(centre),
                           caption(top ? 1422 : 1423), caption(1361), caption(1366)));
}

// The dimensions the geometry and the rib-link files chosen can be made
// from; false when they were refused.
bool dimensionsfit()
{
    const bellowsrec &bel = dwg.bel;
    if (!lengthsdiffer(bel.cenlentop, bel.extralentop, 1422, 1424)
        || !lengthsdiffer(bel.cenlensid, bel.extralensid, 1423, 1425))
        return false;
    if (bel.options[4] == 0 && bel.options[5] == 0)
        return true;
    return ribsfit(true) && ribsfit(false);
}

void setshape()
{
    bellowsrec &bel = dwg.bel;
    bel.shapedflag = bel.options[6] == 1 ? 1 : 0;
    bel.shapeword = bel.options[6] != 0 ? QStringLiteral("shaped") : QStringLiteral("cut-off");
}

// The writers of the models chosen and the rib-link files. False when a
// model's first writer did not finish, a question was closed or a file
// given up: the operation is then over.
bool runmodels()
{
    bellowsrec &bel = dwg.bel;
    using Writer = void (*)(int, int, int &);
    const struct {
        int option;
        const char *model;
        Writer lines;
        Writer frames;
        int ncorner;
        int nlines;
    } models[] = {
        {1, "develop", developlines, developframes, 5, 13},
        {3, "compact", compactlines, compactframes, 5, 13},
        {2, "overlap", overlaplines, overlapframes, 8, 22},
    };
    for (const auto &model : models) {
        if (bel.options[model.option] == 0)
            continue;
        bel.bellowsmodel = QLatin1String(model.model);
        int rc = 0;
        model.lines(model.ncorner, model.nlines, rc);
        if (rc != 0) {
            ++messages::ops.opcount;
            messages::abortop();
            return false;
        }
        rc = 0;
        model.frames(model.ncorner, model.nlines, rc);
        // A Cancel of the frames' file leaves out that layer and the run
        // goes on; a question closed there ends the run.
        if (messages::testflag(2))
            return false;
        if (rc != 0)
            messages::clearcancel();
    }
    // A rib-link file given up has ended the operation: no other file is
    // asked for after it.
    if (bel.options[4] != 0 && developpct() == 0)
        return false;
    if (bel.options[5] != 0 && compactpct() == 0)
        return false;
    return true;
}

void endprompt()
{
    messages::closeask();
    messages::msg.prompt = messages::addprompt(1, msg(1409));
    messages::msg.needanswer = QStringLiteral("n");
    messages::Feuille3::instance().commande2.setEnabled(false);
    if (messages::showask() != ui::Outcome::answered) {
        ++messages::ops.opcount;
        messages::abortop();
    }
}

void calculate()
{
    shell::shell.modword = QStringLiteral("progbalg");
    dwg.bel.drawingdir = shell::getworkdir(7);
    messages::resultsetup();
    introduction();
    if (!askdialog())
        return;
    printvalues();
    storevalues();
    if (!dimensionsfit())
        return;
    derivebellows();
    diagvalues();
    cornercheck(1430, dwg.bel.cornlentop - dwg.bel.cornlensid);
    setshape();
    if (!runmodels())
        return;
    endprompt();
}

} // namespace

QString cameraname(const QString &typed)
{
    QString name;
    for (const QChar c : typed) {
        const char16_t code = c.unicode();
        const bool kept = (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z')
                          || (code >= u'a' && code <= u'z') || code == u'_';
        if (kept)
            name += c;
    }
    return name;
}

float todegrees(double x)
{
    return runtime::CSng(x / double(3.1415927410125732) * 180);
}

void derivebellows()
{
    bellowsrec &bel = dwg.bel;
    bel.overlaplen = 10;
    bel.wff = single(Real(bel.values[3]) - Real(bel.sidespacing) / root(2));
    bel.empatx = single((Real(bel.rearwidth) - bel.wff) / 2);
    bel.empaty = single((Real(bel.rearheight) - bel.wff) / 2);
    bel.cenlentopfrm = double(Real(bel.cenlentop) - bel.extralentop);
    bel.cenlensidfrm = double(Real(bel.cenlensid) - bel.extralensid);
    bel.cornlentopfrm = double(root(Real(bel.empatx) * bel.empatx + Real(bel.cenlentopfrm) * bel.cenlentopfrm));
    bel.cornlensidfrm = double(root(Real(bel.empaty) * bel.empaty + Real(bel.cenlensidfrm) * bel.cenlensidfrm));
    cornercheck(1429, bel.cornlentopfrm - bel.cornlensidfrm);
    bel.alphaxrad = double(std::atan(quotient(bel.empatx, bel.cenlentopfrm)));
    bel.alphayrad = double(std::atan(quotient(bel.empaty, bel.cenlensidfrm)));
    const Real tanx = std::tan(Real(bel.alphaxrad));
    const Real tany = std::tan(Real(bel.alphayrad));
    const Real extradif = Real(bel.extralentop) - bel.extralensid;
    bel.extraempatx = single(tanx * bel.extralentop);
    bel.extraempaty = single(tany * bel.extralensid);
    bel.empatxdif = single(tanx * extradif);
    bel.empatydif = single(tany * extradif);
    bel.empatxex = single(Real(bel.empatx) + bel.extraempatx);
    bel.empatyex = single(Real(bel.empaty) + bel.extraempaty);
    bel.wffxex = single(Real(bel.wff) - 2 * Real(bel.extraempatx));
    bel.wffyex = single(Real(bel.wff) - 2 * Real(bel.extraempaty));
    bel.wffxdif = single(Real(bel.wff) - 2 * Real(bel.empatxdif));
    bel.wffydif = single(Real(bel.wff) + 2 * Real(bel.empatydif));
    bel.alphax = todegrees(bel.alphaxrad);
    bel.alphay = todegrees(bel.alphayrad);
    const Real corndif = Real(bel.cornlensidfrm) - bel.cornlentopfrm;
    bel.cornshiftx = single(corndif * std::cos(Real(bel.alphaxrad)) * tanx);
    bel.rearwidthadj = single(Real(bel.rearwidth) - 2 * Real(bel.cornshiftx));
    bel.cornshifty = single(corndif * std::cos(Real(bel.alphayrad)) * tany);
    bel.rearheightadj = single(Real(bel.rearheight) - 2 * Real(bel.cornshifty));
    bel.rearwidthext = double(Real(bel.rearwidth) + 2 * (5 * tanx));
    bel.rearheightext = double(Real(bel.rearheight) + 2 * (5 * tany));
    bel.cornlentop = double(root(Real(bel.empatxex) * bel.empatxex + Real(bel.cenlentop) * bel.cenlentop));
    bel.cornlensid = double(root(Real(bel.empatyex) * bel.empatyex + Real(bel.cenlensid) * bel.cenlensid));
    bel.extracorntop = double(Real(bel.cornlentop) - bel.cornlentopfrm);
    bel.extracornsid = double(Real(bel.cornlensid) - bel.cornlensidfrm);
}

void run_bellowscalc()
{
    shell::initdiag();
    shell::opendiag(Diag, QString());
    // A channel that did not open would drop every line the run writes.
    if (messages::testflag(4) || shell::diag.diagtab[2][Diag] != 1)
        return;
    writediag(QStringLiteral("From progbalg : ") + generaldate());
    try {
        calculate();
    } catch (const runtime::vberror &error) {
        box::runfailure(error);
    }
}

} // namespace drawings
