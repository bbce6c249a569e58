#include "dataset/workcopy.h"

#include "dataset/replace.h"
#include "platform/files/filenum.h"

namespace dataset {

namespace {

// The copy's numbers come from the upper range, which the system's own
// fixed numbers (1..99) never reach.
constexpr int UpperRange = 1;

} // namespace

WorkCopy::WorkCopy(const QString &path) : path_(path)
{
    copy_ = createBeside(path);
    int source = 0;
    try {
        source = files::FreeFile(UpperRange);
        files::Open(path, files::Mode::Binary, source, 0, files::Lock::Shared, files::Access::Read);
        const qint64 size = files::LOF(source);
        number_ = files::FreeFile(UpperRange);
        files::Open(copy_, files::Mode::Binary, number_, 0, files::Lock::Shared, files::Access::ReadWrite);
        copyBytes(source, 1, size, number_);
        files::Close(source);
    } catch (...) {
        if (source != 0)
            files::Close(source);
        close();
        dataset::discard(copy_);
        copy_.clear();
        throw;
    }
}

WorkCopy::~WorkCopy()
{
    discard();
}

QByteArray WorkCopy::read(qint64 position, int length)
{
    return files::Get(number_, position, length);
}

void WorkCopy::read(qint64 position, QByteArray &buffer)
{
    files::Get(number_, position, buffer);
}

void WorkCopy::write(qint64 position, QByteArrayView bytes)
{
    files::Put(number_, position, bytes);
}

qint64 WorkCopy::length()
{
    return files::LOF(number_);
}

void WorkCopy::commit()
{
    close();
    replaceWith(copy_, path_);
    copy_.clear();
}

void WorkCopy::discard()
{
    close();
    dataset::discard(copy_);
    copy_.clear();
}

void WorkCopy::close()
{
    if (number_ != 0)
        files::Close(number_);
    number_ = 0;
}

} // namespace dataset
