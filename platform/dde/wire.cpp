#include "platform/dde/wire.h"

#include "platform/runtime/cp1252.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace dde::wire {

namespace {

void putLength(QByteArray &out, std::uint32_t n)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((n >> (8 * i)) & 0xFF));
}

std::uint32_t getLength(const QByteArray &in, int at)
{
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= std::uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return n;
}

} // namespace

QByteArray frame(Kind kind, const QByteArray &body)
{
    QByteArray out;
    out.reserve(5 + body.size());
    putLength(out, std::uint32_t(body.size() + 1));
    out.append(char(kind));
    out.append(body);
    return out;
}

QByteArray numbered(Kind kind, std::uint32_t sequence, const QByteArray &rest)
{
    QByteArray body;
    body.reserve(4 + rest.size());
    putLength(body, sequence);
    body.append(rest);
    return frame(kind, body);
}

std::uint32_t sequenceOf(const Frame &f)
{
    return f.body.size() >= 4 ? getLength(f.body, 0) : 0;
}

QByteArray restOf(const Frame &f)
{
    return f.body.mid(4);
}

Take take(QByteArray &buffer, Frame &out)
{
    if (buffer.size() < 4)
        return Take::Incomplete;
    const std::uint32_t length = getLength(buffer, 0);
    if (length == 0 || length > MaxFrame)
        return Take::Bad;
    if (std::uint32_t(buffer.size() - 4) < length)
        return Take::Incomplete;
    out.kind = Kind(static_cast<unsigned char>(buffer[4]));
    out.body = buffer.mid(5, int(length) - 1);
    buffer.remove(0, int(length) + 4);
    return Take::Frame;
}

QString socketFolder()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/quorel-") + QString::number(::getuid());
    const QString folder = base + QStringLiteral("/quorel-dde");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString socketName(const QString &service)
{
    static const char hex[] = "0123456789ABCDEF";
    QString name;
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

QString socketPath(const QString &service)
{
    return socketFolder() + QLatin1Char('/') + socketName(service);
}

} // namespace dde::wire
