#include "platform/runtime/process.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <array>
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

// The name the system gives this machine, read once: it does not change
// while the program runs.
const std::string &thishost()
{
    static const std::string host = [] {
        std::array<char, 256> name{};
        if (::gethostname(name.data(), name.size() - 1) != 0)
            return std::string();
        return std::string(name.data());
    }();
    return host;
}

} // namespace

ProcessStamp thisprocess()
{
    const auto pid = static_cast<std::int32_t>(::getpid());
    return ProcessStamp{pid, starttime(pid), thishost()};
}

bool onthismachine(const ProcessStamp &stamp)
{
    return stamp.host.empty() || stamp.host == thishost();
}

Running running(const ProcessStamp &stamp)
{
    // The same number on another machine is another process: its /proc
    // line, or its absence, says nothing about the one the stamp names.
    if (!onthismachine(stamp))
        return Running::unknown;
    if (stamp.pid <= 0)
        return Running::no;
    const std::int64_t start = starttime(stamp.pid);
    if (start != Unreadable)
        return start == stamp.start ? Running::yes : Running::no;
    // A process of another user may be hidden from /proc: one that the
    // system says exists is taken as still running.
    return ::kill(stamp.pid, 0) == 0 || errno == EPERM ? Running::yes : Running::no;
}

} // namespace runtime
