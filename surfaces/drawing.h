/*
 * Draws on the window picture found by code and index, and does nothing when there is none. Only
 * drz_line also moves the tracked text position. drz_paintpicture can change the caller's rop.
 */
#pragma once
// Lines, points, circles and pictures drawn on the window side.
#include <QString>

namespace surfaces {

void drz_line(int code, int index, float x1, float y1, float x2, float y2, int step1, int step2,
              long color, const QString &style);
void drz_pset(int code, int index, float x, float y, int w, int h, long color);
void drz_circle(int code, int index, float x, float y, float radius, long color, float start,
                float end, float aspect, int mode);
long drz_point(int code, int index, float x, float y);
void drz_paintpicture(int code, int index, const QString &file, int x1, int y1, int w1, int h1,
                      long x2, long y2, long w2, long h2, long &rop, const QString &which);

} // namespace surfaces
