// The listing program: the texts of its lines from tables of cases, and
// whole runs driven through the prompt window by the script on small data
// sets made byte by byte, their pages read back from the calls on the plot
// window's picture and their prints from the calls on the printer.
#include "listing/intero.h"

#include "editing/editing.h"
#include "editing/links.h"
#include "dataset/dataset.h"
#include "messages/errors.h"
#include "messages/links.h"
#include "messages/msgstate.h"
#include "messages/msgtext.h"
#include "messages/prompt.h"
#include "messages/result.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "plot/window/window.h"
#include "shell/feuille6.h"
#include "shell/links.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"
#include "platform/calc/calc.h"
#include "platform/companion/settings.h"
#include "platform/files/filenum.h"
#include "platform/printer/printer.h"
#include "platform/runtime/cp1252.h"
#include "platform/ui/script.h"
#include "tests/common/pixels.h"
#include "tests/common/programstate.h"
#include "tests/common/testenv.h"
#include "tests/editing/xyfixture.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using dataset::ds;
using listing::li;
using messages::msg;
using namespace xyfixture;

// A statistics set as the listing reads it: its header, one byte, then its
// value records, their spare bytes zero.
template <typename Value, typename Header, typename T>
QByteArray statset(const Header &header, const std::vector<T> &values)
{
    QByteArray bytes;
    files::ByteWriter out(bytes);
    dataset::write(out, header);
    bytes += ' ';
    for (const T value : values) {
        Value r;
        r.value = value;
        r.spare = QString(4, QChar(0));
        bytes += dataset::encode(r);
    }
    return bytes;
}

// --- texts of the lines -----------------------------------------------------------------

TEST(DigitsText, EveryCodeFrom0To90)
{
    // The texts by the table of codes: a plain count, or a+b for 10a + b + 10.
    auto expected = [](int c) -> QString {
        if (c >= 2 && c <= 6)
            return QString::number(c);
        if (c >= 7 && c <= 9)
            return QStringLiteral("7");
        if (c >= 17 && c <= 19)
            return QStringLiteral("0+7");
        struct Band {
            int from, to, a;
        };
        const Band bands[] = {{12, 16, 0}, {21, 26, 1}, {30, 35, 2}, {40, 44, 3}, {50, 53, 4}, {60, 62, 5},
                              {70, 71, 6}, {80, 80, 7}};
        for (const Band &b : bands) {
            if (c >= b.from && c <= b.to)
                return QStringLiteral("%1+%2").arg(b.a).arg(c - 10 * b.a - 10);
        }
        return QStringLiteral("0");
    };
    for (int c = 0; c <= 90; ++c) {
        SCOPED_TRACE(c);
        std::int16_t code = std::int16_t(c);
        EXPECT_EQ(editing::digitstext(code), expected(c));
    }
}

TEST(PadName, DotsByLength)
{
    struct Row {
        int length;
        int padded;
    };
    for (const Row row : {Row{10, 30}, Row{11, 20}, Row{20, 20}, Row{21, 21}}) {
        SCOPED_TRACE(row.length);
        const QString name(row.length, u'n');
        const QString padded = listing::padname(name);
        EXPECT_EQ(padded.size(), row.padded);
        EXPECT_TRUE(padded.startsWith(name));
        EXPECT_EQ(padded.mid(row.length), QString(row.padded - row.length, u'.'));
    }
}

TEST(PageLines, ByScreenHeightAndFontSize)
{
    struct Row {
        int height;
        float size;
        int lines;
    };
    // 20 * height / 640 truncated, then * 8 / size truncated.
    const Row rows[] = {{768, 8, 24}, {768, 12, 16}, {600, 8, 18}, {600, 12, 12}, {1024, 8, 32}, {1024, 12, 21}};
    const std::int16_t kept = shell::shell.scrheight;
    const messages::ResultFontState font = messages::resfont;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.height * 100 + int(row.size));
        shell::shell.scrheight = std::int16_t(row.height);
        messages::resfont.plotfontsize = row.size;
        EXPECT_EQ(listing::pagelines(20), row.lines);
    }
    shell::shell.scrheight = kept;
    messages::resfont = font;
}

TEST(CurveLine, ByScreenWidth)
{
    dataset::curverec curve;
    curve.npoints = 41;
    curve.name = QStringLiteral("a name of twenty-four ch").leftJustified(40);
    curve.weight = 1.5;
    curve.nweights = 3;
    curve.color = 9;
    curve.xshift = 2;
    struct Row {
        int width;
        QString name;
        bool total;
    };
    const Row rows[] = {{600, QStringLiteral("a name of twenty-fou"), false},
                        {640, QStringLiteral("a name of twenty-four ch"), false},
                        {799, QStringLiteral("a name of twenty-four ch"), false},
                        {800, QStringLiteral("a name of twenty-four ch"), true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.width);
        const QStringList pieces = listing::curvepieces(2, curve, 50, row.width);
        ASSERT_EQ(pieces.size(), 2);
        EXPECT_EQ(pieces[0], messages::msgtext(577) + QStringLiteral("2  ") + messages::msgtext(662)
                                 + QStringLiteral("41  ") + messages::msgtext(757) + QStringLiteral("1.5  ")
                                 + messages::msgtext(1113) + QStringLiteral("3  ") + messages::msgtext(758)
                                 + listing::padname(row.name));
        const QString head = messages::msgtext(759) + QStringLiteral("9  ") + messages::msgtext(663);
        EXPECT_EQ(pieces[1], row.total ? head + QStringLiteral("\t2     ") + messages::msgtext(918) + QStringLiteral(" 50")
                                       : head + QStringLiteral("2"));
    }
}

