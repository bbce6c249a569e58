// The defaults of the shell's hooks that do more than skip a step: what the
// shell does on its own while the layout engine is not there.
#include "shell/links.h"

#include "platform/companion/folders.h"
#include "platform/ui/form.h"

namespace shell::plain {

void tagform(ui::Form &form, int n)
{
    form.setTag(QStringLiteral("feuille") + QString::number(n));
}

bool isremotefolder(const QString &folder)
{
    return companion::isRemoteFolder(folder);
}

} // namespace shell::plain
