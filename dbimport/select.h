#pragma once
// The selection dialogues of the two forms: each press of `sélectionner`
// takes the field on display as the next selected field, asks its record
// range and its axis, and then leads through the criteria of its curve. And
// the criteria builders behind each form's `critère`: a condition on the
// field on display, kept both as the text the user reads and as the
// conditions the record finder runs.
#include <QString>

namespace dbimport {

// Feuille4.sélectionner: one run of the selection dialogue.
void dbselect();
// Feuille10.sélectionner: the same dialogue on the browser form.
void browserselect();

// Feuille4.critère and Feuille10.critère.
void critere4();
void critere10();

// The date hint of a date order: "jj-mm -aaaa", "mm-jj-aaaa", "aaaa-mm-jj",
// or message 363 for any other order.
QString datehint(const QString &dateorder);

} // namespace dbimport
