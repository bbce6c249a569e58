#pragma once
// Whether a text still fits on the printer's current line, for the
// listings that wrap their lines instead of cutting them at the page's edge.
#include <QString>

namespace shell {

// True when text printed on the printer from where its next text begins
// ends within the page's width.
bool prnfits(const QString &text);

} // namespace shell
