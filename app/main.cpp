#include "app/wiring.h"
#include "dbimport/routing.h"
#include "options/dialog/feuille7.h"
#include "plot/window/window.h"
#include "shell/feuille2.h"
#include "shell/feuille6.h"
#include "shell/shell.h"
#include "shell/state.h"

#include "platform/ui/script.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The one argument of the command line, as the system reads it: the text
    // after the program's path.
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    shell::shell.cmdargs = arguments.join(u' ');

    app::wiresubsystems();
    ui::Script::runFromEnvironment();
    shell::startup();
    shell::releasemainwindow();
    shell::releaseaboutwindow();
    plot::window::releaseplotwindows();
    dbimport::releasedatabase();
    options::dialog::releaseoptionsdialog();
    return 0;
}
