#include "platform/runtime/process.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace runtime {

namespace {

constexpr std::int64_t Unreadable = -1;
constexpr std::int64_t Ended = -2;

// The start time of process pid from its line in /proc; Ended when the
// process has ended and waits only to be reaped, Unreadable when its line
// cannot be read (no such process, or one hidden from us). The command
// name in parentheses may hold blanks and parentheses, so the fields are
// counted after its last ")".
std::int64_t starttime(std::int32_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return Unreadable;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return Unreadable;
    // After ")" come the state (field 3) and the others; the start time is
    // field 22.
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    constexpr int startField = 22 - 3;
    if (fields.size() <= startField)
        return Unreadable;
    if (fields.at(0) == "Z")
        return Ended;
    bool ok = false;
    const std::int64_t start = fields.at(startField).toLongLong(&ok);
    return ok ? start : Unreadable;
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
    const std::int64_t start = starttime(stamp.pid);
    if (start != Unreadable)
        return start == stamp.start;
    // A process of another user may be hidden from /proc: one that the
    // system says exists is taken as still running.
    return ::kill(stamp.pid, 0) == 0 || errno == EPERM;
}

} // namespace runtime
