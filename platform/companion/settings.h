#pragma once
// The companion library's settings store: numbered keys (the system uses 0 to
// 8), each holding a 16-bit value and a text of at most 255 characters, kept
// between runs in a file of the user's configuration folder.
#include <QString>

#include <cstdint>

namespace companion {

// Length of the code arrays in which texts cross into the library: element 0
// the length of the text, elements 1 to 255 its Windows-1252 codes, zeros after.
inline constexpr int PackedTextSize = 256;
inline constexpr int MaxKeyText = 255;

struct KeyEntry {
    std::int16_t value = 0;
    QString text;
};

// The file of the store: QUOREL_SETTINGS when set, otherwise
// "quorel/settings" under the user's configuration folder.
QString settingsPath();

// What is stored under key; a key never written, or a missing or damaged
// file, gives value 0 and an empty text. A negative key is error 5.
KeyEntry readKey(int key);
// Stores value and text (cut to 255 characters) under key, rewriting the file
// atomically: a failed write leaves the previous file. False when the file
// could not be written.
bool writeKey(int key, std::int16_t value, const QString &text);

// The library's entry points as the system calls them. mode is always 0 and
// is not used. codes points at the first of PackedTextSize elements.
// readkey fills value and codes with what is stored under key; writekey
// stores value and the text of codes and answers 1, or 0 when the file could
// not be written. The system uses neither answer.
std::int16_t readkey(std::int16_t mode, std::int16_t key, std::int16_t &value, std::int16_t *codes);
std::int16_t writekey(std::int16_t mode, std::int16_t key, std::int16_t value, const std::int16_t *codes);

} // namespace companion
