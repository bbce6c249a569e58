// quorel_mkxy: writes an xy data set from a plain text description.
//
//     quorel_mkxy <description.txt> <output.xy>
//
// The description is UTF-8 text, one statement per line; blank lines and
// lines starting with "#" are ignored. A statement is a keyword, blanks, and
// the rest of the line as its value.
//
// General statements come before the first curve:
//   title <text>           graph title (cut to 50 characters)
//   tag <text>             state tag, "00000" unless given ("88888": made by
//                          the grid)
//   <field> <value>        a field of the general record. Letters: xshift,
//                          yshift, xdates, filter, filterpos, xshiftupd, filteraxis, namesaxis,
//                          extcomments. Whole numbers: dateopt, ydigits,
//                          xdigits, coloropt, nlines, ncols, nnames. Numbers:
//                          xshiftval (or a date yyyy-mm-dd), filterscope,
//                          filterorigin.
//   curve <name>           starts a curve (at most 250, the most a plot lists);
//                          its statements follow:
//     weight <number>      weight of the curve (1 unless given)
//     color <whole>        colour number (0 unless given)
//     xshift <whole>       added to every x of the curve when the set is loaded
//     <x> <y>              a point, in point order; x is a number or a date
//                          yyyy-mm-dd, written as its day number (day 1 is
//                          1 January of year 1)
//     w <x> <weight>       a weight record for the point at x of this curve,
//                          given after that point; the record is numbered
//                          by the point's running record number in the set
// Anywhere:
//   comment <text>         the next of the 25 comment lines
//   label <text>           the next of the 25 labels of the non-numerical
//                          variable (nnames defaults to their count)
//
// Unless given: tag "00000", xshift and yshift "N", xdates, filter and
// xshiftupd "n", dateopt 1, ydigits and xdigits 4, coloropt 0, nlines 25,
// ncols 80, filterpos blank, filteraxis "Y", namesaxis "X", extcomments "0"
// (short comments; "X" or any character with the lowest bit of its code set
// gives the extended form), format mark "v6". `weighted` is "O" when a curve has
// weight records, else "n". Numbers use "." as decimal separator. Texts
// outside Windows-1252 are written as "?"; texts longer than their field are
// cut to it. Nothing is written when a line is wrong: the tool names the
// line on standard error and exits with 1.
#include "dataset/layout.h"
#include "dataset/links.h"
#include "dataset/records.h"
#include "dataset/state.h"
#include "platform/calc/calc.h"
#include "platform/runtime/vberror.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

namespace {

using namespace dataset;

constexpr int MaxCurves = 250;
const QRegularExpression kBlanks(QStringLiteral("\\s+"));

struct Curve {
    curverec rec;
    std::vector<pointrec> points;
    std::vector<weightrec> weights;
};

struct DataSet {
    generalrec general;
    std::vector<Curve> curves;
    QStringList comments;
    QStringList labels;
    bool nnamesGiven = false;
};

// A fault in the description, with the line it was found on.
struct DescriptionError {
    int line;
    QString message;
};

class Parser {
public:
    DataSet parse(QTextStream &in);

private:
    void statement(const QString &keyword, const QString &value);
    bool generalField(const QString &keyword, const QString &value);
    bool curveField(const QString &keyword, const QString &value);
    void point(const QString &keyword, const QString &value);
    void weightRecord(const QString &value);

    [[noreturn]] void fail(const QString &message) const { throw DescriptionError{line_, message}; }
    double number(const QString &text) const;
    double abscissa(const QString &text) const;
    template <typename Int>
    Int whole(const QString &text) const;
    QString letter(const QString &text) const;
    Curve &currentCurve();