TEST(PointLine, PiecesAndDatedAbscissae)
{
    const dataset::pointrec kept = ds.pointbuf;
    calc::CalcComponent &c = calc::calcobj();
    // An even day number and the next one: a half rounds to the even day.
    std::int32_t even = c.daynumber(14, 3, 2021);
    if (even % 2 != 0)
        even = c.daynumber(15, 3, 2021);
    const QString evendate = QStringLiteral("%1/3/2021").arg(c.dayofmonth(even));
    const QString nextdate = QStringLiteral("%1/3/2021").arg(c.dayofmonth(even + 2));
    struct Row {
        double x;
        bool dated;
        QString shown;
    };
    const Row rows[] = {{even + 0.5, true, evendate},
                        {even + 1.5, true, nextdate},
                        {even + 0.4, true, evendate},
                        {2.5, false, QStringLiteral("2.5")}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(listing::abscissatext(row.x, row.dated), row.shown);
    }
    ds.pointbuf = point(2, 7);
    ds.pointbuf.x = even + 0.5;
    ds.pointbuf.indicator = QStringLiteral("c a");
    msg.listfrom = 12;
    li.weighttext = QStringLiteral("n/a");
    EXPECT_EQ(listing::pointline(true),
              QStringLiteral("enr. :12     courbe/curve  : 2     point   :7      absc. :") + evendate
                  + QStringLiteral("           ordo. :207.25      poids :n/a     0     c a"));
    ds.pointbuf = kept;
    msg.listfrom = 0;
}

TEST(PaperPages, CapacityByOrientationAndFontSize)
{
    struct Row {
        bool portrait;
        float size;
        int lines;
    };
    for (const Row row : {Row{true, 8, 79}, Row{false, 8, 50}, Row{true, 12, 52}, Row{false, 12, 33}}) {
        SCOPED_TRACE(int(row.size) * 10 + row.portrait);
        EXPECT_EQ(int(listing::papercapacity(row.portrait, row.size)), row.lines);
    }
}

TEST(CommentChunks, FoldingByWidth)
{
    EXPECT_EQ(listing::commentchunks(QString(), 60), QStringList{QString()});
    EXPECT_EQ(listing::commentchunks(QStringLiteral("abcdef"), 3), (QStringList{"abc", "def"}));
    const QStringList chunks = listing::commentchunks(QString(150, u'x'), 96);
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_EQ(chunks[0].size(), 96);
    EXPECT_EQ(chunks[1].size(), 54);
}

TEST(Catalogue, PaddingAndTabs)
{
    struct Row {
        QString name;
        int title;
        QString tabs;
    };
    const Row rows[] = {{QStringLiteral("a.xy"), 24, QStringLiteral("\t\t\t")},
                        {QStringLiteral("abcdefghijklmnopqrstuvwxyz1234.xy"), 25, QStringLiteral("\t\t")}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.title);
        const QString title = QString(row.title, u't').leftJustified(50);
        const QString name = row.name.size() < 20 ? row.name.leftJustified(20) : row.name;
        EXPECT_EQ(listing::catalogueline(row.name, title, 3),
                  QStringLiteral("----- ") + name + u'\t' + QString(row.title, u't').leftJustified(60) + row.tabs
                      + u'3');
        EXPECT_EQ(listing::cataloguefileline(row.name, title, 3),
                  QStringLiteral("----- ") + name + u'\t' + title + QStringLiteral("\t3"));
    }
}

// --- whole runs ---------------------------------------------------------------------

class InteroTest : public testenv::ProgramStateTest {
protected:
    void SetUp() override
    {
        ProgramStateTest::SetUp();
        li = {};
        shell::shell.scrwidth = 1024;
        shell::shell.scrheight = 768;
        messages::links.clearconsole = [] { surfaces::drz_cls(11, 0); };
        messages::links.printconsole = [](const QString &text) { surfaces::drz_print(11, 0, text, 0, 0); };
        messages::links.hasuserfont = [] { return true; };
        messages::links.userfont = [this] {
            messages::ResultFont font;
            font.name = QStringLiteral("arial");
            font.size = fontsize;
            return font;
        };
        messages::links.modword = []() -> QString & { return shell::shell.modword; };
        messages::links.ncurves = [] { return listing::jumpcurves(); };
        messages::links.pointsupto = [](int curves) { return listing::jumppoints(curves); };
        // The plain set-up the printing subsystem stands on: the current
        // printer's dialog, print to file hidden, Cancel raising 32755.
        shell::links.setupprint = [] {
            shell::aboutwindow().Load();
            ui::CommonDialog &dialog = shell::aboutwindow().Dialogue1;
            dialog.Flags |= 0x100000;
            dialog.CancelError = true;
            dialog.ShowPrinter();
        };
        printer::Printer().setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        printer::Printer().setRecorder(&printed);
        plot::window::mainplot().Image1.setRecorder(&shown);
        shell::aboutwindow().Dialogue1.Copies = 1;
    }
    void TearDown() override
    {
        plot::window::mainplot().Image1.setRecorder(nullptr);
        printer::Printer().setRecorder(nullptr);
        if (printer::Printer().documentOpen())
            printer::Printer().KillDoc();
        ProgramStateTest::TearDown();
        messages::links = {};
        shell::links = {};
        li = {};
    }

    QString makeset(const SetSpec &spec)
    {
        // Each set is chosen afresh: nothing of the set listed before is kept.
        dataset::closefile(0);
        ds = {};
        dataset::choice = {};
        messages::resetstate();
        file = dir.filePath(QStringLiteral("listed%1.xy").arg(QChar(u'a' + made++)));
        write(file, make(spec).main());
        return file;
    }

