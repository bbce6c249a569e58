// The line-script command run as a user runs it: lines from a lines file, a
// point file or typed, the questions of the run with their refusals and
// cancels, the scripts, and the data sets it writes, checked byte by byte and
// reopened by the data-set layer.
#include "linescript.h"

#include "drawings/linescript.h"
#include "drawings/lineset.h"
#include "drawings/scripts.h"

namespace {

using dataset::ds;
using drawings::dwg;
using drawingtest::fieldat;
using drawingtest::LineScriptTest;
using drawingtest::SetLayout;
using messages::ops;

// Each text is one line as x1:y1&x2:y2. The numbers give slopes and intercepts that a double holds
// exactly: the second line rises 1 over 8, so its slope is 0.125 and its intercept 5 - 0.125 =
// 4.875; the third gives 0.5 and 9. The link ends expected below are worked out from these same
// points, so a change here changes them too.
const QStringList threelines = {
    QStringLiteral("0:0&10:0"),
    QStringLiteral("1:5&9:6"),
    QStringLiteral("2:10&6:12"),
};

struct Point {
    double x, y;
};

// One curve as the data set should hold it. The name is compared in a field of 40 characters, and
// the colour is 0 for a curve without a layer, otherwise the number of its layer in order of first
// appearance.
struct ExpectedCurve {
    const char *name;
    std::int16_t colour;
    std::vector<Point> points;
};

// Adds the shared three-line file and the byte check of a written set to the line-script fixture.
// A test queues its answers in the order the command will ask for them, starts the command once
// they are queued, and then looks at the boxes, the console, the global dwg tables and the files.
class LineScript : public LineScriptTest {
protected:
    QString threelinesfile()
    {
        return drawingfile(QStringLiteral("three.txt"), linesheader(3) + threelines);
    }

    // The set holds these curves in this order, their points numbered
    // within each curve, and its general record counts them.
    static void expectcurves(const QByteArray &bytes, const std::vector<ExpectedCurve> &curves)
    {
        // The places of the point records depend on the number of curves, since they follow the
        // curve records; a wrong count here would shift the point checks, not just the count
        // check.
        const SetLayout at{int(curves.size())};
        int npoints = 0;
        for (const auto &c : curves)
            npoints += int(c.points.size());
        // The size is summed from the parts of the file: with 5 curves and 10 points it is 103 +
        // 310 + 2 + 300 + 4 + 2050 + 2 = 2771 bytes. It is an ASSERT because the reads below rely
        // on it: fieldat gives 0 for a field beyond the end, which could pass for a real 0, and
        // at(96) needs a byte to be there. A failure leaves this helper but not the test that
        // called it.
        ASSERT_EQ(bytes.size(), 101 + 2 + 62 * at.ncurves + 2 + 30 * npoints + 2 + 2 + 25 * 82 + 2);
        EXPECT_EQ(fieldat<std::int16_t>(bytes, 5), at.ncurves);
        EXPECT_EQ(bytes.mid(7, 4), QByteArray("nnnn"));
        EXPECT_EQ(bytes.at(96), '"') << "item 21: short comments";
        // The file holds the points of all curves in one run, so p counts on from curve to curve
        // and is not set back, while k starts again for each curve.
        int p = 1;
        for (int c = 1; c <= at.ncurves; ++c) {
            const ExpectedCurve &e = curves[std::size_t(c - 1)];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(fieldat<std::int32_t>(bytes, at.curve(c)), std::int32_t(e.points.size()));
            // leftJustified pads the name with blanks to 40 and, by its last argument, cuts a
            // longer one, so the comparison covers the padding as well as the text.
            EXPECT_EQ(bytes.mid(at.curve(c) + 4, 40), QByteArray(e.name).leftJustified(40, ' ', true));
            EXPECT_EQ(fieldat<float>(bytes, at.curve(c) + 44), 1.0f);
            EXPECT_EQ(fieldat<std::int16_t>(bytes, at.curve(c) + 52), e.colour);
            for (std::size_t k = 0; k < e.points.size(); ++k, ++p) {
                SCOPED_TRACE(p);
                // The coordinates are compared without a tolerance, so expected values should be
                // ones that the arithmetic reaches exactly, such as 5.25 or 10.5.
                EXPECT_EQ(fieldat<double>(bytes, at.point(p)), e.points[k].x);
                EXPECT_EQ(fieldat<double>(bytes, at.point(p) + 8), e.points[k].y);
                // The curve number takes 2 bytes at 16 and the point number 4 bytes at 18,
                // directly after it. The fields are packed without alignment, which is why fieldat
                // copies them out instead of casting a pointer. The point number starts at 1 in
                // each curve.
                EXPECT_EQ(fieldat<std::int16_t>(bytes, at.point(p) + 16), c);
                EXPECT_EQ(fieldat<std::int32_t>(bytes, at.point(p) + 18), std::int32_t(k + 1));
                EXPECT_EQ(bytes.mid(at.point(p) + 22, 1), QByteArray("0"));
            }
        }
    }

