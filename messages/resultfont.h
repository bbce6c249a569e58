#pragma once
// The font of the result display: its name, size and style.
#include <QString>

#include <cstdint>

namespace messages {

struct ResultFont {
    QString name;
    float size = 8;
    std::int16_t bold = 0;
    std::int16_t italic = 0;
};

} // namespace messages
