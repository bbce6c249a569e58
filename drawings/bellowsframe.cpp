#include "drawings/bellowsframe.h"

#include "dataset/filetable.h"
#include "drawings/bellows.h"
#include "drawings/equations.h"
#include "drawings/folders.h"
#include "drawings/numtexts.h"
#include "drawings/state.h"
#include "messages/errors.h"
#include "messages/msgbox.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/numtext.h"
#include "platform/runtime/vberror.h"
#include "plot/frame/state.h"
#include "shell/diagnostics.h"
#include "shell/state.h"
#include "shell/utils.h"
#include "surfaces/surfaces.h"

#include <QDateTime>
#include <QLocale>

namespace drawings::bellows {

namespace {

constexpr int Console = 11;
constexpr std::int16_t InfoOk = 64;
// The resume marker of the plotting code after a given-up rib-link file.
constexpr std::int32_t GaveUpPct = 9;

QString tagof(bool summit)
{
    return QStringLiteral("<") + (summit ? QStringLiteral("sommet") : QStringLiteral("creux")) + QStringLiteral(">");
}

} // namespace

void conprint(const QString &text)
{
    surfaces::drz_print(Console, 0, text, 0, 0);
}

void concls()
{
    surfaces::drz_cls(Console, 0);
}

void concolor(long colour)
{
    surfaces::drz_forecolor(Console, 0, colour);
}

QString msg(int n)
{
    return messages::msgtext(n);
}

QString gen(float value)
{
    return runtime::CStr(value);
}

QString gen(double value)
{
    return runtime::CStr(value);
}

QString fix(double value, int decimals)
{
    return fixedtext(value, decimals);
}

void setline(int i, Point first, Point second, const QString &side)
{
    linerec &line = dwg.linetab[i];
    line.x1 = first.x;
    line.y1 = first.y;
    line.x2 = second.x;
    line.y2 = second.y;
    line.side = side;
}

namespace {

// The lines table resized to 1..nlines, every line cleared.
void newlines(int nlines)
{
    dwg.linetab.redim(1, nlines);
}

// The equation and the length of lines 1..nlines of the lines table.
void equations(int nlines)
{
    for (int i = 1; i <= nlines; ++i) {
        linerec &line = dwg.linetab[i];
        float slope = 0;
        float intercept = 0;
        const int result = calcequation(i, slope, intercept);
        if (result == 1) {
            line.slope = slope;
            line.intercept = intercept;
        }
        line.equation = equationtext(result, slope, intercept);
        line.length = calcdist(line.x1, line.y1, line.x2, line.y2);
    }
}

// The words between "Equation" and the number of the line.
QString ofline()
{
    return shell::french() ? QStringLiteral(" de la ligne : ") : QStringLiteral(" of line : ");
}

// The listing of lines 1..nlines after counter console lines.
bool listlines(int nlines, int counter, const std::function<Check(int line)> &check, bool marked)
{
    const QString at = marked ? QStringLiteral(", *** ") : QStringLiteral(", ");
    const QString of = marked ? QStringLiteral(" ; *** ") : QStringLiteral(" ; ");
    const QString pagehead = QString(20, u' ') + msg(1417);
    for (int i = 1; i <= nlines; ++i) {
        const linerec &line = dwg.linetab[i];
        const QString n = QString::number(i);
        conprint(msg(1420) + n + at + fix(line.x1, 4) + QStringLiteral(" , ") + fix(line.y1, 4)
                 + QStringLiteral(" ; ") + fix(line.x2, 4) + QStringLiteral(" , ") + fix(line.y2, 4));
        conprint(msg(295) + ofline() + n + of + line.equation);
        const Check result = check(i);
        if (result.shown) {
            concolor(result.blue ? Blue : Red);
            conprint(msg(result.message) + result.text);
            concolor(Black);
        }
        if (!result.diag.isNull())
            shell::writediag(9, result.diag);
        counter += result.counted;
        conprint(QString());
        counter = messages::waitenter(counter, PageLines, pagehead);
        if (messages::testflag(1)) {
            messages::resultclose();
            return false;
        }
        ++counter;
    }
    return true;
}

} // namespace

bool layerlines(int nlines, const std::function<void()> &geometry, const std::function<void()> &figures,
                const std::function<Check(int line)> &check, bool marked)
{
    newlines(nlines);
    geometry();
    equations(nlines);
    figures();
    return listlines(nlines, 11, check, marked);
}

void figures(const QString &heading, const QString (&lengths)[3], const QString (&angles)[2])
{
    const bellowsrec &bel = dwg.bel;
    concls();
    conprint(heading);
    conprint(msg(1404) + QStringLiteral(" : ") + gen(bel.empatx));
    conprint(msg(1405) + QStringLiteral(" : ") + gen(bel.empaty));
    for (int k = 0; k < 3; ++k)
        conprint(msg(1406 + k) + QStringLiteral(" : ") + lengths[k]);
    conprint(msg(1410) + QStringLiteral(" : ") + angles[0]);
    conprint(msg(1411) + QStringLiteral(" : ") + angles[1]);
    conprint(QString());
    conprint(msg(1417));
    conprint(QString());
}

QString sideword(bool top)
{
    if (shell::french())
        return top ? QStringLiteral(" dessus : ") : QStringLiteral(" côté : ");
    return top ? QStringLiteral(" top : ") : QStringLiteral(" side : ");
}

Check lengthcheck(double length, double expected, const QString &word)
{
    const float d = runtime::CSng(length - expected);
    Check check;
    check.blue = nearequal(d, 0);
    check.text = word + fix(length, 4) + QStringLiteral(" ; ") + fix(expected, 4);
    return check;
}

void writelines(int file, const QStringList &lines)
{
    for (const QString &line : lines)
        files::Print(file, line);
}

QString createdline()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return QStringLiteral("* created on : ") + locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(" ; ")
           + locale.toString(now.time(), QLocale::ShortFormat);
}

