// The model files of the work folder: tidying, the next number and the
// loading of a model for display.
#include "tests/generated/fracfixture.h"

#include "messages/errors.h"
#include "platform/runtime/vberror.h"

#include <QFile>

#include <limits>

using generated::fr;

namespace {

// Builds the text of a parameter file from the first lines of a fixed set of nine, each ended by
// CR LF, with only the value of x1 left to the caller. The array bounds lines to 0 through 9. One
// value is written with a decimal comma (refx=0,5) and another with a point (refy=0.25), so a
// single file exercises both separators.
QByteArray params(const char *x1, int lines)
{
    const QByteArray all[9] = {QByteArray("x1=") + x1, "x2=1", "y1=-2", "y2=2", "refx=0,5", "refy=0.25",
                               "iter=150", "col1=7", "col2=9"};
    QByteArray text;
    for (int k = 0; k < lines; ++k)
        text += all[k] + "\r\n";
    return text;
}

// The nine lines with one value replaced.
QByteArray paramswith(int line, const QByteArray &value)
{
    // Splitting at the line feed leaves the carriage return at the end of each entry, and an empty
    // tenth entry after the last line break. That entry makes the join below put the final line
    // feed back.
    QList<QByteArray> lines = params("-1", 9).split('\n');
    lines[line] = lines[line].left(lines[line].indexOf('=') + 1) + value + '\r';
    return lines.join('\n');
}

} // namespace

TEST_F(FractalTest, TidyingMovesALonePictureAsideAndClosesTheGap)
{
    // Models 0, 1 and 3 are complete pairs of picture and parameter file; model 2 has a picture
    // only.
    for (const char *name : {"mdl0.bmc", "mdl0.txt", "mdl1.bmc", "mdl1.txt", "mdl2.bmc", "mdl3.bmc", "mdl3.txt"})
        touch(QLatin1String(name));
    // The result equals the number of complete pairs, so the lone picture is not counted.
    EXPECT_EQ(generated::tidymodels(), 3);
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("unpaired/mdl2.bmc"))));
    // The old mdl2.bmc has gone to the unpaired folder, so this one is the former model 3. The
    // checks below on number 3 show that the pair was moved, not copied.
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl2.bmc"))));
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl2.txt"))));
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("mdl3.bmc"))));
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("mdl3.txt"))));
}

TEST_F(FractalTest, TidyingKeepsTheOwnPictureOfADuplicatePairAndWarnsOncePerRun)
{
    // The two pictures get different contents, so that reading mdl0.bmc at the end shows whether
    // the bitmap was converted over it.
    writeAll(work(QStringLiteral("mdl0.bmc")), "own");
    writeAll(work(QStringLiteral("mdl0.bmp")), "bitmap");
    touch(QStringLiteral("mdl0.txt"));
    // One box answer serves two runs of tidymodels: the second run finds the same duplicate but
    // must not warn again.
    answer(QStringLiteral("box ok"));
    EXPECT_EQ(generated::tidymodels(), 1);
    EXPECT_EQ(generated::tidymodels(), 1);
    EXPECT_EQ(boxtexts().size(), 1);
    EXPECT_TRUE(boxtexts().first().contains(QStringLiteral("'.bmp'")));
    EXPECT_EQ(readAll(work(QStringLiteral("mdl0.bmc"))), QByteArray("own"));
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl0.bmp"))));
}

TEST_F(FractalTest, TidyingConvertsALoneBitmapButNotTheBackgroundPicture)
{
    for (const char *name : {"mdl0.bmc", "mdl0.txt", "mdl1.bmp", "mdl1.txt", "mdl2.bmp", "mdl2.txt"})
        touch(QLatin1String(name));
    // Models 1 and 2 have the same kinds of files, a bitmap and a parameter file. Only this path
    // sets model 2 apart, so it must be set before the tidying.
    shell::cmds.backpicfile = work(QStringLiteral("mdl2.bmp"));
    generated::tidymodels();
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl1.bmc"))));
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("mdl1.bmp"))));
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl2.bmp"))));
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("unpaired/mdl2.bmp"))));
}

TEST_F(FractalTest, AModelHandedToAPlotWindowIsNeverRenumbered)
{
    for (const char *name : {"mdl0.bmc", "mdl0.txt", "mdl1.bmc", "mdl2.bmc", "mdl2.txt", "mdl3.bmc", "mdl3.txt"})
        touch(QLatin1String(name));
    // An entry is a semicolon followed by the full path of the picture. It must stand before
    // tidymodels runs, or model 2 would be free to move down to number 1.
    fr.modelinuse = QStringLiteral(";") + work(QStringLiteral("mdl2.bmc"));
    generated::tidymodels();
    // Model 2 keeps its number; model 3 takes the gap that model 1 left.
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl2.txt"))));
    // Model 1 started without a parameter file, so this one can only have come from model 3.
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl1.txt"))));
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("mdl3.txt"))));
}