    // The answers from the width question to the end of a lines-file run
    // without links, scripts or data set.
    static void nolinks()
    {
        replies({QString(), QString()});
    }
};

TEST_F(LineScript, ThreeLinesAndTwoLinksGiveScriptsAndFiveCurves)
{
    const QString lines = threelinesfile();
    const QString links = drawingfile(QStringLiteral("links.pct"),
                                      pctheader() + QStringList{QStringLiteral("0.5:1:2"), QStringLiteral("0.25:2:3")});
    // The number typed first is not the file's: the header gives it.
    replies({QStringLiteral("7"), QString()});
    dialog(lines);
    // The width is left as proposed, then "y" asks for links from a file. The empty reply after
    // the links file below takes the script output, and the one after the script's path leaves the
    // link layers as proposed.
    replies({QString(), QStringLiteral("y"), QString()});
    dialog(links);
    reply(QString());
    dialog(drawingpath(QStringLiteral("three.qs")));
    reply(QString());
    answer(QStringLiteral("box ok"));
    // "y" asks for a data set. The empty reply after it answers the question on the names of the
    // curves, which is asked when the file has no sections.
    replies({QStringLiteral("y"), QString()});
    dialog(datapath(QStringLiteral("three.xy")));
    newsetanswers();
    drawings::run_linescript();

    EXPECT_FALSE(messages::cancelled());
    // This box is what the queued "box ok" above answered: message 1193 with the path of the
    // script just written.
    EXPECT_TRUE(boxtexts().contains(msg(1193) + drawingpath(QStringLiteral("three.qs"))));
    const QString printed = console().join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("This is a program to calculate functions from points.")));
    EXPECT_TRUE(printed.contains(QStringLiteral("For this sake an input file having sections is necessary .")));
    EXPECT_TRUE(printed.contains(QStringLiteral("equation 2 : y=0.125* x + 4.875")));
    EXPECT_TRUE(text(drawingpath(QStringLiteral("three.qs"))).contains(QStringLiteral("}")));
    // The second, simpler script is written beside the first without a path being asked: its name
    // is the first one's with _v3 before the extension.
    EXPECT_TRUE(QFile::exists(drawingpath(QStringLiteral("three_v3.qs"))));

    const QByteArray bytes = readAll(datapath(QStringLiteral("three.xy")));
    // The lines come first, named by their equations, and the links after them, numbered from 1.
    // Without borders that makes 3 + 2 = 5 curves of two points each.
    expectcurves(bytes, {
                            {"y=0* x + 0", 0, {{0, 0}, {10, 0}}},
                            {"y=0.125* x + 4.875", 0, {{1, 5}, {9, 6}}},
                            {"y=0.5* x + 9", 0, {{2, 10}, {6, 12}}},
                            {"link 1", 0, {{5, 0}, {5, 5.5}}},
                            {"link 2", 0, {{3, 5.25}, {3, 10.5}}},
                        });
    EXPECT_EQ(fieldat<std::int16_t>(bytes, 17), 0) << "item 12 without layers";
    reopen(datapath(QStringLiteral("three.xy")));
}

// The box after the scripts counts the link lines they hold and says why
// the others are left out: a link of length 0 at the origin, or one whose
// attribute names no layer (the 101st attribute of a file, beyond the
// names kept, after box 1321).
TEST_F(LineScript, TheLinksLeftOutAreCountedFromTheScriptsAndToldWhy)
{
    // The 101 links all have the same geometry, so the attribute is the one thing that sets the
    // last apart: a1 to a100 get their layers, a101 does not.
    QStringList named;
    for (int i = 1; i <= 101; ++i)
        named << QStringLiteral("0.5:1:2 <a%1>").arg(i);
    const QString nl = shell::shell.nl;
    const struct {
        const char *name;
        QStringList links;
        bool toomanynames;
        int drawn;
        QString said;
    } rows[] = {
        {"all drawn", {QStringLiteral("0.5:1:2"), QStringLiteral("0.25:2:3")}, false, 2, {}},
        {"one at the origin", {QStringLiteral("0.5:1:2"), QStringLiteral("0:1:1")}, false, 1,
         QStringLiteral("2 link lines found : 1 drawn, 1 left out.") + nl
             + QStringLiteral("Left out as lines of length 0 at the origin (0, 0) : 1.")},
        {"one without a layer", named, true, 100,
         QStringLiteral("101 link lines found : 100 drawn, 1 left out.") + nl
             + QStringLiteral("Left out for an attribute that names no layer : 1.")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The rows run within one test, so the scripted dialogue is started afresh for each; the
        // checks below take the list of boxes as belonging to this row alone.
        ui::Script::instance().reset();
        // Each row writes to a script of its own, such as one_at_the_origin.qs, so the count at
        // the end can't be met by a script that an earlier row left in the folder.
        const QString script = QString::fromUtf8(row.name).replace(u' ', u'_') + QStringLiteral(".qs");
        replies({QStringLiteral("0"), QString()});
        dialog(threelinesfile());
        replies({QString(), QStringLiteral("y"), QString()});
        dialog(drawingfile(QStringLiteral("links.pct"), pctheader() + row.links));
        reply(QString());
        dialog(drawingpath(script));
        // The boxes have to be queued at the place where they come up: 1321 before the question on
        // the link layers, the box on links left out after it, and 1193 last.
        if (row.toomanynames)
            answer(QStringLiteral("box ok"));  // 1321
        reply(QString());                      // the link layers
        if (!row.said.isEmpty())
            answer(QStringLiteral("box ok"));
        answer(QStringLiteral("box ok"));  // 1193
        reply(QStringLiteral("n"));
        drawings::run_linescript();
        expectScriptClean();
        EXPECT_FALSE(messages::cancelled());
        const QStringList said = boxtexts();
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.back(), msg(1193) + drawingpath(script));
        if (row.said.isEmpty())
            EXPECT_EQ(said.size(), row.toomanynames ? 2 : 1);
        else
            EXPECT_EQ(said[said.size() - 2], row.said);
        // The count is taken from the file itself, not from the command's tables, so it shows that
        // the number told in the box agrees with the lines written. The replacement works on a
        // copy because the script's name is still needed as it is.
        const QString simple = text(drawingpath(QString(script).replace(QStringLiteral(".qs"), QStringLiteral("_v3.qs"))));
        EXPECT_EQ(simplelinklines(simple), row.drawn);
    }
}

// A script typed into a folder that does not exist: the file-error box
// names the path typed, and its Cancel leaves the scripts unwritten without
// a box for the second script or one for a file number that is not open;
// the run goes on to its data set question.
TEST_F(LineScript, AScriptInAMissingFolderNamesItsPathAndCancelSkipsTheScripts)
{
    const QString lines = threelinesfile();
    const QString links = drawingfile(QStringLiteral("links.pct"),
                                      pctheader() + QStringList{QStringLiteral("0.5:1:2"), QStringLiteral("0.25:2:3")});
    // SetUp makes other_lines but no folder "missing" in it, so the script can't be opened at this
    // path.
    const QString script = drawingpath(QStringLiteral("missing/three.qs"));
    replies({QStringLiteral("7"), QString()});
    dialog(lines);
    replies({QString(), QStringLiteral("y"), QString()});
    dialog(links);
    reply(QString());
    dialog(script);
    reply(QString());
    // Just one box is answered here. A further box for the second script would find no answer
    // meant for it and would show in the count of boxes below.
    answer(QStringLiteral("box cancel"));
    // Refuses the data set, the question that the run still reaches after the scripts were
    // skipped.
    reply(QStringLiteral("n"));
    drawings::run_linescript();

    EXPECT_FALSE(messages::cancelled());
    const QStringList texts = boxtexts();
    ASSERT_EQ(texts.size(), 1) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(texts[0], QStringLiteral("That path doesn't exist : ") + script);
    EXPECT_FALSE(QFile::exists(script));
}

