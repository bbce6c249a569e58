// The Qt cursor of a MousePointer value.
#pragma once

#include <QCursor>

namespace ui {

QCursor cursorFor(int mousePointer);

} // namespace ui
