// The defaults of the shell's hooks that do more than skip a step: what the
// shell does on its own while the layout engine and the toolbar routines are
// not there.
#include "shell/links.h"

#include "platform/companion/folders.h"
#include "platform/ui/form.h"
#include "shell/feuille2.h"

#include <algorithm>

namespace shell::plain {

void tagform(ui::Form &form, int n)
{
    form.setTag(QStringLiteral("feuille") + QString::number(n));
}

void majtoolbar(const QString &word)
{
    if (word != QLatin1String("init"))
        return;
    Feuille2 &main = mainwindow();
    main.maintoolbar.setVisible(true);
    main.maintoolbar.Buttons(10).setVisible(true);
    links.showlangflag();
}

void fitf2image(const QString &word)
{
    if (word != QLatin1String("f2load"))
        return;
    Feuille2 &main = mainwindow();
    const double top = main.maintoolbar.Height();
    main.Image1.Move(0, top, main.innerWidth(), std::max(0.0, main.innerHeight() - top));
}

bool isremotefolder(const QString &folder)
{
    return companion::isRemoteFolder(folder);
}

} // namespace shell::plain