TEST_F(LineScript, TaggedLinesWithAWidthGetTheirBorderCurves)
{
    // Line 1 gets both borders, the line tagged "bordsup" only the second,
    // the one tagged "bordinf" only the first, the untagged line none. The
    // border geometry places line 1's second border beside it (the next
    // line starts to its right); for the other lines it needs lines this
    // file does not have, and says so: the develop pattern's 13 lines.
    const QString lines = drawingfile(QStringLiteral("tagged.txt"),
                                      linesheader(4) + QStringList{QStringLiteral("0:0&1:10<bord>"),
                                                                   QStringLiteral("5:0&6:10<bordsup>"),
                                                                   QStringLiteral("10:0&11:10<bordinf>"),
                                                                   QStringLiteral("15:0&16:10")});
    // The count typed is 0, but the four lines come from the header of the file, as in the tests
    // above.
    replies({QStringLiteral("0"), QString()});
    dialog(lines);
    // A width of 2, in the millimetres of the file's header, is what makes the tags count: they
    // now ask for borders.
    reply(QStringLiteral("2"));
    for (int i = 0; i < 3; ++i)
        answer(QStringLiteral("box ok"));
    reply(QString());
    // "annul" at the output question leaves out the scripts but does not end the run, which goes
    // on to the data set after one box.
    reply(QStringLiteral("annul"));
    answer(QStringLiteral("box ok"));
    replies({QStringLiteral("y"), QStringLiteral("t")});
    // The path is given without an extension, and the set is read back below as tagged.xy: the
    // command adds it.
    dialog(datapath(QStringLiteral("tagged")));
    newsetanswers();
    drawings::run_linescript();

    EXPECT_EQ(dwg.bordermode, 1);
    const QString short4 = msg(1435) + QStringLiteral(" The borders of the model \"develop\" are laid out from the "
                                                      "13 lines of its pattern; this file has 4.");
    EXPECT_EQ(boxtexts().filter(short4).size(), 3) << boxtexts().join(QLatin1Char('\n')).toStdString();
    const QByteArray bytes = readAll(datapath(QStringLiteral("tagged.xy")));
    expectcurves(bytes, {
                            {"y=10* x + 0", 0, {{0, 0}, {1, 10}}},
                            {"y=10* x + -50", 0, {{5, 0}, {6, 10}}},
                            {"y=10* x + -100", 0, {{10, 0}, {11, 10}}},
                            {"y=10* x + -150", 0, {{15, 0}, {16, 10}}},
                            {"y=10* x + 0_edge-1", 0, {{0, 0}, {0, 0}}},
                            {"y=10* x + -100_edge-1", 0, {{0, 0}, {0, 0}}},
                            {"y=10* x + 0_edge-2", 0, {{-2, 0}, {-1, 10}}},
                            {"y=10* x + -50_edge-2", 0, {{0, 0}, {0, 0}}},
                        });
    reopen(datapath(QStringLiteral("tagged.xy")));
}

TEST_F(LineScript, LayersGiveColourNumbers)
{
    // A $$ record names the layer of the lines after it until the next such record. The first line
    // stands before them all and has no layer; the last returns to a layer already named. The
    // header's count of 4 takes in the drawn lines, not the $$ records.
    const QString lines = drawingfile(QStringLiteral("layers.txt"),
                                      linesheader(4) + QStringList{QStringLiteral("0:0&10:0"), QStringLiteral("$$a"),
                                                                   QStringLiteral("1:5&9:6"), QStringLiteral("$$b"),
                                                                   QStringLiteral("2:10&6:12"), QStringLiteral("$$a"),
                                                                   QStringLiteral("3:20&5:21")});
    replies({QStringLiteral("0"), QString()});
    dialog(lines);
    replies({QString(), QString(), QStringLiteral("annul")});
    answer(QStringLiteral("box ok"));
    replies({QStringLiteral("y"), QString()});
    dialog(datapath(QStringLiteral("layers.xy")));
    newsetanswers();
    drawings::run_linescript();

    const QByteArray bytes = readAll(datapath(QStringLiteral("layers.xy")));
    // Layer a is met first and gets 1, b gets 2, and the line in the second stretch of a gets 1
    // again, not 3. Colour 0 stays for the line without a layer.
    expectcurves(bytes, {
                            {"y=0* x + 0", 0, {{0, 0}, {10, 0}}},
                            {"y=0.125* x + 4.875", 1, {{1, 5}, {9, 6}}},
                            {"y=0.5* x + 9", 2, {{2, 10}, {6, 12}}},
                            {"y=0.5* x + 18.5", 1, {{3, 20}, {5, 21}}},
                        });
    EXPECT_EQ(fieldat<std::int16_t>(bytes, 17), 2) << "item 12 with layers";
    reopen(datapath(QStringLiteral("layers.xy")));
}

TEST_F(LineScript, ThreeSectionsGiveThreeCurvesOfTheirPoints)
{
    // The header counts 2 + 1 + 1 = 4 lines; the section headings are not among them. A heading
    // gives the number and the name of the section for the lines up to the next heading.
    const QString lines = drawingfile(
        QStringLiteral("sections.txt"),
        linesheader(4) + QStringList{QStringLiteral("[1:First]"), QStringLiteral("0:0&1:1"), QStringLiteral("2:4&3:9"),
                                     QStringLiteral("[2:second]"), QStringLiteral("0:1&1:0"),
                                     QStringLiteral("[3:third]"), QStringLiteral("5:5&6:7")});
    replies({QStringLiteral("0"), QString()});
    dialog(lines);
    // The validation pass notes the line that follows a secondary one.
    answer(QStringLiteral("box ok"));
    replies({QString(), QString(), QStringLiteral("annul")});
    answer(QStringLiteral("box ok"));
    // There is no reply for the names of the curves here: with sections the curves take the names
    // of the sections, so that question is not asked, and an extra reply would be left for a later
    // one.
    reply(QStringLiteral("y"));
    dialog(datapath(QStringLiteral("sections.xy")));
    newsetanswers();
    drawings::run_linescript();

    EXPECT_EQ(dwg.nsections, 3);
    const QByteArray bytes = readAll(datapath(QStringLiteral("sections.xy")));
    // A section becomes a single curve through the ends of its lines in file order, so the two
    // lines of the first section give four points. Its heading is written "First" and its curve is
    // named "first": the name is put in small letters.
    expectcurves(bytes, {
                            {"first", 0, {{0, 0}, {1, 1}, {2, 4}, {3, 9}}},
                            {"second", 0, {{0, 1}, {1, 0}}},
                            {"third", 0, {{5, 5}, {6, 7}}},
                        });
    reopen(datapath(QStringLiteral("sections.xy")));
}

