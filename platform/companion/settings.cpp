#include "platform/companion/settings.h"
#include "platform/companion/settingsdamage.h"

#include "platform/files/wholefile.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"

#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace companion {

namespace {

// One line per key: "<key>=<value>,<text>", the text with backslash, line
// feed and carriage return escaped as \\, \n and \r, in UTF-8.
using KeyTable = std::map<int, KeyEntry>;

QString escaped(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

std::optional<QString> unescaped(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        if (text[i] == u'\\')
            out += u'\\';
        else if (text[i] == u'n')
            out += u'\n';
        else if (text[i] == u'r')
            out += u'\r';
        else
            return std::nullopt;
    }
    return out;
}

bool parseLine(const QString &line, KeyTable &keys)
{
    const qsizetype equals = line.indexOf(u'=');
    const qsizetype comma = line.indexOf(u',', equals + 1);
    if (equals <= 0 || comma < 0)
        return false;
    bool keyOk = false;
    bool valueOk = false;
    const int key = line.left(equals).toInt(&keyOk);
    const int value = line.mid(equals + 1, comma - equals - 1).toInt(&valueOk);
    const std::optional<QString> text = unescaped(line.mid(comma + 1));
    if (!keyOk || key < 0 || !valueOk || value < INT16_MIN || value > INT16_MAX || !text)
        return false;
    keys[key] = {static_cast<std::int16_t>(value), *text};
    return true;
}

DamageReport &damageReport()
{
    static DamageReport report = [](const QString &path, int line) {
        qWarning("settings file %s: line %d is damaged and was skipped", qPrintable(path), line);
    };
    return report;
}

// Each damaged line is told once a run, however often the file is read.
void reportDamage(const QString &path, int line, const QByteArray &bytes)
{
    static QSet<QByteArray> told;
    const QByteArray id = path.toUtf8() + '\0' + QByteArray::number(line) + '\0' + bytes;
    if (told.contains(id))
        return;
    told.insert(id);
    if (damageReport())
        damageReport()(path, line);
}

// Every sound line gives its key; a damaged line (not UTF-8, or not of the
// form above) is skipped alone, so that one bad line loses no other key.
// `sound`, when given, tells whether every line was sound.
KeyTable loadKeys(bool *sound = nullptr)
{
    if (sound)
        *sound = true;
    const QString path = settingsPath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    KeyTable keys;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray &bytes = lines[n];
        if (bytes.isEmpty())
            continue;
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder.decode(bytes);
        if (decoder.hasError() || !parseLine(line, keys)) {
            reportDamage(path, int(n + 1), bytes);
            if (sound)
                *sound = false;
        }
    }
    return keys;
}

bool saveKeys(const KeyTable &keys)
{
    QString content;
    for (const auto &[key, entry] : keys)
        content += QStringLiteral("%1=%2,%3\n").arg(key).arg(entry.value).arg(escaped(entry.text));
    return files::writewholefile(settingsPath(), content.toUtf8());
}

void checkKey(int key)
{
    if (key < 0)
        runtime::raise(runtime::err::InvalidCall);
}

QString unpackedCodes(const std::int16_t *codes)
{
    const int length = std::clamp<int>(codes[0], 0, MaxKeyText);
    QString text;
    for (int i = 1; i <= length; ++i) {
        if (codes[i] != 0)
            text += runtime::cp1252::decodeByte(static_cast<unsigned char>(codes[i]));
    }
    return text;
}

void packCodes(const QString &text, std::int16_t *codes)
{
    // A text longer than the array, from a file edited by hand, is cut; its
    // length element says how many codes the array holds.
    std::fill(codes, codes + PackedTextSize, std::int16_t(0));
    const int length = static_cast<int>(std::min<qsizetype>(text.size(), MaxKeyText));
    codes[0] = static_cast<std::int16_t>(length);
    for (int i = 0; i < length; ++i)
        codes[i + 1] = runtime::cp1252::encodeChar(text[i]);
}

} // namespace

void setDamageReport(DamageReport report)
{
    damageReport() = std::move(report);
}

QString settingsPath()
{
    const QByteArray configured = qgetenv("QUOREL_SETTINGS");
    if (!configured.isEmpty())
        return QString::fromLocal8Bit(configured);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorel/settings");
}

KeyEntry readKey(int key)
{
    checkKey(key);
    const KeyTable keys = loadKeys();
    const auto found = keys.find(key);
    return found == keys.end() ? KeyEntry{} : found->second;
}

bool writeKey(int key, std::int16_t value, const QString &text)
{
    checkKey(key);
    bool sound = false;
    KeyTable keys = loadKeys(&sound);
    const KeyEntry entry{value, text.left(MaxKeyText)};
    // A sound file that already holds the entry is left as it is: the
    // program writes the same keys again at every start, and each write
    // is a replacement of the whole file flushed to the disk.
    if (const auto found = keys.find(key);
        sound && found != keys.end() && found->second.value == entry.value && found->second.text == entry.text)
        return true;
    keys[key] = entry;
    return saveKeys(keys);
}

std::int16_t readkey(std::int16_t, std::int16_t key, std::int16_t &value, std::int16_t *codes)
{
    const KeyEntry entry = readKey(key);
    value = entry.value;
    packCodes(entry.text, codes);
    return 1;
}

std::int16_t writekey(std::int16_t, std::int16_t key, std::int16_t value, const std::int16_t *codes)
{
    return writeKey(key, value, unpackedCodes(codes)) ? 1 : 0;
}

} // namespace companion
