#pragma once
// Controls of the prompt window left off for the questions asked in a
// scope: each hide flag given is "N" (its control is taken off the window)
// until the scope ends, when it has its earlier value back.
#include "messages/msgstate.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace messages {

class HiddenControls {
public:
    // One of hideprint, hideclose, hidecancel and hideanswer.
    using Flag = QString MessagesState::*;

    explicit HiddenControls(std::initializer_list<Flag> flags) { hide(flags); }
    explicit HiddenControls(const std::vector<Flag> &flags) { hide(flags); }
    ~HiddenControls()
    {
        // Backwards, so that a flag given twice ends as it was.
        for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept)
            msg.*kept->first = kept->second;
    }
    HiddenControls(const HiddenControls &) = delete;
    HiddenControls &operator=(const HiddenControls &) = delete;

private:
    template <typename Flags>
    void hide(const Flags &flags)
    {
        for (const Flag flag : flags) {
            kept_.emplace_back(flag, msg.*flag);
            msg.*flag = QStringLiteral("N");
        }
    }

    std::vector<std::pair<Flag, QString>> kept_;
};

} // namespace messages
