#pragma once
// The drawing layer's test forms (tests/surfaces/fixture.h) with the plot
// frame's state reset around each test, the call recorders of a plot window
// picture and of the preview picture, and the check that every queued
// script answer was used.
#include "messages/result.h"
#include "tests/surfaces/fixture.h"

#include "dataset/dataset.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/frame.h"
#include "plot/window/state.h"
#include "platform/companion/notices.h"
#include "shell/settingskeys.h"
#include "shell/shellcmds.h"
#include "shell/state.h"
#include "printing/state.h"

#include <QStringList>

#include <vector>

namespace frametest {

using plot::frame::pf;

// The colours of the axes' calls as the recorded calls write them.
constexpr const char *Grey = "12632256";  // &HC0C0C0
constexpr const char *Pink = "12615935";  // &HC080FF, (255, 128, 192)

inline void resetFrame()
{
    pf = {};
    printing::prs = {};
    plot::curves::cv = {};
    plot::window::pw = {};
    options::plotopts = {};
    dataset::ds = {};
    shell::shell = {};
    shell::settings = {};
    messages::resfont = {};
    shell::cmds = {};
    messages::ops = {};
    std::int16_t work = 0;
    companion::messagei(0, 0, 0, 0, work);
    companion::showsel(0, 0, 0, 0, work);
}

class Frame : public surfacetest::Surfaces {
protected:
    void SetUp() override
    {
        Surfaces::SetUp();
        resetFrame();
    }

    void TearDown() override
    {
        stopRecording();
        resetFrame();
        Surfaces::TearDown();
    }

    // Plot window n made now, its picture's calls listed in windowCalls.
    ui::PictureBox &recordWindow(int n)
    {
        ui::PictureBox *picture = surfaces::pictureOf(191, n);
        picture->setRecorder(&windowCalls);
        return *picture;
    }
    void recordPaper() { viewer.Image1.setRecorder(&paperCalls); }

    void stopRecording()
    {
        for (auto &[n, form] : windows)
            form->Image1.setRecorder(nullptr);
        viewer.Image1.setRecorder(nullptr);
    }

    std::vector<QString> windowCalls, paperCalls;
};

// The calls of a list that pass the test, in order.
template <class Keep>
std::vector<QString> only(const std::vector<QString> &calls, Keep keep)
{
    std::vector<QString> kept;
    for (const QString &call : calls) {
        if (keep(call))
            kept.push_back(call);
    }
    return kept;
}

inline std::vector<QString> lines(std::initializer_list<const char *> texts)
{
    std::vector<QString> list;
    for (const char *text : texts)
        list.push_back(QString::fromLatin1(text));
    return list;
}

// A plot window of 400 x 400 units on a 400 x 400 screen, axes drawn, with
// the layout a pipeline would leave for it.
inline void window400()
{
    shell::shell.scrwidth = shell::shell.scrwidthf = 400;
    shell::shell.scrheight = shell::shell.scrheightf = 400;
    pf.sc.infoaxes = QStringLiteral("O");
    pf.sc.scalew = 400;
    pf.sc.scaleh = 400;
    pf.sizefactor = 1;
    pf.wincols = 50;
    pf.colratio = 1.0f / 8;
    pf.plotcols = 40;
    pf.plotwidth = 320;
    pf.plottop = 32;
    pf.plotheight = 240;
    pf.plotrows = 15;
    pf.ydigits = 30;
    pf.xdigits = 30;
    pf.prnaxiswidth = 1;
    pf.su.infocols = 48;
}

// A plot area of width 150 from y 20 to the axis at 120 on a screen of
// 200 x 150, 3 free columns, the paper axis at 140 with the ribbon colour
// chosen earlier in the run; plot window 3 and the preview picture record
// their calls.
class SmallPlot : public Frame {
protected:
    void SetUp() override
    {
        Frame::SetUp();
        pf.plotwidth = 150;
        pf.plotbottom = 120;
        pf.plottop = 20;
        pf.plotheight = 90;
        pf.freecols = 3;
        pf.paperright = 140;
        pf.axiscolor = 255;
        pf.prnaxiswidth = 1;
        shell::shell.scrwidthf = 200;
        shell::shell.scrheightf = 150;
        pf.paperaxis3dcount = 1;
        pf.ribboncolor = 0xEFEFEF;
        recordWindow(3);
        recordPaper();
    }

    // The bounds of case a (y from 0 up), b (y down to 0) or c (y across
    // 0), x from 0 to 10 (right) or from -10 to 0.
    void bounds(char letter, bool right)
    {
        pf.plotx1 = right ? 0 : -10;
        pf.plotx2 = right ? 10 : 0;
        pf.ploty1 = letter == 'a' ? 0 : letter == 'b' ? -10 : -5;
        pf.ploty2 = letter == 'b' ? 0 : 5;
    }

    // The bands and the black or axis-coloured lines: what is left when the
    // ribbons' strokes are taken out.
    static std::vector<QString> frame(const std::vector<QString> &calls)
    {
        return only(calls, [](const QString &call) {
            return call.endsWith(u",BF") || call.endsWith(u",0") || call.endsWith(u",255");
        });
    }
};

} // namespace frametest
