// The prompt window's controls left off in a scope: the flags given are
// "N" inside it and have their values back after it, the others are never
// touched, and a flag given twice still ends as it was.
#include "messages/hiddencontrols.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using messages::HiddenControls;
using messages::MessagesState;
using messages::msg;

constexpr std::array<HiddenControls::Flag, 4> AllFlags = {&MessagesState::hideprint, &MessagesState::hideclose,
                                                          &MessagesState::hidecancel, &MessagesState::hideanswer};

TEST(HiddenControls, TheFlagsGivenAreOffInTheScopeAndBackAfterIt)
{
    const struct {
        const char *name;
        std::initializer_list<HiddenControls::Flag> flags;
        std::array<bool, 4> hidden; // print, close, cancel, answer
    } rows[] = {
        {"print only", {&MessagesState::hideprint}, {true, false, false, false}},
        {"closing notice", {&MessagesState::hideprint, &MessagesState::hideclose, &MessagesState::hidecancel},
         {true, true, true, false}},
        {"all four", {&MessagesState::hidecancel, &MessagesState::hideclose, &MessagesState::hideprint,
                      &MessagesState::hideanswer},
         {true, true, true, true}},
        {"print twice", {&MessagesState::hideprint, &MessagesState::hideprint}, {true, false, false, false}},
    };
    const MessagesState kept = msg;
    const std::array<QString, 4> before = {QString(), QStringLiteral("o"), QStringLiteral("N"), QStringLiteral("n")};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        for (std::size_t i = 0; i < AllFlags.size(); ++i)
            msg.*AllFlags[i] = before[i];
        {
            const HiddenControls hidden{row.flags};
            for (std::size_t i = 0; i < AllFlags.size(); ++i)
                EXPECT_EQ(msg.*AllFlags[i], row.hidden[i] ? QStringLiteral("N") : before[i]) << i;
        }
        for (std::size_t i = 0; i < AllFlags.size(); ++i)
            EXPECT_EQ(msg.*AllFlags[i], before[i]) << i;
    }
    msg = kept;
}

} // namespace