TEST_F(LineScript, AGcodeFileBecomesOneCurveWithoutScripts)
{
    const QString points = drawingfile(QStringLiteral("part.nc"),
                                       {QStringLiteral("%"), QStringLiteral("G00 X1.5 Y2.5;"),
                                        QStringLiteral("G01 X3 Y4 Z1;"), QStringLiteral("G01 X3.5 Y-4;"),
                                        QStringLiteral("M30")});
    // The reply "l" takes the input from a file; other replies lead to typed lines, as a later
    // test shows.
    replies({QStringLiteral("1"), QStringLiteral("l")});
    dialog(points);
    // Yes to message 1376 lets the file be taken as points, since it has no header of a lines
    // file.
    answer(QStringLiteral("box yes"));
    // Width, links, then straight to the data set: no output question.
    replies({QString(), QString(), QStringLiteral("y")});
    dialog(datapath(QStringLiteral("part.xy")));
    newsetanswers();
    drawings::run_linescript();

    EXPECT_EQ(boxtexts().first(), msg(1376));
    EXPECT_EQ(dwg.inputkind, QLatin1String("dxf"));
    // Three point lines, of which the 3-D one is not kept.
    EXPECT_EQ(dwg.linetab.ubound(), 3);
    EXPECT_EQ(dwg.linetab[1].x1, 1.5);
    EXPECT_EQ(dwg.linetab[1].x2, 3.5);
    const QByteArray bytes = readAll(datapath(QStringLiteral("part.xy")));
    expectcurves(bytes, {{"Drawing from : part.nc", 0, {{1.5, 2.5}, {3.5, -4}}}});
    // A point file gives one curve named after the file, and no equations are printed for it.
    EXPECT_FALSE(console().join(QString()).contains(QStringLiteral("equation 1")));
    reopen(datapath(QStringLiteral("part.xy")));
}

TEST_F(LineScript, AFileWithNothingToDrawAsksToChooseAgain)
{
    const QString empty = drawingfile(QStringLiteral("notes.txt"), {QStringLiteral("just words"), QString()});
    const struct {
        const char *name;
        bool again;
    } rows[] = {{"No ends the run", false}, {"Yes asks the number again", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        // Both rows end with opcount 2, so a value left by the first could satisfy the check of
        // the second.
        ops = {};
        replies({QStringLiteral("0"), QString()});
        dialog(empty);
        // After Yes the command goes back to its first question, so the row needs one more reply,
        // and "annul" there ends the run. Both ways therefore finish with the same opcount, by
        // different paths.
        answer(row.again ? QStringLiteral("box yes") : QStringLiteral("box no"));
        if (row.again)
            reply(QStringLiteral("annul"));
        drawings::run_linescript();
        ASSERT_FALSE(boxtexts().isEmpty());
        EXPECT_EQ(boxtexts().first(), msg(1377) + msg(196));
        EXPECT_EQ(ops.opcount, 2);
        expectScriptClean();
    }
}

TEST_F(LineScript, TypedLinesAreSavedAndReadBackAsALinesFile)
{
    // The replies are the number of lines, "s" for typing, the two lines, and an empty reply that
    // accepts the saving of them. The file is then asked for.
    replies({QStringLiteral("2"), QStringLiteral("s"), QStringLiteral("0:0&10:0"), QStringLiteral("0.5:0&8.5:4"),
             QString()});
    dialog(drawingpath(QStringLiteral("typed")));
    // Width, links and data set. Typed lines bring no question about scripts, so there is no reply
    // for one here.
    replies({QString(), QString(), QStringLiteral("n")});
    drawings::run_linescript();
    EXPECT_FALSE(messages::cancelled());
    const QString saved = text(drawingpath(QStringLiteral("typed.txt")));
    const QStringList savedlines = saved.split(QStringLiteral("\r\n"));
    // The last line looked at below has the index 19 + 4 - 1 = 22, so 23 lines must be there. The
    // text is cut at CR LF, so a file with other line ends would fail here as well.
    ASSERT_GE(savedlines.size(), 23);
    // The rest of this line varies with the time of the run, so just its fixed start is compared.
    EXPECT_EQ(savedlines[2].left(13), QStringLiteral("* created on "));
    // The saved header has the shape that linesheader builds: ten comment lines at 0 to 9, then
    // nine lines from "**" to "**" at 10 to 18. The drawn lines follow from 19, each under a
    // comment of its own.
    EXPECT_EQ(savedlines.mid(10, 9),
              (QStringList{QStringLiteral("**"), QStringLiteral("Unit=mm"), QStringLiteral("Nblines=2"),
                           QStringLiteral("Diagonal=0 ; cut-off"), QStringLiteral("Model=develop"),
                           QStringLiteral("Type=lines"), QStringLiteral("Camera="), QString(), QStringLiteral("**")}));
    EXPECT_EQ(savedlines.mid(19, 4), (QStringList{QStringLiteral("*main line1 : "), QStringLiteral("0:0&10:0"),
                                                  QStringLiteral("*main line2 : "), QStringLiteral("0.5:0&8.5:4")}));

    // Drops the typed lines from the global table, so that what is checked below can have come
    // from the file alone.
    dwg.linetab.redim(0, 0);
    replies({QStringLiteral("0"), QString()});
    dialog(drawingpath(QStringLiteral("typed.txt")));
    replies({QString(), QString(), QStringLiteral("annul")});
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("n"));
    drawings::run_linescript();
    EXPECT_EQ(dwg.inputkind, QLatin1String("adoc"));
    ASSERT_EQ(dwg.linetab.ubound(), 2);
    EXPECT_EQ(dwg.linetab[2].x1, 0.5);
    EXPECT_EQ(dwg.linetab[2].x2, 8.5);
    EXPECT_EQ(dwg.linetab[2].y2, 4);
    EXPECT_EQ(dwg.lineunit, QLatin1String("mm"));
}

