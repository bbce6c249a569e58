// The frame steps of the drivers' pass, empty until the frame geometry and
// axes are merged in.
#include "plot/frame/framepass.h"

namespace plot::frame {

void setfontrefs() {}
void framegeometry(int &, int, int, DriverCase) {}
void frameaxes(int &, int, int, DriverCase) {}

} // namespace plot::frame
