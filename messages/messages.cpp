/*
 * Builds the text of a numbered message in French or English from the catalogue tables. msgtext
 * finds the entry, picks the language and lets assemble join the parts, and partText may call
 * msgtext again for a message quoted inside another. Values owned by other code come through
 * readers registered with setVariableReader; they are called each time a text is built, so it
 * shows the value of that moment.
 */
#include "messages/messages.h"

#include "messages/catalogue.h"
#include "messages/variables.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/numtext.h"
#include "shell/state.h"

#include <algorithm>
#include <array>
#include <utility>

namespace messages {

namespace {

using catalogue::Entry;
using catalogue::Part;
using catalogue::PartKind;

const QString productTitle = QStringLiteral("Vemo-Quorel");
const QString statTablesFolder = QStringLiteral("c:\\pelmord\\");

// The size is taken from the last enumerator, so msgclasses has to stay last in Variable or the
// readers of later ones fall outside the array.
constexpr std::size_t VariableCount = static_cast<std::size_t>(Variable::msgclasses) + 1;

std::array<VariableReader, VariableCount> &variableReaders()
{
    // Built on first use, so a reader can be registered even during static initialisation.
    static std::array<VariableReader, VariableCount> readers;
    return readers;
}

QString variableText(long variable)
{
    const VariableReader &reader = variableReaders().at(static_cast<std::size_t>(variable));
    return reader ? reader() : QString();
}

bool isFrench()
{
    return shell::shell.langletter == u"F";
}

std::span<const Entry> rangeOf(int number)
{
    if (number < 600)
        return catalogue::texts2To599();
    if (number < 1300)
        return catalogue::texts600To1251();
    return catalogue::texts1300To1502();
}

const Entry *findEntry(int number)
{
    const std::span<const Entry> entries = rangeOf(number);
    // The binary search needs each range sorted by number. A missing number stops at the next
    // larger entry or at the end, and both give null.
    const auto it = std::lower_bound(entries.begin(), entries.end(), number,
                                     [](const Entry &e, int n) { return e.number < n; });
    if (it == entries.end() || it->number != number)
        return nullptr;
    return &*it;
}

// A Message part carries its own flag, while CallerFlag hands down the caller's. A message that
// quoted itself, directly or through another, would recurse without end.
QString partText(const Part &part, int number, int flag)
{
    switch (part.kind) {
    case PartKind::Text:
        return QString::fromUtf8(part.text);
    case PartKind::Message:
        return msgtext(part.value, part.flag);
    case PartKind::CallerFlag:
        return msgtext(part.value, flag);
    case PartKind::Colour:
        return colourmark(QString::fromUtf8(part.text), part.value, flag);
    case PartKind::NewLine:
        return shell::shell.nl;
    case PartKind::Number:
        return runtime::CStr(static_cast<int>(part.value));
    case PartKind::Title:
        return productTitle;
    case PartKind::Character:
        return runtime::cp1252::decodeByte(static_cast<unsigned char>(part.value));
    case PartKind::Quoted:
        return variableText(part.value);
    case PartKind::Environment:
        return qEnvironmentVariable(reinterpret_cast<const char *>(part.text));
    case PartKind::SmallConstant:
        return runtime::CStr(0.0001f);
    case PartKind::OwnNumber:
        return runtime::CStr(number);
    case PartKind::StatFolder:
        return statTablesFolder;
    }
    return {};
}

QString assemble(const catalogue::Text &text, int number, int flag)
{
    if (text.plain)
        return QString::fromUtf8(text.plain);
    QString result;
    for (const Part &part : text.parts)
        result += partText(part, number, flag);
    return result;
}

} // namespace

QString msgtext(int number, int flag)
{
    const Entry *entry = findEntry(number);
    if (!entry)
        return {};
    return assemble(isFrench() ? entry->french : entry->english, number, flag);
}

// With flag 1 and colour 255 the result is character 179, the text, character 180, "255" and
// character 180 again.
QString colourmark(const QString &text, long colour, int flag)
{
    if (flag != 1)
        return text;
    const QChar open = runtime::cp1252::decodeByte(179);
    const QChar close = runtime::cp1252::decodeByte(180);
    return open + text + close + QString::number(colour) + close;
}

void setVariableReader(Variable variable, VariableReader reader)
{
    variableReaders().at(static_cast<std::size_t>(variable)) = std::move(reader);
}

} // namespace messages
