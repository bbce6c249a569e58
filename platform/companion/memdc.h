#pragma once
// A background or model picture opened into two memory device contexts, the
// sources of the copies onto the window and onto paper, and their release.
#include <cstdint>

namespace companion {

// Reads the picture whose path is packed in codes (a ".bmc" picture or any
// picture file the system loads), makes two memory contexts holding it and
// answers the first; the second goes to dc2 and the picture's width and
// height to width and height. The reference context and the three spare
// values are the caller's and left as they are. 0 (and dc2 0) when the
// picture cannot be read.
std::int32_t openmemdc(long refdc, std::int32_t &dc2, const std::int16_t *codes, std::int32_t &width,
                       std::int32_t &height, std::int32_t &spare1, std::int32_t &spare2,
                       std::int32_t &spare3, std::int32_t spare4);

} // namespace companion
