// The prompt window's layout: a form with the prompt window's controls, some
// hidden by its code and so out of the layout.
#include "options/layout.h"
#include "shell/state.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace {

using options::lay;

struct PromptForm : ui::Form {
    ui::RichTextBox RichText1p{this, QStringLiteral("RichText1p")};
    ui::TextBox Text1p{this, QStringLiteral("Text1p")};
    ui::TextBox Text1m{this, QStringLiteral("Text1m")};
    ui::TextBox Texte2{this, QStringLiteral("Texte2")};
    ui::CommandButton Commande1{this, QStringLiteral("Commande1")};
    ui::CommandButton commande2{this, QStringLiteral("commande2")};
    ui::CommandButton Commande3{this, QStringLiteral("Commande3")};
    ui::CommandButton Commande4{this, QStringLiteral("Commande4")};
    ui::CommandButton Commande5{this, QStringLiteral("Commande5")};
    ui::CommandButton Commande6{this, QStringLiteral("Commande6")};
    ui::CheckBox Check1{this, QStringLiteral("Check1")};
    ui::PictureBox Image1{this, QStringLiteral("Image1")};
    PromptForm() : ui::Form(QStringLiteral("Feuille3"))
    {
        Move(0, 0, 9844, 1742);
        RichText1p.Move(1200, 120, 8400, 600);
        Text1p.Move(1200, 120, 8400, 600);
        Text1m.Move(1200, 120, 8400, 300);
        Texte2.Move(4800, 840, 3600, 300);
        Commande1.Move(120, 120, 960, 300);
        commande2.Move(120, 480, 960, 300);
        Commande3.Move(120, 840, 960, 300);
        Commande4.Move(1200, 840, 960, 300);
        // Hidden by the window's code: further right and lower than the rest.
        Commande5.Move(9000, 840, 960, 300);
        Commande6.Move(9000, 1200, 960, 300);
        Check1.Move(120, 1800, 3000, 300);
        Image1.Move(120, 1440, 12000, 375);
    }
    void hideExtras()
    {
        for (int code : {options::f3cde5, options::f3cde6, options::f3check1, options::f3img1})
            options::f3visible(code, false);
    }
};

struct PromptCase {
    int width, height;
    float wf, hf;
};

class PromptLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        lay = {};
        shell::shell.scrwidth = 1024;
        shell::shell.scrheight = 768;
    }
};

TEST_F(PromptLayout, ShortNamesAndTheControlTable)
{
    EXPECT_EQ(options::f3shortname(QStringLiteral("RichText1p")), QStringLiteral("f3richtxt"));
    EXPECT_EQ(options::f3shortname(QStringLiteral("commande2")), QStringLiteral("f3cde2"));
    EXPECT_EQ(options::f3shortname(QStringLiteral("Texte2")), QStringLiteral("f3text2"));
    EXPECT_EQ(options::f3shortname(QStringLiteral("Label9")), QStringLiteral("f3nothg2"));
    PromptForm form;
    options::mapf3ctls(form);
    EXPECT_EQ(options::f3control(form, options::f3richtxt), &form.RichText1p);
    EXPECT_EQ(options::f3control(form, options::f3cde6), &form.Commande6);
    EXPECT_EQ(options::f3control(form, options::f3img1), &form.Image1);
    EXPECT_EQ(options::f3control(form, options::f3nothg2), nullptr);
    for (int i = 0; i < int(form.Controls().size()); ++i)
        EXPECT_EQ(lay.f3ctltab[1][i], 1);
}

// The prompt window is 1.025 times the right edge of its rightmost laid-out
// control wide and 1.1 times the bottom of its lowest high, plus the border.
TEST_F(PromptLayout, WindowTakesTheSizeOfItsLaidOutControls)
{
    const PromptCase cases[] = {
        {1024, 768, 1, 1},
        {800, 600, 0.78125f, 0.78125f},
        {1280, 1024, 1.25f, 1024.0f / 768.0f},
        {640, 480, 0.75f, 0.75f},
    };
    for (const PromptCase &row : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(row.width).arg(row.height).toStdString());
        lay = {};
        shell::shell.scrwidth = std::int16_t(row.width);
        shell::shell.scrheight = std::int16_t(row.height);
        PromptForm form;
        options::mapf3ctls(form);
        form.hideExtras();
        const double border = form.Height() - form.innerHeight();
        options::fitf3(form);

        // The rightmost laid-out control is the rich pane (1200 + 8400), the
        // lowest the lower buttons and the answer box (840 + 300).
        const double right = std::nearbyint(8400 * row.wf) + std::nearbyint(1200 * row.wf);
        const double bottom = std::nearbyint(300 * row.hf) + std::nearbyint(840 * row.hf);
        EXPECT_NEAR(form.Width(), right * 1.025, 0.01);
        EXPECT_NEAR(form.Height(), bottom * 1.1 + border, 0.01);
        EXPECT_NEAR(form.Texte2.Width(), 3600 * row.wf, 0.01);
        EXPECT_NEAR(form.Texte2.Top(), 840 * row.hf, 0.01);
        // The hidden controls neither move nor count.
        EXPECT_DOUBLE_EQ(form.Commande5.Left(), 9000);
        EXPECT_DOUBLE_EQ(form.Image1.Width(), 12000);
        EXPECT_DOUBLE_EQ(form.Check1.Top(), 1800);
        EXPECT_EQ(lay.fdimx[3][1], float(form.Width()));
        EXPECT_EQ(lay.fdimy[3][1], float(form.Height()));
    }
}

TEST_F(PromptLayout, ShownAgainAControlCountsAgain)
{
    PromptForm form;
    options::mapf3ctls(form);
    form.hideExtras();
    options::f3visible(options::f3img1, true);
    options::fitf3(form);
    EXPECT_NEAR(form.Width(), 12120 * 1.025, 0.01);
}

// A window shown large (as the progress display's variant makes it), then
// hidden and given a lower Height, keeps its large inside until it is shown
// again, and reads a border below 0. Laid out again at every end-of-plot
// prompt, it lost that much each time until its height went below 0,
// "Invalid property value"; it keeps the height of its controls.
TEST_F(PromptLayout, RepeatedLayoutsOfAWindowTallerInsideThanItsHeightKeepItsControls)
{
    shell::shell.scrwidth = 1024;
    shell::shell.scrheight = 768;
    PromptForm form;
    options::mapf3ctls(form);
    form.hideExtras();
    form.setHeight(6000);
    form.Show(ui::vbModeless);
    QApplication::processEvents();
    form.Hide();
    form.setHeight(1742);
    ASSERT_GT(form.innerHeight(), form.Height());
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        options::fitf3(form);
        EXPECT_GE(form.Height(), (840 + 300) * 1.1 - 0.01);
    }
}

TEST_F(PromptLayout, EveryControlHiddenLeavesTheBorderOnly)
{
    PromptForm form;
    options::mapf3ctls(form);
    const double border = form.Height() - form.innerHeight();
    for (int i = 0; i < int(form.Controls().size()); ++i)
        lay.f3ctltab[1][i] = 0;
    options::fitf3(form);
    EXPECT_DOUBLE_EQ(form.Width(), 0);
    EXPECT_DOUBLE_EQ(form.Height(), border);
}

} // namespace
