#pragma once
// Whole captions: each captioned control of a shown form is painted onto a
// device that records the texts drawn on it, and every text must lie inside
// the control and inside the clip it was drawn under, at a readable size,
// and together give the whole caption (nothing elided or left out). A form
// is also saved as a picture, to look at.
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QRegularExpression>
#include <QTableView>
#include <QTextItem>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <vector>

namespace captionfit {

// One run of text as it was drawn, in the rendered widget's pixels.
struct DrawnText {
    QString text;
    QRectF box;  // from the top of the ascent to the bottom of the descent
    QRectF clip; // the painter's clip, or the whole device when none
    double points = 0;
};

class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size), engine_(this) {}
    QPaintEngine *paintEngine() const override { return &engine_; }
    const std::vector<DrawnText> &texts() const { return texts_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecorder *device) : QPaintEngine(AllFeatures), device_(device) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        // Only texts are recorded; the rest is dropped.
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            const QTransform toDevice = painter()->combinedTransform();
            DrawnText drawn;
            drawn.text = item.text();
            drawn.box = toDevice.mapRect(QRectF(p.x(), p.y() - item.ascent(), item.width(),
                                                item.ascent() + item.descent()));
            drawn.clip = painter()->hasClipping() ? toDevice.mapRect(painter()->clipBoundingRect())
                                                  : QRectF(QPointF(0, 0), QSizeF(device_->size_));
            drawn.points = item.font().pointSizeF();
            device_->texts_.push_back(drawn);
        }
        Type type() const override { return User; }

    private:
        TextRecorder *device_;
    };

    QSize size_;
    mutable Engine engine_;
    std::vector<DrawnText> texts_;
};

// The texts the widget draws itself, without its children.
inline std::vector<DrawnText> drawnTexts(QWidget *widget)
{
    TextRecorder recorder(widget->size());
    widget->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return recorder.texts();
}

