/*
 * Keeps a brush's type code and style in agreement with the colours set on it. applybrush turns a
 * brush kind and fill style into the stored type and style. setbrush stores a new pair and runs
 * applybrush again for the current type, so the type has to be set first.
 */
#include "surfaces/graphobj.h"

#include "surfaces/services.h"

#include <QString>

namespace surfaces {

void graphobj::applybrush(int ft, int fs, long c1, long c2)
{
    // Solid and transparent are the only fill styles without a pattern.
    const bool hatched = fs != 0 && fs != 1;
    switch (ft) {
    case 0:
        type_ = 0;
        style_ = -2;
        break;
    case 1:
        type_ = 1;
        style_ = -1;
        break;
    case 2:
        if (!hatched)
            fs = 0;
        else if (c1 == 0 && c2 == 0)
            services::plainbox(QStringLiteral("couleurs de brosse incorrectes"));
        type_ = 2;
        style_ = fs;
        break;
    case 3:
        type_ = 3;
        break;
    default:
        break;
    }
}

void graphobj::setbrush(colorpair pair)
{
    brush_ = pair;
    switch (type_) {
    case 1: applybrush(1, 0, pair.first, pair.second); break;
    case 2: applybrush(2, style_, pair.first, pair.second); break;
    case 3: applybrush(3, -2, pair.first, pair.second); break;
    default: break;
    }
}

} // namespace surfaces
