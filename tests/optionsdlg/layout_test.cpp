// The options dialog laid out on the screen of the run (1024 x 768, and
// 800 x 600 through CTest): its saved picture shows every control inside its
// frame and the form, and no caption is cut.
#include "dialogfixture.h"

#include "platform/ui/screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace dialogtest {
namespace {

using DialogLayout = DialogTest;

// The caption of a control that shows one, and the room its indicator takes.
QString captionof(const ui::Control &control, int &indicator)
{
    // Cleared first, so that a label, or a control with no caption, gives the caller no extra room
    // to add.
    indicator = 0;
    if (auto *box = dynamic_cast<const ui::CheckBox *>(&control)) {
        indicator = 20;
        return box->Caption();
    }
    if (auto *option = dynamic_cast<const ui::OptionButton *>(&control)) {
        indicator = 20;
        return option->Caption();
    }
    if (auto *label = dynamic_cast<const ui::Label *>(&control))
        return label->Caption();
    if (auto *frame = dynamic_cast<const ui::Frame *>(&control)) {
        indicator = 16;
        return frame->Caption();
    }
    return QString();
}

// The widget's own rectangle moved into the form's coordinates, so that controls nested at
// different depths can be compared. The form must be an ancestor of the widget, as mapTo requires.
QRect inform(const QWidget &widget, const QWidget &form)
{
    return QRect(widget.mapTo(&form, QPoint(0, 0)), widget.size());
}

TEST_F(DialogLayout, EveryControlInsideItsFrameAndNoCaptionCut)
{
    // Twips become pixels here: at 15 twips a pixel, a width of 15360 gives 1024. Rounding keeps a
    // fractional ratio from losing a pixel.
    const int w = int(std::lround(ui::Screen::Width() / ui::Screen::TwipsPerPixelX()));
    const int h = int(std::lround(ui::Screen::Height() / ui::Screen::TwipsPerPixelY()));
    // Replaces the 1024 x 768 of the fixture before the load, which picks captions and font size
    // by the screen width.
    options::setscreensize(std::int16_t(w), std::int16_t(h));
    const QString screen = QStringLiteral("%1x%2").arg(w).arg(h);
    SCOPED_TRACE(screen.toStdString());
    setcurves(4);
    Feuille7 &form = load();
    // The form is shown and its pending events handled before anything is measured, since Qt
    // settles the geometry only then.
    form.Show(ui::vbModeless);
    QApplication::processEvents();

    const QImage picture = form.grab().toImage();
    // The screen size is part of the name, so that runs at two sizes do not overwrite each other's
    // picture.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("options_%1.png").arg(screen));
    ASSERT_TRUE(picture.save(path));
    const QImage saved(path);
    ASSERT_EQ(saved.size(), form.size());

    QWidget *client = form.Texte1.widget()->parentWidget();
    ASSERT_NE(client, nullptr);
    const QRect area = inform(*client, form);
    for (ui::Control *control : form.Controls()) {
        QWidget *widget = control->widget();
        if (!widget || !control->Visible())
            continue;
        SCOPED_TRACE(control->Name().toStdString());
        const QRect rect = inform(*widget, form);
        EXPECT_TRUE(area.contains(rect)) << "outside the form";
        if (ui::Control *frame = control->Container()) {
            EXPECT_TRUE(inform(*frame->widget(), form).contains(rect)) << "outside its frame";
        }
        int indicator = 0;
        // Qt draws a doubled ampersand as one, so it is folded before the text is measured.
        const QString caption = captionof(*control, indicator).replace(QStringLiteral("&&"), QStringLiteral("&"));
        if (caption.isEmpty())
            continue;
        // Measured in the control's own font: a check box whose text takes 70 pixels needs 90.
        const int needed = QFontMetrics(widget->font()).horizontalAdvance(caption) + indicator;
        EXPECT_LE(needed, widget->width()) << "caption cut: " << caption.toStdString();
    }
}

} // namespace
} // namespace dialogtest
