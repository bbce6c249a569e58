// The routines every statistics module shares: the straight line, the two
// surfaces given one coordinate system, the save dialog of a statistics data
// set, the plot bounds from the generated curves' window, and cancelop.
#include "stats/regression/links.h"
#include "stats/regression/shared.h"
#include "tests/stats/regression/tablesfixture.h"

#include "dataset/dates.h"
#include "messages/msgtext.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "plot/frame/state.h"
#include "shell/folders.h"
#include "surfaces/registry.h"
#include "surfaces/surfaces.h"

namespace {

using namespace stats::regression;

// Exact equality is fair here because each expected value comes out without rounding: -1.5 * 2 +
// 0.25 is -2.75 in binary too, and with x = 0 the slope of 1e300 drops out, leaving b = -4.
TEST(LineValue, BothNamesGiveAxPlusB)
{
    const struct {
        double x, a, b, y;
    } rows[] = {{2, 3, 1, 7}, {-1.5, 2, 0.25, -2.75}, {0, 1e300, -4, -4}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.x);
        double x = row.x, a = row.a, b = row.b;
        EXPECT_EQ(linfunc(x, a, b), row.y);
        EXPECT_EQ(linfunc2(x, a, b), row.y);
        // The arguments are passed as variables, so a routine that wrote back into x would show
        // here.
        EXPECT_EQ(x, row.x);
    }
}

// A form named Feuille1 that holds one picture, enough for the test to register the picture and
// the form under separate surface codes.
class PlotWindow : public ui::Form {
public:
    PlotWindow() : Form(QStringLiteral("Feuille1")), Picture1(this, QStringLiteral("Picture1"))
    {
        Picture1.Move(0, 0, 3000, 1500);
    }
    ui::PictureBox Picture1;
};

// Surface 11 is registered at once, while surface 1 gets only a maker, so the first use of the
// form runs the lambda in the middle of bothscale. The width noted there proves the order: 100
// means the picture was scaled first, and -1 would mean that the maker never ran.
TEST(BothScale, ThePlotPictureFirstThenThePlotWindow)
{
    surfaces::clearRegistry();
    PlotWindow window;
    surfaces::registerPicture(11, 0, &window.Picture1);
    // The plot window is made when first reached: by then the picture
    // already has its scale.
    float pictureWidthSeen = -1;
    surfaces::setFormMaker(1, [&](int) -> ui::Form * {
        pictureWidthSeen = surfaces::drz_getscalewidth(11, 0);
        surfaces::registerForm(1, 0, &window);
        return &window;
    });
    bothscale(0, 0, 100, 50);
    EXPECT_EQ(pictureWidthSeen, 100.0f);
    for (int code : {11, 1}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(surfaces::drz_getscaleleft(code, 0), 0.0f);
        EXPECT_EQ(surfaces::drz_getscaletop(code, 0), 0.0f);
        EXPECT_EQ(surfaces::drz_getscalewidth(code, 0), 100.0f);
        EXPECT_EQ(surfaces::drz_getscaleheight(code, 0), 50.0f);
    }
    // The order matters: mode 3 is set first, and giving a width and height of one's own
    // afterwards puts the mode back to 0, which is what both surfaces must report.
    bothscalemode(3);
    bothscalewidth(640);
    bothscaleheight(480);
    for (int code : {11, 1}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(surfaces::drz_getscalemode(code, 0), 0);
        EXPECT_EQ(surfaces::drz_getscalewidth(code, 0), 640.0f);
        EXPECT_EQ(surfaces::drz_getscaleheight(code, 0), 480.0f);
    }
    // The registry holds a pointer to the local window and a maker that captures locals by
    // reference, so it is emptied before they go out of scope.
    surfaces::clearRegistry();
}

// The hooks return doubles and the bounds are compared as floats: 0.1 and 1/3 have no exact binary
// form, so these two rows show the narrowing, while 2.0 passes unchanged.
TEST(BoundsFromFrac, TheWindowBoundsRoundedToSingle)
{
    links.fracx1 = [] { return 0.1; };
    links.fracx2 = [] { return 2.0; };
    links.fracy1 = [] { return -1e-3; };
    links.fracy2 = [] { return 1.0 / 3.0; };
    boundsfromfrac();
    EXPECT_EQ(plot::frame::pf.plotx1, 0.1f);
    EXPECT_EQ(plot::frame::pf.plotx2, 2.0f);
    EXPECT_EQ(plot::frame::pf.ploty1, -1e-3f);
    EXPECT_EQ(plot::frame::pf.ploty2, float(1.0 / 3.0));
    // With no hooks set the bounds become 0 instead of keeping their last values: plotx2 goes from
    // 2 to 0.
    links = {};
    boundsfromfrac();
    EXPECT_EQ(plot::frame::pf.plotx2, 0.0f);
    plot::frame::pf = {};
}

