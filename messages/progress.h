#pragma once
// The progress display of long loops over points, kept in the prompt window:
// a text with the curve, the stage and the point, and a bar on Image1. The
// user ticks Check1 to keep the text only, or presses End (Commande5) to
// abandon: the cancel flag is set and the next ifprgri returns at once.
// feuille11 is the borderless "plot in progress" window.
#include "messages/msgstate.h"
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
class ProgressPacer {
public:
    ProgressPacer() { restart(); }
    // A new pass: its next first point shows the line.
    void restart()
    {
        clock_.start();
        shown_ = -Millis;
    }
    // k counts from 1.
    bool due(std::int64_t k)
    {
        if ((k & 1023) != 1 || clock_.elapsed() - shown_ < Millis)
            return false;
        shown_ = clock_.elapsed();
        return true;
    }

private:
    static constexpr qint64 Millis = 200;
    QElapsedTimer clock_;
    qint64 shown_ = 0;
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
