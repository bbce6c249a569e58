// The parts of a form drawn in proportion with it: fonts, marks and menus.
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/scaling.h"
#include "platform/ui/toolbar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTableView>

namespace {

class Scaled : public ui::Form {
public:
    ui::CheckBox Check1{this, QStringLiteral("Check1")};
    ui::OptionButton Option1{this, QStringLiteral("Option1")};
    ui::Label Label1{this, QStringLiteral("Label1")};
    ui::PictureBox Picture1{this, QStringLiteral("Picture1")};
    ui::Menu mnufile{this, QStringLiteral("mnufile")};
    ui::Menu mnuopen{this, QStringLiteral("mnuopen"), &mnufile};

    Scaled() : Form(QStringLiteral("Scaled"))
    {
        mnufile.setCaption(QStringLiteral("&File"));
        mnuopen.setCaption(QStringLiteral("&Open"));
        Label1.setFontSize(8);
    }
};

int mark(const ui::Control &control, QStyle::PixelMetric metric)
{
    return control.widget()->style()->pixelMetric(metric, nullptr, control.widget());
}

// Scaled by 2.5, the controls draw their texts and marks 2.5 times as large
// while the program reads and sets its own points; a picture box's widget
// font, which draws nothing, is left alone (its printed text grows on its
// surface, below); a factor given again does not compound, and 1 gives the
// design back.
TEST(PartScale, EveryPartOfAFormGrowsWithItsFactor)
{
    Scaled form;
    const int checkmark = mark(form.Check1, QStyle::PM_IndicatorWidth);
    const int optionmark = mark(form.Option1, QStyle::PM_ExclusiveIndicatorWidth);
    const double menupoints = form.menuBar()->font().pointSizeF();
    const double picturepoints = form.Picture1.widget()->font().pointSizeF();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ui::setPartScale(form, 2.5);
        EXPECT_DOUBLE_EQ(form.Label1.widget()->font().pointSizeF(), 20);
        EXPECT_DOUBLE_EQ(form.Label1.FontSize(), 8);
        EXPECT_EQ(mark(form.Check1, QStyle::PM_IndicatorWidth), qRound(checkmark * 2.5));
        EXPECT_EQ(mark(form.Option1, QStyle::PM_ExclusiveIndicatorWidth), qRound(optionmark * 2.5));
        EXPECT_DOUBLE_EQ(form.menuBar()->font().pointSizeF(), menupoints * 2.5);
        for (QMenu *menu : form.findChildren<QMenu *>())
            EXPECT_DOUBLE_EQ(menu->font().pointSizeF(), menupoints * 2.5);
        EXPECT_DOUBLE_EQ(form.Picture1.widget()->font().pointSizeF(), picturepoints);
    }
    form.Label1.setFontSize(10);
    EXPECT_DOUBLE_EQ(form.Label1.widget()->font().pointSizeF(), 25);
    EXPECT_DOUBLE_EQ(form.Label1.FontSize(), 10);
    ui::setPartScale(form, 1);
    EXPECT_DOUBLE_EQ(form.Label1.widget()->font().pointSizeF(), 10);
    EXPECT_EQ(mark(form.Check1, QStyle::PM_IndicatorWidth), checkmark);
}

