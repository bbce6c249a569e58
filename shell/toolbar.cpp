// The main window's toolbar actions, its button visibility and the placement
// of its background picture.
#include "shell/toolbar.h"

#include "platform/files/fs.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/vberror.h"
#include "platform/ui/screen.h"
#include "shell/feuille2.h"
#include "shell/links.h"
#include "shell/settingskeys.h"
#include "shell/state.h"

#include <algorithm>

namespace shell {

namespace {

// The toolbar button that needs the fractal companion.
constexpr int FractalButton = 13;
constexpr int LanguageButton = 10;

} // namespace

bool fractallibpresent()
{
    return files::exists(shell.sysdir + QStringLiteral("korvin6b.dll"));
}

void majtoolbar(const QString &word)
{
    Feuille2 &main = mainwindow();
    ui::Toolbar &toolbar = main.maintoolbar;
    if (word == u"init") {
        if (!fractallibpresent())
            toolbar.Buttons(FractalButton).setEnabled(false);
        toolbar.setVisible(true);
        toolbar.Buttons(LanguageButton).setVisible(true);
        showlangflag();
    } else if (word == u"setwidth") {
        // The window stands on whole pixels while its Width keeps the twips
        // the layout gave it: a toolbar as wide as the window's pixels is
        // not wider than the window.
        const double width = runtime::CLng(toolbar.Width());
        if (ui::twipsToPixelsX(width) > ui::twipsToPixelsX(main.Width()))
            main.setWidth(toolbar.Width() * 1.1);
        else
            toolbar.setWidth(main.Width());
    } else if (word == u"resize") {
        toolbar.setWidth(main.innerWidth());
    } else if (word == u"setf2") {
        main.Image1.setTop(toolbar.Height());
        main.Image1.setHeight(std::max(0.0, main.innerHeight() - toolbar.Height()));
    } else if (word == u"refresh") {
        if (QWidget *bar = toolbar.widget())
            bar->update();
    }
}

void showtoolbtn(int form, int button, int visible)
{
    if (form != 2)
        return;
    try {
        mainwindow().maintoolbar.Buttons(button).setVisible(visible != 0);
    } catch (const runtime::vberror &) {
        // No such button: nothing to show or hide.
    }
}

void fitf2image(const QString &word)
{
    if (word != u"f2load")
        return;
    Feuille2 &main = mainwindow();
    main.Image1.setStretch(true);
    main.Image1.setLeft(0);
    majtoolbar(QStringLiteral("setf2"));
    main.Image1.setWidth(main.Width());
}

} // namespace shell
