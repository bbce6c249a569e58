/*
 * Sends output lines through a stdio stream to a working file, then settles that file once. After
 * create opens the stream, close moves the result onto the target, or deletes it and raises;
 * discard just deletes it. A null stream means nothing is pending, so both then do nothing.
 */
#include "printing/pdf/pdffile.h"

#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/files/wholefile.h"
#include "platform/files/working.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace printing {

PdfFile::~PdfFile()
{
    discard();
}

void PdfFile::create(const QString &path)
{
    // A document still open is first completed onto its own target, as the members hold one file
    // only.
    close();
    const QString native = files::mapPath(path);
    QString name;
    const int fd = files::makeworkingbeside(native, name);
    if (fd < 0)
        files::raiseFileError(errno, native);
    std::FILE *file = ::fdopen(fd, "wb");
    if (!file) {
        // Kept because the cleanup calls may overwrite errno.
        const int error = errno;
        ::close(fd);
        QFile::remove(name);
        files::raiseFileError(error, native);
    }
    file_ = file;
    native_ = native;
    written_ = name;
}

void PdfFile::discard()
{
    if (!file_)
        return;
    std::fclose(file_);
    file_ = nullptr;
    QFile::remove(written_);
}

void PdfFile::writeline(const QString &text)
{
    writebytes(runtime::cp1252::encode(text));
}

void PdfFile::writebytes(const QByteArray &line)
{
    if (!file_)
        runtime::raise(runtime::err::ObjectNotSet);
    const QByteArray bytes = line + QByteArrayLiteral("\r\n");
    // The stream buffers, so a full disk may surface only at the flush in close.
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file_) != std::size_t(bytes.size()))
        files::raiseFileError(errno, native_);
}

void PdfFile::close()
{
    if (!file_)
        return;
    const bool flushed = std::fflush(file_) == 0;
    const int error = errno;
    const bool closed = std::fclose(file_) == 0;
    // Cleared before anything can raise, or the destructor would close the stream twice.
    file_ = nullptr;
    if (!flushed || !closed || !files::replacefile(written_, native_)) {
        const int cause = !flushed ? error : errno;
        QFile::remove(written_);
        files::raiseFileError(cause, native_);
    }
}

} // namespace printing
