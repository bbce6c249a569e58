#pragma once
// The paper side, addressed by the paper output of the pass: its pen, brush,
// font and scale, drawing on it and reading it back.
#include "surfaces/graphobj.h"

#include <QPointF>
#include <QString>

namespace surfaces {

// --- paper side -------------------------------------------------------------------
void prz_forecolor(long color);
void prz_backcolor(long color);
void prz_drawwidth(int width);
void prz_drawstyle(int style);
void prz_fillcolor(colorpair pair);
void prz_fillstyle(int style, int kind);
void prz_fontname(const QString &name);
void prz_fontsize(float size);
void prz_fontbold(int flag);
void prz_fontitalic(int flag);
void prz_fontunderline(int flag);
void prz_scaleheight(int formflag, float value);
void prz_scalewidth(int formflag, float value);
void prz_scaletop(int formflag, float value);
void prz_scaleleft(int formflag, float value);
void prz_scalemode(int formflag, int mode);
void prz_autoredraw(int flag);
void prz_refresh();
float prz_getcurrentx(int code);
float prz_getcurrenty(int code);
float prz_getscaleheight(int code);
float prz_getscaletop(int code);
float prz_getscaleleft(int code);
float prz_getscalewidth(int code);
float prz_getfontsize(int code);
float prz_getwidth(int code);
int prz_getscalemode(int code);
QString prz_getfontname(int code);
long prz_gethdc(int code);
void prz_currentx(float value, int relative, int kind);
void prz_currenty(float value, int relative, int kind);
void prz_line(float x1, float y1, float x2, float y2, int step1, int step2, long &color,
              const QString &style, const QString &tag = QString());
void prz_pset(float x, float y, long color);
void prz_circle(float x, float y, float radius, long color, float start, float end, float aspect,
                int mode);
void prz_print(const QString &text, int mode);
void prz_polygons(int n, int code);
int prz_fitfont(int code, float x, float left, const QString &text);
void prz_paintpicture(const QString &file, int x1, int y1, int w1, int h1, long x2, long y2,
                      long w2, long h2, long &rop, const QString &tag = QString());
void prz_selprinter(const QString &name);
// With the printer among the paper outputs (1 or 3), its colour mode: 1 or
// 2 as given, anything else 1 (monochrome).
void prz_colormode(int mode);
void setpaperpen(int type, long first, long second, int mode);
void setpaperbrush(int type, long first, long second, int mode);
bool isomitted(float value);
// Non-zero only while paper drawing records instead of drawing and the flag
// is 0; nothing records in this system, so every pass gets 0.
int isrecording(int flag);

// --- held texts -------------------------------------------------------------------
// The printer's texts held from now until prz_releasetexts (or the end of
// the page), so that areas filled later do not cover them.
void prz_holdtexts();
void prz_releasetexts();

} // namespace surfaces