    static void proceed() { answer(QStringLiteral("click Feuille3.Commande1")); }
    // The notice, then path chosen in the open dialog.
    static void choose(const QString &path)
    {
        box("ok");
        answer(QStringLiteral("dialog ") + path);
    }
    // The listing run with its answers queued: every one of them taken.
    void runs()
    {
        listing::progintero();
        expectScriptClean();
    }
    // A first run of the default set stopped at its first question: the set
    // stays chosen and split into its members.
    void splitdefaultset()
    {
        makeset({});
        choose(file);
        answer(QStringLiteral("click Feuille3.Commande3"));
        box("ok");
        runs();
    }
    // The answers of a second run on the set still in use, up to its reading
    // of the members.
    void reopen()
    {
        messages::resetop();
        shown.clear();
        box("ok");
        box("yes");
        box("ok");
    }
    static void proceed(int times)
    {
        for (int i = 0; i < times; ++i)
            proceed();
    }

    // The pauses of a range of records on pages of pagelen lines: the first
    // page's title and blank line leave room for pagelen - 1 records before
    // the pause, each later page for pagelen.
    static int pauses(int records, int pagelen)
    {
        return records < pagelen - 1 ? 0 : 1 + (records - (pagelen - 1)) / pagelen;
    }
    // The file kinds' notice, the set, the general-data question.
    void start(const QString &only = QString())
    {
        choose(file);
        reply(only);
    }
    // The names page, the comments and the end of the data.
    static void finish() { proceed(3); }

    // The printed texts on the page, in order, and the page clearings as "Cls".
    QStringList page() const
    {
        QStringList lines;
        for (const QString &call : shown) {
            if (call == QLatin1String("Cls"))
                lines << call;
            else if (call.startsWith(QLatin1String("Print ")))
                lines << call.mid(6);
        }
        return lines;
    }
    int shownat(const QString &start) const
    {
        const QStringList lines = page();
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].trimmed().startsWith(start))
                return i;
        }
        return -1;
    }
    // The record numbers of the listed points, in order.
    std::vector<int> listedpoints() const
    {
        std::vector<int> records;
        for (const QString &line : page()) {
            if (line.startsWith(QLatin1String("enr. :")))
                records.push_back(line.mid(6, line.indexOf(u' ', 6) - 6).toInt());
        }
        return records;
    }
    QStringList paper() const
    {
        QStringList calls;
        QString line;
        for (const QString &call : printed) {
            if (call.startsWith(QLatin1String("Print "))) {
                QString text = call.mid(6);
                if (text.endsWith(u';')) {
                    line += text.chopped(1);
                    continue;
                }
                calls << line + text;
                line.clear();
            } else if (call == QLatin1String("NewPage") || call == QLatin1String("EndDoc")) {
                calls << call;
            }
        }
        return calls;
    }
    int printedcount(const QString &start) const
    {
        int n = 0;
        for (const QString &line : paper())
            n += line.startsWith(start) ? 1 : 0;
        return n;
    }

    QString file;
    int made = 0;
    float fontsize = 8;
    std::vector<QString> shown, printed;
};

