#pragma once
// How a question ended. Every routine that asks the user something (the
// prompt window, the input box, the common dialogs, the print and font
// dialogs, the backup question) returns one, so that a road tests one value
// to know whether to go on, step back or leave.
//
// The type is [[nodiscard]] and dropping it is an error in every file that
// sees this header: a caller that forgets a Cancel or a close box does not
// build. A caller that goes on whatever the answer says so with goeson()
// and a comment giving the reason.

#if defined(__GNUC__)
#pragma GCC diagnostic error "-Wunused-result"
#endif

namespace ui {

enum class [[nodiscard]] Outcome {
    // The question has its answer: the road goes on.
    answered,
    // Its Cancel button (or a dialog's Cancel): the road ends, or steps
    // back where it has a step back.
    cancelled,
    // Its close box, or the program is ending: the road ends.
    closed,
};

// The road goes on whatever the question's outcome; the caller says why.
inline void goeson(Outcome) {}

} // namespace ui
