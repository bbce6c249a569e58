#pragma once
// Shared state of the application shell that every subsystem reads. It is
// header-only so that the message catalogue, which the shell itself uses,
// can read the language letter without a link cycle.
#include <QString>

namespace shell {

struct ShellState {
    // Language letter: "F" French, "A" English, "U" American English.
    QString langletter = QStringLiteral("A");
    // Carriage return and line feed, set at start.
    QString nl = QStringLiteral("\r\n");
};

inline ShellState shell;

} // namespace shell
