#pragma once
// Number texts of the line drawings: making a typed number convertible
// whatever decimal separator it was typed with.
#include <QString>

namespace drawings {

// The text itself when it converts to a single under the user's locale (or
// fails for any reason but a type mismatch); after a type mismatch, a text
// with a comma and no point gets its first comma turned into a point, one
// with a point and no comma its first point into a comma; any other text
// comes back unchanged.
QString fixdecsep(const QString &text);

} // namespace drawings
