#pragma once
// Drawing surfaces: the window side addressed by surface code and index, the
// text console with its tracked text positions, forms by number, the paper
// side addressed by the paper output of the pass, the plot frames, the pen and
// brush objects, filled curve polygons and the unit conversions; each family
// has its own header, included here.
#include "surfaces/batched.h"
#include "surfaces/console.h"
#include "surfaces/drawing.h"
#include "surfaces/forms.h"
#include "surfaces/graphobj.h"
#include "surfaces/nestimg.h"
#include "surfaces/paper.h"
#include "surfaces/polygons.h"
#include "surfaces/registry.h"
#include "surfaces/state.h"
#include "surfaces/window.h"

#include "platform/runtime/array.h"
#include "platform/ui/form.h"

#include <QPointF>
#include <QPointer>
#include <QString>

#include <memory>

namespace ui {
class PictureBox;
} // namespace ui
