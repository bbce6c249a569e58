#pragma once
// tunings: the options dialog's tuning state, left for later (options/dialog).
// What OK of the options dialog and the settings command leave for later:
// the paper orientation of the last tuning pass and whether the settings
// command recorded a tuning. A test resets them with tunings = {}.
#include <QString>

#include <cstdint>

namespace options::dialog {

struct TuningState {
    // The paper orientation the last tuning pass worked with: "po" portrait,
    // "pa" landscape.
    QString paperorient;
    // 1 once OK has recorded a tuning since the settings command began.
    std::int16_t tuningpending = 0;
};

inline TuningState tunings;

} // namespace options::dialog
