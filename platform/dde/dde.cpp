/*
 * Plays the client side of DDE over local sockets, keeping its state in one process-wide registry
 * behind integer handles. A caller initializes an instance, makes string handles for service,
 * topic and item, connects, requests, and copies the answer out of a data block. Requests and
 * answers travel as wire frames, and connecting or requesting blocks until an answer or a
 * deadline. Most failures leave an error on the instance for DdeGetLastError. The registry takes
 * no lock, so calls from several threads must not overlap.
 */
#include "platform/dde/dde.h"

#include "platform/dde/wire.h"
#include "platform/runtime/cp1252.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include <map>
#include <memory>

namespace dde {

namespace {

// How long a connection and its topic's answer may take.
constexpr int ConnectWaitMs = 2000;

struct Conversation {
    Long instance = 0;
    std::unique_ptr<QLocalSocket> socket;
    // Bytes received but not yet taken as a frame; a read may end inside one frame or run into the
    // next.
    QByteArray buffer;
    std::uint32_t sequence = 0;
};

struct Instance {
    DdeCallback callback;
    DWord lastError = DMLERR_NO_ERROR;
};

struct Registry {
    Long next = 0;
    std::map<Long, Instance> instances;
    std::map<Long, std::pair<Long, QByteArray>> strings; // handle -> instance, name
    std::map<Long, Conversation> conversations;
    std::map<Long, std::pair<Long, QByteArray>> blocks; // handle -> instance, data
    // One counter serves all kinds of handle, so a string and a conversation do not share a
    // number, and counting from 1 leaves 0 to mean failure.
    Long newHandle() { return ++next; }
};

Registry &registry()
{
    static Registry r;
    return r;
}

Instance *instanceOf(Long id)
{
    auto found = registry().instances.find(id);
    return found == registry().instances.end() ? nullptr : &found->second;
}

void fail(Long id, DWord error)
{
    if (Instance *i = instanceOf(id))
        i->lastError = error;
}

// Answers null also when the handle belongs to another instance. The pointer leads into the map
// and holds until that string is freed.
const QByteArray *nameOf(Long idInst, Long hsz)
{
    auto found = registry().strings.find(hsz);
    if (found == registry().strings.end() || found->second.first != idInst)
        return nullptr;
    return &found->second.second;
}

// The next frame from the server, waiting until the deadline.
wire::Take readFrame(Conversation &c, const QDeadlineTimer &deadline, wire::Frame &out)
{
    for (;;) {
        // Buffered bytes come first, so a frame already here is returned even after the deadline.
        const wire::Take t = wire::take(c.buffer, out);
        if (t != wire::Take::Incomplete)
            return t;
        if (deadline.hasExpired() || c.socket->state() != QLocalSocket::ConnectedState)
            return wire::Take::Incomplete;
        // At least 1 ms, since Qt takes a negative wait as no time limit.
        if (!c.socket->waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)))
            && c.socket->bytesAvailable() == 0)
            continue;
        c.buffer.append(c.socket->readAll());
    }
}

void send(Conversation &c, const QByteArray &bytes)
{
    c.socket->write(bytes);
    c.socket->flush();
}

} // namespace

DWord DdeInitialize(Long &idInst, DdeCallback callback, DWord, DWord)
{
    if (idInst != 0)
        return DMLERR_INVALIDPARAMETER;
    idInst = registry().newHandle();
    registry().instances[idInst] = Instance{std::move(callback)};
    return DMLERR_NO_ERROR;
}

Long DdeCreateStringHandle(Long idInst, const QString &name, int codePage)
{
    if (!instanceOf(idInst))
        return 0;
    if (codePage != CP_WINANSI) {
        fail(idInst, DMLERR_INVALIDPARAMETER);
        return 0;
    }
    // The same name asked for twice gives two handles, each to be freed by itself.
    const Long hsz = registry().newHandle();
    registry().strings[hsz] = {idInst, runtime::cp1252::encode(name)};
    return hsz;
}

bool DdeFreeStringHandle(Long idInst, Long hsz)
{
    if (!nameOf(idInst, hsz))
        return false;
    registry().strings.erase(hsz);
    return true;
}

Long DdeConnect(Long idInst, Long hszService, Long hszTopic, const CONVCONTEXT *)
{
    if (!instanceOf(idInst))
        return 0;
    const QByteArray *service = nameOf(idInst, hszService);
    const QByteArray *topic = nameOf(idInst, hszTopic);
    if (!service || !topic || service->isEmpty()) {
        fail(idInst, DMLERR_INVALIDPARAMETER);
        return 0;
    }
    Conversation c;
    c.instance = idInst;
    // Until the move into the registry c owns the socket, so each early return below closes the
    // connection.
    c.socket = std::make_unique<QLocalSocket>();
    const wire::SocketPlace place = wire::socketPlace(runtime::cp1252::decode(*service));
    if (place.path.isEmpty()) {
        // Nothing could listen there either; the user learns why.
        qWarning("quorel: %s", qUtf8Printable(place.error));
        fail(idInst, DMLERR_NO_CONV_ESTABLISHED);
        return 0;
    }
    c.socket->connectToServer(place.path);
    if (!c.socket->waitForConnected(ConnectWaitMs)) {
        fail(idInst, DMLERR_NO_CONV_ESTABLISHED);
        return 0;
    }
    send(c, wire::frame(wire::Kind::Connect, *topic));
    wire::Frame answer;
    // This wait starts afresh after the connection is made, so the whole call may take about twice
    // ConnectWaitMs.
    if (readFrame(c, QDeadlineTimer(ConnectWaitMs), answer) != wire::Take::Frame
        || answer.kind != wire::Kind::Accept) {
        fail(idInst, DMLERR_NO_CONV_ESTABLISHED);
        return 0;
    }
    const Long hConv = registry().newHandle();
    registry().conversations[hConv] = std::move(c);
    return hConv;
}

