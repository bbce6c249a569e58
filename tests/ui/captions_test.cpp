// Captions in controls too small for them: each is drawn whole, on one line
// or wrapped at words, at the control's font when it fits and smaller only
// as it must; the font the program set stays as it set it.
#include "platform/ui/controls.h"
#include "platform/ui/fittext.h"
#include "platform/ui/form.h"
#include "tests/common/captionfit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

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

// A caption of a whole answer (200,000 characters: one line of values and
// blanks, or many short lines) shows as its beginning alone shows, which Qt
// draws whole: at every width and height of the label, its lines on one line
// each or wrapped, drawn from the left or centred. A label draws only the
// lines that can show, and of each the part that can show.
TEST(CaptionLook, ALongCaptionShowsAsItsBeginningDoes)
{
    QString paragraph;
    for (int k = 1; paragraph.size() < 200000; ++k)
        paragraph += QString::number(100000000 + k * 7919 % 100000000) + QLatin1Char(' ');
    QString lines;
    for (int k = 1; lines.size() < 200000; ++k)
        lines += QStringLiteral("value ") + QString::number(k * 7919 % 100000) + QLatin1Char(k % 3 ? ' ' : '\n');
    QString longLines;
    for (int k = 1; longLines.size() < 200000; ++k)
        longLines += QString::number(k * 7919 % 100000) + QLatin1Char(k % 50 ? ';' : '\n');
    // The label's own alignment (the first rows), then alignments set.
    constexpr int AsItComes = -1;
    const struct {
        const char *name;
        const QString &text;
        bool wrap;
        int alignment;
    } rows[] = {
        {"one line", paragraph, false, AsItComes},
        {"short lines", lines, false, AsItComes},
        {"long lines", longLines, false, AsItComes},
        {"short lines wrapped", lines, true, AsItComes},
        {"short lines from the top", lines, false, ui::vbLeftJustify},
        {"short lines centred", lines, false, ui::vbCenter},
    };
    Captions form;
    form.Show();
    for (const auto &row : rows) {
        for (const double width : {600.0, 2400.0, 8000.0}) {
            for (const double height : {375.0, 2000.0}) {
                SCOPED_TRACE(std::string(row.name) + " " + std::to_string(int(width)) + " x "
                             + std::to_string(int(height)));
                form.label.setWordWrap(row.wrap);
                if (row.alignment != AsItComes)
                    form.label.setAlignment(row.alignment);
                form.label.Move(120, 120, width, height);
                form.label.setCaption(row.text.left(8000));
                QCoreApplication::processEvents();
                const QImage beginning = form.label.widget()->grab().toImage();
                form.label.setCaption(row.text);
                QCoreApplication::processEvents();
                const QImage whole = form.label.widget()->grab().toImage();
                EXPECT_EQ(whole, beginning);
            }
        }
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
        if (!r.smaller) {
            EXPECT_EQ(edit->document()->documentMargin(), margin);
        }
        if (!r.scrolls) {
            const QString fault = captionfit::captionFault(r.text, captionfit::drawnTexts(edit->viewport()),
                                                           edit->viewport()->size(), ui::SmallestPoints);
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        }
        EXPECT_DOUBLE_EQ(form.box.FontSize(), 9);
    }
}

