#pragma once
// The link operation's questions before the run: the target data set, its
// curves and points, the worksheet rows and the first target record.
#include <QString>
#include <QtGlobal>

#include <cstdint>

namespace grid {

// Results of linkparams.
inline constexpr int TargetAbandoned = 5062;
inline constexpr int ParamsAgain = 5290;

int linkparams(int mode);
void linktarget();
void newlinkset();
// The general record of the open set, from member 3.
void readgeneral();
void askcurvepoints();
void askrows();
QString defsheet();
// The first-cell item of a service key; false for a key that needs 498.
QString firstcellitem(const QString &service, bool &known);
// The existing point records of an updated set of mainlength bytes.
std::int32_t existingpoints(qint64 mainlength, int ncurves, int nweights, int commentlength, int ntunings);
// The first target record; false when the operation ends.
bool askfirstrecord();

} // namespace grid
