#pragma once
// The catalogue's tables. Most entries are one text per language; a built
// entry is a short list of parts that msgtext joins at each lookup, so that
// nested entries, colour hints and quoted values are current.
#include "messages/variables.h"

#include <span>

namespace messages::catalogue {

enum class PartKind : unsigned char {
    Text,          // the literal text
    Message,       // message `value` asked with the fixed `flag`
    CallerFlag,    // message `value` asked with the caller's flag
    Colour,        // `text` as a colour hint of colour `value`
    NewLine,       // shell.nl
    Number,        // `value` in decimal digits
    Title,         // the product title
    Character,     // the character of Western code page code `value`
    Quoted,        // the module variable `value` (a Variable)
    Environment,   // the environment variable named `text`
    SmallConstant, // the single 0.0001 with the user's decimal separator
    OwnNumber,     // the number that was asked for
    StatFolder,    // the statistical tables folder
};

struct Part {
    PartKind kind;
    const char8_t *text = nullptr;
    long value = 0;
    int flag = 0;
};

constexpr Part text(const char8_t *t) { return {PartKind::Text, t}; }
constexpr Part message(int number, int flag) { return {PartKind::Message, nullptr, number, flag}; }
constexpr Part callerFlag(int number) { return {PartKind::CallerFlag, nullptr, number}; }
constexpr Part colour(const char8_t *t, long c) { return {PartKind::Colour, t, c}; }
constexpr Part newLine() { return {PartKind::NewLine}; }
constexpr Part number(long n) { return {PartKind::Number, nullptr, n}; }
constexpr Part title() { return {PartKind::Title}; }
constexpr Part character(int code) { return {PartKind::Character, nullptr, code}; }
constexpr Part quoted(Variable v) { return {PartKind::Quoted, nullptr, static_cast<long>(v)}; }
constexpr Part environment(const char8_t *name) { return {PartKind::Environment, name}; }
constexpr Part smallConstant() { return {PartKind::SmallConstant}; }
constexpr Part ownNumber() { return {PartKind::OwnNumber}; }
constexpr Part statFolder() { return {PartKind::StatFolder}; }

// One language's text of an entry: a plain text or the parts of a built one.
struct Text {
    constexpr Text(const char8_t *t) : plain(t) {}
    template <std::size_t N>
    constexpr Text(const Part (&p)[N]) : parts(p) {}

    const char8_t *plain = nullptr;
    std::span<const Part> parts;
};

struct Entry {
    short number;
    Text french;
    Text english;
};

// Lookups search the tables by halves, so each table must be in strictly
// increasing order of numbers; every table asserts it at compile time.
constexpr bool strictlyIncreasing(std::span<const Entry> entries)
{
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i - 1].number >= entries[i].number)
            return false;
    return true;
}

std::span<const Entry> texts2To599();
std::span<const Entry> texts600To1251();
std::span<const Entry> texts1300To1502();

} // namespace messages::catalogue
