#pragma once
// A benchmark's data set written as the one file of a folder of its own,
// and the plain copy of its bytes that a command is measured against.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <utility>

namespace bench {

// The file at path made of these bytes alone; false when it could not be
// written whole.
inline bool writefile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct SetFile {
    explicit SetFile(QByteArray setbytes) : bytes(std::move(setbytes)) { write(); }

    // The set as it was before any run: the members a run leaves beside it
    // (the set would then be taken as open elsewhere) go first.
    void write() const
    {
        QDir folder(dir.path());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            folder.remove(name);
        writefile(file, bytes);
    }

    QTemporaryDir dir;
    // The plain copy lies apart, beside nothing a file choice would list.
    QTemporaryDir copydir;
    QString file = dir.path() + QStringLiteral("/big.xy");
    QString copy = copydir.path() + QStringLiteral("/copy.xy");
    QByteArray bytes;
};

// The set's file copied over its plain copy, once an iteration.
inline void plaincopy(benchmark::State &state, const SetFile &set)
{
    for (auto _ : state)
        std::filesystem::copy_file(set.file.toStdString(), set.copy.toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace bench
