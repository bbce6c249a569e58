#pragma once
// The least-squares lines drawn over the curves.

namespace plot::content {

// The least-squares line of every curve and its note.
void drregression();

} // namespace plot::content
