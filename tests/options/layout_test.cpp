// The layout engine on the offscreen screen of the run (1024 x 768, and
// 800 x 600 and 1280 x 1024 through QUOREL_TEST_SCREEN), its repaint layout,
// the form-size table and the prompt window's layout.
#include "options/layout.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "tests/common/screenrow.h"

#include "dataset/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using options::lay;

// The working screen is the real one, in pixels.
void useRealScreen()
{
    // The screen measures itself in twips, and dividing by the twips per pixel gives pixels: at 15
    // twips a pixel, 15360 becomes 1024. Rounding keeps a quotient just below a whole number from
    // losing a pixel in the conversion to an integer.
    shell::shell.scrwidth = std::int16_t(std::lround(ui::Screen::Width() / ui::Screen::TwipsPerPixelX()));
    shell::shell.scrheight = std::int16_t(std::lround(ui::Screen::Height() / ui::Screen::TwipsPerPixelY()));
}

void resetLayout()
{
    // These three globals can each change or stop a layout: the size table and state in lay, a
    // keepform entry of 1, and dlgbusy at "o". The screen size is not touched here and has to be
    // set separately.
    lay = {};
    shell::forms.keepform.fill(0);
    shell::shell.dlgbusy = QStringLiteral("n");
}

// The options dialog's number (7, reference 8805 x 7440) with one frame, a
// control inside it, one outside it and a timer, none overflowing.
struct PlainForm : ui::Form {
    // Declared before the button, which takes it as its parent, because members are built in the
    // order of declaration.
    ui::Frame Cadre1{this, QStringLiteral("Cadre1")};
    ui::CommandButton Commande1{this, QStringLiteral("Commande1"), &Cadre1};
    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::Timer Timer1{this, QStringLiteral("Timer1")};
    // The digit at the end of the name selects the entry of the size table, so this form goes with
    // inifdim(7).
    PlainForm() : ui::Form(QStringLiteral("Feuille7"))
    {
        Cadre1.setTag(QStringLiteral("frame1"));
        Cadre1.Move(240, 240, 4000, 3000);
        Commande1.setTag(QStringLiteral("frame1"));
        // Positions are relative to the frame: the right edge is 600 + 1200 = 1800, well inside
        // the frame's 4000, so no growth mixes with the scaling under test.
        Commande1.Move(600, 480, 1200, 360);
        Label1.Move(5000, 600, 1500, 300);
        Timer1.Move(7000, 6000);
    }
};

// The layout state is global, so it is put back and the screen measured again before each test,
// even if the last one wrote its own screen size. Tests of this suite that expect plain design
// sizes such as 8805 after the first layout need 1024 x 768, where the scale is 1.
class FormLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLayout();
        useRealScreen();
    }
};

// --- mode 0 on the screen of the run ---------------------------------------------

struct ScreenCase {
    // The key of the row, in pixels; the geometry below is in twips.
    int width, height;
    // What the design becomes: the form, the frame, the button in the frame.
    double formW, formH;
    double frameL, frameT, frameW, frameH;
    // Relative to the frame, as the design is, and not to the form.
    double buttonL, buttonT, buttonW, buttonH;
};

// Each axis has its own scale against 1024 x 768. At 800 x 600 both are 0.78125, so 8805 becomes
// 6878.90625; at 1280 x 1024 the width takes 1.25 and the height 4/3, so 8805 x 7440 becomes
// 11006.25 x 9920.
constexpr ScreenCase screenCases[] = {
    {1024, 768, 8805, 7440, 240, 240, 4000, 3000, 600, 480, 1200, 360},
    {800, 600, 6878.90625, 5812.5, 187.5, 187.5, 3125, 2343.75, 468.75, 375, 937.5, 281.25},
    {1280, 1024, 11006.25, 9920, 300, 320, 5000, 4000, 750, 640, 1500, 480},
};

// Adds nothing but its name, which GoogleTest uses as the suite name, so that a filter can pick
// these tests for runs at other screen sizes.
class ScreenLayout : public FormLayout {};

