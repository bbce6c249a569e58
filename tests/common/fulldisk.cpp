// A full disk for one program run, loaded with LD_PRELOAD: the writes to
// regular files whose path starts with QUOREL_FULLDISK_UNDER share a budget
// of QUOREL_FULLDISK_BYTES bytes. A write that reaches the end of the budget
// writes what still fits, as a disk does; the next one fails with ENOSPC.
// With QUOREL_FULLDISK_COUNT=<file> instead of a budget nothing fails, and
// the bytes written under the prefix are added as a line to that file when
// the program ends: the fault run sizes its budgets from it.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

struct Budget {
    std::string under;
    bool limited = false;
    std::atomic<long long> left{0};
    std::atomic<long long> written{0};
    std::string countfile;

    Budget()
    {
        if (const char *prefix = std::getenv("QUOREL_FULLDISK_UNDER"))
            under = prefix;
        if (const char *bytes = std::getenv("QUOREL_FULLDISK_BYTES")) {
            limited = true;
            left = std::atoll(bytes);
        }
        if (const char *file = std::getenv("QUOREL_FULLDISK_COUNT"))
            countfile = file;
    }

    ~Budget()
    {
        if (countfile.empty())
            return;
        if (FILE *out = std::fopen(countfile.c_str(), "a")) {
            std::fprintf(out, "%lld\n", written.load());
            std::fclose(out);
        }
    }

    // True when fd is a regular file under the prefix.
    bool watches(int fd) const
    {
        if (under.empty() || fd < 0)
            return false;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
            return false;
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        char path[4096];
        const ssize_t n = ::readlink(link, path, sizeof path - 1);
        return n > 0 && std::size_t(n) >= under.size() && std::memcmp(path, under.data(), under.size()) == 0;
    }

    // How many of the n bytes may go to fd: n, fewer at the end of the
    // budget, or -1 with errno ENOSPC once it is spent.
    long long allow(int fd, long long n)
    {
        if (n <= 0 || !watches(fd))
            return n;
        if (!limited)
            return n;
        long long have = left.load();
        for (;;) {
            if (have <= 0) {
                errno = ENOSPC;
                return -1;
            }
            const long long take = have < n ? have : n;
            if (left.compare_exchange_weak(have, have - take))
                return take;
        }
    }

    // A write that allowed `allowed` bytes and wrote `put`: the bytes
    // allowed but not written go back to the budget.
    void settle(int fd, long long allowed, long long put)
    {
        if (allowed <= 0 || !watches(fd))
            return;
        if (put > 0)
            written += put;
        if (limited && put < allowed)
            left += allowed - (put > 0 ? put : 0);
    }
};

Budget &budget()
{
    static Budget instance;
    return instance;
}

template <typename F> F next(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// The bytes of iovcnt buffers.
long long total(const struct iovec *iov, int iovcnt)
{
    long long sum = 0;
    for (int i = 0; i < iovcnt; ++i)
        sum += static_cast<long long>(iov[i].iov_len);
    return sum;
}

// A write of n bytes to fd cut to what the budget allows: put makes the
// real call for the count allowed, and what it wrote is settled.
template <typename Put> ssize_t budgeted(int fd, size_t n, Put put)
{
    const long long allowed = budget().allow(fd, static_cast<long long>(n));
    if (allowed < 0)
        return -1;
    const ssize_t done = put(static_cast<size_t>(allowed));
    budget().settle(fd, allowed, done);
    return done;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void *buf, size_t n)
{
    static auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    return budgeted(fd, n, [&](size_t allowed) { return real(fd, buf, allowed); });
}

ssize_t pwrite(int fd, const void *buf, size_t n, off_t offset)
{
    static auto real = next<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    return budgeted(fd, n, [&](size_t allowed) { return real(fd, buf, allowed, offset); });
}

ssize_t pwrite64(int fd, const void *buf, size_t n, off64_t offset)
{
    static auto real = next<ssize_t (*)(int, const void *, size_t, off64_t)>("pwrite64");
    return budgeted(fd, n, [&](size_t allowed) { return real(fd, buf, allowed, offset); });
}

// A gathered write all or nothing: a short one would need the buffers cut.
ssize_t writev(int fd, const struct iovec *iov, int iovcnt)
{
    static auto real = next<ssize_t (*)(int, const struct iovec *, int)>("writev");
    const long long want = total(iov, iovcnt);
    const long long allowed = budget().allow(fd, want);
    if (allowed < 0)
        return -1;
    if (allowed < want) {
        budget().settle(fd, allowed, 0);
        errno = ENOSPC;
        return -1;
    }
    const ssize_t put = real(fd, iov, iovcnt);
    budget().settle(fd, allowed, put);
    return put;
}

// Copies inside the kernel would pass the budget by: they fail once it is
// spent, and are cut to it before.
ssize_t copy_file_range(int in, off64_t *inoff, int out, off64_t *outoff, size_t n, unsigned flags)
{
    static auto real = next<ssize_t (*)(int, off64_t *, int, off64_t *, size_t, unsigned)>("copy_file_range");
    return budgeted(out, n, [&](size_t allowed) { return real(in, inoff, out, outoff, allowed, flags); });
}

ssize_t sendfile(int out, int in, off_t *offset, size_t n)
{
    static auto real = next<ssize_t (*)(int, int, off_t *, size_t)>("sendfile");
    return budgeted(out, n, [&](size_t allowed) { return real(out, in, offset, allowed); });
}

} // extern "C"
