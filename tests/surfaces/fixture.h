/*
 * Gives each test a clean drawing layer and real forms whose pixels it can read back. SetUp
 * empties the script, the form registry and the shared state structs, then registers three member
 * forms and a maker that builds numbered plot windows when one is first asked for. A test queues
 * its dialog answers before the call that raises the box, draws through the surface codes and
 * inspects the pictures. TearDown checks the script and clears the registry while the member forms
 * it points to are still alive.
 */
#pragma once
// Test forms registered into the drawing layer as the system's forms would
// register themselves: the default plot window (codes 1 and 11), plot
// windows made on demand (19 and 191 by index), the prompt window (31) and
// the viewer whose picture is the preview picture (5, 51 and 591).
#include "messages/errors.h"
#include "options/plotoptions.h"
#include "plot/curves/state.h"
#include "plot/frame/state.h"
#include "plot/window/state.h"
#include "shell/state.h"
#include "surfaces/links.h"
#include "surfaces/services.h"
#include "surfaces/surfaces.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/script.h"
#include "tests/common/scriptfixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace surfacetest {

// A form with one picture of w x h pixels at its top left.
class PictureForm : public ui::Form {
public:
    ui::PictureBox Image1;
    int loads = 0;
    // Stays -1 for a form that is no plot window, so that loading it leaves wininit alone.
    int plotIndex = -1;

    // Sizes are in twips, 15 to the pixel at 96 dpi: a 200 x 150 picture becomes 3000 x 2250. With
    // no border, picture coordinates and image pixels coincide.
    PictureForm(const QString &name, const QString &pictureName, int w, int h)
        : Form(name), Image1(this, pictureName)
    {
        Image1.setBorderStyle(0);
        Image1.Move(0, 0, w * 15, h * 15);
        setWidth((w + 40) * 15);
        setHeight((h + 80) * 15);
    }

protected:
    void Form_Load() override
    {
        ++loads;
        if (plotIndex >= 0)
            plot::curves::cv.wininit[plotIndex] = QStringLiteral("o");
    }
};

class Surfaces : public testenv::ScriptTest {
protected:
    void SetUp() override
    {
        ui::Script::instance().reset();
        surfaces::clearRegistry();
        surfaces::drz = {};
        plot::curves::cv = {};
        plot::frame::pf = {};
        plot::window::pw = {};
        options::plotopts = {};
        surfaces::links = {};
        shell::shell.modword.clear();
        messages::ops = {};
        // Must follow the reset of drz above, which drops the previous object.
        surfaces::drz.nest = std::make_unique<surfaces::nestimg>();
        main.plotIndex = 0;
        surfaces::registerForm(1, 0, &main);
        surfaces::registerPicture(11, 0, &main.Image1);
        surfaces::registerForm(3, 0, &prompt);
        surfaces::registerPicture(31, 0, &prompt.Image1);
        surfaces::registerForm(5, 0, &viewer);
        surfaces::registerPicture(51, 0, &viewer.Image1);
        // The registry gets raw pointers while windows owns the form; moving the unique_ptr leaves
        // the form's address unchanged, so they stay good until the entry is erased or replaced.
        surfaces::setFormMaker(19, [this](int n) {
            auto form = std::make_unique<PictureForm>(QStringLiteral("Feuille1"), QStringLiteral("Image1"), 200, 200);
            form->setInstanceIndex(n);
            form->plotIndex = n;
            surfaces::registerForm(19, n, form.get());
            surfaces::registerPicture(191, n, &form->Image1);
            ++made[n];
            windows[n] = std::move(form);
            return windows[n].get();
        });
    }

    void TearDown() override
    {
        expectScriptClean();
        ui::Script::instance().reset();
        surfaces::clearRegistry();
        surfaces::drz = {};
    }

    void answer(const char *button)
    {
        ui::Script::instance().queue(QStringLiteral("box %1").arg(QLatin1String(button)));
    }

    PictureForm main{QStringLiteral("Feuille1"), QStringLiteral("Image1"), 200, 150};
    PictureForm prompt{QStringLiteral("Feuille3"), QStringLiteral("Image1"), 200, 150};
    PictureForm viewer{QStringLiteral("Feuille5"), QStringLiteral("image1"), 300, 300};
    std::map<int, std::unique_ptr<PictureForm>> windows;
    // Counts the makings per index apart from windows, so the count survives erasing a window.
    std::map<int, int> made;
};

} // namespace surfacetest
