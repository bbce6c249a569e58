#pragma once
// The curves of a polar plot.

namespace plot::content {

// One polar curve around the centre of plot window graph.
void courbe3(int &graph, int pass);

} // namespace plot::content
