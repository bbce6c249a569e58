#pragma once
// The frames of our local DDE transport and where a service's socket lives.
// A frame is a 4-byte little-endian length, then that many bytes: one kind
// byte and the body. Requests and their answers carry a 4-byte little-endian
// sequence number at the start of the body, so that a client can drop an
// answer that arrives after its request timed out.
#include <QByteArray>
#include <QString>

#include <cstdint>

#include <sys/un.h>

namespace dde::wire {

enum class Kind : std::uint8_t {
    Connect = 1,    // client: the topic's bytes
    Accept = 2,     // server: the topic is served
    Refuse = 3,     // server: no such topic
    Request = 4,    // client: sequence number, item's bytes
    Data = 5,       // server: sequence number, the value block (kept whole)
    NoData = 6,     // server: sequence number
    Disconnect = 7, // client: the conversation ends
};

// A frame longer than this is taken for garbage and ends the connection.
inline constexpr std::uint32_t MaxFrame = 16u * 1024u * 1024u;

struct Frame {
    Kind kind = Kind::Disconnect;
    QByteArray body;
};

QByteArray frame(Kind kind, const QByteArray &body = {});
QByteArray numbered(Kind kind, std::uint32_t sequence, const QByteArray &rest = {});
// The sequence number of a numbered frame and what follows it.
std::uint32_t sequenceOf(const Frame &f);
QByteArray restOf(const Frame &f);

enum class Take { Incomplete, Frame, Bad };
// Takes the first whole frame off the front of buffer.
Take take(QByteArray &buffer, Frame &out);

// The longest socket path a local address holds, its closing NUL apart.
inline constexpr int MaxSocketPath = int(sizeof(sockaddr_un::sun_path)) - 1;

// The socket's file name of a service: lower-cased, then every byte of its
// Windows-1252 form other than a letter, a digit, "-" or "_" written as "%XX",
// so that no name reaches outside the folder.
QString socketName(const QString &service);

// Where a service's socket lies: its path, or, when there can be none, an
// empty path and why (for a message).
struct SocketPlace {
    QString path;
    QString error;
};
// The one rule by which a server and its clients find a service's socket:
// XDG_RUNTIME_DIR/quorel-dde/NAME when that fits a local address; else
// quorel-<uid>/NAME in the system's temporary folder, NAME replaced by a hash
// of itself when it is too long. The folder is made readable by its owner
// only; one that is not the user's own folder is refused.
SocketPlace socketPlace(const QString &service);
// The path alone: empty when there is none.
QString socketPath(const QString &service);

} // namespace dde::wire