namespace {

// Whether a text fits its room, by laying it out as a drawing lays it out.
bool measuredFits(const QFont &font, const QString &text, QSize room, int flags)
{
    const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(0, 0, room.width(), 1e6), flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

} // namespace

// The answer to whether a text fits is kept per question: asked again, in any
// order and after other fonts, sizes, rooms and flags were asked, each answer
// is the one that measuring the text there gives.
// A multi-line box gives its text back with the platform's line ends,
// whichever ends the program gave it, each line end once and in its place.
TEST(CaptionLook, AMultiLineBoxGivesItsTextBackWithThePlatformsLineEnds)
{
    const struct {
        QString given;
        QString read;
    } rows[] = {
        {QString(), QString()},
        {QStringLiteral("one line"), QStringLiteral("one line")},
        {QStringLiteral("a\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("\r\n\nx\n"), QStringLiteral("\r\n\r\nx\r\n")},
        {QStringLiteral("a\rb"), QStringLiteral("a\r\nb")},
    };
    Captions form;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.given.toStdString());
        form.box.setText(row.given);
        EXPECT_EQ(form.box.Text(), row.read);
    }
}

TEST(CaptionLook, EachFitAnswerFollowsItsFontTextRoomAndFlags)
{
    QFont plain(QStringLiteral("DejaVu Sans"));
    plain.setPointSizeF(9);
    QFont small = plain;
    small.setPointSizeF(6);
    QFont bold = plain;
    bold.setBold(true);
    QFont serif = plain;
    serif.setFamily(QStringLiteral("DejaVu Serif"));
    constexpr int oneLine = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr int wrapped = oneLine | Qt::TextWordWrap;
    struct Row {
        const char *name;
        QFont font;
        const char *text;
        QSize room;
        int flags;
    };
    const Row rows[] = {
        {"plain, a little narrow", plain, "statistiques", {62, 20}, oneLine},
        {"smaller font, same room", small, "statistiques", {62, 20}, oneLine},
        {"bold, wider room", bold, "statistiques", {75, 20}, oneLine},
        {"plain, that wider room", plain, "statistiques", {75, 20}, oneLine},
        {"serif, that wider room", serif, "statistiques", {75, 20}, oneLine},
        {"two words on one line", plain, "nombre date", {50, 40}, oneLine},
        {"the same words wrapped", plain, "nombre date", {50, 40}, wrapped},
        {"wrapped in a low room", plain, "nombre date", {50, 14}, wrapped},
        {"another text, same room", plain, "date", {50, 14}, wrapped},
        {"capitals", plain, "STATISTIQUES", {75, 20}, oneLine},
    };
    std::vector<bool> answers;
    for (const Row &r : rows)
        answers.push_back(measuredFits(r.font, QString::fromUtf8(r.text), r.room, r.flags));
    // The table is a fixture only if neighbouring questions differ.
    ASSERT_NE(std::count(answers.begin(), answers.end(), true), 0);
    ASSERT_NE(std::count(answers.begin(), answers.end(), false), 0);
    const int n = int(std::size(rows));
    for (const bool reversed : {false, true, false}) {
        for (int k = 0; k < n; ++k) {
            const int i = reversed ? n - 1 - k : k;
            SCOPED_TRACE(rows[i].name);
            EXPECT_EQ(ui::textFits(rows[i].font, QString::fromUtf8(rows[i].text), rows[i].room, rows[i].flags),
                      answers[std::size_t(i)]);
        }
    }
    // A font changed in place after it was asked about is a new question.
    QFont changing = small;
    ASSERT_TRUE(ui::textFits(changing, QStringLiteral("statistiques"), {62, 20}, oneLine));
    changing.setPointSizeF(12);
    EXPECT_FALSE(ui::textFits(changing, QStringLiteral("statistiques"), {62, 20}, oneLine));
}

namespace {

// What a multi-line box shows: the font and margin its text is laid out with,
// its scroll bar's policy and range, and its pixels.
struct BoxLook {
    QFont font;
    qreal margin;
    Qt::ScrollBarPolicy policy;
    int scrollRange;
    QImage pixels;
    bool operator==(const BoxLook &) const = default;
};

BoxLook boxLook(ui::TextBox &box)
{
    auto *edit = static_cast<QPlainTextEdit *>(box.widget());
    QCoreApplication::processEvents();
    return {edit->document()->defaultFont(), edit->document()->documentMargin(), edit->verticalScrollBarPolicy(),
            edit->verticalScrollBar()->maximum(), edit->viewport()->grab().toImage()};
}

} // namespace

// A box given texts, fonts and sizes while it is hidden (its form not shown
// yet, or hidden again) shows, once shown, what a box given the same while
// shown shows.
TEST(CaptionLook, AMultiLineBoxChangedWhileHiddenShowsAsOneChangedInView)
{
    const QString report = QStringLiteral("1 - 250 : 0 - 2500\r\nnbr pts found=250\r\nnbr pts rejected=750");
    const QString longer = report + QStringLiteral("\r\n4\r\n5\r\n6\r\n7\r\n8");
    struct Step {
        const char *name;
        std::function<void(ui::TextBox &)> change;
    };
    const Step steps[] = {
        {"a text too long for the box", [&](ui::TextBox &b) { b.setText(report); }},
        {"another font", [](ui::TextBox &b) { b.setFontName(QStringLiteral("DejaVu Serif")); }},
        {"a larger size", [](ui::TextBox &b) { b.setFontSize(11); }},
        {"a taller box", [](ui::TextBox &b) { b.Move(120, 120, 2000, 1400); }},
        {"far too many lines", [&](ui::TextBox &b) { b.setText(longer); }},
        {"a short text", [](ui::TextBox &b) { b.setText(QStringLiteral("ok")); }},
        {"a low box again", [](ui::TextBox &b) { b.Move(120, 120, 2000, 520); }},
        {"the report", [&](ui::TextBox &b) { b.setText(report); }},
    };
    Captions shown;
    shown.Show();
    Captions hidden;
    for (Captions *form : {&shown, &hidden})
        form->box.Move(120, 120, 2000, 520);
    bool firstShow = true;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change(shown.box);
        // Changed before its first show, then hidden, changed and shown again.
        if (!firstShow)
            hidden.Hide();
        step.change(hidden.box);
        hidden.Show();
        firstShow = false;
        EXPECT_TRUE(boxLook(hidden.box) == boxLook(shown.box));
    }
}

