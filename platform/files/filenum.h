#pragma once
// File statements by number, as the language runtime offers them: Open a path
// under a number 1..511 in one of five modes, Get and Put records or bytes,
// Line Input, Input #, Print #, Write #, and the position, length and end of
// file of an open number. Every failure raises the runtime::vberror that the
// platform raises (53 missing file, 76 missing folder, 70 locked, ...).
//
// Paths are Windows paths of the system, mapped through files::mapPath.
// Reads and writes go through a block buffer per open number, so that a
// million small records cost a few hundred system calls.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace files {

enum class Mode { Random, Binary, Append, Input, Output };

// Access the open asks for. Default is the runtime's choice: read and write
// for Random and Binary (falling back to read only, then write only, when the
// file allows no more), read for Input, write for Output and Append.
enum class Access { Default, Read, Write, ReadWrite };

// Sharing: Shared lets every other open read and write; LockWrite refuses
// every other open that writes (and is refused while another open writes),
// in this program and in other programs that lock the same way.
enum class Lock { Shared, LockWrite };

inline constexpr int MaxFileNumber = 511;
inline constexpr int DefaultRecordLength = 128;

// The lowest number not open: 1..255 for range 0, 256..511 for range 1.
// Error 67 when all of them are open.
int FreeFile(int range = 0);

// recordLength is used by Random only; 0 takes the default of 128 bytes.
void Open(const QString &path, Mode mode, int number, int recordLength = 0,
          Lock lock = Lock::Shared, Access access = Access::Default);
// Closing a number that is not open is no error.
void Close(int number);
// Closes every open number.
void Reset();
bool isOpen(int number);

// Get and Put of Random and Binary files. position is a record number
// (Random, from 1) or a byte position (Binary, from 1); 0 means the current
// position: the next record or the byte after the last one read or written.
// What lies beyond the end of the file reads as zero bytes and makes Eof true.
QByteArray Get(int number, qint64 position = 0, int length = -1);
// Fills buffer's bytes, keeping its size; no allocation when it is reused.
void Get(int number, qint64 position, QByteArray &buffer);
// A Random Put of fewer bytes than the record length fills the rest of the
// record with zeros; more bytes than the record length is error 59.
void Put(int number, qint64 position, QByteArrayView bytes);
// Writes what Put has kept back to the file now, so that a change in place
// is on disk before the file is closed.
void Flush(int number);

// Sequential input. LineInput reads up to CR LF, LF or CR; InputString and
// InputNumber read one comma-separated field as Input # does. At the end of
// the file they raise error 62.
QString LineInput(int number);
// The bytes of the line LineInput would read, without their code page
// conversion; the view lasts until the next statement on this number.
QByteArrayView LineBytes(int number);
QString InputString(int number);
double InputNumber(int number);

// Sequential output. Print writes the text (Windows-1252) and, unless
// newline is false (Print # with a trailing ";"), CR LF.
void Print(int number, const QString &text, bool newline = true);

// One field of Write #: a text is written between double quotes, a number
// as the text given (already formatted by the caller), both without blanks.
struct WriteField {
    static WriteField text(const QString &value) { return {value, true}; }
    static WriteField number(const QString &formatted) { return {formatted, false}; }
    QString value;
    bool quoted;
};
void Write(int number, const QList<WriteField> &fields);

bool Eof(int number);
// Length of the open file in bytes, including what is still buffered.
qint64 LOF(int number);
// Seek: the next record number (Random) or byte position (others), from 1.
qint64 Seek(int number);
void Seek(int number, qint64 position);
// Loc: the last record read or written (Random), the last byte position
// (Binary), the byte position divided by 128 (sequential files).
qint64 Loc(int number);

} // namespace files