Long DdeClientTransaction(const char *, DWord, Long hConv, Long hszItem, int format, int type,
                          DWord timeoutMs, DWord *)
{
    auto found = registry().conversations.find(hConv);
    // With no conversation there is no instance to record an error on, so 0 comes back alone.
    if (found == registry().conversations.end())
        return 0;
    Conversation &c = found->second;
    const QByteArray *item = nameOf(c.instance, hszItem);
    if (!item || format != CF_TEXT || type != XTYP_REQUEST) {
        fail(c.instance, DMLERR_NOTPROCESSED);
        return 0;
    }
    // Ties the answer to this request: if request 1 times out and request 2 is sent, a late answer
    // 1 is skipped and the loop waits on for 2.
    const std::uint32_t sequence = ++c.sequence;
    send(c, wire::numbered(wire::Kind::Request, sequence, *item));
    // One deadline covers the whole loop, so stale answers do not lengthen the wait.
    const QDeadlineTimer deadline{qint64(timeoutMs)};
    for (;;) {
        wire::Frame answer;
        const wire::Take t = readFrame(c, deadline, answer);
        if (t != wire::Take::Frame) {
            // A malformed frame counts as a dead server, since the stream can no longer be split
            // into frames.
            const bool gone = t == wire::Take::Bad || c.socket->state() != QLocalSocket::ConnectedState;
            fail(c.instance, gone ? DMLERR_SERVER_DIED : DMLERR_DATAACKTIMEOUT);
            return 0;
        }
        // An answer to an earlier request that timed out.
        if (wire::sequenceOf(answer) != sequence)
            continue;
        if (answer.kind != wire::Kind::Data) {
            fail(c.instance, DMLERR_NOTPROCESSED);
            return 0;
        }
        const Long hData = registry().newHandle();
        registry().blocks[hData] = {c.instance, wire::restOf(answer)};
        return hData;
    }
}

DWord DdeGetData(Long hData, char *buffer, DWord max, DWord offset)
{
    auto found = registry().blocks.find(hData);
    if (found == registry().blocks.end())
        return 0;
    const QByteArray &block = found->second.second;
    if (!buffer)
        return DWord(block.size());
    // Checked first because the unsigned subtraction below would wrap. With a block of 10 bytes,
    // offset 8 and max 5, n is 2.
    if (offset >= DWord(block.size()))
        return 0;
    const DWord n = std::min<DWord>(max, DWord(block.size()) - offset);
    std::copy_n(block.constData() + offset, n, buffer);
    return n;
}

bool DdeFreeDataHandle(Long hData)
{
    // Blocks outlive their conversation; they go here or with the instance.
    return registry().blocks.erase(hData) == 1;
}

bool DdeDisconnect(Long hConv)
{
    auto found = registry().conversations.find(hConv);
    if (found == registry().conversations.end())
        return false;
    Conversation &c = found->second;
    if (c.socket->state() == QLocalSocket::ConnectedState) {
        send(c, wire::frame(wire::Kind::Disconnect));
        c.socket->disconnectFromServer();
    }
    // Destroys the socket and ends c, so nothing may use c after this.
    registry().conversations.erase(found);
    return true;
}

bool DdeUninitialize(Long idInst)
{
    Registry &r = registry();
    if (!instanceOf(idInst))
        return false;
    // Handles are gathered first, because DdeDisconnect erases from the map this loop walks.
    std::vector<Long> conversations;
    for (const auto &[h, c] : r.conversations)
        if (c.instance == idInst)
            conversations.push_back(h);
    for (Long h : conversations)
        DdeDisconnect(h);
    std::erase_if(r.strings, [idInst](const auto &e) { return e.second.first == idInst; });
    std::erase_if(r.blocks, [idInst](const auto &e) { return e.second.first == idInst; });
    r.instances.erase(idInst);
    return true;
}

DWord DdeGetLastError(Long idInst)
{
    Instance *i = instanceOf(idInst);
    if (!i)
        return DMLERR_DLL_NOT_INITIALIZED;
    // Successful calls do not reset the error, so it should be read right after a failure.
    const DWord error = i->lastError;
    i->lastError = DMLERR_NO_ERROR;
    return error;
}

bool waitForService(const QString &service, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QString path = wire::socketPath(service);
    if (path.isEmpty())
        return false;
    for (;;) {
        QLocalSocket probe;
        probe.connectToServer(path);
        // Each try uses a fresh socket and sends no frame; even a time-out of 0 gets one try.
        if (probe.waitForConnected(100)) {
            probe.disconnectFromServer();
            return true;
        }
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
}

} // namespace dde
