#pragma once
// The selection dialogues of the two forms: each press of `sélectionner`
// takes the field on display as the next selected field, asks its record
// range and its axis, and then leads through the criteria of its curve; the
// criteria builders behind each form's `critère` are in dbimport/criteria.h.
#include "dbimport/criteria.h"

#include <QString>

namespace dbimport {

// Feuille4.sélectionner: one run of the selection dialogue.
void dbselect();
// Feuille10.sélectionner: the same dialogue on the browser form.
void browserselect();

} // namespace dbimport
