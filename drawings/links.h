#pragma once
// What the line drawings call through a seam: the companion's bellows
// dialog, which the calculator's tests replace by a double that fills the
// dialog's arrays. Every hook works as it stands; links = {} restores it.
#include "platform/companion/bboxb.h"
#include "platform/runtime/hooks.h"

#include <functional>

namespace drawings {

struct BellowsLinks {
    static constexpr runtime::OptionalHook optional[] = {
        {"bboxb", "the default is the companion's own dialog, linked below the drawings; the hook lets a test fill it"},
    };

    std::function<std::int32_t(std::int16_t langcode, std::int16_t mode, companion::BellowsValues &values,
                               companion::BellowsSteps &top, companion::BellowsSteps &side,
                               companion::BellowsCodes &name, companion::BellowsOptions &options)>
        bboxb = [](std::int16_t langcode, std::int16_t mode, companion::BellowsValues &values,
                   companion::BellowsSteps &top, companion::BellowsSteps &side, companion::BellowsCodes &name,
                   companion::BellowsOptions &options) {
            return companion::bboxb(langcode, mode, values, top, side, name, options);
        };
};

inline BellowsLinks bellowslinks;

} // namespace drawings
