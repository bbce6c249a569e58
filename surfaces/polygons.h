#pragma once
// The plot device contexts, filled curve polygons and the unit conversions.
#include <QString>

namespace surfaces {

void getplotdc(int whichdc, int n);
int fillpolygons(int n, long hdc, long c1, long c2);
int fillpolygonsprn(int n, long hdc, long c1, long c2);
float convxy(int mode, int v, int unit, const QString &axis);
float convxys(int mode, float v, int unit, const QString &axis);
float convxyl(int mode, long v, int unit, const QString &axis);
float pixtotwips(float v);
float axisfactor(const QString &axis);

} // namespace surfaces
