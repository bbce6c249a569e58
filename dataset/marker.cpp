#include "dataset/marker.h"

#include "dataset/records.h"
#include "platform/files/bytes.h"
#include "platform/files/filenum.h"
#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/runtime/vberror.h"

#include <QFileInfo>

#include <algorithm>

namespace dataset {

namespace {

constexpr int stampLength = 12;
constexpr int namesAt = inuserec::length + 1;
// The marker has room for as many names as a count can hold users.
constexpr int maxNames = 32767;
// A machine's name is at most this many bytes, after its length.
constexpr int maxHost = 255;
constexpr qint64 maxLength = namesAt + 1 + qint64(maxNames) * (stampLength + 2 + maxHost);

// True when the stamp names me, this program: the same number and start on
// another machine are another program.
bool sameProcess(const runtime::ProcessStamp &stamp, const runtime::ProcessStamp &me)
{
    return stamp.pid == me.pid && stamp.start == me.start && runtime::onthismachine(stamp);
}

// The machines of the users follow their stamps, one length and its bytes
// each, in the order of the stamps: a marker written before machines were
// named ends with the stamps, and its users are read as this machine's.
// Machines that do not read whole are read as none.
void readhosts(files::ByteReader &in, qint64 left, std::vector<runtime::ProcessStamp> &holders)
{
    std::vector<std::string> hosts;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (left < 2)
            return;
        const int length = in.i16();
        left -= 2;
        if (length < 0 || length > maxHost || left < length)
            return;
        const QByteArray host = in.bytes(length);
        left -= length;
        hosts.emplace_back(host.constData(), std::size_t(host.size()));
    }
    for (std::size_t i = 0; i < holders.size(); ++i)
        holders[i].host = hosts[i];
}

// True when the user may be running: a process of another machine cannot
// be told to have ended.
bool mayrun(const runtime::ProcessStamp &stamp)
{
    return runtime::running(stamp) != runtime::Running::no;
}

} // namespace

InUseMarker readmarker(const QString &path)
{
    InUseMarker marker;
    if (!files::exists(path))
        return marker;
    const int n = files::FreeFile();
    files::Open(path, files::Mode::Binary, n, 0, files::Lock::Shared, files::Access::Read);
    const QByteArray bytes = files::Get(n, 1, int(std::min<qint64>(files::LOF(n), maxLength)));
    files::Close(n);
    if (bytes.size() < inuserec::length)
        return marker;
    files::ByteReader in(bytes);
    marker.count = decode<inuserec>(bytes.left(inuserec::length)).users;
    in.seek(inuserec::length);
    if (bytes.size() < namesAt + 1)
        return marker;
    const int names = in.i16();
    if (names <= 0 || bytes.size() < namesAt + 1 + qint64(names) * stampLength)
        return marker;
    for (int i = 0; i < names; ++i) {
        runtime::ProcessStamp stamp;
        stamp.pid = in.i32();
        const auto low = static_cast<std::uint32_t>(in.i32());
        const auto high = static_cast<std::uint32_t>(in.i32());
        stamp.start = static_cast<std::int64_t>((std::uint64_t(high) << 32) | low);
        marker.holders.push_back(stamp);
    }
    const qint64 hostsAt = namesAt + 1 + qint64(names) * stampLength;
    readhosts(in, bytes.size() - hostsAt, marker.holders);
    return marker;
}

void writemarker(const QString &path, const InUseMarker &marker)
{
    QByteArray bytes = encode(inuserec{QStringLiteral("*****"), marker.count});
    if (!marker.holders.empty()) {
        files::ByteWriter out(bytes);
        out.i16(static_cast<std::int16_t>(marker.holders.size()));
        for (const runtime::ProcessStamp &stamp : marker.holders) {
            const auto start = static_cast<std::uint64_t>(stamp.start);
            out.i32(stamp.pid)
                .i32(static_cast<std::int32_t>(start & 0xffffffffu))
                .i32(static_cast<std::int32_t>(start >> 32));
        }
        for (const runtime::ProcessStamp &stamp : marker.holders) {
            const auto length = std::min<qsizetype>(qsizetype(stamp.host.size()), maxHost);
            const auto host = QByteArrayView(stamp.host).first(length);
            out.i16(static_cast<std::int16_t>(host.size())).bytes(host);
        }
    }
    if (!files::writewholefile(files::mapPath(path), bytes))
        runtime::raise(runtime::err::PathFileAccess);
}

InUseMarker updatemarker(const QString &path, const std::function<bool(InUseMarker &)> &change)
{
    // Another run's marker rewrite is a rename: the lock must be on what
    // stays, the folder.
    const files::FolderLock lock(QFileInfo(files::mapPath(path)).absolutePath());
    InUseMarker marker = readmarker(path);
    if (change(marker))
        writemarker(path, marker);
    return marker;
}

bool stale(const InUseMarker &marker)
{
    if (marker.count <= 0 || std::ssize(marker.holders) < marker.count)
        return false;
    return std::none_of(marker.holders.begin(), marker.holders.end(), mayrun);
}

std::optional<runtime::ProcessStamp> liveholder(const InUseMarker &marker)
{
    const auto live = std::find_if(marker.holders.begin(), marker.holders.end(), [](const runtime::ProcessStamp &s) {
        return runtime::running(s) == runtime::Running::yes;
    });
    if (live == marker.holders.end())
        return std::nullopt;
    return *live;
}

void joinmarker(InUseMarker &marker)
{
    marker.count = static_cast<std::int16_t>(std::max<int>(marker.count, 0) + 1);
    if (std::ssize(marker.holders) < maxNames)
        marker.holders.push_back(runtime::thisprocess());
}

void leavemarker(InUseMarker &marker)
{
    marker.count = static_cast<std::int16_t>(std::max(0, marker.count - 1));
    const runtime::ProcessStamp me = runtime::thisprocess();
    const auto mine = std::find_if(marker.holders.begin(), marker.holders.end(),
                                   [&](const runtime::ProcessStamp &s) { return sameProcess(s, me); });
    if (mine != marker.holders.end())
        marker.holders.erase(mine);
}

void leaveallmine(InUseMarker &marker)
{
    const runtime::ProcessStamp me = runtime::thisprocess();
    const auto mine = [&](const runtime::ProcessStamp &s) { return sameProcess(s, me); };
    while (std::any_of(marker.holders.begin(), marker.holders.end(), mine))
        leavemarker(marker);
}

} // namespace dataset