// Typed runs of 0, 1, 2, 100 and 101 lines. The count question takes 0 to
// 100; the header reader takes a lines file of 2 to 100 lines, so a run of
// fewer writes none and says so, and every file written is read back with
// all its lines.
TEST_F(LineScript, TypedRunsWriteOnlyLinesFilesThatAreReadBack)
{
    // These are the edges of both ranges: 0 and 100 are the ends of the count question, 1 and 2
    // lie on either side of the least number a lines file holds, and 101 is the first count
    // refused.
    for (const int n : {0, 1, 2, 100, 101}) {
        SCOPED_TRACE(n);
        const QString name = QStringLiteral("typed%1").arg(n);
        ui::Script::instance().reset();
        reply(QString::number(n));
        // A refused count with No ends the run before a line is asked for, so nothing more is
        // queued and the rest of the loop does not apply.
        if (n > 100) {
            answer(QStringLiteral("box no"));  // 337: the count refused
            drawings::run_linescript();
            expectScriptClean();
            EXPECT_EQ(boxtexts(), QStringList{messages::msgtext(337)});
            continue;
        }
        reply(QStringLiteral("s"));
        for (int i = 1; i <= n; ++i)
            reply(QStringLiteral("0:%1&10:%2").arg(i).arg(i + 1));
        // Accepts the saving, which is offered even for 0 or 1 lines. What follows differs: from 2
        // lines on the file is asked for, below that a box says that none is written.
        reply(QString());
        if (n >= 2)
            dialog(drawingpath(name));
        else
            answer(QStringLiteral("box ok"));
        replies({QString(), QString(), QStringLiteral("n")});
        drawings::run_linescript();
        expectScriptClean();
        EXPECT_FALSE(messages::cancelled());
        if (n < 2) {
            ASSERT_EQ(boxtexts().size(), 1);
            EXPECT_TRUE(boxtexts()[0].contains(QLatin1String("no lines file is written : a lines file holds from 2 "
                                                             "to 100 lines.")));
            EXPECT_FALSE(QFileInfo::exists(drawingpath(name + QStringLiteral(".txt"))));
            continue;
        }
        // Checked before the second run of the same pass adds its box to the list.
        EXPECT_TRUE(boxtexts().isEmpty());

        dwg.linetab.redim(0, 0);
        replies({QStringLiteral("0"), QString()});
        dialog(drawingpath(name + QStringLiteral(".txt")));
        replies({QString(), QString(), QStringLiteral("annul")});
        answer(QStringLiteral("box ok"));
        reply(QStringLiteral("n"));
        drawings::run_linescript();
        expectScriptClean();
        EXPECT_EQ(dwg.inputkind, QLatin1String("adoc"));
        // An ASSERT, because the two checks after it read element n of the table.
        ASSERT_EQ(dwg.linetab.ubound(), n);
        EXPECT_EQ(dwg.linetab[n].y1, n);
        EXPECT_EQ(dwg.linetab[n].y2, n + 1);
    }
}

