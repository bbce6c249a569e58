#pragma once
// The statement builders of the simple drawing script (dwg.fileno2): a line,
// a border and a link statement, the header, and the layer calls.
#include "platform/runtime/array.h"

#include <QString>

namespace drawings {

void scr_lineadd(int k);
void scr_bordadd(int k, int ignored, int c1, int c2);
void scr_linkadd(int k, int s);
void scr_headsimple(int file, int n, int b, float w, const runtime::Array<QString, 0, 100> &ignored);
// The layer call and the current-layer call of a layer of the simple script.
QString simplelayer(const QString &name, const QString &colour);
QString simplecurrent(const QString &name);

} // namespace drawings
