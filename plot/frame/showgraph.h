#pragma once
// The redisplay of a stored graph.

namespace plot::frame {

// The command "pictur": asks for a graph number and shows that plot window
// again, until the user wants no other graph.
void showgraph();

} // namespace plot::frame
