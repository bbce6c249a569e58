#pragma once
// The deseasonalisation's own helpers, shared by its files and its tests.
#include <QString>

namespace stats::seasonal {

// The plot picture of the main plot window.
inline constexpr int PlotPicture = 11;

// Yes/No box with the question icon: true for Yes.
bool askyes(const QString &text, const QString &title);

} // namespace stats::seasonal