// A room lower than one line of the font holds no layout of a text; the
// answer given without laying the text out is the one its measure gives, at
// the font's own height, at its line spacing and around both, for one line,
// lines broken by the text and wrapped words, and for texts drawn in part
// or whole from fallback fonts.
TEST(CaptionLook, AFitInALowRoomIsTheOneItsMeasureGives)
{
    QFont plain(QStringLiteral("DejaVu Sans"));
    plain.setPointSizeF(9);
    QFont prompt(QStringLiteral("Arial"));
    prompt.setPointSizeF(7.75);
    prompt.setBold(true);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSizeF(11);
    constexpr int oneLine = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    struct Row {
        const char *name;
        const char *text;
        int width;
        int flags;
    };
    const Row rows[] = {
        {"a short caption", "ok", 200, oneLine},
        {"a caption too wide", "annuler", 20, oneLine},
        {"two lines of the text", "fin\nstop", 200, oneLine},
        {"wrapped words", "nombre de points", 40, wrapped},
        {"accented Latin-1", "échelle à côté", 200, oneLine},
        {"an arrow from a fallback font", "x \u2192 y", 200, oneLine},
        {"ideographs from a fallback font", "\u65e5\u672c", 200, oneLine},
    };
    int low = 0;
    int fitting = 0;
    int checked = 0;
    for (const QFont &font : {plain, prompt, serif}) {
        const QFontMetricsF metrics(font);
        const int least = int(std::floor(metrics.height())) - 1;
        const int most = int(std::ceil(2 * metrics.lineSpacing())) + 1;
        for (const Row &r : rows) {
            const QString text = QString::fromUtf8(r.text);
            for (int height = least; height <= most; ++height) {
                SCOPED_TRACE(QStringLiteral("%1, %2, height %3").arg(font.family(), QString::fromUtf8(r.name)).arg(height).toStdString());
                const bool measured = measuredFits(font, text, QSize(r.width, height), r.flags);
                EXPECT_EQ(ui::textFits(font, text, QSize(r.width, height), r.flags), measured);
                low += height < metrics.height();
                fitting += measured;
                ++checked;
            }
        }
    }
    // The rooms reach below a line and up to rooms the texts fit.
    EXPECT_GT(low, 0);
    EXPECT_GT(fitting, 0);
    EXPECT_LT(fitting, checked);
}

namespace {

class Faces : public ui::Form {
public:
    ui::CommandButton button{this, QStringLiteral("button")};
    ui::Label label{this, QStringLiteral("label")};
    ui::TextBox line{this, QStringLiteral("line")};
    ui::TextBox box{this, QStringLiteral("box")};
    ui::Image image{this, QStringLiteral("image")};
    ui::PictureBox picture{this, QStringLiteral("picture")};

    Faces() : Form(QStringLiteral("Faces"))
    {
        Move(0, 0, 6000, 4000);
        box.setMultiLine(true);
        box.Move(120, 120, 2000, 520);
        box.setText(QStringLiteral("nbr pts found=250\r\nnbr pts rejected=750"));
    }
};

} // namespace

