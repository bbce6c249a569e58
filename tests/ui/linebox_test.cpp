// One-line text boxes narrower than their text: the text is drawn whole in a
// smaller copy of the box's font, and only scrolls when even the smallest
// size is too wide; the font the program set stays, and the user's typing,
// clicks and selections land where the smaller text is drawn.
#include "platform/ui/controls.h"
#include "platform/ui/fittext.h"
#include "platform/ui/form.h"
#include "tests/common/captionfit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace {

class Boxes : public ui::Form {
public:
    ui::TextBox box{this, QStringLiteral("box")};

    Boxes() : Form(QStringLiteral("Boxes"))
    {
        Move(0, 0, 6000, 3000);
        box.setFontName(QStringLiteral("DejaVu Sans"));
        box.setFontSize(9);
    }
};

// The text drawn in the box, or what is wrong with it: "" when it is drawn
// whole, inside the box and its clip.
QString drawnFault(ui::TextBox &box)
{
    return captionfit::captionFault(box.Text(), captionfit::drawnTexts(box.widget()), box.widget()->size(),
                                    ui::SmallestPoints);
}

// The extent of the drawn text, in the box's pixels.
QRectF drawnBox(ui::TextBox &box)
{
    QRectF drawn;
    for (const captionfit::DrawnText &t : captionfit::drawnTexts(box.widget()))
        drawn |= t.box;
    return drawn;
}

void press(QWidget *widget, int key, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &up);
}

void clickAt(QWidget *widget, QPointF at)
{
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &up);
}

} // namespace

// A text that fits keeps the box's font; one wider than the box is drawn
// whole at a smaller size, set by the program or after a narrowing; one too
// wide even at the smallest size scrolls, as it did. The program's font is
// never changed.
TEST(LineBox, ATextWiderThanItsBoxIsDrawnWholeInASmallerFont)
{
    Boxes form;
    form.Show();
    const QFont own = form.box.widget()->font();
    struct Row {
        const char *name;
        QString text;
        double width;
        bool smaller, whole;
    } rows[] = {
        {"a short number", QStringLiteral("2027"), 900, false, true},
        {"a day number in a wide box", QStringLiteral("740001"), 1500, false, true},
        {"a day number in a narrow box", QStringLiteral("740001"), 600, true, true},
        {"a long bound in a narrow box", QStringLiteral("-1.2345678E+07"), 1400, true, true},
        {"far too long for any size", QString(60, QLatin1Char('8')), 600, true, false},
        {"the short number again", QStringLiteral("2027"), 900, false, true},
        {"empty", QString(), 300, false, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        form.box.Move(120, 120, r.width, 300);
        form.box.setText(r.text);
        QCoreApplication::processEvents();
        const QFont drawn = form.box.drawnFont();
        EXPECT_EQ(drawn.pointSizeF() < own.pointSizeF(), r.smaller) << drawn.pointSizeF();
        EXPECT_GE(drawn.pointSizeF(), ui::SmallestPoints);
        EXPECT_EQ(form.box.showsWhole(), r.whole);
        if (r.whole) {
            const QString fault = drawnFault(form.box);
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        }
        EXPECT_TRUE(form.box.widget()->font() == own);
        EXPECT_DOUBLE_EQ(form.box.FontSize(), 9);
    }

    // A box that was drawn smaller takes its own font again when it grows.
    form.box.setText(QStringLiteral("740001"));
    form.box.Move(120, 120, 600, 300);
    QCoreApplication::processEvents();
    ASSERT_LT(form.box.drawnFont().pointSizeF(), 9);
    form.box.Move(120, 120, 2000, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.box.drawnFont() == own);
    EXPECT_TRUE(drawnFault(form.box).isEmpty());
}

// A font the program sets later, or one the box takes from its form, is the
// one the box fits its text from.
TEST(LineBox, AFontSetLaterIsFittedAgain)
{
    Boxes form;
    form.Show();
    form.box.Move(120, 120, 600, 300);
    form.box.setText(QStringLiteral("740001"));
    QCoreApplication::processEvents();
    const double at9 = form.box.drawnFont().pointSizeF();
    ASSERT_LT(at9, 9);
    form.box.setFontSize(6);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(form.box.FontSize(), 6);
    EXPECT_DOUBLE_EQ(form.box.drawnFont().pointSizeF(), 6);
    EXPECT_TRUE(drawnFault(form.box).isEmpty());
    form.box.setFontSize(12);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(form.box.FontSize(), 12);
    EXPECT_LE(form.box.drawnFont().pointSizeF(), at9);
    EXPECT_TRUE(drawnFault(form.box).isEmpty());
}

// A box that takes its font from its form keeps taking it once its text was
// drawn smaller: a font the form is given later reaches it.
TEST(LineBox, ABoxDrawnSmallerStillTakesItsFormsFont)
{
    ui::Form form(QStringLiteral("Inheriting"));
    ui::TextBox box(&form, QStringLiteral("box"));
    form.Move(0, 0, 6000, 3000);
    QFont nine(QStringLiteral("DejaVu Sans"));
    nine.setPointSizeF(9);
    form.QWidget::setFont(nine);
    form.Show();
    box.Move(120, 120, 600, 300);
    box.setText(QStringLiteral("740001"));
    QCoreApplication::processEvents();
    ASSERT_LT(box.drawnFont().pointSizeF(), 9);
    EXPECT_FALSE(box.widget()->testAttribute(Qt::WA_SetFont));
    QFont six = nine;
    six.setPointSizeF(6);
    form.QWidget::setFont(six);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(box.FontSize(), 6);
    EXPECT_DOUBLE_EQ(box.drawnFont().pointSizeF(), 6);
    EXPECT_TRUE(drawnFault(box).isEmpty());
}

// What the user types into a narrow box is drawn whole as it grows; the
// cursor follows the typing, a click lands on the character drawn there, and
// a selection holds what was selected.
TEST(LineBox, TypingClickingAndSelectingWorkInTheSmallerFont)
{
    Boxes form;
    form.Show();
    form.box.Move(120, 120, 600, 300);
    QWidget *edit = form.box.widget();
    edit->setFocus();
    const QString typed = QStringLiteral("740001");
    for (QChar c : typed)
        press(edit, Qt::Key_0 + (c.unicode() - u'0'), QString(c));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.box.Text(), typed);
    EXPECT_EQ(form.box.SelStart(), 6);
    EXPECT_LT(form.box.drawnFont().pointSizeF(), 9);
    const QString fault = drawnFault(form.box);
    ASSERT_TRUE(fault.isEmpty()) << fault.toStdString();

    // Each character is about as wide as the others: a click a quarter of a
    // character inside either end of the drawn text, or in its middle,
    // puts the cursor there.
    const QRectF drawn = drawnBox(form.box);
    const double character = drawn.width() / typed.size();
    const struct {
        double x;
        int position;
    } clicks[] = {
        {drawn.left() + character / 4, 0},
        {drawn.center().x(), 3},
        {drawn.right() - character / 4, 6},
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.position);
        clickAt(edit, QPointF(c.x, drawn.center().y()));
        EXPECT_EQ(form.box.SelStart(), c.position);
    }

    // Shift+Home from the end selects all that was typed; typing replaces it.
    press(edit, Qt::Key_End);
    press(edit, Qt::Key_Home, {}, Qt::ShiftModifier);
    EXPECT_EQ(form.box.SelText(), typed);
    EXPECT_EQ(form.box.SelLength(), 6);
    press(edit, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(form.box.Text(), QStringLiteral("5"));
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(form.box.drawnFont().pointSizeF(), 9);
}