    DataSet set_;
    int line_ = 0;
};

DataSet Parser::parse(QTextStream &in)
{
    set_.general = newgeneralrec();
    static const QRegularExpression split(QStringLiteral("^(\\S+)\\s*(.*)$"));
    while (!in.atEnd()) {
        const QString text = in.readLine();
        ++line_;
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch m = split.match(trimmed);
        statement(m.captured(1), m.captured(2));
    }
    return set_;
}

void Parser::statement(const QString &keyword, const QString &value)
{
    if (keyword == u"curve") {
        if (set_.curves.size() == MaxCurves)
            fail(QStringLiteral("more than %1 curves").arg(MaxCurves));
        Curve c;
        c.rec.name = value;
        c.rec.weight = 1;
        set_.curves.push_back(c);
    } else if (keyword == u"comment" || keyword == u"label") {
        QStringList &list = keyword == u"comment" ? set_.comments : set_.labels;
        if (list.size() == CommentCount)
            fail(QStringLiteral("more than 25 %1 lines").arg(keyword));
        list.append(value);
    } else if (keyword == u"w") {
        weightRecord(value);
    } else if (!(set_.curves.empty() ? generalField(keyword, value) : curveField(keyword, value))) {
        point(keyword, value);
    }
}

bool Parser::generalField(const QString &keyword, const QString &value)
{
    generalrec &g = set_.general;
    const QHash<QString, QString *> letters = {
        {QStringLiteral("xshift"), &g.xshift},       {QStringLiteral("yshift"), &g.yshift},
        {QStringLiteral("xdates"), &g.xdates},       {QStringLiteral("filter"), &g.filter},
        {QStringLiteral("filterpos"), &g.filterpos}, {QStringLiteral("xshiftupd"), &g.xshiftupd},
        {QStringLiteral("filteraxis"), &g.filteraxis},
        {QStringLiteral("namesaxis"), &g.namesaxis},
        {QStringLiteral("extcomments"), &g.extcomments},
    };
    const QHash<QString, std::int16_t *> integers = {
        {QStringLiteral("dateopt"), &g.dateopt},   {QStringLiteral("ydigits"), &g.ydigits},
        {QStringLiteral("xdigits"), &g.xdigits},   {QStringLiteral("coloropt"), &g.coloropt},
        {QStringLiteral("nlines"), &g.nlines},     {QStringLiteral("ncols"), &g.ncols},
        {QStringLiteral("nnames"), &g.nnames},
    };
    if (keyword == u"title")
        g.title = value;
    else if (keyword == u"tag")
        g.tag = value;
    else if (letters.contains(keyword))
        *letters.value(keyword) = letter(value);
    else if (integers.contains(keyword))
        *integers.value(keyword) = whole<std::int16_t>(value);
    else if (keyword == u"xshiftval")
        g.xshiftval = static_cast<float>(abscissa(value));
    else if (keyword == u"filterscope")
        g.filterscope = static_cast<float>(number(value));
    else if (keyword == u"filterorigin")
        g.filterorigin = number(value);
    else
        return false;
    set_.nnamesGiven = set_.nnamesGiven || keyword == u"nnames";
    return true;
}

bool Parser::curveField(const QString &keyword, const QString &value)
{
    curverec &c = currentCurve().rec;
    if (keyword == u"weight")
        c.weight = static_cast<float>(number(value));
    else if (keyword == u"color")
        c.color = whole<std::int16_t>(value);
    else if (keyword == u"xshift")
        c.xshift = whole<std::int32_t>(value);
    else
        return false;
    return true;
}

void Parser::point(const QString &keyword, const QString &value)
{
    if (set_.curves.empty() || value.isEmpty())
        fail(QStringLiteral("unknown statement \"%1\"").arg(keyword));
    const QStringList ys = value.split(kBlanks, Qt::SkipEmptyParts);
    if (ys.size() != 1)
        fail(QStringLiteral("a point is two values, x and y"));
    Curve &c = currentCurve();
    pointrec p;
    p.x = abscissa(keyword);
    p.y = number(ys.front());
    p.curve = static_cast<std::int16_t>(set_.curves.size());
    p.point = static_cast<std::int32_t>(c.points.size() + 1);
    p.filtercode = QStringLiteral("0");
    c.points.push_back(p);
}

void Parser::weightRecord(const QString &value)
{
    const QStringList parts = value.split(kBlanks, Qt::SkipEmptyParts);
    if (parts.size() != 2)
        fail(QStringLiteral("a weight record is \"w <x> <weight>\""));
    Curve &c = currentCurve();
    weightrec w;
    w.curve = static_cast<std::int16_t>(set_.curves.size());
    w.x = static_cast<float>(abscissa(parts[0]));
    w.weight = static_cast<float>(number(parts[1]));
    // The program finds a weight by its curve and abscissa, and the grid
    // deletes it with its point by the point's record number, so the
    // record names the point it weighs.
    const auto point = std::find_if(c.points.cbegin(), c.points.cend(),
                                    [&](const pointrec &p) { return static_cast<float>(p.x) == w.x; });
    if (point == c.points.cend())
        fail(QStringLiteral("no point of this curve before it has the abscissa %1").arg(parts[0]));
    std::int32_t before = 0;
    for (std::size_t i = 0; i + 1 < set_.curves.size(); ++i)
        before += static_cast<std::int32_t>(set_.curves[i].points.size());
    w.seqno = before + static_cast<std::int32_t>(point - c.points.cbegin()) + 1;
    c.weights.push_back(w);
}

Curve &Parser::currentCurve()
{
    if (set_.curves.empty())
        fail(QStringLiteral("a curve statement before any \"curve\" line"));
    return set_.curves.back();
}

double Parser::number(const QString &text) const
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        fail(QStringLiteral("\"%1\" is not a number").arg(text));
    return value;
}

