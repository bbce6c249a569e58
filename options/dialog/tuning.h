#pragma once
// The graduation tunings of the options dialog, as the data sets reach them.
#include "dataset/links.h"

namespace options::dialog {

// The tuning that OK applied, for the data sets' offer to save it at
// shut-down.
dataset::CurrentTuning currenttuning();

} // namespace options::dialog