TEST_F(LineScript, CancelsWhileTyping)
{
    const struct {
        const char *name;
        QStringList typed;
        const char *box;  // the answer to the box after a second cancel
        bool ended;
        double firstx;    // x1 of line 1 afterwards
    } rows[] = {
        {"a cancel at line 1 ends the run", {QStringLiteral("annul")}, nullptr, true, 0},
        {"a cancel at line 3 goes back to line 2",
         {QStringLiteral("1:1&2:2"), QStringLiteral("3:1&4:7"), QStringLiteral("annul"), QStringLiteral("5:1&6:7"),
          QStringLiteral("7:2&8:9")},
         nullptr, false, 1},
        {"a second cancel goes back once more on Yes",
         {QStringLiteral("1:1&2:2"), QStringLiteral("3:1&4:7"), QStringLiteral("annul"), QStringLiteral("annul"),
          QStringLiteral("9:1&2:2"), QStringLiteral("3:1&4:7"), QStringLiteral("5:2&8:9")},
         "box yes", false, 9},
        {"a second cancel ends the run on No",
         {QStringLiteral("1:1&2:2"), QStringLiteral("3:1&4:7"), QStringLiteral("annul"), QStringLiteral("annul")},
         "box no", true, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        ops = {};
        dwg.linetab.redim(0, 0);
        replies({QStringLiteral("3"), QStringLiteral("s")});
        int answered = 0;
        for (const QString &typed : row.typed) {
            reply(typed);
            // The box comes right after the second cancel in a row.
            if (row.box && ++answered == 4)
                answer(QString::fromLatin1(row.box));
        }
        // A run that was not ended asks on: saving (refused), width, links and data set.
        if (!row.ended)
            replies({QStringLiteral("n"), QString(), QString(), QStringLiteral("n")});
        drawings::run_linescript();
        EXPECT_EQ(ops.opcount, row.ended ? 2 : 0);
        if (row.box) {
            ASSERT_FALSE(boxes().empty());
            EXPECT_EQ(boxes().back().text, msg(1367));
            EXPECT_EQ(boxes().back().caption, msg(1357));
        }
        if (dwg.linetab.ubound() >= 1) {
            EXPECT_EQ(dwg.linetab[1].x1, row.firstx);
        }
        expectScriptClean();
    }
}

TEST_F(LineScript, ARefusedTypedLineIsAskedAgainOrEndsTheRun)
{
    const struct {
        const char *name;
        const char *again;  // the answer to the box of message 337
        bool ended;
    } rows[] = {{"Yes asks the line again", "box yes", false}, {"No ends the run", "box no", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        ops = {};
        // The second point has no ordinate, so this line is refused after the count and the "s"
        // were taken.
        replies({QStringLiteral("1"), QStringLiteral("s"), QStringLiteral("1:2&3")});
        // The line's own box (message 1185), then the command's.
        answer(QStringLiteral("box yes"));
        answer(QString::fromLatin1(row.again));
        // The corrected line comes first, for the same place in the table; then saving, width,
        // links and data set are answered as in a plain run.
        if (!row.ended)
            replies({QStringLiteral("1:2&3:4"), QStringLiteral("n"), QString(), QString(), QStringLiteral("n")});
        drawings::run_linescript();
        const QStringList texts = boxtexts();
        ASSERT_GE(texts.size(), 2);
        EXPECT_EQ(texts[0], msg(1185));
        EXPECT_EQ(texts[1], msg(337));
        EXPECT_EQ(ops.opcount, row.ended ? 2 : 0);
        if (!row.ended) {
            EXPECT_EQ(dwg.linetab[1].y2, 4);
        }
        expectScriptClean();
    }
}

TEST_F(LineScript, AnyAnswerButLTypesTheLinesAndNoLineStillAsksTheRest)
{
    // The full word "lines" and "L2" are here because they begin like the letter that chooses a
    // file; a test on the first letter alone would send them the wrong way.
    for (const char *source : {"s", "x", "lines", "L2"}) {
        SCOPED_TRACE(source);
        ui::Script::instance().reset();
        ops = {};
        // Emptied so that the "n/a" below is known to be set by this run and not left by the
        // source before it.
        dwg.inputkind.clear();
        // No line to type: save (no), width, links, then the data set.
        replies({QStringLiteral("0"), QString::fromLatin1(source), QStringLiteral("n"), QString(), QString(),
                 QStringLiteral("n")});
        drawings::run_linescript();
        EXPECT_FALSE(messages::cancelled());
        EXPECT_EQ(ops.opcount, 0);
        EXPECT_EQ(dwg.inputkind, QLatin1String("n/a"));
        expectScriptClean();
    }
}

TEST_F(LineScript, TheWidthIsLimitedByTheUnit)
{
    // The limit belongs to the unit as it is named, not to one length converted: 21 mm and 2.5 cm
    // (25 mm) are refused, while 1 pouce (25.4 mm) is taken. Without a unit nothing but 0 passes.
    const struct {
        const char *name;
        const char *unit;  // of the last lines file read, "" for none
        const char *width;
        bool accepted;
    } rows[] = {
        {"nothing read: 0 only", "", "0", true},
        {"nothing read: 1 refused", "", "1", false},
        {"mm up to 20", "mm", "20", true},
        {"21 mm refused", "mm", "21", false},
        {"2.5 cm refused", "cm", "2.5", false},
        {"1.5 inch refused", "inch", "1.5", false},
        {"1 pouce accepted", "pouce", "1", true},
        {"a text refused", "mm", "wide", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ui::Script::instance().reset();
        ops = {};
        // The unit is put straight into the global state, as a lines file read earlier would leave
        // it. The run below types 0 lines and reads no file, so this value is the one its width
        // question meets.
        dwg.lineunit = QString::fromLatin1(row.unit);
        replies({QStringLiteral("0"), QStringLiteral("s"), QStringLiteral("n"), QString::fromLatin1(row.width)});
        // An accepted width goes on to the links and the data set; a refused one brings a box, and
        // No to it ends the run with opcount 2.
        if (row.accepted)
            replies({QString(), QStringLiteral("n")});
        else
            answer(QStringLiteral("box no"));
        drawings::run_linescript();
        EXPECT_EQ(ops.opcount, row.accepted ? 0 : 2);
        if (!row.accepted) {
            EXPECT_EQ(boxtexts().last(), msg(337) + QStringLiteral("\r\n") + msg(1432));
        }
        expectScriptClean();
    }
}

TEST_F(LineScript, ARunWithoutLinksWritesNoLayerOfAnEarlierRun)
{
    const QString lines = threelinesfile();
    const QString links = drawingfile(QStringLiteral("rel.pct"),
                                      pctheader() + QStringList{QStringLiteral("0.5:1:2"), QStringLiteral("0.25:2:3")});
    replies({QStringLiteral("0"), QString()});
    dialog(lines);
    replies({QString(), QStringLiteral("y"), QString()});
    dialog(links);
    reply(QString());
    dialog(drawingpath(QStringLiteral("first.qs")));
    // "y" puts the links in layers by a relation, and the relation follows as a text. Here 0.5 is
    // above 0.3 and 0.25 is not, so both kinds of layer are in use before the second run.
    replies({QStringLiteral("y"), QStringLiteral("> 0.3")});
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("n"));
    drawings::run_linescript();
    // The second run proves nothing unless the first really wrote the relation into its script, so
    // the test stops here if it did not.
    ASSERT_TRUE(text(drawingpath(QStringLiteral("first.qs"))).contains(QStringLiteral("> 0.3")));

    replies({QStringLiteral("0"), QString()});
    dialog(lines);
    // Width, links and output, each left as proposed. Without links the question on the link
    // layers is not asked, so there is one reply fewer than in the first run.
    replies({QString(), QString(), QString()});
    dialog(drawingpath(QStringLiteral("second.qs")));
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("n"));
    drawings::run_linescript();
    const QString second = text(drawingpath(QStringLiteral("second.qs")));
    // A missing file is read as an empty text, which would pass both of the checks that follow;
    // this one rules that out.
    EXPECT_FALSE(second.isEmpty());
    EXPECT_FALSE(second.contains(QStringLiteral("> 0.3")));
    EXPECT_FALSE(second.contains(QStringLiteral("nomatch")));
    EXPECT_EQ(dwg.linklayers, QLatin1String("n"));
}

TEST_F(LineScript, LinkRecordsInSectionsAndTheirLimit)
{
    // After the heading [2:3] a record may leave out its lines: 0.5 is read as 0.5:2:3, and
    // 0.2-0.8 as 0.2:2-0.8:3, with a fraction for each end. The 999 full records bring the total
    // to 1001, one more than is kept.
    QStringList records = {QStringLiteral("[2:3]"), QStringLiteral("0.5"), QStringLiteral("0.2-0.8")};
    for (int k = 0; k < 999; ++k)
        records << QStringLiteral("0.5:1:2");
    const QString links = drawingfile(QStringLiteral("many.pct"), pctheader() + records);
    replies({QStringLiteral("0"), QString()});
    dialog(threelinesfile());
    replies({QString(), QStringLiteral("y"), QString()});
    dialog(links);
    reply(QString());
    dialog(drawingpath(QStringLiteral("many.qs")));
    // The box for the record beyond the limit comes between the script's path and the question on
    // the link layers; the one queued after that question is for the script written.
    answer(QStringLiteral("box ok"));
    reply(QString());
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("n"));
    drawings::run_linescript();
    EXPECT_EQ(boxtexts().count(msg(1190)), 1);
    EXPECT_EQ(dwg.linktexts[1], QLatin1String("0.5:2:3"));
    EXPECT_EQ(dwg.linktexts[2], QLatin1String("0.2:2-0.8:3"));
    EXPECT_EQ(dwg.linktab.ubound(), 1000);
    EXPECT_EQ(dwg.linklinetab[1].y1, 5.5);
}

