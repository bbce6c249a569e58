#pragma once
// The fifteen numbered output channels (file numbers 15 to 29) and the two
// named logs. A module writes a line to a channel by number; the first write
// to a closed channel opens its file (and writes a date-and-time line), and
// after a close-all the next write reopens it, appending to the name it kept.
#include "platform/companion/settingsdamage.h"
#include "platform/runtime/array.h"

#include <QString>

#include <cstdint>

namespace shell {

inline constexpr int LastChannel = 14;

struct DiagState {
    // Row 1 the file number (15 + channel), row 2 1 while open, row 3 the
    // writes that failed because the file could not be opened.
    runtime::Array<runtime::Array<std::int16_t, 0, LastChannel>, 1, 3> diagtab{};
    // The path each channel last opened; empty before.
    runtime::Array<QString, 0, LastChannel> diagname;
    // True when newdiag named the channel's file afresh: its next opening
    // writes a new file that takes the name at its close, so that the old
    // one stays whole until the new one is complete.
    runtime::Array<bool, 0, LastChannel> diagfresh{};
    // 1 once channel 1 was opened; a close-all sets it back to 0.
    std::int16_t diagopen = 0;
    // The number in channel 3's file name; nothing raises it.
    std::int16_t dbgmdlno = 0;
    // The path of channel 2's file, for the plot window's Feigenbaum message.
    QString fabafile;
};

inline DiagState diag;

// Sets up the table: file numbers 15..29, nothing open, no failures, no kept
// names. Closes no file.
void initdiag();
// Opens (or reopens) the channel's file and writes its header; always 0. A
// file that cannot be opened sets the file-error flag (messages::ops.fileerr).
std::int16_t opendiag(std::int16_t channel, const QString &name);
// Writes one line, opening the channel first when it is not open. A channel
// whose file cannot be opened shows message 1466 once and counts the failed
// write in row 3; the running operation's file-error flag is not touched.
void writediag(std::int16_t channel, const QString &text);
// Makes the channel write a new file at path from its next line on: its file
// is closed, an earlier file at path deleted, and a failure to open it is
// reported again once.
void newdiag(std::int16_t channel, const QString &path);
// The close-all of the file routines closed every channel: marks them so
// (the kept names stay).
void markdiagclosed();
// The logs "perf" and "f3" are never opened: nothing is written.
void writelog(const QString &text, const QString &log);

// The settings store set aside line number `line` of its file at path,
// holding `text`, because it cannot read it: the line is kept until
// tellsettingsdamage tells the user.
void damagedsettingsline(const QString &path, int line, const QString &text);
// The settings store cannot read its file at path, the user made it
// read-only, or its rewrite failed: told with the lines set aside, or at once after start-up.
void settingstrouble(const QString &path, companion::StoreTrouble trouble);
// Tells the user of every trouble of the settings file and, in one box, of
// every settings line set aside since the last telling (nothing when there
// is none). Start-up calls it once the language is read, so that the boxes
// speak the user's language.
void tellsettingsdamage();
// Why the key a command wrote could not be kept in the settings file: what
// the command says in place of its success.
QString settingsunsavedtext();

// The path of a channel's file by the channel table (the kept name where the
// channel keeps one).
QString diagpath(std::int16_t channel, const QString &name);

} // namespace shell
