// The report of a regression by classes on the statistics log: the grouping
// into classes, the sums over the raw values and over the classes, the
// analyses of variance, both lines and the three Fisher tests at 95%. Its
// labels are the program's fixed French texts; the catalogue's pieces follow
// the language.
#include "stats/regression/classreport.h"

#include "stats/regression/regprivate.h"
#include "stats/regression/regression.h"

#include "messages/msgtext.h"
#include "platform/runtime/numtext.h"
#include "shell/diagnostics.h"

namespace stats::regression {

namespace {

using messages::msgtext;

constexpr std::int16_t StatisticsLog = 10;

// The base of the overload set: the label-and-value form below builds its text and ends here, so
// each line of the report passes through this one call to writediag.
void put(const QString &text)
{
    shell::writediag(StatisticsLog, text);
}

// The known test comes before CStr so that a value which could not be computed shows as the n/a
// text and not as its marker number.
QString D(double value)
{
    return known(value) ? runtime::CStr(value) : NotAvailable;
}
// A separate float form for the Fisher values, which clsresults stores as floats: passed to D,
// 3.84f would widen to the double 3.8399999141693115.
QString S(float value)
{
    return known(value) ? runtime::CStr(value) : NotAvailable;
}
QString I(std::int32_t value)
{
    return runtime::CStr(int(value));
}

// Both rows are 33 stars whatever the length of the title, so a long title runs past them.
void heading(const QString &title)
{
    const QString stars(33, QLatin1Char('*'));
    put(stars);
    put(title);
    put(stars);
}

// The label must end in a zero character, as the u"..." literals do, since fromUtf16 gets no
// length.
void put(const char16_t *label, double value)
{
    put(QString::fromUtf16(label) + D(value));
}

// Classes count from 1, and copyresults sizes both arrays to cls.nclasses, so n must not exceed
// that count. With n at 0 both loops write nothing and only the totals appear.
void grouping(std::int16_t n)
{
    const clsresrec &r = clsresbuf;
    heading(QStringLiteral("A-REGROUPEMENT DES VALEURS PAR CLASSES : "));
    put(QStringLiteral("nombre valeurs : ") + I(r.npts));
    for (int i = 1; i <= n; ++i)
        put(QStringLiteral("profondeur classes :  ") + I(i) + QStringLiteral(" : ") + I(r.classn[i]));
    // An empty class prints a mean of 0 here, not n/a, because copyresults stores 0.0 for it; only
    // its depth of 0 in the lines above tells it from a true mean of 0.
    for (int i = 1; i <= n; ++i)
        put(QStringLiteral("moyenne des y par classe : ") + I(i) + QStringLiteral(" : ") + D(r.classmeany[i]));
    put(QStringLiteral("nombre de classes : ") + I(r.nclasses));
    put(QStringLiteral("nombre de classes non vides : ") + I(r.nclassocc));
}

void sums()
{
    const clsresrec &r = clsresbuf;
    heading(QStringLiteral("B-VALEURS BRUTES : "));
    put(u"somme des valeurs x brutes : ", r.totx);
    put(u"somme des valeurs y brutes : ", r.toty);
    put(u"somme des valeurs x centrées  : ", r.ptsumxc);
    put(u"somme des valeurs y centrées  : ", r.ptsumyc);
    put(u"somme des produits des valeurs x,y centrées  : ", r.ptsxy2);
    put(u"somme des valeurs x² centrées  : ", r.ptsxx2);
    put(u"somme des valeurs y² centrées  : ", r.ptsyy2);
    put(u"covariance x,y  : ", r.classcovxy);
    put(u"variance des valeurs x : ", r.classvarx);
    put(u"variance des valeurs y : ", r.classvary);
    heading(QStringLiteral("C-VALEURS AGREGEES PAR CLASSES : "));
    put(u"somme des moyennes des x des classes : ", r.sumx);
    put(u"somme des x centrés des classes : ", r.sumxc);
    put(u"somme des moyennes y des classes : ", r.sumy);
    put(u"somme des y centrés des classes : ", r.sumyc);
    put(u"somme des produits x, y centrés des classes : ", r.spxy);
    put(u"somme des produits x, y des classes : ", r.sumxy);
    put(u"somme des valeurs x² des classes : ", r.sumx2);
    put(u"somme des valeurs y² des classes : ", r.sumy2);
}

void variances()
{
    const clsresrec &r = clsresbuf;
    heading(QStringLiteral("D-VARIANCE UNI-DIMENSIONNELLE ANALYSE INTER/INTRA CLASSES : "));
    put(u"somme des carrés expliqués par moyennes conditionnelles  : ", r.meanreg);
    put(u"somme des carrés totaux  : ", r.classss);
    put(u"somme des carrés résiduels intra-classes : ", r.meanres);
    heading(QStringLiteral("E-VARIANCE  : ANALYSE PAR LA REGRESSION LINEAIRE SUR MOYENNES DES CLASSES : "));
    put(u"somme des carrés expliqués par regression linéaire (scem) : ", r.meanssreg);
    put(u"somme des carrés résiduels (scrm) : ", r.meanssz);
    put(u"somme des carrés totaux (sctm) : ", r.meanssy);
    heading(QStringLiteral("F-VARIANCE  : ANALYSE PAR LA REGRESSION LINEAIRE NON AGREGEE : "));
    put(u"somme des carrés expliqués par regression linéaire (sceb) : ", r.ssregpt);
    put(u"somme des carrés totaux (sctb) : ", r.sstotpt);
    heading(QStringLiteral("G-VARIANCE  : ANALYSE PAR REGRESSION LINEAIRE & MOYENNES CONDITIONNELLES : "));
    put(u"Valeur S1 (reg. lin. inter-classes) : ", r.ssregm);
    put(u"Valeur S2 (reg. lin. par classes) : ", r.sslof);
    // sswithin is a copy of cls.scr made in copyresults, so S3 changes with that sum and is not
    // worked out separately.
    put(u"Valeur S3 (variance intra-classes) : ", r.sswithin);
    put(u"Valeur S4 (variance totale) : ", r.sstot);
}

// A test line, left out when the statistic or the table value is missing:
// nothing could be concluded.
void testline(double statistic, float table, bool above, const char16_t *positive, const char16_t *negative)
{
    // A Fisher value stays Missing when its degrees fall below 1 or the user gave up typing it.
    // With 2 occupied classes, for example, p - 2 is 0 and the linearity line is left out.
    if (!known(statistic) || !known(table))
        return;
    // The statistic is brought to the table's precision before comparing. A double 3.84 is greater
    // than 3.84f, so unrounded it would pass against an equal table value; rounded, the two are
    // equal and the strict comparison gives the negative text in either direction.
    const float rounded = float(statistic);
    const bool passed = above ? rounded > table : rounded < table;
    put(QString::fromUtf16(passed ? positive : negative) + D(statistic));
}

void significance()
{
    const clsresrec &r = clsresbuf;
    heading(QStringLiteral("H-SIGNIFICATION DE LA REGRESSION LINEAIRE : "));
    put(u"coefficient directeur de la droite de régression selon valeurs brutes : ", r.ptslope);
    put(u"constante de la droite de régression selon valeurs brutes : ", r.ptintercept);
    put(u"coefficient directeur de la droite de régression selon valeurs par classes : ", r.meanslope);
    put(u"constante de la droite de régression selon valeurs par classes : ", r.meanintercept);
    const std::int32_t d = r.npts - 2;
    // The sum is (p - 2) + (N - p), which is again N - 2, the denominator clsresults uses for
    // fishermean. With 20 points in 6 occupied classes, 4 + 14 gives 18, the same as d.
    const std::int32_t e = r.dflin + r.dfres;
    const QString degrees = msgtext(1453) + QStringLiteral(" : ");
    put(QStringLiteral("Valeur table de Fisher à 95% pour évaluer signif. reg lin. pour valeurs brutes : "));
    put(degrees + I(d) + msgtext(1456) + QStringLiteral(" F(") + I(r.df1) + QStringLiteral(",") + I(d)
        + QStringLiteral(") : ") + S(r.fisherpt));
    // These degrees equal those of the raw-value line, yet the two table values can differ: above
    // 1000 points clsresults sets fisherpt to 3.84 but still looks up or asks for fishermean.
    put(QStringLiteral("Valeur table de Fisher à 95% pour évaluer signif. reg lin. par classes : "));
    put(degrees + I(e) + msgtext(1456) + QStringLiteral(" F(") + I(r.df1) + QStringLiteral(",") + I(e)
        + QStringLiteral(") : ") + S(r.fishermean));
    put(QStringLiteral("Valeur table de Fisher à 95% pour évaluer linéarité : "));
    put(degrees + I(r.dflin) + QStringLiteral(" , ") + msgtext(1459) + QStringLiteral(" : ") + I(r.dfres)
        + QStringLiteral(" F(") + I(r.dflin) + QStringLiteral(",") + I(r.dfres) + QStringLiteral(") : ")
        + S(r.fisherlin));
    put(QStringLiteral("Dans les résultats ci-dessous rapport mesure décomposition en classes."));
    put(QStringLiteral("Dans les résultats ci-dessous coefficient mesure la regression linéaire."));
    put(QStringLiteral("Le mode de calcul entre parenthèses indique seulement le rapport des valeurs concernées."));
    testline(r.fmean, r.fishermean, true, u"test positif de signification regression linéaire (en classes) : ",
             u"test négatif de signification regression linéaire (en classes) : ");
    testline(r.fpt, r.fisherpt, true, u"test positif de signification regression linéaire (en brut) : ",
             u"test négatif de signification regression linéaire (en brut) : ");
    // The direction is reversed for linearity: a statistic below the table value means the class
    // means do not depart significantly from a line, so the positive text goes with the smaller
    // value.
    testline(r.flin, r.fisherlin, false, u"test positif de linéarité de la relation (en classes) : ",
             u"test négatif de linéarité de la relation (en classes) : ");
}

} // namespace

// Everything is read from clsresbuf, so clsresults must have filled it for the same run first; the
// report changes nothing in the record.
void clsreport(std::int16_t n)
{
    grouping(n);
    sums();
    variances();
    significance();
}

} // namespace stats::regression
