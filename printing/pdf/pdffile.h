#pragma once
// The PDF writer's output file: single bytes through the Windows-1252
// codec, each write one line ending CR LF. The lines go to a new file beside
// the target, which close puts in the target's place: an existing file stays
// whole until the new one is complete, and a document given up (destroyed
// unclosed) leaves it as it was. A failure raises the platform's file error.
#include <QByteArray>
#include <QString>

#include <cstdio>

namespace printing {

class PdfFile {
public:
    PdfFile() = default;
    ~PdfFile();
    PdfFile(const PdfFile &) = delete;
    PdfFile &operator=(const PdfFile &) = delete;

    // Creates or replaces the file at the (Windows or native) path.
    void create(const QString &path);
    // Writes text and CR LF; error 91 when no file was created.
    void writeline(const QString &text);
    // Writes bytes as they are, then CR LF (an object holding a picture).
    void writebytes(const QByteArray &bytes);
    void close();
    bool isopen() const { return file_ != nullptr; }

private:
    void discard();

    std::FILE *file_ = nullptr;
    QString native_;   // the target
    QString written_;  // the new file, beside it
};

} // namespace printing
