#include "printing/pdf/pdffile.h"

#include "platform/files/fs.h"
#include "platform/files/paths.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/vberror.h"

#include <QFile>

#include <cerrno>

namespace printing {

PdfFile::~PdfFile()
{
    if (file_)
        std::fclose(file_);
}

void PdfFile::create(const QString &path)
{
    close();
    const QString native = files::mapPath(path);
    std::FILE *file = std::fopen(QFile::encodeName(native).constData(), "wb");
    if (!file)
        files::raiseFileError(errno, native);
    file_ = file;
    native_ = native;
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
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file_) != std::size_t(bytes.size()))
        files::raiseFileError(errno, native_);
}

void PdfFile::close()
{
    if (!file_)
        return;
    const int failed = std::fclose(file_);
    file_ = nullptr;
    if (failed != 0)
        files::raiseFileError(errno, native_);
}

} // namespace printing
