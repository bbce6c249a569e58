#pragma once
// feuille0: the empty form that is never shown, owner of the print-dialog
// component's dialog.
#include "platform/ui/form.h"

namespace printing {

class Feuille0 : public ui::Form {
public:
    Feuille0() : ui::Form(QStringLiteral("feuille0")) {}
};

// Made on first use and kept for the program's life, so that every
// component made with it as owner is released before it.
Feuille0 &feuille0();

} // namespace printing