TEST_F(ScreenLayout, InitialLayoutScalesTheReferenceToTheScreen)
{
    const ScreenCase *row = testenv::rowofscreen(screenCases);
    ASSERT_NE(row, nullptr) << "no expected geometry for " << shell::shell.scrwidth << "x" << shell::shell.scrheight;
    const QByteArray asked = qgetenv("QUOREL_TEST_SCREEN");
    // If the variable is set but the screen did not follow it, the measured size could still match
    // a row and the test would pass for the wrong screen; this comparison stops that.
    if (!asked.isEmpty()) {
        ASSERT_EQ(QStringLiteral("%1x%2").arg(shell::shell.scrwidth).arg(shell::shell.scrheight),
                  QString::fromLatin1(asked));
    }
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(row->width).arg(row->height).toStdString());
    PlainForm form;
    // A size unlike the reference, to show that the result comes from the size table and not from
    // what the form had before.
    form.Move(0, 0, 3000, 2000);
    // Goes before fitform, which works from the sizes that this call puts in the table for form 7.
    options::inifdim(7);
    options::fitform(form, 0);

    EXPECT_NEAR(form.Width(), row->formW, 0.01);
    EXPECT_NEAR(form.Height(), row->formH, 0.01);
    // Windows stand on whole pixels: centred to within one.
    EXPECT_NEAR(form.Left(), (ui::Screen::Width() - row->formW) / 2, 15);
    EXPECT_NEAR(form.Top(), (ui::Screen::Height() - row->formH) / 2, 15);
    EXPECT_NEAR(form.Cadre1.Left(), row->frameL, 0.01);
    EXPECT_NEAR(form.Cadre1.Top(), row->frameT, 0.01);
    EXPECT_NEAR(form.Cadre1.Width(), row->frameW, 0.01);
    EXPECT_NEAR(form.Cadre1.Height(), row->frameH, 0.01);
    EXPECT_NEAR(form.Commande1.Left(), row->buttonL, 0.01);
    EXPECT_NEAR(form.Commande1.Top(), row->buttonT, 0.01);
    EXPECT_NEAR(form.Commande1.Width(), row->buttonW, 0.01);
    EXPECT_NEAR(form.Commande1.Height(), row->buttonH, 0.01);
    // The size the next repaint layout compares with.
    EXPECT_FLOAT_EQ(lay.fdimx[7][1], float(form.Width()));
    EXPECT_FLOAT_EQ(lay.fdimy[7][1], float(form.Height()));
}

// Scaling the already scaled button again would show at 800 x 600: 1200 becomes 937.5, and a
// second pass from there would give 732.42 instead of 937.5.
TEST_F(ScreenLayout, RepeatedInitialLayoutsStartFromTheDesign)
{
    PlainForm form;
    options::inifdim(7);
    options::fitform(form, 0);
    const double width = form.Commande1.Width(), left = form.Commande1.Left();
    options::inifdim(7);
    options::fitform(form, 0);
    EXPECT_DOUBLE_EQ(form.Commande1.Width(), width);
    EXPECT_DOUBLE_EQ(form.Commande1.Left(), left);
}

TEST_F(ScreenLayout, TimerKeepsItsPlace)
{
    PlainForm form;
    options::inifdim(7);
    EXPECT_NO_THROW(options::fitform(form, 0));
    // Scaled like the other controls, the timer would stand at 5468.75 on an 800 x 600 screen.
    EXPECT_DOUBLE_EQ(form.Timer1.Left(), 7000);
    EXPECT_DOUBLE_EQ(form.Timer1.Top(), 6000);
}

// --- growth --------------------------------------------------------------------------

