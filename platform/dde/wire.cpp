/*
 * Defines how DDE messages look on a local socket and where that socket lives. A frame is a 32-bit
 * length, one kind byte and a body; requests and their answers carry a sequence number at the
 * front of the body. The receiver cuts whole frames from a growing buffer. The path functions turn
 * a service name into a file name in a folder private to the user; client and server must compute
 * the same path, so they must see the same environment.
 */
#include "platform/dde/wire.h"

#include "platform/runtime/cp1252.h"
#include "platform/runtime/le32.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace dde::wire {

QByteArray frame(Kind kind, const QByteArray &body)
{
    QByteArray out;
    out.reserve(5 + body.size());
    // The length counts the kind byte but not itself: a 3-byte body gives length 4 and 8 bytes in
    // all.
    runtime::appendU32(out, std::uint32_t(body.size() + 1));
    out.append(char(kind));
    out.append(body);
    return out;
}

QByteArray numbered(Kind kind, std::uint32_t sequence, const QByteArray &rest)
{
    QByteArray body;
    body.reserve(4 + rest.size());
    runtime::appendU32(body, sequence);
    body.append(rest);
    return frame(kind, body);
}

std::uint32_t sequenceOf(const Frame &f)
{
    return f.body.size() >= 4 ? runtime::readU32(f.body, 0) : 0;
}

QByteArray restOf(const Frame &f)
{
    return f.body.mid(4);
}

Take take(QByteArray &buffer, Frame &out)
{
    if (buffer.size() < 4)
        return Take::Incomplete;
    const std::uint32_t length = runtime::readU32(buffer, 0);
    // A length of 0 leaves no room for the kind byte, and the upper limit stops a false length
    // from making the caller gather bytes without end.
    if (length == 0 || length > MaxFrame)
        return Take::Bad;
    if (std::uint32_t(buffer.size() - 4) < length)
        return Take::Incomplete;
    out.kind = Kind(static_cast<unsigned char>(buffer[4]));
    out.body = buffer.mid(5, int(length) - 1);
    // Only this frame goes: of 10 bytes with length 4, 8 are removed and 2 stay for the next call.
    buffer.remove(0, int(length) + 4);
    return Take::Frame;
}

QString socketName(const QString &service)
{
    static const char hex[] = "0123456789ABCDEF";
    QString name;
    // Lower case comes first, so "Excel" and "excel" share a socket. Escaping covers "/" and "%"
    // too, so the name holds no path separator; "a.b" becomes "a%2Eb".
    for (const char byte : runtime::cp1252::encode(service.toLower())) {
        const auto b = static_cast<unsigned char>(byte);
        const bool plain = (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '_';
        if (plain) {
            name.append(QLatin1Char(char(b)));
        } else {
            name.append(QLatin1Char('%'));
            name.append(QLatin1Char(hex[b >> 4]));
            name.append(QLatin1Char(hex[b & 0xF]));
        }
    }
    return name;
}

namespace {

int bytesOf(const QString &path)
{
    return int(QFile::encodeName(path).size());
}

// Makes the folder (its parents too) readable by its owner only; empty when
// it is ours, else why it is refused. A folder that another user made first,
// or a link in its place, could hand our clients a socket of theirs.
QString makePrivate(const QString &folder)
{
    // Makes the parents only; the last folder is made below, with its mode given from the start.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("the socket folder %1 cannot be made: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    // lstat does not follow a link, so a link fails the folder test. This must precede chmod,
    // which would follow it.
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return QStringLiteral("the socket folder %1 is not a folder of this user's own: refused").arg(folder);
    if ((st.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0)
        return QStringLiteral("the socket folder %1 cannot be made private: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

// A name of the same service that stays short: "#" and 32 hex digits of its
// hash ("#" is not in any plain name, so it names no other service).
QString shortName(const QString &name)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    return QLatin1Char('#') + QString::fromLatin1(hash.toHex().left(32));
}

// The folder and file name of a service's socket, before the folder is made.
std::pair<QString, QString> placeOf(const QString &service)
{
    const QString name = socketName(service);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString folder = runtime + QStringLiteral("/quorel-dde");
        if (bytesOf(folder + QLatin1Char('/') + name) <= MaxSocketPath)
            return {folder, name};
    }
    // The user number keeps users apart in a shared temporary folder.
    const QString folder = QDir::tempPath() + QStringLiteral("/quorel-") + QString::number(::geteuid());
    if (bytesOf(folder + QLatin1Char('/') + name) <= MaxSocketPath)
        return {folder, name};
    return {folder, shortName(name)};
}

} // namespace

SocketPlace socketPlace(const QString &service)
{
    const auto [folder, name] = placeOf(service);
    const QString path = folder + QLatin1Char('/') + name;
    // Even the short name can be too long when the temporary folder's own path is. Tested before
    // makePrivate, so no folder is made in vain.
    if (bytesOf(path) > MaxSocketPath)
        return {QString(), QStringLiteral("the socket path %1 is %2 bytes long: a local socket's address holds %3 at most")
                               .arg(path)
                               .arg(bytesOf(path))
                               .arg(MaxSocketPath)};
    if (QString refused = makePrivate(folder); !refused.isEmpty())
        return {QString(), refused};
    return {path, QString()};
}

QString socketPath(const QString &service)
{
    // Also makes the folder; an empty answer drops the reason.
    return socketPlace(service).path;
}

} // namespace dde::wire
