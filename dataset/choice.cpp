#include "dataset/choice.h"

#include "dataset/state.h"
#include "platform/ui/dialogs.h"
#include "shell/wrappers.h"

#include <QFileInfo>

namespace dataset {

QString choosedatafile(bool save)
{
    // Cancel is no failure here: with no name proposed, a cancelled dialog
    // answers the empty path.
    shell::setcancelerr(6, 0, save ? QStringLiteral("save") : QStringLiteral("open"));
    const QString folder = ds.datafile.isEmpty() ? QString() : QFileInfo(ds.datafile).path();
    shell::filedialog(save ? 2 : 1, save ? ui::cdlOFNOverwritePrompt : ui::cdlOFNFileMustExist, QString(),
                      QString(), QStringLiteral("data files (*.xy)|*.xy"), 1, QString(), folder);
    return shell::wrappers.dlgresult[1];
}

} // namespace dataset
