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
constexpr qint64 maxLength = namesAt + 1 + qint64(maxNames) * stampLength;

bool sameProcess(const runtime::ProcessStamp &a, const runtime::ProcessStamp &b)
{
    return a.pid == b.pid && a.start == b.start;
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
    return std::none_of(marker.holders.begin(), marker.holders.end(), runtime::stillruns);
}

std::optional<runtime::ProcessStamp> liveholder(const InUseMarker &marker)
{
    const auto live = std::find_if(marker.holders.begin(), marker.holders.end(), runtime::stillruns);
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