// A date yyyy-mm-dd becomes its day number; anything else must be a number.
double Parser::abscissa(const QString &text) const
{
    static const QRegularExpression date(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch m = date.match(text);
    if (!m.hasMatch())
        return number(text);
    calc::CalcComponent &cc = calc::calcobj();
    const std::int32_t year = m.captured(1).toInt();
    const std::int16_t month = static_cast<std::int16_t>(m.captured(2).toInt());
    const std::int16_t day = static_cast<std::int16_t>(m.captured(3).toInt());
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1
        || day > lengths[month - 1] + (month == 2 ? cc.isleapyear(year) : 0))
        fail(QStringLiteral("\"%1\" is not a date").arg(text));
    return cc.daynumber(day, month, year);
}

template <typename Int>
Int Parser::whole(const QString &text) const
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        fail(QStringLiteral("\"%1\" is not a whole number of this field").arg(text));
    return static_cast<Int>(value);
}

QString Parser::letter(const QString &text) const
{
    if (text.size() != 1)
        fail(QStringLiteral("\"%1\" is not one character").arg(text));
    return text;
}

// Counts, running numbers and the flags that follow from the curves.
void complete(DataSet &set)
{
    generalrec &g = set.general;
    g.ncurves = static_cast<std::int16_t>(set.curves.size());
    std::int32_t weights = 0;
    for (Curve &c : set.curves) {
        c.rec.npoints = static_cast<std::int32_t>(c.points.size());
        c.rec.nweights = static_cast<std::int32_t>(c.weights.size());
        weights += c.rec.nweights;
    }
    g.weighted = weights > 0 ? QStringLiteral("O") : QStringLiteral("n");
    if (!set.nnamesGiven)
        g.nnames = static_cast<std::int16_t>(set.labels.size());
}

template <typename Comment>
void writeComments(files::ByteWriter &out, const DataSet &set)
{
    for (int m = 0; m < CommentCount; ++m) {
        Comment rec;
        rec.text = set.comments.value(m);
        rec.label = set.labels.value(m);
        write(out, rec);
    }
}

// The whole main file, section after section.
QByteArray image(const DataSet &set)
{
    QByteArray bytes;
    files::ByteWriter out(bytes);
    write(out, set.general);
    out.bytes(sectionMarker(1));
    for (const Curve &c : set.curves)
        write(out, c.rec);
    out.bytes(sectionMarker(2));
    for (const Curve &c : set.curves) {
        for (const pointrec &p : c.points)
            write(out, p);
    }
    out.bytes(sectionMarker(3));
    for (const Curve &c : set.curves) {
        for (const weightrec &w : c.weights)
            write(out, w);
    }
    out.bytes(sectionMarker(4));
    if (extendedComments(set.general.extcomments))
        writeComments<commentxrec>(out, set);
    else
        writeComments<commentrec>(out, set);
    out.bytes(sectionMarker(5));
    return bytes;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "quorel_mkxy: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: quorel_mkxy <description.txt> <output.xy>"));

    QFile description(args[1]);
    if (!description.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("%1: %2").arg(args[1], description.errorString()));
    QTextStream in(&description);
    DataSet set;
    try {
        set = Parser().parse(in);
        complete(set);
    } catch (const DescriptionError &e) {
        return fail(QStringLiteral("%1:%2: %3").arg(args[1]).arg(e.line).arg(e.message));
    } catch (const runtime::vberror &e) {
        return fail(QStringLiteral("%1: %2").arg(args[1], e.description()));
    }

    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(image(set)) < 0 || !out.commit())
        return fail(QStringLiteral("%1: %2").arg(args[2], out.errorString()));
    return 0;
}
