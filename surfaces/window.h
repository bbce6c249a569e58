/*
 * Selects a picture or form by code and index, then reads or sets one of its properties. Most
 * property routines first go through aselobj or bselobj, which remember the last target and call
 * bindpic or bindform when it changes or its object has gone. The selection is shared, so a call
 * for one surface also decides what drz_refresh, which selects nothing, acts on. When the user
 * refuses a target, setters leave surfaces alone and getters give 0 or an empty value.
 */
#pragma once
// The window side addressed by surface code and index: the target checks
// and bindings and the property family.
#include "surfaces/graphobj.h"

#include <QString>

namespace surfaces {

// --- target checks and bindings ------------------------------------------------
int aselobj(int code, int index);
// Both checks give 0 when the caller may go on and 2 when the user refused the target.
int bselobj(int code, int index);
int bindpic(int code, int index);
// Both bindings give 1 when bound and 0 for an unknown code, and raise an error when a known code
// has no object.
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

} // namespace surfaces
