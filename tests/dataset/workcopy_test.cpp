// The working copy: a pass over a copy that either replaces the file whole
// or leaves it byte for byte as it was, and never leaves a copy behind.
#include "tests/dataset/handsets.h"

#include "dataset/replace.h"
#include "dataset/workcopy.h"
#include "platform/files/filenum.h"
#include "platform/runtime/vberror.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace dataset;

namespace {

class WorkCopyTest : public DataSetTest {
protected:
    QString make(const QByteArray &bytes)
    {
        const QString file = path(QStringLiteral("set.xy"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    static QByteArray content(const QString &file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    // Every file of the folder: a copy left behind shows here.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

// A large file (several copy blocks) changed at its start, in its middle
// and at its end: the committed file has exactly those bytes changed.
TEST_F(WorkCopyTest, CommitReplacesTheFileWithTheChangedCopy)
{
    QByteArray bytes(9 * 1024 * 1024 + 17, 'a');
    const QString file = make(bytes);
    WorkCopy copy(file);
    EXPECT_EQ(copy.length(), bytes.size());
    EXPECT_EQ(content(file), bytes) << "the file changes only at the commit";
    copy.write(1, "X");
    copy.write(5 * 1024 * 1024, "YY");
    copy.write(bytes.size(), "Z");
    EXPECT_EQ(copy.read(5 * 1024 * 1024, 3), QByteArray("YYa"));
    EXPECT_EQ(content(file), bytes);
    copy.commit();
    bytes[0] = 'X';
    bytes[5 * 1024 * 1024 - 1] = 'Y';
    bytes[5 * 1024 * 1024] = 'Y';
    bytes[bytes.size() - 1] = 'Z';
    EXPECT_EQ(content(file), bytes);
    EXPECT_EQ(files(), QStringList{QStringLiteral("set.xy")});
}

// Discarding, or leaving the scope without a commit (an exception of the
// pass), leaves the file as it was and removes the copy.
TEST_F(WorkCopyTest, AnUncommittedCopyLeavesTheFileAsItWas)
{
    const QByteArray bytes("0123456789");
    const QString file = make(bytes);
    for (const bool explicitly : {true, false}) {
        SCOPED_TRACE(explicitly ? "discard" : "scope left by an error");
        try {
            WorkCopy copy(file);
            copy.write(3, "zzz");
            if (explicitly)
                copy.discard();
            else
                runtime::raise(runtime::err::DeviceIO);
        } catch (const runtime::vberror &) {
        }
        EXPECT_EQ(content(file), bytes);
        EXPECT_EQ(files(), QStringList{QStringLiteral("set.xy")});
    }
}

TEST_F(WorkCopyTest, AMissingFileRaisesAndLeavesNoCopy)
{
    EXPECT_THROW(WorkCopy copy(path(QStringLiteral("none.xy"))), runtime::vberror);
    EXPECT_TRUE(files().isEmpty());
}

// A number held open on the file keeps its old content after the commit;
// the file opened again reads the new one.
TEST_F(WorkCopyTest, ANumberOpenOnTheFileMustBeOpenedAgainAfterTheCommit)
{
    const QString file = make("abcdef");
    files::Open(file, files::Mode::Binary, 1);
    WorkCopy copy(file);
    copy.write(2, "B");
    copy.commit();
    files::Close(1);
    files::Open(file, files::Mode::Binary, 1);
    EXPECT_EQ(files::Get(1, 1, 6), QByteArray("aBcdef"));
    files::Close(1);
}

} // namespace

// Another program puts a file of its own at the set's name while this run
// works on the set it read: that file stays as it was written, and the
// pass lands whole in a free name beside it, cut to the length a file name
// may have, with the set this run works on following it.
TEST_F(WorkCopyTest, AFileAnotherRunPutInTheNamesPlaceStaysAndThePassGoesBesideIt)
{
    const struct {
        const char *row;
        QString name;
        QString kept;
    } rows[] = {
        {"short name", QStringLiteral("set.xy"), QStringLiteral("set (2).xy")},
        {"name of 255 bytes", QString(252, u'n') + QStringLiteral(".xy"),
         QString(248, u'n') + QStringLiteral(" (2).xy")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        const QString file = path(row.name);
        writeAll(file, QByteArray("read by this run"));
        ds.datafile = file;
        notereading(file);
        const QString other = path(QStringLiteral("other"));
        writeAll(other, QByteArray("the other program's"));
        ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
        answer(QStringLiteral("box ok"));
        WorkCopy copy(file);
        copy.write(1, "R");
        copy.commit();
        EXPECT_EQ(content(file), QByteArray("the other program's"));
        EXPECT_EQ(content(path(row.kept)), QByteArray("Read by this run"));
        EXPECT_EQ(ds.datafile, path(row.kept));
        expectScriptClean();
        forgetreadings();
        QFile::remove(file);
        QFile::remove(path(row.kept));
        EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
    }
}
