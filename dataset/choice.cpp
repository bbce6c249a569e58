#include "dataset/choice.h"

#include "dataset/dataset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <QFileInfo>

namespace dataset {

namespace {

// The dialog lives on a form of its own that is never shown.
class ChoiceForm : public ui::Form {
public:
    ChoiceForm() : ui::Form(QStringLiteral("dsChoice")), Dialogue1(this, QStringLiteral("Dialogue1")) {}
    ui::CommonDialog Dialogue1;
};

} // namespace

QString choosedatafile(bool save)
{
    ChoiceForm form;
    ui::CommonDialog &dialog = form.Dialogue1;
    dialog.Filter = QStringLiteral("data files (*.xy)|*.xy");
    dialog.FilterIndex = 1;
    dialog.Flags = save ? ui::cdlOFNOverwritePrompt : ui::cdlOFNFileMustExist;
    if (!ds.datafile.isEmpty())
        dialog.InitDir = QFileInfo(ds.datafile).path();
    dialog.CancelError = false;
    dialog.FileName.clear();
    if (save)
        dialog.ShowSave();
    else
        dialog.ShowOpen();
    return dialog.FileName;
}

} // namespace dataset
