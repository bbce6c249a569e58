// Captions in controls too small for them: each is drawn whole, on one line
// or wrapped at words, at the control's font when it fits and smaller only
// as it must; the font the program set stays as it set it.
#include "platform/ui/controls.h"
#include "platform/ui/fittext.h"
#include "platform/ui/form.h"
#include "tests/common/captionfit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <functional>

namespace {

class Captions : public ui::Form {
public:
    ui::CommandButton button{this, QStringLiteral("button")};
    ui::Label label{this, QStringLiteral("label")};
    ui::CheckBox check{this, QStringLiteral("check")};
    ui::OptionButton option{this, QStringLiteral("option")};
    ui::Frame frame{this, QStringLiteral("frame")};
    ui::TextBox box{this, QStringLiteral("box")};

    Captions() : Form(QStringLiteral("Captions"))
    {
        Move(0, 0, 9000, 6000);
        box.setMultiLine(true);
        for (ui::Control *c : Controls()) {
            c->setFontName(QStringLiteral("DejaVu Sans"));
            c->setFontSize(9);
        }
    }
};

struct Drawn {
    QString fault;   // "" when the caption shows whole
    double points;   // the largest size its texts are drawn at
    int lines;       // the lines it is drawn on
};

Drawn drawnCaption(ui::Control &control, const QString &caption)
{
    const std::vector<captionfit::DrawnText> texts = captionfit::drawnTexts(control.widget());
    Drawn d{captionfit::captionFault(caption, texts, control.widget()->size(), ui::SmallestPoints), 0, 0};
    QList<double> tops;
    for (const captionfit::DrawnText &t : texts) {
        d.points = std::max(d.points, t.points);
        if (!tops.contains(t.box.top()))
            tops << t.box.top();
    }
    d.lines = int(tops.size());
    return d;
}

} // namespace

TEST(CaptionLook, EachCaptionIsDrawnWholeAndOnlyAsSmallAsItMust)
{
    Captions form;
    form.Show();
    struct Row {
        const char *name;
        std::function<ui::Control &(Captions &)> control;
        std::function<void(Captions &, const QString &)> caption;
        const char *text;
        double width, height; // twips
        bool smaller;
        int lines;
    };
    const auto button = [](Captions &f) -> ui::Control & { return f.button; };
    const auto label = [](Captions &f) -> ui::Control & { return f.label; };
    const auto check = [](Captions &f) -> ui::Control & { return f.check; };
    const auto option = [](Captions &f) -> ui::Control & { return f.option; };
    const auto frame = [](Captions &f) -> ui::Control & { return f.frame; };
    const auto onButton = [](Captions &f, const QString &t) { f.button.setCaption(t); };
    const auto onLabel = [](Captions &f, const QString &t) { f.label.setCaption(t); };
    const auto onCheck = [](Captions &f, const QString &t) { f.check.setCaption(t); };
    const auto onOption = [](Captions &f, const QString &t) { f.option.setCaption(t); };
    const auto onFrame = [](Captions &f, const QString &t) { f.frame.setCaption(t); };
    const Row rows[] = {
        {"button with room", button, onButton, "ok", 1200, 375, false, 1},
        {"button a little narrow", button, onButton, "statistiques", 900, 300, true, 1},
        {"button tall enough to wrap", button, onButton, "nombre -> date", 900, 600, false, 2},
        {"label with room", label, onLabel, "jour :", 1500, 255, false, 1},
        {"label too low for its font", label, onLabel, "nombre :", 1500, 180, true, 1},
        {"check box wrapped", check, onCheck, "mise à jour", 950, 520, false, 2},
        {"check box narrow and low", check, onCheck, "mise à jour", 740, 280, true, 2},
        {"option button narrow", option, onOption, "update", 700, 255, true, 1},
        {"frame title wider than the frame", frame, onFrame, "conversions dates", 1300, 900, true, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ui::Control &c = r.control(form);
        r.caption(form, QString::fromUtf8(r.text));
        c.Move(120, 120, r.width, r.height);
        QCoreApplication::processEvents();
        const Drawn d = drawnCaption(c, QString::fromUtf8(r.text));
        EXPECT_TRUE(d.fault.isEmpty()) << d.fault.toStdString();
        if (r.smaller)
            EXPECT_LT(d.points, 9);
        else
            EXPECT_DOUBLE_EQ(d.points, 9);
        EXPECT_EQ(d.lines, r.lines);
        EXPECT_EQ(c.FontName(), QStringLiteral("DejaVu Sans"));
        EXPECT_DOUBLE_EQ(c.FontSize(), 9);
        c.Move(120, 120, 0, 0);
    }
}

// A word-wrapped label shows all of its lines, smaller when they need it.
TEST(CaptionLook, AWrappedLabelShowsAllItsLines)
{
    Captions form;
    form.Show();
    form.label.setWordWrap(true);
    const QString text = QStringLiteral("enter the beginning of the range of records to take");
    form.label.setCaption(text);
    for (double height : {900.0, 500.0, 330.0}) {
        SCOPED_TRACE(height);
        form.label.Move(120, 120, 2400, height);
        QCoreApplication::processEvents();
        const Drawn d = drawnCaption(form.label, text);
        EXPECT_TRUE(d.fault.isEmpty()) << d.fault.toStdString();
        EXPECT_GE(d.lines, 2);
    }
}

// A multi-line box given a text by the program shows every line of it, with
// no scroll bar; a text that fits keeps the box's font and margins, and what
// is too much even at the smallest size can still be scrolled to.
TEST(CaptionLook, AMultiLineBoxShowsTheWholeTextTheProgramGivesIt)
{
    Captions form;
    form.Show();
    auto *edit = static_cast<QPlainTextEdit *>(form.box.widget());
    const qreal margin = edit->document()->documentMargin();
    const QString report = QStringLiteral("1 - 250 : 0 - 2500\r\nnbr pts found=250\r\nnbr pts rejected=750");
    struct Row {
        const char *name;
        QString text;
        double height;
        bool smaller, scrolls;
    } rows[] = {
        {"room for the three lines", report, 1200, false, false},
        {"three lines in a low box", report, 520, true, false},
        {"far too many lines", report + QStringLiteral("\r\n4\r\n5\r\n6\r\n7\r\n8"), 400, true, true},
        {"empty", QString(), 400, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        form.box.Move(120, 120, 2000, r.height);
        form.box.setText(r.text);
        QCoreApplication::processEvents();
        EXPECT_EQ(edit->document()->defaultFont().pointSizeF() < 9, r.smaller);
        EXPECT_EQ(edit->verticalScrollBar()->maximum() > 0, r.scrolls);
        if (!r.smaller)
            EXPECT_EQ(edit->document()->documentMargin(), margin);
        if (!r.scrolls) {
            const QString fault = captionfit::captionFault(r.text, captionfit::drawnTexts(edit->viewport()),
                                                           edit->viewport()->size(), ui::SmallestPoints);
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        }
        EXPECT_DOUBLE_EQ(form.box.FontSize(), 9);
    }
}
