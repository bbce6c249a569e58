/*
 * Shifts a run of fixed-length point records to later places in the main file through one reused
 * memory block, working down from the last record.
 */
#include "editing/recordmove.h"

#include "dataset/filetable.h"
#include "dataset/layout.h"
#include "dataset/records.h"
#include "platform/files/filenum.h"

#include <algorithm>

namespace editing {

namespace {

// Records moved in one read and one write.
constexpr std::int32_t MoveRecords = 32768;

} // namespace

void moverecords(std::int32_t first, std::int32_t last, std::int16_t oldcurves, std::int16_t newcurves,
                 std::int32_t by, const std::function<void(QByteArray &block)> &treat,
                 const std::function<void(std::int32_t from)> &moved)
{
    QByteArray block;
    for (std::int32_t top = last; top >= first;) {
        // With first 1 and last 40000, the first pass takes records 7233 to 40000 and the second 1
        // to 7232. A last below first moves nothing.
        const std::int32_t count = std::min(MoveRecords, top - first + 1);
        const std::int32_t from = top - count + 1;
        block.resize(qsizetype(count) * dataset::pointrec::length);
        files::Get(dataset::MainFile, dataset::pointpos(oldcurves, from), block);
        if (treat)
            treat(block);
        files::Put(dataset::MainFile, dataset::pointpos(newcurves, from + by), block);
        if (moved)
            moved(from);
        top = from - 1;
    }
}

} // namespace editing
