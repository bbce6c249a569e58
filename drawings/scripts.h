#pragma once
// The two drawing scripts for the outside CAD program, written side by side:
// the document-object script (dwg.fileno1) and the simple script
// (dwg.fileno2). The statement builders fill the statement tables of dwg
// while lines and links are computed; the header writers and layer openers
// print; the command opens and closes the files and prints the tables
// between the openers.
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace drawings {

struct linerec;

// --- texts that go into a script ------------------------------------------------
// A text inside a string literal of the script, in single or double quotes:
// backslash, both quote characters and control characters escaped as
// ECMAScript reads them, so that a name can never end the literal.
QString scriptstring(const QString &text);
// A text inside the comment block: "*/" is written "*\/" so that the comment
// cannot end early.
QString scriptcomment(const QString &text);
// The signature text of both scripts: origin, version, date, camera.
QString signaturetext();
// Today's date as the scripts carry it: the user's short date form.
QString scriptdate();

// --- both flavours ----------------------------------------------------------------
// Builds the comment block of both scripts in dwg.scrcomments; returns the
// count of its lines.
int fillcomments(int n, float w);
// Prints elements 1..count of a header buffer, an unset element as an empty
// line.
void printlines(int file, const runtime::DynArray<QString> &lines, int count);
// Prints the text as one line when it is not empty; returns its length.
int scr_printif(int file, const QString &text);
// Whether line k gets border 1, border 2, by the border tags or, without
// tags, for every line but the first.
bool hasborder1(int k);
bool hasborder2(int k);

// A rib segment that the rib test did not store holds four zeros, and so
// does a link line whose end points lie on lines that were never placed
// (the overlap model has no ribs): a statement from it would draw a line of
// length 0 at the origin, so the scripts and the data set leave it out.
bool zeroed(const linerec &segment);

// --- the document-object script ---------------------------------------------------
void scr_lineobj(int k);
void scr_bordobj(int k, int ignored, int c1, int c2);
void scr_linkobj(int k, int s, int offset);
void scr_headdoc(int file, int n, int b, float w, const runtime::Array<QString, 0, 100> &names);
// Layer openers: each prints to both scripts.
void scr_borders();
void scr_diagonals();
void scr_liaisons();
void scr_firstlinklayer();
void scr_linklayer(int u);
void scr_edgeslayer(int l);
void scr_printborders(int k);

// The simple script's statement builders: simplescript.h, included below.

} // namespace drawings

#include "drawings/simplescript.h"
