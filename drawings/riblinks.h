#pragma once
// Rib links of bellows: each rib record of a rib-link file becomes a link
// between the two lines bounding its flap, put on the main lines or on
// their borders by the rib mode and kind, and each rib after the first of
// a flap is tested against the inter-rib width, its segments kept.
#include <QString>

namespace drawings {

// The rib mode of the run: shaped exactly when the rib-link file's header
// says "Shape=shaped".
bool ribshaped();

// Clears the flap state and the counts of a run and sizes the rib segment
// tables for links 0..nlinks.
void startriblinks(int nlinks);

// As calclinks, and the link line placed by the rib mode, the flap run
// followed, the rib tested and counted, its diagnostic lines written. A
// run-time error is shown, ends the operation and gives 0.
int calcriblinks(const QString &text, int i, int relcode);

// The tests of link i against link i - 1 on both sides; each returns the
// sides whose segment was kept. ribcheck keeps a segment as long as the
// inter-rib width, ribcheckshaped one that is not.
int ribcheck(int i);
int ribcheckshaped(int i);

// |a - b| rounded to single precision is below 0.03 as a single.
bool neartol(double a, double b);

} // namespace drawings
