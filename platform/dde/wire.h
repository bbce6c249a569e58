#pragma once
// The frames of our local DDE transport and where a service's socket lives.
// A frame is a 4-byte little-endian length, then that many bytes: one kind
// byte and the body. Requests and their answers carry a 4-byte little-endian
// sequence number at the start of the body, so that a client can drop an
// answer that arrives after its request timed out.
#include <QByteArray>
#include <QString>

#include <cstdint>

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

// The folder of the sockets: "quorel-dde" under XDG_RUNTIME_DIR (the system's
// temporary folder with the user's id when it is not set), made private.
QString socketFolder();
// The socket's file name of a service: lower-cased, then every byte of its
// Windows-1252 form other than a letter, a digit, "-" or "_" written as "%XX",
// so that no name reaches outside the folder.
QString socketName(const QString &service);
QString socketPath(const QString &service);

} // namespace dde::wire