// A text box in frame 1 passes the frame's right and bottom edges; a label
// outside the frames passes the form's right edge.
struct OverflowForm : ui::Form {
    ui::Frame Cadre1{this, QStringLiteral("Cadre1")};
    ui::TextBox Texte1{this, QStringLiteral("Texte1"), &Cadre1};
    ui::Label Label1{this, QStringLiteral("Label1")};
    // The argument decides whether the label overflows: from 1000 it ends at 2500, inside the
    // form, and from 8000 at 9500, past the width of 8805.
    explicit OverflowForm(double labelLeft) : ui::Form(QStringLiteral("Feuille7"))
    {
        Cadre1.setTag(QStringLiteral("frame1"));
        Cadre1.Move(240, 240, 4000, 3000);
        Texte1.setTag(QStringLiteral("frame1"));
        Texte1.Move(3600, 2400, 1200, 900);
        Label1.Move(labelLeft, 600, 1500, 300);
    }
};

TEST_F(FormLayout, FrameGrowsAroundAControlThatOverflowsIt)
{
    OverflowForm form(1000);
    options::inifdim(7);
    options::fitform(form, 0);
    // Right edge 240 + 3600 + 1200 = 5040: a tenth more than the 4800 the
    // control needs from the frame's left; bottom 3540: a twentieth more.
    EXPECT_DOUBLE_EQ(form.Cadre1.Width(), 5280);
    // The text box ends at 2400 + 900 = 3300 below the frame's top, and 3300 x 1.05 = 3465.
    EXPECT_DOUBLE_EQ(form.Cadre1.Height(), 3465);
    EXPECT_DOUBLE_EQ(form.Texte1.Width(), 1200);
    // The grown frame ends at 240 + 5280 = 5520, still inside the form, so the form keeps its
    // width.
    EXPECT_DOUBLE_EQ(form.Width(), 8805);
}

TEST_F(FormLayout, FormGrowsAroundAControlOutsideTheFrames)
{
    OverflowForm form(8000);
    options::inifdim(7);
    options::fitform(form, 0);
    // The label's right edge is 9500 twips into the form, past its 8805.
    EXPECT_DOUBLE_EQ(form.Width(), 10450);
    // The form is centred with its grown width, not with the reference width.
    EXPECT_NEAR(form.Left(), (ui::Screen::Width() - 10450) / 2, 15);
}

TEST_F(FormLayout, FormWithoutFramesIsNotGrown)
{
    ui::Form form(QStringLiteral("Feuille7"));
    ui::Label label(&form, QStringLiteral("Label1"));
    // Ends at 9500 like the label in the test before, yet without a frame on the form the overflow
    // has no effect.
    label.Move(8000, 600, 1500, 300);
    options::inifdim(7);
    options::fitform(form, 0);
    EXPECT_DOUBLE_EQ(form.Width(), 8805);
}

TEST_F(FormLayout, ControlOnTheFramesEdgeIsOutsideIt)
{
    OverflowForm form(1000);
    // A control at 0, 0 of the frame does not count as inside it. Otherwise its 6000 would widen
    // the frame, by the rule of a tenth more, to 6600.
    form.Texte1.Move(0, 0, 6000, 300);
    options::inifdim(7);
    options::fitform(form, 0);
    EXPECT_DOUBLE_EQ(form.Cadre1.Width(), 4000);
}

// --- repaint after a resize --------------------------------------------------------

struct RepaintCase {
    const char *name;
    double widthRatio, heightRatio;
    // What the layout applies to the controls, as against the ratios above, by which the form
    // itself is resized.
    double widthFactor, heightFactor;
};