TEST_F(InteroTest, TheWeightsFollowTheCurvesOrThePointsByThePageLength)
{
    struct Row {
        const char *name;
        int weights;
        const char *only;
    };
    // Page length 24: the coordinates pause after records 23 and 46, the
    // weights after their record 25.
    const Row rows[] = {{"ten, all", 10, ""}, {"ten, general only", 10, "y"}, {"thirty, all", 30, ""},
                        {"thirty, general only", 30, "y"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetSpec spec;
        spec.counts = {row.weights, 3};
        spec.weights = true;
        makeset(spec);
        shown.clear();
        const bool only = *row.only != '\0';
        const bool fit = row.weights <= 24;
        start(QString::fromLatin1(row.only));
        proceed(2);
        if (fit)
            proceed();
        if (!only) {
            reply(QString());
            proceed((row.weights + 3) / 23 + 1);
            if (!fit)
                proceed(2);
        }
        finish();
        runs();
        const int weights = shownat(QStringLiteral("weight values file"));
        const int points = shownat(messages::msgtext(1392));
        const int names = shownat(messages::msgtext(911));
        ASSERT_GT(names, 0);
        EXPECT_EQ(points > 0, !only);
        EXPECT_EQ(weights > 0, fit || !only);
        if (weights > 0 && points > 0) {
            EXPECT_EQ(weights < points, fit);
        }
        EXPECT_EQ(li.pagelen, 24);
        EXPECT_EQ(msg.printlist, QLatin1String("n"));
        ui::Script::instance().reset();
    }
}

TEST_F(InteroTest, RangesRefuseWhatIsNotARecordNumber)
{
    makeset({});
    start();
    proceed(3);
    reply(QStringLiteral("y"));
    // first: not whole, not a number, 0 and 16 out of range, then 3
    replies({QStringLiteral("2.5"), QStringLiteral("x"), QStringLiteral("0")});
    box("ok");
    reply(QStringLiteral("16"));
    box("ok");
    reply(QStringLiteral("3"));
    // last: below the first, beyond the records, then 5
    reply(QStringLiteral("2"));
    box("ok");
    reply(QStringLiteral("99"));
    box("ok");
    reply(QStringLiteral("5"));
    box("yes");
    // a second range with the defaults: every record
    reply(QString());
    reply(QString());
    box("no");
    proceed();
    finish();
    runs();
    std::vector<int> expected{3, 4, 5};
    for (int k = 1; k <= 15; ++k)
        expected.push_back(k);
    EXPECT_EQ(listedpoints(), expected);
}

TEST_F(InteroTest, TheJumpGoesOnAfterTheRecordOrAtTheCurve)
{
    struct Row {
        const char *name;
        std::vector<QString> answers;  // typed into the jump's question
        int next;                      // the record listed after the pause
    };
    // Curves of 30, 4 and 6 points: the first pause follows record 23.
    const Row rows[] = {{"a point", {QStringLiteral("p35")}, 36},
                        {"a curve", {QStringLiteral("C2")}, 31},
                        {"the first curve", {QStringLiteral("C1")}, 1},
                        {"point 0", {QStringLiteral("P0")}, 1},
                        {"another letter, a curve beyond the count",
                         {QStringLiteral("Q5"), QStringLiteral("C4"), QStringLiteral("C3")},
                         35}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetSpec spec;
        spec.counts = {30, 4, 6};
        makeset(spec);
        shown.clear();
        start();
        proceed(3);
        reply(QString());
        answer(QStringLiteral("mouse Feuille3.Commande1 up 10 10 right"));
        for (const QString &typed : row.answers)
            reply(typed);
        // the pauses left: every page after the jump
        proceed(row.next + 23 <= 40 ? 1 : 0);
        proceed();
        finish();
        runs();
        const std::vector<int> records = listedpoints();
        ASSERT_GT(records.size(), 23U);
        EXPECT_EQ(records[22], 23);
        EXPECT_EQ(records[23], row.next);
        EXPECT_EQ(records.back(), 40);
        ui::Script::instance().reset();
    }
}

TEST_F(InteroTest, AnEmptyCurveMemberEndsTheRunAndStays)
{
    // A first run stopped at its first question leaves the set chosen and
    // split into its members; its curve member is then emptied.
    splitdefaultset();
    const QString curves = ds.setfile2;
    write(curves, QByteArray());
    reopen();
    listing::progintero();
    EXPECT_EQ(ui::Script::instance().answered().back().text, messages::msgtext(36));
    expectScriptClean();
    EXPECT_TRUE(QFile::exists(curves));
    EXPECT_EQ(shownat(messages::msgtext(231)), -1);
}

TEST_F(InteroTest, AGeneralMemberOfTwoRecordsBringsTheFileChoiceBack)
{
    splitdefaultset();
    const QString general = ds.setfile3;
    write(general, read(general) + read(general));
    const QString other = dir.filePath(QStringLiteral("other.xy"));
    write(other, make({}).main());
    reopen();
    // the file choice again: another set, closed at the first question
    box("ok");
    box("no");
    answer(QStringLiteral("dialog ") + other);
    answer(QStringLiteral("click Feuille3.Commande3"));
    box("ok");
    runs();
    const auto &boxes = ui::Script::instance().answered();
    std::size_t refused = 0;
    while (refused < boxes.size() && boxes[refused].text != messages::msgtext(36))
        ++refused;
    ASSERT_LT(refused + 1, boxes.size());
    EXPECT_EQ(boxes[refused].caption, messages::msgtext(58));
    EXPECT_EQ(boxes[refused + 1].text, messages::msgtext(16));
    EXPECT_EQ(shownat(messages::msgtext(231)), -1);
}

// --- the printing dialogue --------------------------------------------------------------

class InteroPrintTest : public InteroTest {
protected:
    // A screen run of the default set with printing asked at the end of the
    // data, the print dialog answered with dialog.
    void toprintdialog(const QString &dialog)
    {
        makeset({});
        start();
        proceed(3);
        reply(QString());
        proceed(3);
        answer(QStringLiteral("click Feuille3.Commande4"));
        proceed();
        answer(QStringLiteral("dialog ") + dialog);
    }
    // The same, printed, then the page portrait or not.
    void screenthenprint(bool portrait = true, const QString &dialog = QStringLiteral("print"))
    {
        toprintdialog(dialog);
        reply(portrait ? QString() : QStringLiteral("n"));
    }
    // The sections' first lines in the order printed, with the document ends.
    QStringList sections() const
    {
        const QStringList heads{QStringLiteral(" GENERAL DATA"), messages::msgtext(243), messages::msgtext(244),
                                messages::msgtext(911), messages::msgtext(237), QStringLiteral("EndDoc")};
        QStringList found;
        for (const QString &line : paper()) {
            // the dialogue ends a pending document before it asks anything
            if (found.isEmpty() && line == QLatin1String("EndDoc"))
                continue;
            if (heads.contains(line))
                found << line;
        }
        return found;
    }
};

TEST_F(InteroPrintTest, TheMenuRefusesOtherAnswersAndPrintsEachChoice)
{
    const QString general = QStringLiteral(" GENERAL DATA"), curves = messages::msgtext(243),
                  points = messages::msgtext(244), names = messages::msgtext(911),
                  comments = messages::msgtext(237), end = QStringLiteral("EndDoc");
    struct Row {
        int choice;
        QStringList sections;
    };
    const Row rows[] = {{1, {general, end}},
                        {2, {curves, end}},
                        {3, {points, end}},
                        {4, {comments, end}},
                        {5, {names, end}},
                        {6, {general, curves, points, names, comments, end}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.choice);
        printed.clear();
        screenthenprint();
        if (row.choice == 1) {
            // "7" and "2.5" are refused with message 18
            reply(QStringLiteral("7"));
            box("ok");
            reply(QStringLiteral("2.5"));
            box("ok");
        }
        reply(QString::number(row.choice));
        if (row.choice == 3 || row.choice == 6)
            reply(QString());
        runs();
        EXPECT_EQ(sections(), row.sections);
        if (row.choice == 3 || row.choice == 6) {
            EXPECT_EQ(printedcount(QStringLiteral("enr./record :")), 15);
        }
        EXPECT_EQ(msg.printlist, QLatin1String("n"));
        ui::Script::instance().reset();
    }
}

TEST_F(InteroPrintTest, EachCopyIsItsOwnDocument)
{
    // Two copies chosen in the print dialog, as the dialog leaves them.
    shell::aboutwindow().Dialogue1.Copies = 2;
    screenthenprint(true, QStringLiteral("copies=2"));
    reply(QStringLiteral("4"));
    runs();
    const QString comments = messages::msgtext(237);
    EXPECT_EQ(sections(), (QStringList{comments, QStringLiteral("EndDoc"), comments, QStringLiteral("EndDoc")}));
    EXPECT_EQ(printedcount(QStringLiteral("1 comment 1")), 2);
}

TEST_F(InteroPrintTest, RangesOnPaperFindTheirWeightsInAnyOrder)
{
    SetSpec spec;
    spec.counts = {12, 3};
    spec.weights = true;
    makeset(spec);
    start();
    proceed(3);
    reply(QString());
    proceed(3);
    answer(QStringLiteral("click Feuille3.Commande4"));
    proceed();
    answer(QStringLiteral("dialog print"));
    replies({QString(), QStringLiteral("3"), QStringLiteral("y"), QStringLiteral("10"), QStringLiteral("12")});
    box("yes");
    reply(QStringLiteral("5"));
    reply(QStringLiteral("8"));
    box("no");
    runs();
    QStringList weights;
    for (const QString &line : paper()) {
        if (line.startsWith(QLatin1String("enr./record :")))
            weights << line.mid(7 + line.indexOf(QLatin1String("poids :"))).section(u' ', 0, 0);
    }
    EXPECT_EQ(weights, (QStringList{"5", "5.5", "6", "2.5", "3", "3.5", "4"}));
}

TEST_F(InteroPrintTest, PaperPagesByFontSizeAndOrientation)
{
    struct Row {
        float size;
        bool portrait;
        int perpage;
    };
    // 100 points: a new page once the counter passes 79 or 50 (size 8),
    // 52.7 or 33.3 (size 12), whatever the height of the font's lines.
    for (const Row row : {Row{8, true, 79}, Row{8, false, 50}, Row{12, true, 52}, Row{12, false, 33}}) {
        SCOPED_TRACE(int(row.size) * 10 + row.portrait);
        fontsize = row.size;
        printed.clear();
        const qsizetype placed = printer::Printer().printedPlaces().size();
        SetSpec spec;
        spec.counts = {100};
        makeset(spec);
        start();
        proceed(3);
        reply(QString());
        // 24 lines a page at size 8 on the 768-pixel screen
        proceed(pauses(100, int(24 * 8 / row.size)));
        answer(QStringLiteral("click Feuille3.Commande4"));
        proceed();
        proceed(3);
        answer(QStringLiteral("dialog print"));
        reply(row.portrait ? QString() : QStringLiteral("n"));
        reply(QStringLiteral("3"));
        reply(QString());
        runs();
        // the points between the heading and the first new page
        const QStringList lines = paper();
        const int first = int(lines.indexOf(messages::msgtext(244)));
        const int page = int(lines.indexOf(QStringLiteral("NewPage"), first));
        ASSERT_GT(page, first);
        EXPECT_EQ(page - first - 1, row.perpage);
        // every point line begins on the paper, below the one before it on
        // its page, and ends on it
        const printer::PrinterObject &paper = printer::Printer();
        const double bottom = paper.ScaleTop() + paper.ScaleHeight();
        double above = -1;
        int points = 0;
        for (const QString &place : paper.printedPlaces().mid(placed)) {
            if (!place.section(u' ', 2).startsWith(QLatin1String("enr./record :")))
                continue;
            const double y = place.section(u' ', 1, 1).toDouble();
            EXPECT_TRUE(y > above || points % row.perpage == 0) << place.toStdString();
            EXPECT_LE(y + paper.TextHeight(QStringLiteral("X")), bottom + 0.5) << place.toStdString();
            above = y;
            ++points;
        }
        EXPECT_EQ(points, 100);
        EXPECT_EQ(printedcount(QStringLiteral("enr./record :")), 100);
        ui::Script::instance().reset();
    }
}

} // namespace