// The text printed on a picture box grows with the form, as the controls'
// texts do, in a font set before the scaling or after it, and its measure
// with it, while the program reads its own points; a picture whose text the
// program sizes itself (a plot's) keeps it as given; 1 gives the design back.
TEST(PartScale, TextPrintedOnAPictureGrowsWithTheForm)
{
    Scaled form;
    ui::PictureBox plot{&form, QStringLiteral("Picture2"), nullptr, ui::PrintedText::AsGiven};
    // The height of a line as the program measures it, in pixels, checked
    // against the one painted.
    const auto line = [](ui::PictureBox &picture) {
        picture.setScaleMode(gdi::vbPixels);
        picture.Cls();
        picture.Print(QStringLiteral("Ag"));
        const QStringList painted = picture.paintedRecord().value(0).split(u' ');
        const double measured = picture.TextHeight(QStringLiteral("Ag"));
        EXPECT_DOUBLE_EQ(painted.value(4).toDouble(), measured);
        return measured;
    };
    for (ui::PictureBox *picture : {&form.Picture1, &plot}) {
        picture->Move(0, 0, 3000, 1500);
        picture->setFontName(QStringLiteral("Arial"));
        picture->setFontSize(8.25);
    }
    const double design = line(form.Picture1);
    ASSERT_GT(design, 0);
    ASSERT_DOUBLE_EQ(line(plot), design);

    struct Row {
        const char *what;
        double factor;
        double points;  // set after the scaling
    };
    for (const Row &row : {Row{"grown", 2.5, 8.25}, Row{"again", 2.5, 8.25}, Row{"font set later", 2.5, 16.5},
                           Row{"back to the design", 1, 8.25}}) {
        SCOPED_TRACE(row.what);
        ui::setPartScale(form, row.factor);
        for (ui::PictureBox *picture : {&form.Picture1, &plot})
            picture->setFontSize(row.points);
        const double points = row.points / 8.25;
        EXPECT_NEAR(line(form.Picture1) / design, row.factor * points, 0.15 * row.factor * points);
        EXPECT_DOUBLE_EQ(form.Picture1.FontSize(), row.points);
        EXPECT_NEAR(line(plot) / design, points, 0.15 * points);
    }
}

// A check box in a frame takes the frame's font; the frame grown first must
// not make the box's text grow twice, in whichever order the form lists them.
TEST(PartScale, AControlInAFrameGrowsOnceWithItsFrame)
{
    Scaled form;
    ui::Frame frame{&form, QStringLiteral("Frame1")};
    ui::CheckBox inside{&form, QStringLiteral("Check2"), &frame};
    const double points = form.Check1.widget()->font().pointSizeF();
    ASSERT_DOUBLE_EQ(inside.widget()->font().pointSizeF(), points);
    ui::setPartScale(form, 2.5);
    EXPECT_DOUBLE_EQ(frame.widget()->font().pointSizeF(), points * 2.5);
    EXPECT_DOUBLE_EQ(inside.widget()->font().pointSizeF(), points * 2.5);
    EXPECT_DOUBLE_EQ(inside.FontSize(), points);
    ui::setPartScale(form, 1);
    EXPECT_DOUBLE_EQ(inside.widget()->font().pointSizeF(), points);
}

// A toolbar's pictures grow with the form: an icon is never drawn larger
// than its picture, so the picture itself is grown; 1 gives it back.
TEST(PartScale, AToolbarsPicturesGrowWithTheForm)
{
    Scaled form;
    ui::ImageList images{&form, QStringLiteral("ImageList1")};
    QImage picture(16, 15, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    images.Add(gdi::Picture(picture));
    ui::Toolbar bar{&form, QStringLiteral("Toolbar1")};
    bar.setImageList(&images);
    ui::ToolbarButton &button = bar.AddButton(QStringLiteral("open"), QString(), 1);
    const auto shown = [&] {
        const QList<QSize> sizes = bar.widget()->findChild<QAction *>(button.Key())->icon().availableSizes();
        return sizes.isEmpty() ? QSize() : sizes.front();
    };
    EXPECT_EQ(shown(), QSize(16, 15));
    ui::setPartScale(form, 2.5);
    EXPECT_EQ(shown(), QSize(40, 38));
    ui::setPartScale(form, 1);
    EXPECT_EQ(shown(), QSize(16, 15));
}

// A grid's cells grow with its font: the program gives its columns in twips
// for the text of its font, so a column grows as the text does, and so does
// a row.
TEST(PartScale, AGridsColumnsAndRowsGrowWithItsFont)
{
    Scaled form;
    ui::FlexGrid grid{&form, QStringLiteral("Grid1")};
    grid.setRows(3);
    grid.setCols(2);
    grid.setColWidth(1, 1500);
    auto *view = static_cast<QTableView *>(grid.widget());
    const auto shown = [&] {
        QCoreApplication::processEvents();
        return QSize(view->columnWidth(1), view->rowHeight(1));
    };
    const QSize design = shown();
    ui::setPartScale(form, 2.5);
    EXPECT_EQ(shown(), QSize(qRound(design.width() * 2.5), qRound(design.height() * 2.5)));
    ui::setPartScale(form, 1);
    EXPECT_EQ(shown(), design);
}

} // namespace
