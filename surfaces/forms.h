#pragma once
// Forms by number, the plot-window colours, pens and brushes.
#include <QString>

namespace surfaces {

void showform(int number, int index, int unused = 0);
void drz_load(int code, int index);
void drz_printform(int code, int index);
void prochangecol(int n, int mode, const QString &kind, int style, long c1, long c2);
void setfillpair(int n, int style, long c1, long c2);
void setscreenpen(int type, long c1, long c2, int mode);
void changefillcolor(int type, long c1, long c2, int mode);
int fillstylemap(int value, int direction);

} // namespace surfaces