namespace {

// --- the general page, the comments, the statistics sets -------------------------------

class InteroPageTest : public InteroTest {
protected:
    // A member file of the given bytes open under fileno as random records.
    void member(int fileno, const QByteArray &bytes, int length)
    {
        const QString path = dir.filePath(QStringLiteral("member%1").arg(fileno));
        write(path, bytes);
        ASSERT_EQ(dataset::openfile(0, path, fileno, QStringLiteral("r"), length, 0), dataset::OpenDone);
    }
    // The lines as shown, the pieces printed on one line joined.
    QStringList joined() const
    {
        QStringList lines;
        QString line;
        for (const QString &text : page()) {
            if (text == QLatin1String("Cls"))
                continue;
            if (text.endsWith(u';') || text.endsWith(u',')) {
                line += text.chopped(1);
                continue;
            }
            lines << line + text;
            line.clear();
        }
        return lines;
    }
};

TEST_F(InteroPageTest, TheGeneralPageShowsItsRowsWithTheirValuesInBold)
{
    SetSpec spec;
    spec.general = [](dataset::generalrec &g) {
        g.xdigits = 1;
        g.ydigits = 21;
        g.filterscope = 2.5;
        g.title = QStringLiteral("the title").leftJustified(50);
    };
    const SetBytes bytes = make(spec);
    member(3, bytes.general, dataset::generalrec::length);
    ds.generalbuf = dataset::decode<dataset::generalrec>(bytes.general);
    listing::listpage();
    listing::listgeneral();
    const QStringList lines = joined();
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[0], QStringLiteral("  number of curves :   3  shifting var. x :   no  shifting var. y :   no  weight :   no"));
    EXPECT_EQ(lines[1], QStringLiteral("  dates :   no  date option :   1"));
    EXPECT_EQ(lines[2], QStringLiteral("  number of figures on oy :   1+1"));
    EXPECT_EQ(lines[3], QStringLiteral("  number of figures on ox :   n/a"));
    EXPECT_EQ(lines[10], QStringLiteral("  scope of data filter :   2"));
    EXPECT_EQ(lines[17], QStringLiteral("  title : the title") + QString(41, u' '));