QStringList headhead(const QString &form)
{
    return {QStringLiteral("**"),
            QStringLiteral("* From : ") + QStringLiteral("Vemo-Quorel"),
            createdline(),
            QStringLiteral("* (ne pas modifier ce fichier/do not edit this file)"),
            QStringLiteral("* (séparateur de points = & )"),
            QStringLiteral("* ") + dwg.bel.cameraname + QStringLiteral(" : ") + form,
            QStringLiteral("* ")
                + QStringLiteral("(Fichier à utiliser avec le module equation-->calculer (pnt->fonction)-->cas soufflet)")};
}

QStringList layerhead(const QString &caption, const QString &colour)
{
    return {QStringLiteral("**"), QStringLiteral("* ") + caption, colour, QStringLiteral("**")};
}

QString linerecord(int i)
{
    const linerec &line = dwg.linetab[i];
    return fix(line.x1, 4) + QStringLiteral(":") + fix(line.y1, 4) + QStringLiteral("&") + fix(line.x2, 4)
           + QStringLiteral(":") + fix(line.y2, 4);
}

QString edgelabel(int i)
{
    // Lines 6..13 join corner lines k and k + 1, the even ones at the
    // front ("o"), the odd ones at the rear ("c").
    const int k = (i - 4) / 2;
    return QStringLiteral("*line %1-%2").arg(k).arg(k + 1) + (i % 2 == 0 ? QStringLiteral("o") : QStringLiteral("c"));
}

QStringList linesheader(const QString &form, int nblines, const QString &diagonal, const QString &model)
{
    const bellowsrec &bel = dwg.bel;
    QStringList header = headhead(form);
    header << QStringLiteral("* ") + QStringLiteral("width at front frame = ") + gen(bel.wff)
                  + QStringLiteral(" ; width/height at rear frame = ") + gen(bel.rearwidth) + QStringLiteral("/")
                  + gen(bel.rearheight)
           << QStringLiteral("* ") + QStringLiteral("median length top/side = ") + gen(bel.cenlentop)
                  + QStringLiteral("/") + gen(bel.cenlensid)
           << QStringLiteral("* ") + QStringLiteral("corner length top/side (frame to frame) = ")
                  + gen(bel.cornlentopfrm) + QStringLiteral("/") + gen(bel.cornlensidfrm)
           << QStringLiteral("**") << QStringLiteral("Unit=mm") << QStringLiteral("Nblines=%1").arg(nblines)
           << QStringLiteral("Diagonal=") + diagonal << QStringLiteral("Model=") + model
           << QStringLiteral("Type=lines") << QStringLiteral("Camera=") + bel.cameraname << QString();
    return header;
}

bool openlinesfile(const QString &suffix, int &rc)
{
    bellowsrec &bel = dwg.bel;
    dwg.propname = bel.cameraname.trimmed() + suffix;
    // A copy: the choice moves its folder, the run's drawing folder stays.
    QString folder = bel.drawingdir + QStringLiteral("\\") + QStringLiteral("bellows_lines");
    bel.outpath = chooseoutput(QStringLiteral("belines"), dwg.propname, folder);
    if (messages::testflag(1) || bel.outpath.isEmpty()) {
        ++messages::ops.opcount;
        messages::abortop();
        rc = 9;
        return false;
    }
    dwg.fileno1 = std::int16_t(files::FreeFile());
    bel.openrc = std::int16_t(dataset::openfile(0, bel.outpath, dwg.fileno1, QStringLiteral("o"), 0, 1));
    return true;
}

