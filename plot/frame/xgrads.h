#pragma once
// The x graduations of the three plot modes, on the window and on paper.
#include <QString>

namespace plot::frame {

void grax1(int window, float rowoffset, const QString &code, int windowflag, int recordingflag);
void grax2(int window, float rowoffset, const QString &code, int windowflag, int recordingflag);
void grax3(int window, float yaxisx, float rowoffset, const QString &code, int windowflag,
           int recordingflag);

} // namespace plot::frame
