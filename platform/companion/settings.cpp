#include "platform/companion/settings.h"
#include "platform/companion/settingsdamage.h"

#include "platform/files/wholefile.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"

#include <QFile>
#include <QFileInfo>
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
    static DamageReport report = [](const QString &path, int line, const QString &) {
        qWarning("settings file %s: line %d cannot be read and was set aside", qPrintable(path), line);
    };
    return report;
}

// Each line set aside is told once a run, however often the file is read
// and wherever a rewrite has moved it.
void reportDamage(const QString &path, int line, const QByteArray &bytes)
{
    static QSet<QByteArray> told;
    const QByteArray id = path.toUtf8() + '\0' + bytes;
    if (told.contains(id))
        return;
    told.insert(id);
    if (damageReport())
        damageReport()(path, line, QString::fromUtf8(bytes));
}

// The file as read: the keys of its sound lines, and the lines it could not
// take, byte for byte without their line end, in the order of the file.
struct StoreFile {
    KeyTable keys;
    QList<QByteArray> setaside;
    // False for a file that is there but cannot be read; readonly for one
    // its owner may not write. Neither is ever written over.
    bool usable = true;
    bool readonly = false;
};

// A line ends with LF or with CR LF alike, so that a file saved by an editor
// of another system reads the same. A line that is not UTF-8, not of the
// form above, or holds a CR of its own is set aside alone: one bad line
// loses no other key, and no CR reaches a value.
bool takeLine(const QByteArray &bytes, KeyTable &keys)
{
    if (bytes.contains('\r'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString line = decoder.decode(bytes);
    return !decoder.hasError() && parseLine(line, keys);
}

TroubleReport &troubleReport()
{
    static TroubleReport report = [](const QString &path, StoreTrouble trouble) {
        qWarning("settings file %s: %s", qPrintable(path),
                 trouble == StoreTrouble::Unreadable ? "cannot be read"
                 : trouble == StoreTrouble::ReadOnly ? "is read-only"
                                                      : "could not be written");
    };
    return report;
}

void reportTrouble(const QString &path, StoreTrouble trouble)
{
    static QSet<QString> told;
    const QString id = path + QLatin1Char(char('0' + int(trouble)));
    if (told.contains(id))
        return;
    told.insert(id);
    if (troubleReport())
        troubleReport()(path, trouble);
}

// Read-only as the user sets it: its owner may not write it. The owner's
// bit is read rather than what the process may do, which a privileged
// process would not tell.
bool readonlyfile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !(info.permissions() & QFileDevice::WriteOwner);
}

StoreFile loadKeys()
{
    const QString path = settingsPath();
    QFile file(path);
    StoreFile store;
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(path).isDir()) {
        // A file that is there but cannot be read is kept from any rewrite:
        // the keys written in this run would replace every key it holds.
        store.usable = !QFileInfo::exists(path);
        if (!store.usable)
            reportTrouble(path, StoreTrouble::Unreadable);
        return store;
    }
    store.readonly = readonlyfile(path);
    if (store.readonly)
        reportTrouble(path, StoreTrouble::ReadOnly);
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray bytes = lines[n];
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (bytes.isEmpty() || takeLine(bytes, store.keys))
            continue;
        store.setaside.append(bytes);
        reportDamage(path, int(n + 1), bytes);
    }
    return store;
}

// The keys in their order, then the lines set aside as they stood, so that
// a line the user typed by hand is never lost by a rewrite.
StoreTrouble &unsaved()
{
    static StoreTrouble why = StoreTrouble::Unwritten;
    return why;
}

bool saveKeys(const StoreFile &store)
{
    if (!store.usable || store.readonly) {
        unsaved() = store.usable ? StoreTrouble::ReadOnly : StoreTrouble::Unreadable;
        return false;
    }
    QString content;
    for (const auto &[key, entry] : store.keys)
        content += QStringLiteral("%1=%2,%3\n").arg(key).arg(entry.value).arg(escaped(entry.text));
    QByteArray bytes = content.toUtf8();
    for (const QByteArray &line : store.setaside)
        bytes += line + '\n';
    if (files::writewholefile(settingsPath(), bytes))
        return true;
    unsaved() = StoreTrouble::Unwritten;
    reportTrouble(settingsPath(), StoreTrouble::Unwritten);
    return false;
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

void setTroubleReport(TroubleReport report)
{
    troubleReport() = std::move(report);
}

StoreTrouble lastunsaved()
{
    return unsaved();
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
    const KeyTable keys = loadKeys().keys;
    const auto found = keys.find(key);
    return found == keys.end() ? KeyEntry{} : found->second;
}

bool writeKey(int key, std::int16_t value, const QString &text)
{
    checkKey(key);
    StoreFile store = loadKeys();
    const KeyEntry entry{value, text.left(MaxKeyText)};
    // A file that already holds the entry is left as it is: the program
    // writes the same keys again at every start, and each write is a
    // replacement of the whole file flushed to the disk.
    if (const auto found = store.keys.find(key);
        found != store.keys.end() && found->second.value == entry.value && found->second.text == entry.text)
        return true;
    store.keys[key] = entry;
    return saveKeys(store);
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