bool openlisted(bool listed, const QString &suffix, int &rc)
{
    if (!listed) {
        rc = WriterCancelled;
        return false;
    }
    return askoutput(rc) && openlinesfile(suffix, rc);
}

void endframes(bool listed, const QStringList &layer, int &rc)
{
    const bellowsrec &bel = dwg.bel;
    if (!listed) {
        // The file would hold the first layer under a header that announces
        // both: it is no lines file any more, so it goes.
        messages::resumenext([&] { files::Kill(bel.outpath); });
        rc = 9;
        return;
    }
    writelines(dwg.fileno1, layer);
    dataset::closefile(dwg.fileno1);
    messages::msgbox(0, msg(1413) + bel.outpath + QStringLiteral("\r\n") + msg(1414), InfoOk,
                     QStringLiteral("information"));
}

bool askoutput(int &rc)
{
    messages::closeask();
    messages::msg.prompt = messages::addprompt(1, msg(1415));
    messages::msg.needanswer = QStringLiteral("n");
    messages::Feuille3::instance().commande2.setEnabled(false);
    const ui::Outcome outcome = messages::showask();
    if (outcome == ui::Outcome::closed) {
        ++messages::ops.opcount;
        messages::abortop();
        rc = 9;
        return false;
    }
    if (outcome == ui::Outcome::cancelled) {
        messages::msgbox(0, msg(21), InfoOk, msg(99));
        rc = 1508;
        return false;
    }
    return true;
}

std::vector<RibPlace> ribplaces(bool top)
{
    const bellowsrec &bel = dwg.bel;
    const auto &steps = top ? bel.ribsteptop : bel.ribstepsid;
    std::vector<RibPlace> ribs;
    float end = 0;
    for (int j = 1; j <= bel.nfolds; ++j) {
        const float start = j == 1 ? steps[1] : runtime::CSng(double(end) + steps[j]);
        end = runtime::CSng(double(bel.ribwidth) + start);
        ribs.push_back({start, end});
    }
    return ribs;
}

int writepct(const QString &propname, const QString &model, const QString &form, const PctSection (&sections)[4],
             QString &drawingdir, bool directclose)
{
    bellowsrec &bel = dwg.bel;
    dwg.fileno1 = std::int16_t(files::FreeFile());
    dwg.propname = propname;
    const QString path = chooseoutput(QStringLiteral("pct"), dwg.propname, drawingdir);
    if (messages::testflag(1) || path.isEmpty()) {
        ++messages::ops.opcount;
        messages::abortop();
        plot::frame::pf.errpoint = GaveUpPct;
        return 0;
    }
    bel.openrc = std::int16_t(dataset::openfile(0, path, dwg.fileno1, QStringLiteral("o"), 0, 1));
    const int file = dwg.fileno1;
    QStringList header = headhead(form);
    header << QStringLiteral("**") << QStringLiteral("Inter-rib=") + gen(bel.ribwidth)
           << QStringLiteral("Model=") + model << QStringLiteral("Type=pct")
           << QStringLiteral("Shape=") + bel.shapeword << QStringLiteral("**");
    writelines(file, header);
    for (const PctSection &section : sections) {
        files::Print(file, QLatin1String(section.line));
        const double centre = section.top ? bel.cenlentop : bel.cenlensid;
        const auto record = [&](float position) {
            const QString fraction = fix(divide(position, centre), 5);
            if (!section.complement)
                return fraction;
            return fix(divide(centre - position, centre), 5) + QStringLiteral("-") + fraction;
        };
        const std::vector<RibPlace> ribs = ribplaces(section.top);
        for (int j = 1; j <= int(ribs.size()); ++j) {
            const bool odd = shell::iseven(std::int16_t(j)) == 0;
            files::Print(file, record(ribs[std::size_t(j - 1)].start) + QStringLiteral("\t")
                                   + tagof(odd == section.oddsummit));
            files::Print(file, record(ribs[std::size_t(j - 1)].end));
        }
    }
    if (directclose)
        files::Close(file);
    else
        dataset::closefile(file);
    return 1;
}

double divide(double a, double b)
{
    if (b == 0)
        runtime::raise(a == 0 ? runtime::err::Overflow : runtime::err::DivisionByZero);
    return a / b;
}

} // namespace drawings::bellows