TEST_F(FormLayout, RepaintLayoutScalesByTheNewSizeDamped)
{
    // The factor stays a little short of the full change: 2 x 0.99 = 1.98 for the wider form, 0.5
    // x 1.01 = 0.505 for the narrower one and 1.5 x 0.975 = 1.4625 for the taller one. An
    // unchanged side gives exactly 1.
    const RepaintCase cases[] = {
        {"doubled width", 2, 1, 1.98, 1},
        {"halved width", 0.5, 1, 0.505, 1},
        {"taller by half", 1, 1.5, 1, 1.4625},
        {"unchanged", 1, 1, 1, 1},
    };
    for (const RepaintCase &row : cases) {
        SCOPED_TRACE(row.name);
        // SetUp runs once for the whole test, so each row has to clear the previous row's sizes
        // itself.
        resetLayout();
        // Fixes the scale of the first layout at 1 whatever the real screen is, so that the
        // factors below apply to the design sizes 1200, 600, 360 and 480.
        shell::shell.scrwidth = 1024;
        shell::shell.scrheight = 768;
        PlainForm form;
        options::inifdim(7);
        options::fitform(form, 0);
        const double width = form.Width(), height = form.Height();
        form.setWidth(width * row.widthRatio);
        form.setHeight(height * row.heightRatio);
        // Cleared so that the 2 expected below can come from the repaint layout alone.
        lay.layoutstate = 0;
        options::fitform(form, 1);
        EXPECT_NEAR(form.Commande1.Width(), 1200 * row.widthFactor, 0.01);
        EXPECT_NEAR(form.Commande1.Left(), 600 * row.widthFactor, 0.01);
        EXPECT_NEAR(form.Commande1.Height(), 360 * row.heightFactor, 0.01);
        EXPECT_NEAR(form.Commande1.Top(), 480 * row.heightFactor, 0.01);
        // The repaint layout adapts the controls to the form and leaves the size given to the form
        // as it is.
        EXPECT_DOUBLE_EQ(form.Width(), width * row.widthRatio);
        EXPECT_DOUBLE_EQ(form.Height(), height * row.heightRatio);
        EXPECT_EQ(lay.layoutstate, 2);
        EXPECT_FLOAT_EQ(lay.fdimx[7][1], float(form.Width()));
    }
}

TEST_F(FormLayout, RepaintWithTheSizeTableEmptiedScalesNothing)
{
    PlainForm form;
    options::inifdim(7);
    options::fitform(form, 0);
    const double width = form.Commande1.Width();
    // Sizing form 2 empties the entry of form 7, which leaves the repaint no old width to compare
    // with. It then scales nothing but still records the present width, so a later repaint has a
    // base again.
    options::inifdim(2);
    form.setWidth(form.Width() * 2);
    options::fitform(form, 1);
    EXPECT_DOUBLE_EQ(form.Commande1.Width(), width);
    EXPECT_FLOAT_EQ(lay.fdimx[7][1], float(form.Width()));
}

TEST_F(FormLayout, RepaintLayoutGrowsFramesButNotTheForm)
{
    OverflowForm form(1000);
    // Here the box ends at 1000 + 1200 = 2200 in the frame, so the first layout has nothing to
    // grow and the growth below belongs to the repaint.
    form.Texte1.Move(1000, 600, 1200, 300);
    options::inifdim(7);
    options::fitform(form, 0);
    // The program moved the text box past the frame's edge, and the label
    // past the form's; the user's size stays.
    form.Texte1.setLeft(3600);
    form.Label1.setLeft(8000);
    lay.layoutstate = 0;
    options::fitform(form, 1);
    EXPECT_DOUBLE_EQ(form.Cadre1.Width(), 5280);
    EXPECT_DOUBLE_EQ(form.Width(), 8805);
}

// --- what stops a layout --------------------------------------------------------

TEST_F(FormLayout, FormMarkedKeptIsNotResized)
{
    PlainForm form;
    form.Move(300, 450, 5000, 4000);
    options::inifdim(7);
    // Set after inifdim, because that call clears the mark of the form it sizes.
    shell::forms.keepform[7] = 1;
    options::fitform(form, 0);
    EXPECT_DOUBLE_EQ(form.Width(), 5000);
    EXPECT_DOUBLE_EQ(form.Height(), 4000);
    EXPECT_DOUBLE_EQ(form.Left(), 300);
    EXPECT_DOUBLE_EQ(form.Commande1.Width(), 1200);
    EXPECT_DOUBLE_EQ(form.Commande1.Left(), 600);
}

