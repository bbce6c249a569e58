#pragma once
// A working copy of one data-set file: the file is copied beside itself, a
// pass changes the copy in blocks, and the copy either takes the place of
// the file in one rename (commit) or is thrown away (discard). A pass that
// is cancelled or fails half-way therefore leaves the file exactly as it
// was: the filter's marking pass and the editing's add-data program both
// change many records of one file and must change all of them or none.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "dataset/state.h"

#include <array>

namespace dataset {

class WorkCopy {
public:
    // Copies path (a Windows or native path) to a new file beside it;
    // raises the platform error when the file cannot be read or the copy
    // cannot be made (nothing is left behind then).
    explicit WorkCopy(const QString &path);
    // The same, the copy opened under the given file number (which must be
    // free), so that the routines that read and write that number act on
    // the copy unchanged.
    WorkCopy(const QString &path, int number);
    // A copy neither committed nor discarded is discarded.
    ~WorkCopy();
    WorkCopy(const WorkCopy &) = delete;
    WorkCopy &operator=(const WorkCopy &) = delete;

    // length bytes of the copy from byte position position (from 1); what
    // lies beyond the end reads as zero bytes.
    QByteArray read(qint64 position, int length);
    // Fills buffer from byte position position, keeping its size.
    void read(qint64 position, QByteArray &buffer);
    // Writes bytes at byte position position of the copy.
    void write(qint64 position, QByteArrayView bytes);
    qint64 length();

    // The copy replaces the file; afterwards the copy is gone. A number
    // the caller holds open on the file still reads the old content: it
    // must be opened again.
    void commit();
    // The copy is removed; the file stays as it was.
    void discard();

    // Closes the copy's number (what is buffered is written now) and keeps
    // the copy, for a routine that reads it by its path.
    void release() { close(); }

    bool open() const { return number_ != 0; }
    // The path of the copy, for the tests.
    const QString &copypath() const { return copy_; }

private:
    void make(int number);
    void close();

    QString path_;
    QString copy_;
    int number_ = 0;
};

// What a program that edits the open data set through a working copy of its
// main file may change besides that file: the curve, general, comment and
// weight members, the changed-member marks and the counts. Taken when the
// program starts, put back when it fails.
class SetSnapshot {
public:
    SetSnapshot();
    // Closes every file, writes the members back as they were and restores
    // the marks and counts; the caller opens again what it needs.
    void restore() const;

private:
    struct Member {
        QString path;
        QByteArray bytes;
        bool existed = false;
    };
    std::array<Member, 4> members_;
    DataSetState counts_;
};

} // namespace dataset