// A face given at once (name, size and weight) is the font that the three
// changes in turn give: the control's own, its widget's and what a shown
// multi-line box lays its text out in.
TEST(CaptionLook, AFaceGivenAtOnceIsTheFontOfItsThreeChanges)
{
    struct Face {
        const char *name;
        double points;
        bool bold;
    };
    const Face faces[] = {{"Arial", 8.25, true}, {"DejaVu Serif", 11, false}, {"DejaVu Sans", 6, true}};
    for (const Face &face : faces) {
        SCOPED_TRACE(face.name);
        const QString name = QString::fromUtf8(face.name);
        Faces once;
        Faces inTurn;
        for (ui::Control *control : once.Controls())
            control->setFontFace(name, face.points, face.bold);
        for (ui::Control *control : inTurn.Controls()) {
            control->setFontName(name);
            control->setFontSize(face.points);
            control->setFontBold(face.bold);
        }
        once.Show();
        inTurn.Show();
        for (std::size_t i = 0; i < once.Controls().size(); ++i) {
            ui::Control &a = *once.Controls()[i];
            ui::Control &b = *inTurn.Controls()[i];
            SCOPED_TRACE(a.Name().toStdString());
            EXPECT_EQ(a.FontName(), b.FontName());
            EXPECT_EQ(a.FontSize(), b.FontSize());
            EXPECT_EQ(a.FontBold(), b.FontBold());
            EXPECT_EQ(a.FontName(), name);
            EXPECT_TRUE(a.widget()->font() == b.widget()->font());
        }
        const auto *shown = qobject_cast<QPlainTextEdit *>(once.box.widget());
        const auto *turned = qobject_cast<QPlainTextEdit *>(inTurn.box.widget());
        ASSERT_TRUE(shown && turned);
        EXPECT_TRUE(shown->document()->defaultFont() == turned->document()->defaultFont());
        EXPECT_EQ(shown->document()->documentMargin(), turned->document()->documentMargin());
    }
}

// The search for a fitting size gives the size that measuring every quarter
// point from the largest below the font's size down gives, though it leaves
// out the sizes laid out in the engine of one that did not fit. Each room is
// a share of what its text needs at the font's own size in the face the font
// resolves to, so that the text never fits there, whatever that face is.
TEST(CaptionLook, AFittingSizeIsTheLargestQuarterPointThatFits)
{
    QFont plain(QStringLiteral("DejaVu Sans"));
    plain.setPointSizeF(9);
    QFont prompt(QStringLiteral("Arial"));
    prompt.setPointSizeF(8.25);
    prompt.setBold(true);
    QFont options(QStringLiteral("Arial"));
    options.setPointSizeF(6.25);
    constexpr int oneLine = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QString report = QStringLiteral("1 - 250 : 0 - 2500\nnbr pts found=250\nnbr pts rejected=750");
    struct Row {
        const char *name;
        QFont font;
        QString text;
        int flags;
        int wrapWidth; // the room's width for a wrapped text; a one-line room's is a share
        double widthShare;
        double heightShare;
    };
    const Row rows[] = {
        {"a caption a little too wide", plain, QStringLiteral("statistiques"), oneLine, 0, 0.95, 1.5},
        {"a caption far too wide", plain, QStringLiteral("statistiques"), oneLine, 0, 0.5, 1.5},
        {"a bold caption in a low button", prompt, QStringLiteral("annuler"), oneLine, 0, 1.5, 0.85},
        {"a bold caption in a narrow button", prompt, QStringLiteral("imprimer"), oneLine, 0, 0.8, 1.2},
        {"a report wrapped in a small box", options, report, wrapped, 100, 1, 0.9},
        {"a report wrapped in a smaller box", plain, report, wrapped, 90, 1, 0.7},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const int width = r.wrapWidth > 0 ? r.wrapWidth : 1000000;
        const QRectF needed = QFontMetricsF(r.font).boundingRect(QRectF(0, 0, width, 1e6), r.flags, r.text);
        const QSize room(r.wrapWidth > 0 ? r.wrapWidth : int(needed.width() * r.widthShare),
                         int(needed.height() * r.heightShare));
        const auto fits = [&](double points) {
            QFont f = r.font;
            f.setPointSizeF(points);
            return measuredFits(f, r.text, room, r.flags);
        };
        ASSERT_FALSE(fits(r.font.pointSizeF()));
        double expected = ui::SmallestPoints;
        for (double points = std::ceil(r.font.pointSizeF() * 4 - 1) / 4; points > ui::SmallestPoints; points -= 0.25) {
            if (fits(points)) {
                expected = points;
                break;
            }
        }
        EXPECT_EQ(ui::fittingFont(r.font, r.text, room, r.flags).pointSizeF(), expected);
    }
}