    // A value in bold and in its blue, the page's colour black again after it.
    listing::listpage();
    auto &picture = plot::window::mainplot().Image1;
    auto ink = [&picture](QRgb colour) { return testenv::countrgb(picture.image(), colour); };
    surfaces::drz_print(11, 0, QStringLiteral("MWMWMW"), 0, 0);
    const int plain = ink(qRgb(0, 0, 0));
    listing::listpage();
    listing::boldvalue(QStringLiteral("MWMWMW"), 0);
    const int bold = ink(qRgb(5, 0, 128));
    EXPECT_GT(bold, plain);
    EXPECT_EQ(ink(qRgb(0, 0, 0)), 0);
    EXPECT_EQ(surfaces::drz_getforecolor(11, 0), 0);
}

TEST_F(InteroPageTest, LongCommentsFoldAndThePagePausesPastLine25)
{
    // Each text takes two rows of the chunk width: the page is full after
    // record 13 (row 27) and holds records 14 to 25 in 24 rows afterwards.
    listing::listpage();
    messages::resfont.prnfontsize = 0;
    const int width = int(std::lround(surfaces::drz_getscalewidth(11, 0) * 6 / 8));
    ASSERT_LT(width + 7, 200);
    QByteArray records;
    for (int k = 1; k <= 25; ++k) {
        dataset::commentxrec r;
        r.kind = QStringLiteral("k");
        r.text = (QString(width, QChar(u'a' + k)) + QStringLiteral("tail %1").arg(k, 2, 10, QChar(u'0'))).leftJustified(200);
        r.label = QStringLiteral("label");
        r.flag = QStringLiteral(" ");
        records += dataset::encode(r);
    }
    member(4, records, dataset::commentxrec::length);
    ds.commentreclen = dataset::commentxrec::length;
    proceed();
    // Cancel at the last pause lists the comments again.
    answer(QStringLiteral("click Feuille3.commande2"));
    proceed(2);
    listing::listcomments();
    expectScriptClean();
    EXPECT_EQ(messages::resfont.prnfontsize, 8);
    const QStringList lines = page();
    EXPECT_EQ(lines.count(messages::msgtext(237)), 2);
    const int first = int(lines.indexOf(QStringLiteral("13 ;")));
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines[first + 1], QStringLiteral(" ") + QString(width, u'n'));
    EXPECT_EQ(lines[first + 2], QStringLiteral("13 ;"));
    EXPECT_EQ(lines[first + 3], QStringLiteral(" tail 13"));
    EXPECT_EQ(lines[first + 4], QStringLiteral("Cls"));
    EXPECT_EQ(lines[first + 5], QStringLiteral("14 ;"));
    // The page set-up, then per listing its start and the one pause: the
    // last record never pauses before the final prompt.
    EXPECT_EQ(lines.count(QStringLiteral("Cls")), 5);
}

TEST_F(InteroTest, ADeseasonalisationSetPausesEvery25LinesWithItsTitle)
{
    dataset::deasrec header;
    header.tag = QStringLiteral("00000");
    header.periodicity = QStringLiteral("S");
    header.nperiods = 52;
    header.kind = QStringLiteral("deas");
    std::vector<float> values;
    for (int k = 1; k <= 52; ++k)
        values.push_back(float(k) / 4);
    file = dir.filePath(QStringLiteral("seasons.tms"));
    write(file, statset<dataset::deasvalrec>(header, values));
    choose(file);
    proceed(4);
    runs();
    const QStringList lines = page();
    const QString title = QStringLiteral("valeurs périodiques/periodic values");
    EXPECT_EQ(lines.count(title), 3);
    std::vector<int> pauses;
    QString last;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("période n° ")))
            last = line;
        else if (line == QLatin1String("Cls") && !last.isEmpty())
            pauses.push_back(last.mid(12).chopped(1).toInt());
    }
    EXPECT_EQ(pauses, (std::vector<int>{26, 51}));
    EXPECT_TRUE(lines.contains(QStringLiteral("13")));
    EXPECT_TRUE(lines.contains(QStringLiteral("nombre de périodes/number of periods,")));
    EXPECT_EQ(msg.hideprint, QString());
    EXPECT_EQ(msg.printlist, QString());
}

TEST_F(InteroPageTest, ALinearRelationSetListsItsCellsXOuterYInner)
{
    dataset::linrrec header;
    header.tag = QStringLiteral("00000");
    header.dimx = 2;
    header.dimy = 3;
    header.kind = QStringLiteral("linr");
    const std::vector<int> values{11, 12, 21, 22, 23, 111, 112, 113, 121, 122, 123};
    file = dir.filePath(QStringLiteral("relation.lin"));
    write(file, statset<dataset::linrvalrec>(header, values));
    choose(file);
    proceed(2);
    runs();
    QStringList listed;
    for (const QString &line : joined()) {
        if (line.startsWith(QLatin1String("crit")) || line.startsWith(QLatin1String("valeur")))
            listed << line;
    }
    const QString gap(10, u' ');
    EXPECT_EQ(listed, (QStringList{"critère x/criterium x  1" + gap + "11", "critère x/criterium x  2" + gap + "12",
                                   "critère y/criterium y  1" + gap + "21", "critère y/criterium y  2" + gap + "22",
                                   "critère y/criterium y  3" + gap + "23", "valeur (x,y)  (1,1)" + gap + "111",
                                   "valeur (x,y)  (1,2)" + gap + "112", "valeur (x,y)  (1,3)" + gap + "113",
                                   "valeur (x,y)  (2,1)" + gap + "121", "valeur (x,y)  (2,2)" + gap + "122",
                                   "valeur (x,y)  (2,3)" + gap + "123"}));
}

} // namespace

