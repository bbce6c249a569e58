#pragma once
// The seasonal stage of a run.
#include <QString>

namespace stats::seasonal {

// The whole stage with its plot, its questions and the viewer; false when
// the run must stop.
bool seasonalstage(const QString &letter);

} // namespace stats::seasonal
