#pragma once
// The text console of the window side: printing, clearing, the tracked
// text positions and the text measures.
#include <QString>

namespace surfaces {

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

// --- held texts -------------------------------------------------------------------
// A window picture's texts held from now until drz_releasetexts (its Cls
// drops them), so that areas filled later do not cover them.
void drz_holdtexts(int code, int index);
void drz_releasetexts(int code, int index);

// --- text zones -------------------------------------------------------------------
int settextpos(int code, int index, float x, float y, int selector);
int addtextpos(int code, int index, int coordinate, float delta);

} // namespace surfaces