namespace {

// --- the catalogue ---------------------------------------------------------------------

class CatalogueTest : public InteroTest {
protected:
    QString folder() const { return dir.path() + u'/'; }
    void dataset(const QString &name, const QString &title, int curves)
    {
        SetSpec spec;
        spec.counts = std::vector<int>(std::size_t(curves), 2);
        spec.general = [title](dataset::generalrec &g) { g.title = title.leftJustified(50); };
        write(folder() + name, make(spec).main());
    }
    // One run on the folder, by the file given in its dialog.
    void run(const QString &chosen)
    {
        shown.clear();
        box("ok");
        answer(QStringLiteral("dialog ") + folder() + chosen);
        proceed();
        listing::paramfile();
        expectScriptClean();
    }
    QStringList entries() const
    {
        QStringList lines;
        for (const QString &line : page()) {
            if (line.startsWith(QLatin1String("----- ")))
                lines << line.section(u' ', 1, 1, QString::SectionSkipEmpty);
        }
        return lines;
    }
    QStringList written() const
    {
        QStringList lines;
        const QString text = QString::fromLatin1(read(folder() + QStringLiteral("paramfiles.txt")));
        for (const QString &line : text.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1String("----- ")))
                lines << line;
        }
        return lines;
    }
};

TEST_F(CatalogueTest, ListsEveryDataFileOnceAndReplacesTheTextFile)
{
    dataset(QStringLiteral("b.xy"), QStringLiteral("second"), 1);
    dataset(QStringLiteral("A.XY"), QStringLiteral("first"), 3);
    write(folder() + QStringLiteral("notes.txt"), "not a data set");
    // A name whose file cannot be read is reported, and left out when the
    // user goes on.
    ASSERT_TRUE(QFile::link(folder() + QStringLiteral("gone.bin"), folder() + QStringLiteral("c.xy")));
    ds.readonly = 0;
    shown.clear();
    box("ok");
    answer(QStringLiteral("dialog ") + folder() + QStringLiteral("b.xy"));
    box("yes");
    proceed();
    listing::paramfile();
    expectScriptClean();
    int reported = 0;
    for (const auto &box : ui::Script::instance().answered())
        reported += box.text.startsWith(QLatin1String("File not found")) ? 1 : 0;
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(entries(), (QStringList{"a.xy", "b.xy"}));
    EXPECT_EQ(written(), (QStringList{listing::cataloguefileline("a.xy", QStringLiteral("first").leftJustified(50), 3),
                                      listing::cataloguefileline("b.xy", QStringLiteral("second").leftJustified(50), 1)}));
    EXPECT_EQ(ds.readonly, 0);
    // A second run leaves the entries of that run only.
    QFile::remove(folder() + QStringLiteral("b.xy"));
    QFile::remove(folder() + QStringLiteral("c.xy"));
    run(QStringLiteral("A.XY"));
    EXPECT_EQ(written().size(), 1);
}

// The text file keeps a title's bytes as the set stores them (Windows-1252,
// where "€" is 0x80 and no Latin-1 character), so the catalogue and its set
// agree byte for byte.
TEST_F(CatalogueTest, TheTextFileHoldsATitleInTheBytesItsSetStoresItIn)
{
    const QString title = QStringLiteral("Températures à 5 € — œuvre");
    dataset(QStringLiteral("t.xy"), title, 1);
    run(QStringLiteral("t.xy"));
    const QByteArray stored = runtime::cp1252::encode(title);
    ASSERT_TRUE(read(folder() + QStringLiteral("t.xy")).contains(stored));
    const QByteArray text = read(folder() + QStringLiteral("paramfiles.txt"));
    EXPECT_TRUE(text.contains(stored)) << text.toHex().constData();
    EXPECT_FALSE(text.contains(title.toUtf8()));
}

// Files that cannot be data sets are listed as such, on the page and in the
// text file, whatever their counts claim; a title with NUL bytes reaches
// neither as NUL characters.
TEST_F(CatalogueTest, DamagedAndEmptyFilesAreListedAsNoDataSet)
{
    dataset(QStringLiteral("good.xy"), QStringLiteral("sound"), 2);
    const QByteArray good = read(folder() + QStringLiteral("good.xy"));
    write(folder() + QStringLiteral("short.xy"), good.left(60));
    write(folder() + QStringLiteral("empty.xy"), QByteArray());
    QByteArray noise(300, '\x5a');
    noise[5] = '\x30';  // ncurves = -17616 (0xbb30)
    noise[6] = '\xbb';
    write(folder() + QStringLiteral("noise.xy"), noise);
    QByteArray claims = good;
    claims[5] = 100;     // 100 curves in a file that holds 2 curve records
    write(folder() + QStringLiteral("claims.xy"), claims);
    QByteArray nul = good;
    nul.replace(27 + 3, 4, QByteArray(4, '\0'));
    write(folder() + QStringLiteral("nul.xy"), nul);
    run(QStringLiteral("good.xy"));
    QStringList lines = written();
    lines.sort();
    const QStringList damaged{"claims.xy", "empty.xy", "noise.xy", "short.xy"};
    for (const QString &line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QString name = line.section(u' ', 1, 1, QString::SectionSkipEmpty);
        EXPECT_EQ(line.endsWith(QLatin1String("\tis not a data set")), damaged.contains(name));
        EXPECT_FALSE(line.contains(QChar(0)));
    }
    EXPECT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines.contains(listing::cataloguefileline("nul.xy", QStringLiteral("sou    ").leftJustified(50), 2)));
    for (const QString &line : page())
        EXPECT_FALSE(line.contains(QChar(0))) << line.toStdString();
}

