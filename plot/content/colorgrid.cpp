// The stored colour grid of a model picture painted into a plot window,
// the filled polygons of a surface or polar pass, and the device context of
// a plot window's picture.
#include "plot/content/colorgrid.h"

#include "plot/content/content.h"

#include "messages/errors.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/drivers.h"
#include "plot/frame/frame.h"
#include "shell/state.h"
#include "surfaces/surfaces.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/events.h"

namespace plot::content {

namespace {

using plot::curves::cv;
using plot::frame::pf;

// The column and row range of one plot mode letter: the digit gives the x
// side, the letter the y side.
bool modeknown(const QString &mode)
{
    static const QStringList modes = {QStringLiteral("prog1a"), QStringLiteral("prog1b"), QStringLiteral("prog1c"),
                                      QStringLiteral("prog2a"), QStringLiteral("prog2b"), QStringLiteral("prog2c"),
                                      QStringLiteral("prog3a"), QStringLiteral("prog3b"), QStringLiteral("prog3c")};
    return modes.contains(mode);
}

// A loop from start to end by step: it advances only with a step of the
// end's direction; a zero step draws nothing, so the loop always ends.
bool inrange(float value, float end, float step)
{
    if (step > 0)
        return value <= end;
    if (step < 0)
        return value >= end;
    return false;
}

void paintgrid(int index)
{
    const float scaled = pf.sizefactor / pf.sc.sizefactor0;
    // The counters stop at the table's last column and row: the screen size
    // may have changed since the image was computed (the options dialog's
    // resolution buttons), and past the table every pixel would repeat the
    // last row's colour.
    const int width = pc.fracwidth, height = pc.fracheight;
    const int g = cv.curgraph;
    int i = 0;
    for (float x = pc.gridxstart; inrange(x, pc.gridxend, pc.gridxstep); x += pc.gridxstep) {
        if (i < width)
            ++i;
        int j = 0;
        for (float y = pc.gridystart; inrange(y, pc.gridyend, pc.gridystep); y += pc.gridystep) {
            if (j < height)
                ++j;
            const float drawn = pc.gridyscaled == u"o" ? y * scaled : y;
            surfaces::drz_pset(191, index, x, drawn, 1, 1, pc.fracpixels(index - 1, j, i));
        }
        runtime::DoEvents();
        surfaces::formOf(19, g);
        surfaces::drz_refresh(191, g);
    }
}

} // namespace

void gridgeometry(int &index)
{
    const QString mode = pf.curmodule;
    if (!modeknown(mode))
        return;
    const float w = shell::shell.scrwidth;
    const float left = pf.fp.winleft[index];
    const float bottom = pf.fp.winbottom[index];
    const float ratio = pf.sizefactor / pf.sc.sizefactor0;
    // The base line is in the units the plot was laid out with.
    const float h = runtime::CInt(pf.sc.scaleh * ratio);
    const QChar xside = mode.at(4), yside = mode.at(5);
    if (xside == u'3') {
        pc.gridxstart = 1;
        pc.gridxend = pc.fracwidth;
        pc.gridxstep = 1;
    } else {
        pc.gridxstart = runtime::CInt(left);
        pc.gridxend = xside == u'1' ? pc.fracwidth : std::int16_t(1);
        pc.gridxstep = xside == u'1' ? (w - left) / w : -left / w;
    }
    if (yside == u'c') {
        pc.gridystart = pc.fracheight;
        pc.gridyend = 1;
        pc.gridystep = -1;
        pc.gridyscaled = QStringLiteral("o");
    } else {
        pc.gridystart = runtime::CInt(bottom);
        pc.gridyend = yside == u'a' ? std::int16_t(1) : pc.fracheight;
        pc.gridystep = yside == u'a' ? -bottom / h : (h - bottom) / h;
        pc.gridyscaled = QStringLiteral("n");
        pc.gridystep *= ratio;
    }
}

void drawcolorgrid(int &index)
{
    messages::ErrorScope scope(messages::HandlerForm::Resume);
    scope.step([&] {
        if (!modeknown(pf.curmodule))
            return;
        gridgeometry(index);
        paintgrid(index);
    });
}

void fillsurface(int &index, int recordingflag)
{
    if (surfaces::drz.curcurve != pc.donecurve)
        return;
    const QString code = options::plotopts.plotcode[index];
    if (code != u"S" && code != u"P")
        return;
    const int out = plot::frame::setpaperout(surfaces::isrecording(recordingflag));
    if (out > 0) {
        setpaperback(recordingflag);
        surfaces::prz_polygons(index, surfaces::drz.paperout);
        // The texts the printer held for the fill go over it.
        surfaces::prz_releasetexts();
        plot::frame::polarpaperlabels(index, recordingflag);
        if (out == 2 || frame::printfrompreview()) {
            // The window keeps its frame's texts all the same.
            surfaces::drz_releasetexts(191, index);
            plot::frame::polarwindowlabels(index);
            return;
        }
    }
    surfaces::fillpolygons(index, surfaces::drz.windc[index], surfaces::drz.surfc1, surfaces::drz.surfc2);
    surfaces::drz_releasetexts(191, index);
    plot::frame::polarwindowlabels(index);
}

void getwindc()
{
    surfaces::getplotdc(1, cv.curgraph);
}

} // namespace plot::content