inline QString squeezed(QString text)
{
    text.remove(QLatin1Char('&'));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// A half pixel of slack for the rounding of text metrics.
inline bool within(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - 0.5 && inner.right() <= outer.right() + 0.5
           && inner.top() >= outer.top() - 0.5 && inner.bottom() <= outer.bottom() + 0.5;
}

inline QString describe(const DrawnText &t)
{
    return QStringLiteral("\"%1\" at %2,%3 %4x%5 in clip %6,%7 %8x%9, %10 pt")
        .arg(t.text)
        .arg(t.box.x())
        .arg(t.box.y())
        .arg(t.box.width())
        .arg(t.box.height())
        .arg(t.clip.x())
        .arg(t.clip.y())
        .arg(t.clip.width())
        .arg(t.clip.height())
        .arg(t.points);
}

// What is wrong with the texts drawn for one caption of a widget of that
// size: "" when they show it whole.
inline QString captionFault(const QString &caption, const std::vector<DrawnText> &texts, QSize size,
                            double smallest)
{
    QString drawn;
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    for (const DrawnText &t : texts) {
        drawn += t.text;
        if (!within(t.box, whole) || !within(t.box, t.clip))
            return QStringLiteral("cut: ") + describe(t);
        if (t.points < smallest)
            return QStringLiteral("too small: ") + describe(t);
    }
    if (squeezed(drawn) != squeezed(caption))
        return QStringLiteral("drawn \"%1\" for \"%2\"").arg(drawn, caption);
    return {};
}

inline QString captionOf(ui::Control *control)
{
    if (auto *c = dynamic_cast<ui::CommandButton *>(control))
        return c->Caption();
    if (auto *c = dynamic_cast<ui::Label *>(control))
        return c->Caption();
    if (auto *c = dynamic_cast<ui::CheckBox *>(control))
        return c->Caption();
    if (auto *c = dynamic_cast<ui::OptionButton *>(control))
        return c->Caption();
    if (auto *c = dynamic_cast<ui::Frame *>(control))
        return c->Caption();
    return {};
}

// The titles of a grid's title rows: each drawn title lies in its cell, and
// none is elided but those of the columns in narrow, which the program makes
// too narrow for any title.
inline QStringList gridTitleFaults(ui::FlexGrid &grid, double smallest, const std::vector<int> &narrow)
{
    QStringList faults;
    auto *view = static_cast<QTableView *>(grid.widget());
    std::vector<QTableView *> views{view};
    if (auto *fixed = view->findChild<QTableView *>(QStringLiteral("fixedcolumns")); fixed && fixed->isVisible())
        views.push_back(fixed);
    for (QTableView *v : views) {
        const int titleBottom = v->rowViewportPosition(0) + v->rowHeight(0);
        QWidget *viewport = v->viewport();
        for (const DrawnText &t : drawnTexts(viewport)) {
            const int column = v->columnAt(int(t.box.center().x()));
            if (t.box.top() >= titleBottom || std::find(narrow.begin(), narrow.end(), column) != narrow.end())
                continue;
            if (t.text.contains(QChar(0x2026)) || !within(t.box, t.clip))
                faults << grid.Name() + QStringLiteral(" title cut: ") + describe(t);
            else if (t.points < smallest)
                faults << grid.Name() + QStringLiteral(" title too small: ") + describe(t);
        }
    }
    return faults;
}

// Every visible captioned control of the form whose caption does not show
// whole, with what is wrong.
inline QStringList cutCaptions(ui::Form &form, double smallest = 5.5, const std::vector<int> &narrow = {})
{
    QStringList faults;
    for (ui::Control *control : form.Controls()) {
        QWidget *widget = control->widget();
        if (!widget || !widget->isVisibleTo(&form) || widget->width() <= 0)
            continue;
        if (auto *grid = dynamic_cast<ui::FlexGrid *>(control)) {
            faults << gridTitleFaults(*grid, smallest, narrow);
            continue;
        }
        const QString caption = captionOf(control);
        if (caption.trimmed().isEmpty())
            continue;
        const QString fault = captionFault(caption, drawnTexts(widget), widget->size(), smallest);
        if (!fault.isEmpty())
            faults << control->Name()
                          + (control->Index() >= 0 ? QStringLiteral("(%1)").arg(control->Index()) : QString())
                          + QStringLiteral(": ") + fault;
    }
    return faults;
}

// The texts of two controls that stand on each other, as the form draws
// them (a frame's caption and the caption of a control inside it, say): one
// line per pair, empty when no text meets another control's.
inline QStringList overlappingTexts(ui::Form &form)
{
    struct Placed {
        QString control;
        QRectF box;
        QString text;
    };
    std::vector<Placed> placed;
    for (ui::Control *control : form.Controls()) {
        QWidget *widget = control->widget();
        if (!widget || !widget->isVisibleTo(&form) || widget->width() <= 0)
            continue;
        const QPointF offset = widget->mapTo(&form, QPoint(0, 0));
        for (const DrawnText &t : drawnTexts(widget))
            if (!t.text.trimmed().isEmpty())
                placed.push_back({control->Name(), t.box.translated(offset), t.text});
    }
    QStringList faults;
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i];
            const Placed &b = placed[j];
            // Half a pixel of each box is slack for the rounding of metrics.
            if (a.control != b.control && a.box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(b.box.adjusted(0.5, 0.5, -0.5, -0.5)))
                faults << QStringLiteral("%1 \"%2\" stands on %3 \"%4\"").arg(a.control, a.text, b.control, b.text);
        }
    return faults;
}

// The form as shown, saved as a picture.
inline bool snap(ui::Form &form, const QString &file)
{
    return form.grab().save(file);
}

} // namespace captionfit

namespace captionfit {

// The screen the test runs on, "1024x768".
inline QString screenName()
{
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Where a form's picture on this screen goes: the folder "captions" of the
// test's working folder, "Feuille8_fr_800x600.png".
inline QString snapPath(const QString &form, const QString &language)
{
    QDir().mkpath(QStringLiteral("captions"));
    return QDir(QStringLiteral("captions")).absoluteFilePath(
        QStringLiteral("%1_%2_%3.png").arg(form, language, screenName()));
}

} // namespace captionfit
