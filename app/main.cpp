#include "app/wiring.h"
#include "shell/shell.h"
#include "shell/state.h"

#include "platform/files/working.h"
#include "platform/ui/script.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Memory that the process frees is kept for its next allocations instead of
// going back to the system, and the heap is laid out at once in large
// pages: in this program a page the system hands out afresh costs more to
// touch for the first time than to fill, and the forms allocate and free
// pictures of the same sizes over and over as they are laid out (a picture
// of 800 x 800 pixels is 2.5 MB). Only blocks of more than 32 MB, the
// tables of the largest data sets, are mapped on their own.
void keepfreedmemory()
{
    constexpr std::size_t MapThreshold = std::size_t(32) << 20;
    constexpr std::size_t Reserve = std::size_t(64) << 20;
    constexpr std::uintptr_t LargePage = std::uintptr_t(2) << 20;
    mallopt(M_MMAP_THRESHOLD, int(MapThreshold));
    mallopt(M_TRIM_THRESHOLD, int(2 * Reserve));
    // The heap grows by the reserve and keeps it as free space; the system
    // gives its pages only when they are first touched.
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::vector<void *> blocks;
    for (std::size_t taken = 0; taken < Reserve; taken += MapThreshold / 2)
        blocks.push_back(std::malloc(MapThreshold / 2));
    for (void *block : blocks)
        std::free(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t begin = (start + LargePage - 1) / LargePage * LargePage;
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace

int main(int argc, char **argv)
{
    keepfreedmemory();
    QApplication app(argc, argv);
    // The one argument of the command line, as the system reads it: the text
    // after the program's path.
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    shell::shell.cmdargs = arguments.join(u' ');

    // What runs killed part-way left (their rewrites' new files, their PDF
    // files) goes before this run writes anything.
    files::sweepworking();
    app::wiresubsystems();
    ui::Script::runFromEnvironment();
    shell::startup();
    app::releasesubsystems();
    return 0;
}
