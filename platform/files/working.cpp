#include "platform/files/working.h"

#include "platform/files/fs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

namespace files {

namespace {

constexpr QLatin1String journalPrefix("working-");

QString journalFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/quorel");
}

// Only a name a working file of ours has is ever removed for a journal's
// line: the target's name, ".quorel-" and six letters or digits.
bool isWorkingName(const QString &nativePath)
{
    static const QRegularExpression name(QStringLiteral("\\.quorel-[A-Za-z0-9]{6}$"));
    return QFileInfo(nativePath).isAbsolute() && name.match(nativePath).hasMatch();
}

// This run's journal, made at its first working file and held (a shared
// lock) for the run's life; a normal end removes it.
class Journal {
public:
    ~Journal()
    {
        // A working file made after this, by another object's end, is left
        // unnoted rather than noted in a journal that is gone.
        ended_ = true;
        if (fd_ < 0)
            return;
        ::unlink(QFile::encodeName(path_).constData());
        ::close(fd_);
        fd_ = -1;
    }

    // One line: the paths, each ended by a zero byte (which no path holds)
    // but the last, ended by the line's end. False, with errno, when the
    // line could not be written whole; what part of it was written goes.
    bool note(const QStringList &nativePaths)
    {
        if (ended_)
            return true;
        if (fd_ < 0 && !open())
            return false;
        QByteArray line;
        for (const QString &path : nativePaths)
            line += QFile::encodeName(path) + '\0';
        line.back() = '\n';
        const off_t before = ::lseek(fd_, 0, SEEK_END);
        // O_APPEND writes the line whole or, killed, leaves a last line
        // without its end, which the sweep passes over.
        const ssize_t written = ::write(fd_, line.constData(), size_t(line.size()));
        if (written == ssize_t(line.size()))
            return true;
        // A line cut by a full disk would take the next one with it.
        const int error = written < 0 ? errno : ENOSPC;
        if (before >= 0)
            (void)!::ftruncate(fd_, before);
        errno = error;
        return false;
    }

    QString path() const { return path_; }

private:
    bool open()
    {
        if (!QDir().mkpath(journalFolder()))
            return false;
        QByteArray name = QFile::encodeName(journalFolder() + u'/' + journalPrefix + QStringLiteral("XXXXXX"));
        const int fd = ::mkostemp(name.data(), O_CLOEXEC | O_APPEND);
        if (fd < 0)
            return false;
        while (::flock(fd, LOCK_SH) != 0 && errno == EINTR) {
        }
        fd_ = fd;
        path_ = QFile::decodeName(name);
        return true;
    }

    int fd_ = -1;
    bool ended_ = false;
    QString path_;
};

Journal &journal()
{
    static Journal theJournal;
    return theJournal;
}

void removeworking(const QString &working)
{
    if (isWorkingName(working) && QFileInfo(working).isFile() && !held(working))
        QFile::remove(working);
}

// An import's staging folder: ".quorel-import-" and six letters or digits.
bool isStagingName(const QString &nativePath)
{
    static const QRegularExpression name(QStringLiteral("/\\.quorel-import-[A-Za-z0-9]{6}$"));
    return QFileInfo(nativePath).isAbsolute() && name.match(nativePath).hasMatch();
}

// A line of an import: its staging folder, the set's name in the target
// folder and the set's members there. A run killed while it moved the
// staged files in leaves members beside a name that is still no file's:
// they go with the folder.
void sweepstaging(const QStringList &fields)
{
    const QString &staging = fields.at(0);
    if (!isStagingName(staging) || !QFileInfo(staging).isDir() || held(staging))
        return;
    if (!QFileInfo::exists(fields.at(1))) {
        for (qsizetype m = 2; m < fields.size(); ++m) {
            if (QFileInfo(fields.at(m)).isFile() && !held(fields.at(m)))
                QFile::remove(fields.at(m));
        }
    }
    QDir(staging).removeRecursively();
}

// A line of a new set: its working file, the set's name, its members. The
// members go only while the working file is there (the set never took its
// name) and the name is still no file's: the opening of a set that exists
// sees to its own members.
void sweepset(const QStringList &fields)
{
    const QString &working = fields.at(0);
    const QString &set = fields.at(1);
    if (!isWorkingName(working) || !QFileInfo(working).isFile() || held(working) || QFileInfo::exists(set))
        return;
    for (qsizetype m = 2; m < fields.size(); ++m) {
        if (QFileInfo(fields.at(m)).isFile() && !held(fields.at(m)))
            QFile::remove(fields.at(m));
    }
    // The save of the new set rewrites it through a working file of its
    // own, beside it.
    const QFileInfo info(working);
    const QDir folder = info.absoluteDir();
    const QString beside = info.fileName() + QStringLiteral(".quorel-");
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(beside))
            removeworking(folder.filePath(name));
    }
    removeworking(working);
}

void sweepjournal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    const QList<QByteArray> lines = bytes.split('\n');
    // The last piece is the part after the last end of line: a line cut by
    // the kill, or nothing.
    for (qsizetype n = 0; n + 1 < lines.size(); ++n) {
        QStringList fields;
        for (const QByteArray &field : lines[n].split('\0'))
            fields << QFile::decodeName(field);
        if (fields.size() == 1)
            removeworking(fields.front());
        else if (fields.size() > 2 && isStagingName(fields.front()))
            sweepstaging(fields);
        else if (fields.size() > 2)
            sweepset(fields);
    }
    QFile::remove(path);
}

} // namespace

QString workingstem(const QString &fileName)
{
    static constexpr int maxNameBytes = 255;
    static constexpr int uniqueLength = 6;
    const QString stem = fileName + QStringLiteral(".quorel-");
    if (QFile::encodeName(stem).size() + uniqueLength <= maxNameBytes)
        return stem;
    return QStringLiteral(".quorel-");
}

int makeworkingbeside(const QString &nativeTarget, QString &made)
{
    const QFileInfo target(nativeTarget);
    return makeworking(target.absolutePath() + u'/' + workingstem(target.fileName()), made);
}

int makeworking(const QString &prefix, QString &made)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        noteworking(name);
        const int fd = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            made = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

void noteworking(const QString &nativePath)
{
    // The write it is noted for reads errno after its own calls: a journal
    // that could not take the line (a file size limit) leaves it alone.
    const int error = errno;
    journal().note({nativePath});
    errno = error;
}

bool noteworkingset(const QString &workingPath, const QString &setPath, const QStringList &members)
{
    return journal().note(QStringList{workingPath, setPath} + members);
}

void sweepworking()
{
    const QDir folder(journalFolder());
    const QStringList names =
        folder.entryList({QString(journalPrefix) + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        // A live run's journal is held; so is this run's own.
        if (path != journal().path() && !held(path))
            sweepjournal(path);
    }
}

} // namespace files