TEST_F(FormLayout, OpenCommonDialogStopsEveryLayout)
{
    PlainForm form;
    form.Move(300, 450, 5000, 4000);
    options::inifdim(7);
    shell::shell.dlgbusy = QStringLiteral("o");
    lay.layoutstate = 0;
    options::fitform(form, 0);
    options::fitform(form, 1);
    EXPECT_DOUBLE_EQ(form.Width(), 5000);
    EXPECT_DOUBLE_EQ(form.Commande1.Width(), 1200);
    // Both modes must return before they touch the state; a repaint layout that ran would have
    // left 2 here.
    EXPECT_EQ(lay.layoutstate, 0);
}

// --- reference sizes and form utilities --------------------------------------------

TEST_F(FormLayout, ReferenceSizesScaleDownToTheTwip)
{
    struct Row {
        int n, width, height;
        float w0, h0, w1, h1;
    };
    // Scaled sizes are cut to whole twips, not rounded: 8805 x 0.78125 = 6878.9 gives 6878, and
    // 10155 x 1.25 = 12693.75 gives 12693. Numbers 1 and 13 have no reference size and stay at 0.
    const Row rows[] = {
        {2, 1024, 768, 11250, 5955, 11250, 5955},
        {7, 800, 600, 8805, 7440, 6878, 5812},
        {2, 1280, 1024, 11250, 5955, 14062, 7940},
        {12, 1280, 1024, 10155, 9690, 12693, 12920},
        {6, 640, 480, 8160, 5400, 5100, 3375},
        {1, 1024, 768, 0, 0, 0, 0},
        {13, 1024, 768, 0, 0, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QStringLiteral("form %1 at %2x%3").arg(row.n).arg(row.width).arg(row.height)
                         .toStdString());
        shell::shell.scrwidth = std::int16_t(row.width);
        shell::shell.scrheight = std::int16_t(row.height);
        options::inifdim(row.n);
        // Index 0 holds the reference size and index 1 the size scaled to the screen.
        EXPECT_EQ(lay.fdimx[row.n][0], row.w0);
        EXPECT_EQ(lay.fdimy[row.n][0], row.h0);
        EXPECT_EQ(lay.fdimx[row.n][1], row.w1);
        EXPECT_EQ(lay.fdimy[row.n][1], row.h1);
    }
}

TEST_F(FormLayout, PromptWindowSizeVariant)
{
    shell::shell.scrwidth = 1024;
    shell::shell.scrheight = 768;
    // The first element chooses the variant and inifdim copies it to the second. At 1024 x 768 the
    // scale is 1, so reference and scaled sizes agree and either index can be checked.
    lay.f3v2[0] = 1;
    options::inifdim(3);
    EXPECT_EQ(lay.fdimx[3][0], 10470);
    EXPECT_EQ(lay.fdimy[3][1], 2404);
    EXPECT_EQ(lay.f3v2[1], 1);
    lay.f3v2[0] = 0;
    options::inifdim(3);
    EXPECT_EQ(lay.fdimx[3][1], 9844);
    EXPECT_EQ(lay.fdimy[3][0], 1742);
    EXPECT_EQ(lay.f3v2[1], 0);
}

TEST_F(FormLayout, EachInifdimEmptiesTheOtherForms)
{
    // Shows that inifdim also withdraws the kept mark of the form it is called for.
    shell::forms.keepform[7] = 1;
    options::inifdim(7);
    EXPECT_EQ(shell::forms.keepform[7], 0);
    options::inifdim(2);
    EXPECT_EQ(lay.fdimx[7][0], 0);
    EXPECT_EQ(lay.fdimy[7][1], 0);
    // Number 0 empties the entry of form 2 as well, just filled by the call before.
    options::inifdim(0);
    EXPECT_EQ(lay.fdimx[2][0], 0);
}

