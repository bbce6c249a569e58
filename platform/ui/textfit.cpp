#include "platform/ui/textfit.h"

#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

#include <QTextDocument>
#include <QTextEdit>

#include <cmath>
#include <memory>

namespace ui {

double fittingHeight(const RichTextBox &box)
{
    auto *edit = qobject_cast<QTextEdit *>(box.widget());
    if (!edit)
        return box.Height();
    // A copy of the text is laid out at the width inside the frame, where
    // the lines wrap once no scroll bar is needed: the pane's own layout is
    // left alone, and a pane not shown yet is measured all the same.
    const QRect inside = edit->contentsRect();
    std::unique_ptr<QTextDocument> copy(edit->document()->clone());
    copy->setTextWidth(inside.width());
    const double frame = edit->height() - inside.height();
    return pixelsToTwipsY(std::ceil(copy->size().height()) + frame);
}

} // namespace ui
