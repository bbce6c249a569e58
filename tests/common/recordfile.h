#pragma once
// A file of records that a test makes before a run: the records encoded
// one after the other, as the program writes them.
#include "dataset/records.h"
#include "tests/common/writefile.h"

#include <QByteArray>
#include <QString>

namespace testenv {

// Writes the records, encoded in their order, as the whole file at path.
template <typename Records>
void writerecords(const QString &path, const Records &records)
{
    QByteArray bytes;
    for (const auto &record : records)
        bytes += dataset::encode(record);
    writefile(path, bytes);
}

} // namespace testenv
