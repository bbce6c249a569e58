#pragma once
// The plot frame's test forms and recorders (tests/plot/frame/framefixture.h)
// with the plot content's state reset around each test, plot window 3 made
// and cleared, and the preview picture as the paper of the pass.
#include "tests/plot/frame/framefixture.h"

#include "plot/content/content.h"
#include "plot/content/links.h"
#include "plot/content/state.h"

namespace contenttest {

class Content : public frametest::Frame {
protected:
    void SetUp() override
    {
        Frame::SetUp();
        plot::content::pc = {};
        plot::content::contentlinks = {};
        shell::shell.scrwidth = 640;
        shell::shell.scrheight = 480;
        picture = &recordWindow(3);
        recordPaper();
        surfaces::drz_cls(191, 3);
        viewer.Image1.Cls();
        plot::curves::cv.curgraph = 3;
    }
    void TearDown() override
    {
        plot::content::pc = {};
        plot::content::contentlinks = {};
        Frame::TearDown();
    }
    QStringList onWindow() const { return picture->printedTexts(); }
    QStringList onPaper() const { return viewer.Image1.printedTexts(); }
    // The preview picture is the paper output of the passes that follow.
    void preview()
    {
        plot::frame::pf.previewflag = QStringLiteral("o");
        plot::frame::setpaperout(0);
    }
    void clear()
    {
        surfaces::drz_cls(191, 3);
        viewer.Image1.Cls();
        windowCalls.clear();
        paperCalls.clear();
    }

    ui::PictureBox *picture = nullptr;
};

// The calls of a recorder that start with a word ("Circle", "PaintPicture").
inline std::vector<QString> callsOf(const std::vector<QString> &calls, const char *word)
{
    return frametest::only(calls, [&](const QString &c) { return c.startsWith(QLatin1String(word)); });
}

// The numbers of a recorded call ("Circle 4,330,3,..." gives 4, 330, 3, ...).
inline std::vector<double> argsOf(const QString &call)
{
    std::vector<double> values;
    const QString rest = call.section(u' ', 1);
    for (const QString &part : rest.split(u','))
        values.push_back(part.toDouble());
    return values;
}

} // namespace contenttest
