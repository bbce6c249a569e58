#pragma once
// The progress display of long loops over points, kept in the prompt window:
// a text with the curve, the stage and the point, and a bar on Image1. The
// user ticks Check1 to keep the text only, or presses End (Commande5) to
// abandon: the cancel flag is set and the next ifprgri returns at once.
// feuille11 is the borderless "plot in progress" window.
#include "messages/msgstate.h"
#include "platform/runtime/events.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QElapsedTimer>

#include <cstdint>

namespace messages {

// One call per point of a loop of more than 10000 points: total the points of
// the curve (msg.progtotal), point the index within it, callno the number of
// this call within the curve (1 at its first point), curve the curve number.
// Callers test the cancel flag after each call.
void ifprgri(std::int32_t total, std::int32_t point, std::int32_t callno, std::int16_t curve);
// When a long pass shows its progress line. The line lets events run and
// repaints, which costs far more than a point: a pass shows it at its first
// point, then a few times a second, reading the clock every 1024 points.
// Between two lines the pacer lets the events run itself every 40 ms, so
// that the windows stay responsive and the line's End button is heard
// however long the pass.
class ProgressPacer {
public:
    static constexpr qint64 LineMillis = 200;
    static constexpr qint64 EventMillis = 40;
    enum class Turn { None, Events, Line };

    ProgressPacer() { restart(); }
    // A new pass: its next first point shows the line. The events' turns go
    // on from the last time the events ran, so that a pass over many short
    // curves, a pacer each, still lets them run every EventMillis.
    void restart() { restart(runtime::millisSinceEvents()); }
    // The same, the events having last run sinceEventsMs ago.
    void restart(qint64 sinceEventsMs)
    {
        clock_.start();
        shown_ = -LineMillis;
        served_ = -sinceEventsMs;
    }
    // k counts from 1. True when the line is due; the events are let run
    // meanwhile when their turn comes.
    bool due(std::int64_t k)
    {
        if ((k & 1023) != 1)
            return false;
        const Turn turn = turnat(k, clock_.elapsed());
        if (turn == Turn::Events)
            runtime::DoEvents();
        return turn == Turn::Line;
    }
    // The same for a pass with no progress line: only the events' turns.
    // True when the events ran, after which the caller tests the cancel flag.
    bool serve(std::int64_t k)
    {
        if (!serveat(k, (k & 1023) == 1 ? clock_.elapsed() : 0))
            return false;
        runtime::DoEvents();
        return true;
    }
    // Whether point k of a pass with no line, at elapsedMs milliseconds into
    // it, is the events' turn.
    bool serveat(std::int64_t k, qint64 elapsedMs)
    {
        if ((k & 1023) != 1 || elapsedMs - served_ < EventMillis)
            return false;
        served_ = elapsedMs;
        return true;
    }
    // What point k asks for at elapsedMs milliseconds into the pass.
    Turn turnat(std::int64_t k, qint64 elapsedMs)
    {
        if ((k & 1023) != 1)
            return Turn::None;
        if (elapsedMs - shown_ >= LineMillis) {
            shown_ = served_ = elapsedMs;
            return Turn::Line;
        }
        if (elapsedMs - served_ >= EventMillis) {
            served_ = elapsedMs;
            return Turn::Events;
        }
        return Turn::None;
    }

private:
    QElapsedTimer clock_;
    qint64 shown_ = 0;
    qint64 served_ = 0;
};

// The display steps: the slow machine's one text per curve, the normal
// display, and its set-up at a curve's first call.
void progri1(std::int32_t callno, std::int16_t curve);
void progri2(std::int32_t total, std::int32_t point, std::int32_t callno, std::int16_t curve);
void progri2cpl();

// The text pane's light blue and the bar's green (QBColor 10).
inline constexpr long ProgPaneColour = 0xFFC0C0;

class feuille11 : public ui::Form {
public:
    static feuille11 &instance();

    ui::PictureBox image1{this, QStringLiteral("image1")};
    ui::TextBox Text1{this, QStringLiteral("Text1")};
    ui::Label Label1{this, QStringLiteral("Label1")};

    bool f11_loaded = false;
    int f11_unloadmode = 0;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    feuille11();
};

} // namespace messages
