#include "app/wiring.h"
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
    app::releasesubsystems();
    return 0;
}