TEST_F(FractalTest, LoadingReadsTheParametersWithEitherSeparatorAndKeepsTheColoursOfAnEightLineFile)
{
    touch(QStringLiteral("mdl0.bmc"));
    writeAll(work(QStringLiteral("mdl0.txt")), params("-1,25", 9));
    // The folder holds model 0 alone, so fracnum stands one past the model that gets loaded.
    // Clearing palready makes sure that the n checked below was set by the load.
    fr.fracnum = 1;
    fr.palready.clear();
    shell::shell.fracopt5 = QStringLiteral("o");
    EXPECT_EQ(generated::loadmodel(), 0);
    EXPECT_DOUBLE_EQ(fr.fracx1, -1.25);
    EXPECT_DOUBLE_EQ(plot::window::pw.fracrefx, 0.5);
    EXPECT_EQ(fr.fraciter, 150);
    EXPECT_EQ(fr.modelcol1, 7);
    EXPECT_EQ(fr.modelcol2, 9);
    EXPECT_EQ(fr.palready, QStringLiteral("n"));
    EXPECT_EQ(dataset::ds.modelplot, QStringLiteral("O"));
    EXPECT_FLOAT_EQ(plot::frame::pf.ploty2, 2.0f);

    // Eight lines leave out col2 but still contain col1=7. The colours count as a pair: with the
    // second missing, the first is not taken either, and both keep the 4 and 5 set here.
    writeAll(work(QStringLiteral("mdl0.txt")), params("3", 8));
    fr.modelcol1 = 4, fr.modelcol2 = 5;
    EXPECT_EQ(generated::loadmodel(), 0);
    EXPECT_DOUBLE_EQ(fr.fracx1, 3.0);
    EXPECT_EQ(fr.modelcol1, 4);
    EXPECT_EQ(fr.modelcol2, 5);
}