// The set in use has a change not yet saved (its title, in member 3) when
// the catalogue runs on another folder, in either language: the set stays
// the set in use with its members and its change, which its closing then
// writes, and the catalogued files are left byte for byte, with nothing
// made beside them.
TEST_F(CatalogueTest, TheSetInUseAndTheCataloguedFilesStayAsTheyWere)
{
    QTemporaryDir work;
    for (const char *language : {"A", "F"}) {
        SCOPED_TRACE(language);
        shell::shell.langletter = QLatin1String(language);
        ds = {};
        ui::Script::instance().reset();
        const QString a = work.filePath(QStringLiteral("a%1.xy").arg(QLatin1String(language)));
        SetSpec spec;
        spec.tuningbytes = 0;
        write(a, make(spec).main());
        ds.datafile = ds.chosenfile = ds.setbase = a;
        ds.selname = QFileInfo(a).fileName();
        ds.settitle = QFileInfo(a).completeBaseName();
        dataset::openregroup();
        ASSERT_EQ(ds.openresult, QStringLiteral("o"));
        auto general = dataset::decode<dataset::generalrec>(read(ds.setfile3));
        general.title = QStringLiteral("changed title").leftJustified(50);
        write(ds.setfile3, dataset::encode(general));
        dataset::setdirty(3, -1);
        dataset::closefile(0);
        const QStringList members = {ds.setfile2, ds.setfile3, ds.setfile4, ds.setfile7};

        dataset(QStringLiteral("Data.XY"), QStringLiteral("catalogued"), 2);
        dataset(QStringLiteral("b.xy"), QStringLiteral("other"), 1);
        const QByteArray catalogued = read(folder() + QStringLiteral("Data.XY"));
        run(QStringLiteral("Data.XY"));
        EXPECT_EQ(entries(), (QStringList{"b.xy", "data.xy"}));

        EXPECT_EQ(ds.datafile, a);
        for (const QString &member : members)
            EXPECT_TRUE(QFileInfo::exists(member)) << member.toStdString();
        EXPECT_TRUE(dataset::anydirty(3, 3));
        EXPECT_EQ(read(folder() + QStringLiteral("Data.XY")), catalogued);
        QStringList beside = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        beside.removeAll(QStringLiteral("settings"));
        beside.sort();
        EXPECT_EQ(beside, (QStringList{"Data.XY", "b.xy", "paramfiles.txt"}));

        dataset::regroupement();
        dataset::closefile(0);
        EXPECT_EQ(dataset::decode<dataset::generalrec>(read(a).left(dataset::generalrec::length)).title,
                  QStringLiteral("changed title").leftJustified(50));
        EXPECT_EQ(read(folder() + QStringLiteral("Data.XY")), catalogued);
        for (const char *name : {"Data.XY", "b.xy", "paramfiles.txt"})
            QFile::remove(dir.filePath(QLatin1String(name)));
    }
    shell::shell.langletter.clear();
}

TEST_F(CatalogueTest, AFolderWhoseTextFileCannotBeWrittenStillShowsTheCatalogue)
{
    for (const char *name : {"one.xy", "two.xy"})
        dataset(QString::fromLatin1(name), QStringLiteral("t"), 1);
    // The text file's name is taken by a folder: it cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("paramfiles.txt")));
    shown.clear();
    box("ok");
    answer(QStringLiteral("dialog ") + folder() + QStringLiteral("one.xy"));
    box("ok");
    proceed();
    listing::paramfile();
    expectScriptClean();
    EXPECT_EQ(entries(), (QStringList{"one.xy", "two.xy"}));
    int refusals = 0;
    for (const auto &box : ui::Script::instance().answered())
        refusals += box.text.startsWith(messages::msgtext(1466)) ? 1 : 0;
    EXPECT_EQ(refusals, 1);
}

} // namespace

namespace {

TEST_F(InteroPrintTest, CancellingThePrintDialogAsksWhetherToStartAgain)
{
    // No: the run ends there, nothing printed and the request gone.
    toprintdialog(QStringLiteral("cancel"));
    box("no");
    runs();
    EXPECT_TRUE(messages::cancelled());
    EXPECT_EQ(msg.printlist, QLatin1String("n"));
    EXPECT_EQ(printedcount(messages::msgtext(237)), 0);

    // Yes: the run starts again from its introduction.
    shown.clear();
    toprintdialog(QStringLiteral("cancel"));
    box("yes");
    // the kinds of files, the set in use kept, then closed at the first question
    box("ok");
    box("yes");
    answer(QStringLiteral("click Feuille3.Commande3"));
    box("ok");
    runs();
    const QStringList lines = page();
    EXPECT_EQ(lines.count(QStringLiteral("this is a module to list data and parameters entered for")), 2);
    const auto &boxes = ui::Script::instance().answered();
    bool asked = false;
    for (const auto &b : boxes)
        asked = asked || b.text.endsWith(messages::msgtext(196));
    EXPECT_TRUE(asked);
}

TEST(HideFilterWarn, OnlyAfterTheFilterLeftItsWarning)
{
    std::int16_t flag = 1;
    messages::links.filtererr = [&flag]() -> std::int16_t & { return flag; };
    listing::hidefilterwarn();
    EXPECT_EQ(flag, 0);
    flag = 2;
    listing::hidefilterwarn();
    EXPECT_EQ(flag, 2);
    messages::links = {};
}

} // namespace