TEST_F(LineScript, LinkLayersByAttributeGrowAndKeepTheirStatements)
{
    const QString links = drawingfile(QStringLiteral("attr.pct"),
                                      pctheader() + QStringList{QStringLiteral("0.5:1:2\t<a>"),
                                                                QStringLiteral("0.25:2:3\t<b>"),
                                                                QStringLiteral("0.75:1:3\t<c>")});
    replies({QStringLiteral("0"), QString()});
    dialog(threelinesfile());
    replies({QString(), QStringLiteral("y"), QString()});
    dialog(links);
    reply(QString());
    dialog(drawingpath(QStringLiteral("attr.qs")));
    // "2" puts the links in layers by their attributes, which dwg.linklayers then records as
    // "atr".
    reply(QStringLiteral("2"));
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("n"));
    drawings::run_linescript();

    EXPECT_EQ(dwg.linklayers, QLatin1String("atr"));
    // Three attributes make four layers: the first is not given to an attribute, so link k, with
    // the k-th attribute, lies in layer k + 1.
    ASSERT_EQ(dwg.linkdocvectors.ubound(), 4);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const int layer = k + 1;
        EXPECT_EQ(dwg.linklayernames[layer], QString(QChar(u'a' + k - 1)));
        // The tables grow as further attributes are found, while the statements of the earlier
        // links are already in them. Enlarging them without keeping their contents would empty the
        // layer of a first.
        EXPECT_FALSE(dwg.linkdocvectors[layer][k].isEmpty()) << "built before the tables grew";
        EXPECT_FALSE(dwg.linksimple[layer][k].isEmpty());
    }
    // Link 2 has the attribute b, so the layer of a has no statement for it: a link is put in its
    // own layer alone.
    EXPECT_TRUE(dwg.linkdocvectors[2][2].isEmpty());
    const QString script = text(drawingpath(QStringLiteral("attr.qs")));
    EXPECT_TRUE(script.contains(QStringLiteral("'c'")) || script.contains(QStringLiteral("\"c\"")));
}

TEST_F(LineScript, ASecondRunSeesNoSectionOrLayerOfTheFirst)
{
    const QString sections = drawingfile(
        QStringLiteral("sect.txt"),
        linesheader(2) + QStringList{QStringLiteral("$$top"), QStringLiteral("[1:one]"), QStringLiteral("0:0&1:1"),
                                     QStringLiteral("[2:two]"), QStringLiteral("5:2&6:9")});
    replies({QStringLiteral("0"), QString()});
    dialog(sections);
    replies({QString(), QString(), QStringLiteral("annul")});
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("n"));
    drawings::run_linescript();
    // These two make sure that the first run left sections and layers behind; otherwise the zeros
    // checked after the second run would say nothing.
    ASSERT_EQ(dwg.nsections, 2);
    ASSERT_EQ(dwg.haslayers, 1);

    replies({QStringLiteral("0"), QString()});
    dialog(threelinesfile());
    replies({QString(), QString(), QStringLiteral("annul")});
    answer(QStringLiteral("box ok"));
    // Without sections the names of the curves are asked.
    replies({QStringLiteral("y"), QString()});
    dialog(datapath(QStringLiteral("again.xy")));
    newsetanswers();
    drawings::run_linescript();
    EXPECT_EQ(dwg.nsections, 0);
    EXPECT_EQ(dwg.haslayers, 0);
    EXPECT_EQ(dwg.layernames.ubound(), 0);
    // Three lines give three curves. Sections left from the first run would have made the curves
    // by section instead.
    EXPECT_EQ(fieldat<std::int16_t>(readAll(datapath(QStringLiteral("again.xy"))), 5), 3);
}

TEST_F(LineScript, TheRelationIsAskedAgainUntilItParses)
{
    const QString links = drawingfile(QStringLiteral("rel.pct"),
                                      pctheader() + QStringList{QStringLiteral("0.5:1:2"), QStringLiteral("0.25:2:3")});
    replies({QStringLiteral("0"), QString()});
    dialog(threelinesfile());
    replies({QString(), QStringLiteral("y"), QString()});
    dialog(links);
    reply(QString());
    dialog(drawingpath(QStringLiteral("rel.qs")));
    // The first two relations are refused, each with its own message, and Yes asks for the
    // relation again. The third is accepted, and the box after it is for the script written.
    replies({QStringLiteral("y"), QStringLiteral("> 0.1 and < 0.9 or > 1")});
    answer(QStringLiteral("box yes"));
    reply(QStringLiteral("big"));
    answer(QStringLiteral("box yes"));
    reply(QStringLiteral("> 0.3"));
    answer(QStringLiteral("box ok"));
    reply(QStringLiteral("n"));
    drawings::run_linescript();

    const QStringList texts = boxtexts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[0], msg(1356));
    EXPECT_EQ(texts[1], msg(1307) + QLatin1Char(' ') + msg(196));
    for (const auto &box : boxes()) {
        if (box.text == msg(1356)) {
            EXPECT_EQ(box.caption, QLatin1String("information"));
        }
    }
    // Layer 1 takes the links that do not satisfy the relation and layer 2, named by the text of
    // the relation, those that do. The tables are indexed by layer first and by link second.
    EXPECT_EQ(dwg.linklayernames[1], QLatin1String("nomatch"));
    EXPECT_EQ(dwg.linklayernames[2], QLatin1String("> 0.3"));
    // Link 1 (0.5) satisfies the relation, link 2 (0.25) does not.
    EXPECT_FALSE(dwg.linkdocvectors[2][1].isEmpty());
    EXPECT_FALSE(dwg.linkdocvectors[1][2].isEmpty());
}

