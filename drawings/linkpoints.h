#pragma once
// Link points: a link text ("f:c1:c2" or "f1:c1-f2:c2", an attribute "<name>"
// anywhere) read into its link record, the link line between the two lines
// it names, and the link layer the link goes to.
#include "drawings/state.h"

#include <QString>

namespace drawings {

// Fills dwg.linktab[i] and dwg.linklinetab[i] from the link text and returns
// its layer: 0 an attribute not among dwg.attrnames, 1 the default layer, 2
// the relation relcode holds (1..7 one comparison, 8 "and", 9 "or", 0 none),
// k + 1 the k-th attribute when dwg.linklayers is "atr". A text that cannot
// be read raises its run-time error to the caller; the fields set before it
// keep their values.
int calclinks(const QString &text, int i, int relcode);

// The parts of calclinks that the rib links share: the attribute taken out of
// the text into the record, the fractions and line numbers read from the
// rest, the layer of the record.
QString takeattribute(const QString &text, linkrec &link);
void readlinkfields(const QString &text, linkrec &link);
int linklayer(const linkrec &link, int relcode);

} // namespace drawings
