/*
 * Shows the common dialog on the folder of the current data file and takes the chosen path from
 * the wrappers' shared result once the dialog was answered.
 */
#include "dataset/choice.h"

#include "dataset/state.h"
#include "platform/ui/dialogs.h"
#include "shell/wrappers.h"

#include <QFileInfo>

namespace dataset {

QString choosedatafile(bool save)
{
    const QString folder = ds.datafile.isEmpty() ? QString() : QFileInfo(ds.datafile).path();
    if (shell::filedialog(save ? 2 : 1, save ? ui::cdlOFNOverwritePrompt : ui::cdlOFNFileMustExist, QString(),
                          QString(), QStringLiteral("data files (*.xy)|*.xy"), 1, QString(), folder)
        != ui::Outcome::answered)
        return QString();
    return shell::wrappers.dlgresult[1];
}

} // namespace dataset