TEST_F(LineScript, TheIntroductionFollowsTheLanguageLetter)
{
    const struct {
        const char *letter;
        const char *first;
    } rows[] = {
        {"A", "You will have to input two points per line and input the coordinates of these points"},
        {"F", "Vous devrez fournir 2 points par ligne et entrer les abscises et ordonnées de ces points"},
        {"U", "Vous devrez fournir 2 points par ligne et entrer les abscises et ordonnées de ces points"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.letter);
        // Set directly and not put back within the loop; TearDown clears the whole shell state for
        // the tests that follow.
        shell::shell.langletter = QString::fromLatin1(row.letter);
        // Clears the console first, since the check below counts its lines: without this the
        // second language would be read after the ten lines of the first.
        surfaces::drz_cls(11, 0);
        drawings::lineintro();
        const QStringList lines = console();
        ASSERT_EQ(lines.size(), 10);
        // The expected texts hold accented letters in UTF-8, so they are decoded as such;
        // fromLatin1 would turn each of those letters into two.
        EXPECT_EQ(lines[0], QString::fromUtf8(row.first));
        EXPECT_EQ(lines[9], QString());
    }
}

// These tests call the functions behind the data set directly. They fill the tables of dwg
// themselves, from element 1 on, instead of running the command with queued answers.
class LineSet : public LineScriptTest {};

TEST_F(LineSet, CurveCountsByBorderMode)
{
    // The sums start with the lines themselves, then add the borders. In mode 1 the tag decides: 1
    // brings two borders, 2 and 3 one each, 0 none, so 4 + 2 + 1 + 1 = 8. In mode 2 it is the line
    // types that count, and a single main line has no border at all.
    const struct {
        const char *name;
        std::int16_t bordermode;
        std::vector<std::int16_t> types;  // linetype, also the tag in mode 1
        int curves;
    } rows[] = {
        {"tags 1, 2, 3 and none", 1, {1, 2, 3, 0}, 4 + 2 + 1 + 1},
        {"three main lines", 2, {1, 1, 1}, 3 + 2 + 2},
        {"a single main line", 2, {1}, 1},
        {"a secondary line among main lines", 2, {1, 0, 1}, 3 + 1 + 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const int n = int(row.types.size());
        // The five tables are indexed by the number of the line and have to reach n together;
        // element 0 is there but not used for a line.
        dwg.linetab.redim(0, n);
        dwg.bordtag.redim(0, n);
        dwg.eqtext.redim(0, n);
        dwg.border1tab.redim(0, n);
        dwg.border2tab.redim(0, n);
        for (int i = 1; i <= n; ++i) {
            dwg.linetab[i].linetype = row.types[std::size_t(i - 1)];
            dwg.bordtag[i] = row.bordermode == 1 ? row.types[std::size_t(i - 1)] : 0;
        }
        dwg.bordermode = row.bordermode;
        drawings::countlines(n);
        // Members 1 and 2 of a set to write into.
        const QString path = datapath(QStringLiteral("count.xy"));
        files::Open(path, files::Mode::Binary, 1);
        files::Open(datapath(QStringLiteral("count2")), files::Mode::Binary, 2);
        EXPECT_EQ(drawings::linecurves(QString(), n, 0, 1), row.curves);
        // The count is returned and also left in the global general data, and the two must agree.
        EXPECT_EQ(ds.ncurves, row.curves);
        // The next row opens the same two numbers and names again, so they are released at the end
        // of each pass.
        files::Reset();
    }
}

TEST_F(LineSet, CurvesThatDifferFromTheirCountAreNotWritten)
{
    // A line whose type says tagged while its tag table says none: the
    // count finds no border curve, the curves found have two.
    dwg.linetab.redim(0, 1);
    dwg.bordtag.redim(0, 1);
    dwg.eqtext.redim(0, 1);
    dwg.border1tab.redim(0, 1);
    dwg.border2tab.redim(0, 1);
    // The tag table was just sized and holds 0 for this line, so setting the type alone makes the
    // two disagree.
    dwg.linetab[1].linetype = 1;
    dwg.bordermode = 1;
    const QString path = datapath(QStringLiteral("odd.xy"));
    files::Open(path, files::Mode::Binary, 1);
    files::Open(datapath(QStringLiteral("odd2")), files::Mode::Binary, 2);
    answer(QStringLiteral("box ok"));
    // The function answers a mismatch with a box and a result of 0 instead of a number of curves.
    EXPECT_EQ(drawings::linecurves(QString(), 1, 0, 1), 0);
    // Released before the size is looked at, so that the file on disk is what is measured.
    files::Reset();
    ASSERT_EQ(boxtexts(), QStringList{msg(1401)});
    EXPECT_EQ(QFileInfo(path).size(), 0) << "no point written";
}

TEST_F(LineSet, DistinctLayersKeepTheOrderOfFirstAppearance)
{
    dwg.linetab.redim(0, 5);
    // The empty name is not a layer, the second b is not counted again, and B differs from b
    // because case matters: three names remain, in the order b, a, B.
    const char *layers[] = {"", "b", "a", "b", "B"};
    for (int i = 1; i <= 5; ++i)
        dwg.linetab[i].layer = QString::fromLatin1(layers[i - 1]);
    EXPECT_EQ(drawings::distinctlayers(5), 3);
    EXPECT_EQ(dwg.layernames[1], QLatin1String("b"));
    EXPECT_EQ(dwg.layernames[2], QLatin1String("a"));
    EXPECT_EQ(dwg.layernames[3], QLatin1String("B"));
    EXPECT_EQ(ds.generalbuf.coloropt, 2);

    // Without names the list stays and the option is 0.
    dwg.linetab.redim(0, 2);
    EXPECT_EQ(drawings::distinctlayers(2), 0);
    // The bound still comes from the first call, so the length of this list does not tell whether
    // the present lines have layers; the returned count does.
    EXPECT_EQ(dwg.layernames.ubound(), 3);
    EXPECT_EQ(ds.generalbuf.coloropt, 0);
}

} // namespace
