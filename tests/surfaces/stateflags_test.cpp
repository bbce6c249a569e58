// The named tests of the drawing surfaces' one-letter flags accept exactly
// the letters their callers compared.
#include "surfaces/state.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace surfaces {
namespace {

using testenv::FlagCase;

TEST(SurfacesFlags, NamedTestsAcceptTheirLettersOnly)
{
    testenv::expectFlagTable({
        FlagCase{"variationsplotted", &drz.variationopt, variationsplotted, {QStringLiteral("o")}},
        FlagCase{"novariations", &drz.variationopt, novariations, {QStringLiteral("n")}},
        FlagCase{"nobackpicture", &drz.nobackpic, nobackpicture, {QStringLiteral("o")}},
        FlagCase{"nosurfaceplot", &drz.nosurface, nosurfaceplot, {QStringLiteral("o")}},
    });
}

} // namespace
} // namespace surfaces