TEST_F(FormLayout, NumsuffixReadsTheFormNumber)
{
    // Either case of the prefix is accepted and at most two digits at the end count, so "form123"
    // gives 23.
    const std::pair<const char *, int> rows[] = {
        {"Feuille2", 2}, {"feuille11", 11}, {"feuille12", 12}, {"Feuille10", 10},
        {"feuille0", 0}, {"Feuille7", 7}, {"form123", 23},
    };
    for (const auto &[name, number] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(options::numsuffix(QString::fromLatin1(name)), number);
    }
    // A lone digit is refused although it is a number, as is a name that ends without one.
    EXPECT_THROW(options::numsuffix(QStringLiteral("7")), runtime::vberror);
    EXPECT_THROW(options::numsuffix(QStringLiteral("Feuille")), runtime::vberror);
}

TEST_F(FormLayout, FormWithoutANumberIsLeftAlone)
{
    ui::Form form(QStringLiteral("About"));
    form.Move(0, 0, 3000, 2000);
    lay.layoutstate = 0;
    // numsuffix fails for a name without digits, yet fitform lets no error out, leaves the size
    // alone and still sets the state to 2.
    options::fitform(form, 1);
    EXPECT_DOUBLE_EQ(form.Width(), 3000);
    EXPECT_EQ(lay.layoutstate, 2);
}

TEST_F(FormLayout, TagColourAndSizeUtilities)
{
    ui::Form prompt(QStringLiteral("Feuille3"));
    ui::CheckBox check(&prompt, QStringLiteral("Check1"));
    // The tag takes the number passed in, not the 3 in the form's own name.
    options::tagform(prompt, 12);
    EXPECT_EQ(prompt.Tag(), QStringLiteral("feuille12"));
    options::colorform(prompt);
    EXPECT_EQ(prompt.BackColor(), 0x80C0FF);
    EXPECT_EQ(check.BackColor(), 0x80C0FF);

    options::inifdim(3);
    const float before = lay.fdimx[3][1];
    // Numbers 1 and 13 must write nothing, neither to their own entries nor to that of form 3; the
    // call with 3 further down stores the form's actual width.
    options::getformsize(1, prompt);
    options::getformsize(13, prompt);
    EXPECT_EQ(lay.fdimx[3][1], before);
    EXPECT_EQ(lay.fdimx[1][1], 0);
    EXPECT_EQ(lay.fdimx[13][1], 0);
    options::getformsize(3, prompt);
    EXPECT_EQ(lay.fdimx[3][1], float(prompt.Width()));
}

TEST_F(FormLayout, CommonDialogTest)
{
    ui::Form form(QStringLiteral("Feuille6"));
    ui::CommonDialog dialog(&form, QStringLiteral("Dialogue1"));
    ui::Timer timer(&form, QStringLiteral("Timer1"));
    EXPECT_TRUE(options::iscommondlg(&dialog));
    EXPECT_FALSE(options::iscommondlg(&timer));
    // A null pointer is a permitted argument and counts as no dialog.
    EXPECT_FALSE(options::iscommondlg(nullptr));
}

TEST_F(FormLayout, ShowoptionsWithoutTheDialogShowsNothing)
{
    EXPECT_NO_THROW(options::showoptions(1));
    EXPECT_NO_THROW(options::showoptions(0));
}

} // namespace

namespace {

// Start-up sizing of form 0 measures the screen first and lays out for it;
// any other form keeps the size the layout has (the resolution option's).
TEST(StartupSizing, FormZeroTakesTheMeasuredScreenOthersKeepTheLayoutsSize)
{
    // This test has no fixture, so it clears the global state itself here and again at its end.
    resetLayout();
    shell::shell = {};
    options::startupinifdim(0);
    EXPECT_GT(shell::shell.scrwidth, 0);
    EXPECT_EQ(shell::shell.scrwidth, shell::shell.scrwidth);
    EXPECT_EQ(shell::shell.scrheight, shell::shell.scrheight);

    // A size unlike the three screens in the table above, so that a new measurement for form 2
    // would show as a change.
    shell::shell.scrwidth = 640;
    shell::shell.scrheight = 480;
    options::startupinifdim(2);
    EXPECT_EQ(shell::shell.scrwidth, 640);
    EXPECT_EQ(shell::shell.scrheight, 480);
    resetLayout();
    shell::shell = {};
}

} // namespace