class ChooseStatFile : public tabletest::TablesTest {
protected:
    void SetUp() override
    {
        TablesTest::SetUp();
        // The data folder the dialog starts in.
        QDir().mkpath(drives.native(QStringLiteral("start")));
        shell::setworkdir(QStringLiteral("c:\\start"), 0);
    }
    void TearDown() override
    {
        // The cancelled dialog can leave stepback set in this global state, so it is cleared for
        // the next test.
        dataset::dates = {};
        TablesTest::TearDown();
    }
};

// From c:\data\sales.tms come the title (sales), the base (the path without its extension) and the
// selected name (sales.tms), and the work folder moves from c:\start to c:\data.
TEST_F(ChooseStatFile, ChosenPathNamesTheNewDataSet)
{
    QDir().mkpath(drives.native(QStringLiteral("data")));
    shell::shell.modword = QStringLiteral("statistic3");
    queue(QStringLiteral("dialog c:\\data\\sales.tms"));
    choosestatfile();
    EXPECT_EQ(dataset::ds.datafile, QStringLiteral("c:\\data\\sales.tms"));
    EXPECT_EQ(dataset::ds.settitle, QStringLiteral("sales"));
    EXPECT_EQ(dataset::ds.setbase, QStringLiteral("c:\\data\\sales"));
    EXPECT_EQ(dataset::ds.selname, QStringLiteral("sales.tms"));
    EXPECT_EQ(shell::shell.dlgbusy, QStringLiteral("n"));
    // The folder is compared in lower case, so the case of the returned path does not matter.
    EXPECT_EQ(shell::getworkdir(0).toLower(), QStringLiteral("c:\\data"));
    EXPECT_FALSE(messages::cancelled());
}

// Yes sets stepback to O and leaves the operation running with opcount 0; No cancels it and raises
// opcount to 1. Either way the data file name is emptied.
TEST_F(ChooseStatFile, CancelledDialogAsksToStepBackOrCancel)
{
    files::Open(QStringLiteral("c:\\open"), files::Mode::Output, 1);
    const struct {
        const char *answer;
        bool stepback, cancelled;
    } rows[] = {{"yes", true, false}, {"no", false, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.answer);
        // Script, messages and dates start afresh for each row, otherwise the cancellation, the
        // count or the step back of one row would be read in the next.
        ui::Script::instance().reset();
        messages::resetstate();
        dataset::dates = {};
        shell::shell.modword = QStringLiteral("statistic1");
        // An old name is put in first, so that finding it empty afterwards proves it was cleared.
        dataset::ds.datafile = QStringLiteral("c:\\old.xy");
        queue(QStringLiteral("dialog cancel"));
        queue(QStringLiteral("box ") + QString::fromLatin1(row.answer));
        choosestatfile();
        expectScriptClean();
        EXPECT_EQ(ui::Script::instance().answered().back().text, messages::msgtext(9));
        EXPECT_TRUE(dataset::ds.datafile.isEmpty());
        EXPECT_EQ(dataset::dates.stepback == QLatin1String("O"), row.stepback);
        EXPECT_EQ(messages::cancelled(), row.cancelled);
        EXPECT_EQ(messages::ops.opcount, row.cancelled ? 1 : 0);
        // Files stay open: only cancelop closes them.
        EXPECT_TRUE(files::isOpen(1));
    }
}

TEST(CancelOp, ClosesEveryFileCountsAndCancels)
{
    testenv::DriveRoot drives;
    messages::resetstate();
    // The chain flag needs a value beforehand, or its survival could not be told from a reset.
    shell::shell.chain = QStringLiteral("x");
    for (int number = 1; number <= 3; ++number)
        files::Open(QStringLiteral("c:\\f") + QString::number(number), files::Mode::Output, number);
    messages::cancelop();
    for (int number = 1; number <= 3; ++number)
        EXPECT_FALSE(files::isOpen(number)) << number;
    EXPECT_EQ(messages::ops.opcount, 1);
    EXPECT_TRUE(messages::cancelled());
    // Unlike abortop, the chain flag stays.
    EXPECT_EQ(shell::shell.chain, QStringLiteral("x"));
    messages::resetstate();
    shell::resetstate();
}

} // namespace
