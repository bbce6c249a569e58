#include "platform/runtime/process.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <unistd.h>

namespace runtime {

namespace {

// The start time of process pid from its line in /proc, or -1 when the
// process does not exist or has ended and waits only to be reaped. The command name in parentheses may hold blanks
// and parentheses, so the fields are counted after its last ")".
std::int64_t starttime(std::int32_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    // After ")" come the state (field 3) and the others; the start time is
    // field 22.
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    constexpr int startField = 22 - 3;
    if (fields.size() <= startField || fields.at(0) == "Z")
        return -1;
    bool ok = false;
    const std::int64_t start = fields.at(startField).toLongLong(&ok);
    return ok ? start : -1;
}

} // namespace

ProcessStamp thisprocess()
{
    const auto pid = static_cast<std::int32_t>(::getpid());
    return ProcessStamp{pid, starttime(pid)};
}

bool stillruns(const ProcessStamp &stamp)
{
    if (stamp.pid <= 0)
        return false;
    return starttime(stamp.pid) == stamp.start;
}

} // namespace runtime
