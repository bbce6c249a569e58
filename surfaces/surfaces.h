#pragma once
// Drawing surfaces: the window side addressed by surface code and index, the
// text console with its tracked text positions, forms by number, the paper
// side addressed by the paper output of the pass, the plot frames, the pen and
// brush objects, filled curve polygons and the unit conversions.
#include "surfaces/graphobj.h"
#include "surfaces/nestimg.h"
#include "surfaces/registry.h"
#include "surfaces/state.h"

#include "platform/runtime/array.h"
#include "platform/ui/form.h"

#include <QPointF>
#include <QPointer>
#include <QString>

#include <memory>

namespace ui {
class PictureBox;
} // namespace ui

namespace surfaces {


// The plot-frames object of start-up, made anew.
void makenest();
// The four pen and brush objects of the drawing surfaces, made anew.
void makegraphobjs();

// --- target checks and bindings ------------------------------------------------
int aselobj(int code, int index);
int bselobj(int code, int index);
int bindpic(int code, int index);
int bindform(int code, int index);
int drz_formno(int code);

// --- the property family ------------------------------------------------------
void drz_fontname(int code, int index, const QString &name);
void drz_fontbold(int code, int index, int flag);
void drz_fontitalic(int code, int index, int flag);
void drz_fontunderline(int code, int index, int flag);
void drz_fontsize(int code, int index, float size);
float drz_getfontsize(int code, int index);
int drz_getfontbold(int code, int index);
int drz_getfontitalic(int code, int index);
QString drz_getfontname(int code, int index);
void drz_drawwidth(int code, int index, int width);
void drz_forecolor(int code, int index, long color);
void drz_backcolor(int code, int index, long color);
void drz_fillcolor(int code, int index, colorpair pair);
void drz_fillstyle(int code, int index, int style, int unused = 0);
long drz_gethdc(int code, int index);
void drz_refresh(int code, int index);
void drz_scalemode(int code, int index, int mode);
void drz_scaleleft(int code, int index, float value);
void drz_scaletop(int code, int index, float value);
void drz_scalewidth(int code, int index, float value);
void drz_scaleheight(int code, int index, float value);
int drz_getscalemode(int code, int index);
float drz_getscaleleft(int code, int index);
float drz_getscaletop(int code, int index);
float drz_getscalewidth(int code, int index);
float drz_getscaleheight(int code, int index);
void drz_scale(int code, int index, int userflag, float x1, float y1, float x2, float y2);
void drz_autoredraw(int code, int index, int flag);
int drz_getautoredraw(int code, int index);
void drz_mousepointer(int code, int index, int pointer);
int drz_getmousepointer(int code, int index);
long drz_getforecolor(int code, int index);
colorpair drz_getfillcolor(int code, int index);
int drz_getfillstyle(int code, int index);
float drz_borderheight(int code, int index, const QString &unit);
float drz_innerheight(int code, int index, const QString &unit);
int drz_charfactor();

// --- text console ---------------------------------------------------------------
void drz_print(int code, int index, const QString &text, int mode, int n);
void drz_cls(int code, int index);
void drz_currentx(int code, int index, float value, int relative, int kind);
void drz_currenty(int code, int index, float value, int relative, int kind);
float drz_posx(int code, int index);
float drz_posy(int code, int index);
int aselind(int code, int &form, int &picture);
float drz_textwidth(int code, int index, const QString &text, int overhang);
float drz_textheight(int code, int index, const QString &text = QString());
float drz_pixtounit(int code, int index, float length, int axis);

// --- lines, points, circles, pictures ------------------------------------------
void drz_line(int code, int index, float x1, float y1, float x2, float y2, int step1, int step2,
              long color, const QString &style);
void drz_pset(int code, int index, float x, float y, int w, int h, long color);
void drz_circle(int code, int index, float x, float y, float radius, long color, float start,
                float end, float aspect, int mode);
long drz_point(int code, int index, float x, float y);
void drz_paintpicture(int code, int index, const QString &file, int x1, int y1, int w1, int h1,
                      long x2, long y2, long w2, long h2, long &rop, const QString &which);

// --- forms by number, plot-window colours, pens and brushes ---------------------
void showform(int number, int index, int unused = 0);
void drz_load(int code, int index);
void drz_printform(int code, int index);
void prochangecol(int n, int mode, const QString &kind, int style, long c1, long c2);
void setfillpair(int n, int style, long c1, long c2);
void setscreenpen(int type, long c1, long c2, int mode);
void changefillcolor(int type, long c1, long c2, int mode);
int fillstylemap(int value, int direction);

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

// --- plot device contexts, filled polygons, unit conversions --------------------
void getplotdc(int whichdc, int n);
int fillpolygons(int n, long hdc, long c1, long c2);
int fillpolygonsprn(int n, long hdc, long c1, long c2);
float convxy(int mode, int v, int unit, const QString &axis);
float convxys(int mode, float v, int unit, const QString &axis);
float convxyl(int mode, long v, int unit, const QString &axis);
float pixtotwips(float v);
float axisfactor(const QString &axis);

// --- runs of thin segments and sets of points, batched ----------------------------
// True when the window picture (or every paper target) draws with the copy
// pen, width 1 and solid style: the only pens the batched calls stand for.
bool drz_thinpen(int code, int index);
bool prz_thinpen();
// The printer's texts held from now until prz_releasetexts (or the end of
// the page), so that areas filled later do not cover them; the same for a
// window picture (until drz_releasetexts; its Cls drops them).
void prz_holdtexts();
void prz_releasetexts();
void drz_holdtexts(int code, int index);
void drz_releasetexts(int code, int index);
// Points 0..count-1 joined by segments, and the points alone, in the units
// of the target: the pixels of drz_line / prz_line of each segment and of
// drz_pset / prz_pset of each point, drawn in one call each.
void drz_polyline(int code, int index, const QPointF *points, int count, long color);
void drz_psets(int code, int index, const QPointF *points, int count, long color);
void prz_polyline(const QPointF *points, int count, long color);
void prz_psets(const QPointF *points, int count, long color);

// --- text zones -------------------------------------------------------------------
int settextpos(int code, int index, float x, float y, int selector);
int addtextpos(int code, int index, int coordinate, float delta);

} // namespace surfaces