TEST_F(FractalTest, LoadingRefusesAValueNoNumberOrNoColourHoldsAndKeepsTheModelShown)
{
    struct Row {
        const char *name;
        int line;
        const char *value;
        int error;
    };
    // The second field is the line index for paramswith: 0 is x1, 4 is refx, 6 is iter, and 7 and
    // 8 are the colours. Values that are no finite number expect a type mismatch; whole numbers
    // outside 32 bits expect an overflow.
    const Row rows[] = {
        {"a window bound of nan", 0, "nan", runtime::err::TypeMismatch},
        {"an infinite reference", 4, "inf", runtime::err::TypeMismatch},
        {"an iteration count of nan", 6, "nan", runtime::err::TypeMismatch},
        {"a first colour of -inf", 7, "-inf", runtime::err::TypeMismatch},
        {"a second colour of nan", 8, "NaN", runtime::err::TypeMismatch},
        {"a second colour past a Long", 8, "99999999999", runtime::err::Overflow},
        {"a second colour below a Long", 8, "-2147483649", runtime::err::Overflow},
    };
    touch(QStringLiteral("mdl0.bmc"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        writeAll(work(QStringLiteral("mdl0.txt")), paramswith(row.line, row.value));
        fr.fracnum = 1;
        fr.modeltxt.clear();
        fr.fracx1 = 5, plot::window::pw.fracrefx = 6, fr.fraciter = 77, fr.modelcol1 = 3, fr.modelcol2 = 4;
        answer(QStringLiteral("box ok"));
        // A refused file returns 0 just as a good one does; the box and the cancel flag tell the
        // two apart.
        EXPECT_EQ(generated::loadmodel(), 0);
        const QStringList boxes = boxtexts();
        // Stops the test here if there is no box, since taking the last entry of an empty list is
        // not allowed.
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_TRUE(boxes.last().contains(runtime::errorDescription(row.error))) << boxes.last().toStdString();
        EXPECT_TRUE(messages::cancelled());
        EXPECT_EQ(fr.fracx1, 5.0);
        EXPECT_EQ(plot::window::pw.fracrefx, 6.0);
        EXPECT_EQ(fr.fraciter, 77);
        EXPECT_EQ(fr.modelcol1, 3);
        EXPECT_EQ(fr.modelcol2, 4);
        // Without this the flag would carry over, and the next row's check for a cancel could pass
        // without a new refusal.
        messages::clearcancel();
    }
    // The widest second colour still loads.
    writeAll(work(QStringLiteral("mdl0.txt")), paramswith(8, "-2147483648"));
    fr.modeltxt.clear();
    shell::shell.fracopt5 = QStringLiteral("o");
    EXPECT_EQ(generated::loadmodel(), 0);
    EXPECT_EQ(fr.modelcol2, std::numeric_limits<std::int32_t>::min());
}

TEST_F(FractalTest, LoadingWithoutAModelOffersTheFileRoadAndThePixelTableAsksFirst)
{
    // No model file is set up. The box then decides the result: Yes returns 66, while No returns 0
    // and sets the cancel flag.
    answer(QStringLiteral("box yes"));
    EXPECT_EQ(generated::loadmodel(), 66);
    EXPECT_TRUE(boxtexts().last().contains(QStringLiteral("mdl..")));
    answer(QStringLiteral("box no"));
    EXPECT_EQ(generated::loadmodel(), 0);
    EXPECT_TRUE(messages::cancelled());

    messages::clearcancel();
    plot::frame::pf.su.fracengine = QStringLiteral("vb");
    // Starts at 2 so that the 1 expected below must have been set by the call.
    plot::curves::cv.curgraph = 2;
    answer(QStringLiteral("box yes"));
    EXPECT_EQ(generated::loadmodel(), 88);
    EXPECT_EQ(plot::curves::cv.curgraph, 1);
    EXPECT_EQ(plot::frame::pf.ngraphs, 1);
    EXPECT_EQ(plot::frame::pf.sc.fracstate, QStringLiteral("o1"));
}

TEST_F(FractalTest, WithNoCompleteModelTheNextRenderWritesModelZero)
{
    // A picture without its parameter file is no complete model, so number 0 is still free to be
    // written. Once the text file joins it, the next number is 1.
    touch(QStringLiteral("mdl0.bmc"));
    fr.fracnum = 0;
    generated::nextmodel(-1);
    EXPECT_EQ(fr.fracnum, 0);
    touch(QStringLiteral("mdl0.txt"));
    fr.modelmax = 1;
    generated::nextmodel(-1);
    EXPECT_EQ(fr.fracnum, 1);
    EXPECT_EQ(plot::content::pc.winmodelpic[0], shell::shell.tempdir + QStringLiteral("\\mdl1.bmc"));
    // The path handed to the plot window is also appended to modelinuse, the list that keeps
    // tidymodels from renumbering a model.
    EXPECT_TRUE(fr.modelinuse.endsWith(QStringLiteral("\\mdl1.bmc")));
}

TEST_F(FractalTest, TidyingClosesTheGapOfAModelWhoseFilesAreAllGone)
{
    // Number 1 has no file of any kind, so the tidying must look past a missing number to find
    // model 2 rather than stop there.
    for (const char *name : {"mdl0.bmc", "mdl0.txt", "mdl2.bmc", "mdl2.txt"})
        touch(QLatin1String(name));
    EXPECT_EQ(generated::tidymodels(), 2);
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl1.bmc"))));
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl1.txt"))));
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("mdl2.txt"))));
}

TEST_F(FractalTest, ARenumberingOntoAnExistingFileKeepsTheModelWhereItIs)
{
    // Number 1 has no usable picture (its bitmap is the background picture)
    // but its parameter file stands where model 2 would go.
    for (const char *name : {"mdl0.bmc", "mdl0.txt", "mdl1.bmp", "mdl1.txt", "mdl2.bmc", "mdl2.txt"})
        touch(QLatin1String(name));
    // The text lets the last check tell the untouched file from one replaced by model 2's.
    writeAll(work(QStringLiteral("mdl1.txt")), "kept");
    shell::cmds.backpicfile = work(QStringLiteral("mdl1.bmp"));
    answer(QStringLiteral("box ok"));
    generated::tidymodels();
    // The size is asserted before the first entry is read, since the list could be empty.
    ASSERT_EQ(boxtexts().size(), 1);
    EXPECT_TRUE(boxtexts().first().contains(QStringLiteral("mdl2.txt")));
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl2.bmc"))));
    EXPECT_TRUE(QFile::exists(work(QStringLiteral("mdl2.txt"))));
    // The picture must stay behind too, although its own target name is free; otherwise model 2
    // would be split over two numbers.
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("mdl1.bmc"))));
    EXPECT_EQ(readAll(work(QStringLiteral("mdl1.txt"))), QByteArray("kept"));
}
