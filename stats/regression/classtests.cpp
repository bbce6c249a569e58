// The tests at 5% of the regression by classes: the 95% ranges of a and b
// and of the disturbance variance for the class-points line and the
// all-points line side by side, the case of the two Student tests with its
// coloured conclusion, the Fisher values and the linearity verdict, written
// on the plot picture; then the forecasts on the all-points line.
#include "stats/regression/classtests.h"

#include "stats/regression/classprivate.h"
#include "stats/regression/classshare.h"
#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"
#include "stats/regression/shared.h"
#include "stats/regression/tables.h"

#include "messages/errors.h"
#include "messages/inputbox.h"
#include "messages/msgtext.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numtext.h"
#include "plot/window/window.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace stats::regression {

QString fmt4(double value)
{
    return known(value) ? runtime::Format(value, QStringLiteral("0.####")) : NotAvailable;
}

QString bylanguage(const QString &french, const QString &english)
{
    return shell::french() ? french : english;
}

void resultline(const QString &text)
{
    surfaces::drz_print(PlotPicture, 0, text, 0, 0);
}

namespace {

using messages::msgtext;

constexpr long BrightGreen = 0x00FF00;
constexpr long BrightRed = 0x0000FF;
constexpr long Green = 0x008000;
constexpr long DarkRed = 0x000080;

// A cell of a result line: empty when a table value it needs was not read
// (after message 256), and the line is then left out. A value the data leave
// undetermined is a cell that reads "n/a".
using Cell = std::optional<QString>;

QString fmtna(double value, const QString &flag)
{
    return flag == NotAvailable ? NotAvailable : fmt4(value);
}
// A value computed from table values, or nothing when one was not read.
using Value = std::optional<double>;
Cell cell(const Value &value)
{
    return value ? Cell(fmt4(*value)) : std::nullopt;
}
Cell cell(const std::optional<float> &value)
{
    return value ? Cell(fmt4(*value)) : std::nullopt;
}
Cell gen(const std::optional<float> &value)
{
    return value ? Cell(runtime::CStr(*value)) : std::nullopt;
}

const QString Tab = QStringLiteral("\t");

QString raw()
{
    return bylanguage(QStringLiteral("données brutes"), QStringLiteral("brutto data"));
}
QString raw2()
{
    return bylanguage(QStringLiteral("données brutes  "), QStringLiteral("brutto data  "));
}
QString constant()
{
    return bylanguage(QStringLiteral("classes cstes  "), QStringLiteral("constant classes "));
}

// The forms of the case lines.
enum class Form { Text, Two, One, Raw };

struct Row {
    QString french, english;
    Form form = Form::Text;
    Cell first, second;
    long colour = -1;      // -1: the colour in force
    bool present = true;   // false: a value of the line is missing
};

Row text(const QString &french, const QString &english, long colour = -1)
{
    return {french, english, Form::Text, QString(), QString(), colour};
}
Row empty()
{
    return text(QString(), QString());
}
Row two(const QString &french, const QString &english, const Cell &first, const Cell &second)
{
    return {french, english, Form::Two, first, second};
}
Row one(const QString &french, const QString &english, const Cell &first)
{
    return {french, english, Form::One, first, QString()};
}
Row rawonly(const QString &french, const QString &english, const Cell &second)
{
    return {french, english, Form::Raw, QString(), second};
}

// The line of a row, or nothing when one of its values is missing.
Cell rowline(const Row &row)
{
    if (!row.present)
        return std::nullopt;
    const QString label = bylanguage(row.french, row.english);
    switch (row.form) {
    case Form::Text:
        return label;
    case Form::Two:
        if (!row.first || !row.second)
            return std::nullopt;
        return label + Tab + *row.first + Tab + raw() + Tab + *row.second;
    case Form::One:
        if (!row.first)
            return std::nullopt;
        return label + Tab + *row.first;
    case Form::Raw:
        if (!row.second)
            return std::nullopt;
        return label + Tab + raw() + Tab + *row.second;
    }
    return std::nullopt;
}

// Prints the rows, the coloured ones in their colour, and sets the saved
// colour back after the last coloured row.
void printrows(const std::vector<Row> &rows, long saved)
{
    bool coloured = false;
    for (const Row &row : rows) {
        const Cell line = rowline(row);
        if (!line)
            continue;
        if (row.colour >= 0) {
            surfaces::drz_forecolor(PlotPicture, 0, row.colour);
            coloured = true;
        }
        resultline(*line);
    }
    if (coloured)
        surfaces::drz_forecolor(PlotPicture, 0, saved);
}

// The ranges of one line: a and b, and the disturbance variance.
struct Ranges {
    Value amin, amax, bmin, bmax, vmin, vmax;
};
Value centre(const Value &low, const Value &high)
{
    if (!low || !high)
        return std::nullopt;
    return (*low + *high) / 2;
}

struct Lookups {
    std::optional<float> t1, chi2lo, chi2hi, t2, q2lo, q2hi;
    std::optional<float> fc, fr, f2c, f2r;
};

// The half-widths and variance bounds of a line through n points with
// residual deviation s, centred sum of squares sxx and sum of x sumx.
Ranges ranges(double a, double b, double s, double sxx, double sumx, double n, const std::optional<float> &t,
              const std::optional<float> &qlo, const std::optional<float> &qhi)
{
    Ranges r;
    if (t) {
        const double hb = *t * s * root(1 / n + quotient((sumx / n) * (sumx / n), sxx));
        r.bmin = b - hb;
        r.bmax = b + hb;
        const double ha = quotient(*t * s, root(sxx));
        r.amin = a - ha;
        r.amax = a + ha;
    }
    if (qhi)
        r.vmin = quotient(s * s * (n - 2), *qhi);
    if (qlo)
        r.vmax = quotient(s * s * (n - 2), *qlo);
    return r;
}

// The rows of the T and t comparison, common to cases 1, 3 and 4.
std::vector<Row> comparison(const Lookups &look)
{
    return {
        two(QStringLiteral("T de l'échantillon   :"), QStringLiteral("T from sample   :"),
            fmtna(std::fabs(cls.meant), cls.meantna), fmtna(std::fabs(cls.ptt), cls.pttna)),
        two(QStringLiteral("T doit être comparé à t: "), QStringLiteral("T must be compared to t: "),
            cell(look.t1), cell(look.t2)),
    };
}
const QString IfT = QStringLiteral(
    "si T est supérieur à t la regression de y par rapport à x est significative  ");
const QString IfTen = QStringLiteral("if T > t regression of y related to x is significative  ");

std::vector<Row> coefficientrows(const Ranges &r1, const Ranges &r2, int form)
{
    // form 1: both columns; 3: the raw data only.
    auto row = [&](const QString &fr, const QString &en, const Value &v1, const Value &v2) {
        return form == 1 ? two(fr, en, cell(v1), cell(v2)) : rawonly(fr, en, cell(v2));
    };
    auto rowna = [&](const QString &fr, const QString &en, const QString &c1, const QString &c2) {
        return form == 1 ? two(fr, en, c1, c2) : rawonly(fr, en, c2);
    };
    return {
        row(QStringLiteral("valeur minimale de a :"), QStringLiteral("minimal value of a :"), r1.amin, r2.amin),
        row(QStringLiteral("valeur centrale de a :"), QStringLiteral("central value of a :"),
            centre(r1.amin, r1.amax), centre(r2.amin, r2.amax)),
        row(QStringLiteral("valeur maximale de a :"), QStringLiteral("maximal value of a :"), r1.amax, r2.amax),
        rowna(QStringLiteral("écart type de a :"), QStringLiteral("standard deviation of a :"),
              fmtna(reg.sea, cls.meansigna), fmtna(cls.ptsiga, cls.ptssna)),
        empty(),
        row(QStringLiteral("valeur minimale de b :"), QStringLiteral("minimal value of b :"), r1.bmin, r2.bmin),
        row(QStringLiteral("valeur centrale de b :"), QStringLiteral("central value of b :"),
            centre(r1.bmin, r1.bmax), centre(r2.bmin, r2.bmax)),
        row(QStringLiteral("valeur maximale de b :"), QStringLiteral("maximal value of b :"), r1.bmax, r2.bmax),
        rowna(QStringLiteral("écart type de b:"), QStringLiteral("standard deviation of b:"),
              fmtna(reg.seb, cls.meansigna), fmtna(cls.ptsigb, cls.ptssna)),
        empty(),
        row(QStringLiteral("variance minimale du terme d'incertitude:"),
            QStringLiteral("minimal variance of incertitude factor :"), r1.vmin, r2.vmin),
        row(QStringLiteral("variance maximale du terme d'incertitude:"),
            QStringLiteral("maximal variance of incertitude factor :"), r1.vmax, r2.vmax),
        empty(),
    };
}

void append(std::vector<Row> &rows, const std::vector<Row> &more)
{
    rows.insert(rows.end(), more.begin(), more.end());
}

// The conclusion lines that more than one case prints.
Row rawvalidated(long colour)
{
    return text(QStringLiteral("Le test valide le caractère significatif des calculs pour les données brutes"),
                QStringLiteral("The test validates the calculations significance for brutto data "), colour);
}
Row notsignificant()
{
    return text(QStringLiteral("Il ressort de l'analyse des données que l'ajustement linéaire obtenu n'est "
                               "pas significatif"),
                QStringLiteral("Analysis of data concludes that the linear adjustment found is not significatif"),
                BrightRed);
}

std::vector<Row> case1(const Ranges &r1, const Ranges &r2, const Lookups &look)
{
    std::vector<Row> rows{
        text(QStringLiteral("les valeurs moyennes intra-classes et les valeurs brutes permettent un ajustement "
                            "linéaire significatif :"),
             QStringLiteral("intra-class means and brutto data permit a significativ linear adjustment :")),
        text(QStringLiteral("au  taux d'erreur de : 5% dans la fonction y=ax+b"),
             QStringLiteral("at the error rate of : 5% in the relation y=ax+b")),
    };
    append(rows, coefficientrows(r1, r2, 1));
    append(rows, comparison(look));
    append(rows, {text(IfT, IfTen), empty(),
                  text(QStringLiteral("Le test valide le caractère significatif des calculs pour les données "
                                      "moyennes intra-classes"),
                       QStringLiteral("The test validates significance of calculations for intra-class means"),
                       BrightGreen),
                  text(QStringLiteral("et les données brutes."), QStringLiteral("and brutto data."), BrightGreen)});
    return rows;
}

std::vector<Row> case2(const Ranges &r1, const Lookups &look)
{
    return {
        text(QStringLiteral("L'ajustement des données brutes n'a pas donné de résultats significatifs, seules les "
                            "valeurs moyennes"),
             QStringLiteral("The adjustment of brutto data has not given significativ results, only mean values")),
        text(QStringLiteral("intra-classes permettent un ajustement linéaire avec les résultats suivants :"),
             QStringLiteral("intra-classes permit a linear adjustment with following results :")),
        one(QStringLiteral("valeur minimale de b :"), QStringLiteral("minimal value of b :"), cell(r1.bmin)),
        one(QStringLiteral("valeur centrale de b :"), QStringLiteral("central value of b :"),
            cell(centre(r1.bmin, r1.bmax))),
        one(QStringLiteral("valeur maximale de b :"), QStringLiteral("maximal value of b :"), cell(r1.bmax)),
        one(QStringLiteral("écart type de b:"), QStringLiteral("standard deviation of b:"),
            fmtna(reg.seb, cls.meansigna)),
        empty(),
        one(QStringLiteral("variance minimale du terme d'incertitude:"),
            QStringLiteral("minimal variance of incertitude factor :"), cell(r1.vmin)),
        one(QStringLiteral("variance maximale du terme d'incertitude:"),
            QStringLiteral("maximal variance of incertitude factor :"), cell(r1.vmax)),
        empty(),
        one(QStringLiteral("T de l'échantillon   :"), QStringLiteral("T from sample   :"),
            fmtna(std::fabs(cls.meant), cls.meantna)),
        one(QStringLiteral("T doit être comparé à t: "), QStringLiteral("T must be compared to t: "), cell(look.t1)),
        text(IfT, IfTen),
        empty(),
        text(QStringLiteral("Le test valide le caractère significatif des calculs pour les données moyennes "
                            "intra-classes"),
             QStringLiteral("The test validates calculations significance for intra-class means"), BrightGreen),
        text(QStringLiteral("mais non pour les données brutes."), QStringLiteral("but not for brutto data."),
             BrightGreen),
    };
}

std::vector<Row> case3(const Ranges &r2, const Lookups &look)
{
    std::vector<Row> rows{
        text(QStringLiteral("Seules les valeurs brutes permettent un ajustement linéaire significatif, alors que "
                            "les moyennes intra-classes ne le permettent pas (ce qui paraît un résultat anormal):"),
             QStringLiteral("Only brutto data permit a significative linear adjustment, whereas intra-class means "
                            "do not permit to find one (what seems to be abnormal result):")),
        text(QStringLiteral("au  taux d'erreur de : 5% dans la fonction y=ax+b"),
             QStringLiteral("at the error rate of : 5% in the fonction y=ax+b")),
    };
    append(rows, coefficientrows(Ranges{}, r2, 3));
    append(rows, comparison(look));
    append(rows, {text(IfT, IfTen), empty(), rawvalidated(BrightRed),
                  text(QStringLiteral("mais non pour les données moyennes intra-classes. (résultat anormal)"),
                       QStringLiteral("but not for intra class means. (abnormal result)"), BrightRed)});
    return rows;
}

std::vector<Row> case4(const Lookups &look)
{
    std::vector<Row> rows{empty()};
    append(rows, comparison(look));
    append(rows, {text(IfT, IfTen), empty(), notsignificant()});
    return rows;
}

// One or two classes leave the class-means line no degree of freedom: two
// class points fix it, and one leaves it undefined. Only the all-points line
// is tested then, and the reader is told once why, in place of the
// class-means column.
bool nodegreeleft()
{
    return cls.nclassocc <= 2;
}

// One class: the class means have no spread, so their F test is undefined
// too, and no table row is read for it.
bool oneclass()
{
    return cls.nclassocc <= 1;
}

// One class whose points all have one x (the class sharing gives each
// point its class's x): the all-points line is undetermined too, so nothing
// is left to test, and the forecasts, made on that line, are not offered.
bool nothingtested()
{
    return oneclass() && cls.ptna == NotAvailable;
}

std::vector<Row> whynotested()
{
    if (nothingtested()) {
        return {
            text(QStringLiteral("Avec une seule classe dont tous les points ont le même x, ni la droite des moyennes "
                                "intra-classes ni celle des données brutes ne sont définies :"),
                 QStringLiteral("With one class whose points all have one x, neither the line of intra-class means nor "
                                "that of brutto data is defined :")),
            text(QStringLiteral("aucun test de Student, intervalle, test F ni test de linéarité F2 ne peut être "
                                "calculé, et aucune prévision n'est proposée."),
                 QStringLiteral("so no Student test, range, F test or linearity test F2 can be computed, and no "
                                "forecast is offered.")),
        };
    }
    if (oneclass()) {
        return {
            text(QStringLiteral("Avec une seule classe la droite des moyennes intra-classes n'a qu'un point : elle "
                                "n'est pas définie,"),
                 QStringLiteral("With one class the line of intra-class means has a single point : it is not "
                                "defined,")),
            text(QStringLiteral("son test de Student, les intervalles de a, de b et de la variance du terme "
                                "d'incertitude, son test F et le test de linéarité F2 ne peuvent être calculés ;"),
                 QStringLiteral("so its Student test, the ranges of a, b and of the variance of incertitude factor, "
                                "its F test and the linearity test F2 cannot be computed ;")),
        };
    }
    return {
        text(QStringLiteral("Avec deux classes la droite des moyennes intra-classes passe par les deux points des "
                            "classes : il ne lui reste aucun degré de liberté,"),
             QStringLiteral("With two classes the line of intra-class means passes through both class points : it "
                            "keeps no degree of freedom,")),
        text(QStringLiteral("son test de Student, les intervalles de a, de b et de la variance du terme d'incertitude "
                            "et le test de linéarité F2 ne peuvent être calculés ;"),
             QStringLiteral("so its Student test, the ranges of a, b and of the variance of incertitude factor and "
                            "the linearity test F2 cannot be computed ;")),
    };
}

std::vector<Row> allpointsonly(const Ranges &r2, const Lookups &look)
{
    std::vector<Row> rows = whynotested();
    if (nothingtested())
        return rows;
    rows.push_back(text(QStringLiteral("les résultats suivants sont ceux des données brutes :"),
                        QStringLiteral("the following results are those of brutto data :")));
    append(rows, coefficientrows(Ranges{}, r2, 3));
    append(rows, {rawonly(QStringLiteral("T de l'échantillon   :"), QStringLiteral("T from sample   :"),
                          fmtna(std::fabs(cls.ptt), cls.pttna)),
                  rawonly(QStringLiteral("T doit être comparé à t: "), QStringLiteral("T must be compared to t: "),
                          cell(look.t2)),
                  text(IfT, IfTen), empty()});
    const bool decided = look.t2 && known(cls.ptt) && cls.pttna != NotAvailable;
    if (!decided)
        return rows;
    rows.push_back(std::fabs(float(cls.ptt)) > std::fabs(*look.t2) ? rawvalidated(BrightGreen) : notsignificant());
    return rows;
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The Fisher lines and the linearity lines, after every case.
std::vector<Row> commonrows(const Lookups &look)
{
    const QString lead = QStringLiteral(" ") + constant() + QStringLiteral(" ");
    const QString second = Tab + raw2() + QStringLiteral(" ");
    // One class leaves the class means' F undefined, whatever the sums hold.
    auto means = [&](double c) { return oneclass() ? NotAvailable : fmt4(c); };
    auto stat = [&](const QString &fr, const QString &en, double c, double r) {
        return text(fr + lead + means(c) + second + fmt4(r), en + lead + means(c) + second + fmt4(r));
    };
    auto table = [&](const QString &fr, const QString &en, const Cell &c, const Cell &r) {
        if (!c || !r) {
            Row row = empty();
            row.present = false;
            return row;
        }
        return text(fr + QStringLiteral(" ") + *c + second + *r, en + QStringLiteral(" ") + *c + second + *r);
    };
    return {
        empty(),
        text(QStringLiteral("(la 1° valeur donnée ci-dessous concerne le cas de classes de taille constante)."),
             QStringLiteral("(the first value given beneath concerns the case of constant classes).")),
        stat(QStringLiteral("F de l'échantillon =(sce/(p-1))/(scr/p(m-1))  :"),
             QStringLiteral("F from sample =(ses/(p-1))/(srs/p(m-1))  :"), cls.fmean, cls.fpt),
        table(QStringLiteral("F doit être comparé à f: classes cstes.") + blanks(23),
              QStringLiteral("F must be compared to f: constant classes.") + blanks(13),
              oneclass() ? Cell(NotAvailable) : gen(look.fc), gen(look.fr)),
        text(QStringLiteral("si la valeur F est supérieure à f, cela manifeste l'influence de la variable x sur la "
                            "variable y."),
             QStringLiteral("if F > f, variable y is related to variable x.")),
        text(QStringLiteral("Ce test ne doit pas donner un résultat opposé au test précédent comparant 'T' et 't'."),
             QStringLiteral("This test cannot give a different result than the previous one comparing 'T' and "
                            "'t'.")),
        empty(),
        stat(QStringLiteral("F2 de l'échantillon =(s2/(p-2)/(s3/p(m-1))  :"),
             QStringLiteral("F2 from sample =(s2/(p-2)/(s3/p(m-1))  :"), cls.flin, cls.flinpt),
        table(QStringLiteral("F2 doit être comparé à f2: classes cstes.") + blanks(23),
              QStringLiteral("F2 must be compared to f2: constant classes.") + blanks(14), gen(look.f2c),
              gen(look.f2r)),
        text(QStringLiteral("si la valeur F2 est inférieure à f2, cela indique que la relation sous-jacente entre x "
                            "et y est de type linéaire"),
             QStringLiteral("if F2 < f2, underlying relation between x and y is of linear type")),
        empty(),
    };
}

// The linearity verdict on the all-points statistic, when it and f2 are
// there: at most f2 is positive.
void verdict(const Lookups &look, long saved)
{
    if (!look.f2r || !known(cls.flinpt))
        return;
    const bool linear = float(cls.flinpt) <= *look.f2r;
    surfaces::drz_forecolor(PlotPicture, 0, linear ? Green : DarkRed);
    if (linear)
        resultline(bylanguage(QStringLiteral("Le test de linéarité de la  relation sous-jacente est positif. "),
                 QStringLiteral("The test of linearity of the underlying relation is positiv. ")));
    else
        resultline(bylanguage(QStringLiteral("Le test de linéarité de la  relation sous-jacente est négatif. "),
                 QStringLiteral("The test of linearity of the underlying relation is negativ. ")));
    surfaces::drz_forecolor(PlotPicture, 0, saved);
}

// The case of the two Student tests, 1 to 4, or 0 when it cannot be
// decided: a t not read or a T undetermined.
int studentcase(const Lookups &look)
{
    const bool t1 = look.t1 && known(cls.meant) && cls.meantna != NotAvailable;
    const bool t2 = look.t2 && known(cls.ptt) && cls.pttna != NotAvailable;
    if (!t1 || !t2)
        return 0;
    const bool means = std::fabs(float(cls.meant)) > std::fabs(*look.t1);
    const bool points = std::fabs(float(cls.ptt)) > std::fabs(*look.t2);
    if (means && points)
        return 1;
    if (means)
        return 2;
    if (points)
        return 3;
    return 4;
}

class Tests {
public:
    void run();

private:
    // A step under the tests' handler; Yes to message 257 runs it again.
    bool step(const std::function<void()> &body);
    bool errorlevel();
    void readtables();
    void results();

    messages::ErrorScope scope_{messages::HandlerForm::StatTestsAgain, &plot::window::mainplot()};
    Lookups look_;
    Ranges means_, points_;
    long saved_ = 0;
};

bool Tests::step(const std::function<void()> &body)
{
    return scope_.step(body);
}

// Step 1: false when the procedure leaves.
bool Tests::errorlevel()
{
    QString answer;
    if (messages::askbox(answer, msgtext(251), msgtext(252), QStringLiteral("5"), 0, 0) == ui::Outcome::closed)
        return false;
    if (answer.isEmpty() && !askyes(msgtext(101), msgtext(99))) {
        ++messages::ops.opcount;
        return false;
    }
    return true;
}

// Step 3, and the degrees of the Fisher values of step 10. The degrees come
// from the classes the computations used: p the occupied classes, m the
// class size (the largest class count for shared classes).
void Tests::readtables()
{
    const std::int32_t p = cls.nclassocc, n = cls.npts;
    reg.tstudread = reg.chi2loread = reg.chi2hiread = false;
    cls.tstudpt = Missing;
    // Two classes leave the class-means line no degree of freedom: there is
    // no row of the tables to read for it.
    if (!nodegreeleft()) {
        step([&] {
            look_.t1 = studentat(p - 2);
            reg.tstud = *look_.t1;
            reg.tstudread = true;
        });
        step([&] {
            look_.chi2lo = chi2at(p - 2).low;
            reg.chi2lo = *look_.chi2lo;
            reg.chi2loread = true;
        });
        step([&] {
            look_.chi2hi = chi2at(p - 2).high;
            reg.chi2hi = *look_.chi2hi;
            reg.chi2hiread = true;
        });
    }
    step([&] {
        look_.t2 = studentat(n - 2);
        cls.tstudpt = *look_.t2;
    });
    step([&] { look_.q2lo = chi2at(n - 2).low; });
    step([&] { look_.q2hi = chi2at(n - 2).high; });
    step([&] {
        means_ = ranges(cls.meanslope, cls.meanintercept, reg.resstd, reg.ssx, reg.sumx, p, look_.t1, look_.chi2lo,
                        look_.chi2hi);
    });
    step([&] {
        points_ = ranges(cls.ptslope, cls.ptintercept, cls.ptsigma, cls.ptsxx, cls.totx, n, look_.t2, look_.q2lo,
                         look_.q2hi);
    });
}

void Tests::results()
{
    step([&] {
        bothscalemode(1);
        surfaces::drz_cls(PlotPicture, 0);
        ui::CommandButton &button = plot::window::mainplot().Commande1;
        button.setTop(button.Top() + 100);
        saved_ = surfaces::drz_getforecolor(PlotPicture, 0);
        resultline(msgtext(254));
        resultline(msgtext(255));
        resultline(QString());
    });
    step([&] {
        if (nodegreeleft()) {
            printrows(allpointsonly(points_, look_), saved_);
            return;
        }
        switch (studentcase(look_)) {
        case 1: printrows(case1(means_, points_, look_), saved_); break;
        case 2: printrows(case2(means_, look_), saved_); break;
        case 3: printrows(case3(points_, look_), saved_); break;
        case 4: printrows(case4(look_), saved_); break;
        default: break;
        }
    });
    if (nothingtested())
        return;
    const std::int32_t p = cls.nclassocc, n = cls.npts;
    const std::int32_t m = cls.fromsharing ? share.maxclasscount : cls.classsize;
    if (!oneclass())
        step([&] { look_.fc = fisherat(p * m - 2, 1); });
    step([&] { look_.fr = fisherat(n - 2, 1); });
    if (!nodegreeleft()) {
        step([&] { look_.f2c = fisherat(p * (m - 1), p - 2); });
        step([&] { look_.f2r = fisherat(n - p, p - 2); });
    }
    step([&] { printrows(commonrows(look_), saved_); });
    step([&] { verdict(look_, saved_); });
}

void Tests::run()
{
    bool goon = false;
    step([&] { goon = errorlevel(); });
    if (!goon || scope_.abandoned())
        return;
    step([] {
        surfaces::drz_cls(PlotPicture, 0);
        resultline(msgtext(253));
    });
    readtables();
    if (scope_.abandoned())
        return;
    results();
    if (scope_.abandoned())
        return;
    bool stop = false;
    step([&] { stop = waitplot(); });
    if (stop || scope_.abandoned())
        return;
    // The forecasts need t at N - 2 and the all-points line: without them
    // none is offered.
    if (look_.t2 && !nothingtested())
        clsinference();
}

} // namespace

void clstests()
{
    Tests tests;
    tests.run();
}

} // namespace stats::regression
