#pragma once
// The fixture of the Julia and Mandelbrot tests: a 32 x 24 screen, a work
// folder and a system folder of the test's own (the system folder holding
// the bitmap renderer's marker unless a test removes it), and recorders for
// the iteration and the colour functions.
#include "generated/fractals.h"
#include "plot/content/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "shell/settingskeys.h"
#include "shell/shellcmds.h"
#include "tests/generated/fixture.h"

#include <QDir>

#include <vector>

class FractalTest : public GeneratedTest {
protected:
    void SetUp() override
    {
        GeneratedTest::SetUp();
        plot::content::pc = {};
        plot::frame::pf = {};
        plot::window::pw = {};
        shell::cmds = {};
        shell::settings = {};
        plot::curves::cv.curgraph = 0;
        shell::shell.scrwidth = 32;
        shell::shell.scrheight = 24;
        shell::shell.fracopt3.clear();
        shell::shell.fracopt4.clear();
        shell::shell.fracopt5.clear();
        QDir().mkpath(drives.native(QStringLiteral("temp/z312")));
        QDir().mkpath(drives.native(QStringLiteral("windows/system")));
        shell::shell.tempdir = QStringLiteral("c:\\temp\\z312");
        shell::shell.sysdir = QStringLiteral("c:\\windows\\system\\");
        writeAll(marker(), "marker");
    }

    QString work(const QString &name) const { return drives.native(QStringLiteral("temp/z312/") + name); }
    QString marker() const { return drives.native(QStringLiteral("windows/system/korvin6b.dll")); }
    void touch(const QString &name) { writeAll(work(name), "x"); }

    // One call of the iteration.
    struct IterCall {
        double cre, cim, zre, zim;
    };
    // Records every call and answers r = limit, n = 1 (an escaped pixel).
    void recorditer()
    {
        generated::fraclinks().fractaliter = [this](std::int16_t limit, double cre, double cim, double zre,
                                                    double zim, float &s, std::int16_t &n) {
            calls.push_back({cre, cim, zre, zim});
            s = 0.5f;
            n = 1;
            return limit;
        };
    }
    std::vector<IterCall> calls;
    testenv::DriveRoot drives;
};
