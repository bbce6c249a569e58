#pragma once
// The criteria builders behind each form's `critère`: a condition on the
// field on display, kept both as the text the user reads and as the
// conditions the record finder runs.
#include <QString>

namespace dbimport {

// Feuille4.critère and Feuille10.critère.
void critere4();
void critere10();

// The date hint of a date order: "jj-mm -aaaa", "mm-jj-aaaa", "aaaa-mm-jj",
// or message 363 for any other order.
QString datehint(const QString &dateorder);

} // namespace dbimport
