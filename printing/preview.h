#pragma once
// The print preview and the viewer window Feuille5 that shows previews and
// results; the copy of a plot to paper is in papercopy.h, included here.
#include "printing/papercopy.h"
#include "printing/viewstate.h"

namespace printing {

// The command "monaperçu", and the viewer's print button during a preview.
void previewplot();

} // namespace printing
