#pragma once
// What the generated curves use of the subsystems built after them: the
// viewer of the printing subsystem, which lists the model database and
// whose select button picks a record. Until it is wired the viewer is never
// prepared and nothing is ever picked; genlinks = {} restores the defaults.
#include <cstdint>
#include <functional>

namespace generated {

struct GeneratedLinks {
    // --- the viewer (printing) ------------------------------------------------------
    // Prepares the viewer for the module word ("dbmdl": the list and its
    // select button).
    std::function<void()> setviewer = [] {};
    // The number of records listed, which bounds the select button's answer.
    std::function<void(std::int16_t count)> setdbmdlcount = [](std::int16_t) {};
    // The record number the select button picked (0 or less: none), and its
    // reset before the viewer opens.
    std::function<std::int16_t()> dbmdlpick = [] { return std::int16_t(0); };
    std::function<void()> cleardbmdlpick = [] {};
};

inline GeneratedLinks genlinks;

} // namespace generated
