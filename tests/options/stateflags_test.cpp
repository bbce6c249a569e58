// The named tests of the next plot's option flags accept exactly the letters
// their callers compared.
#include "options/plotoptions.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace options {
namespace {

using testenv::FlagCase;

TEST(PlotOptionFlags, NamedTestsAcceptTheirLettersOnly)
{
    plotopts = {};
    const QStringList O{QStringLiteral("O")};
    const QStringList o{QStringLiteral("o")};
    const QStringList n{QStringLiteral("n")};
    testenv::expectFlagTable({
        FlagCase{"threed", &plotopts.threedplot, threed, O},
        FlagCase{"polar", &plotopts.polarplot, polar, O},
        FlagCase{"histogram", &plotopts.histoplot, histogram, O},
        FlagCase{"thinlines", &plotopts.thinline, thinlines, O},
        FlagCase{"regression", &plotopts.regropt, regression, o},
        FlagCase{"curvefilter", &plotopts.curvefilteron, curvefilter, o},
        FlagCase{"noinfoline", &plotopts.infoline, noinfoline, n},
        FlagCase{"nogrid", &plotopts.gridopt, nogrid, n},
        FlagCase{"showwhiledrawing", &plotopts.progdisplay, showwhiledrawing, O},
        FlagCase{"mousefilter", &plotopts.mousefilter, mousefilter, O},
        FlagCase{"surfaceplot", &plotopts.surfaceopt, surfaceplot, O},
        FlagCase{"stacked", &plotopts.stackplot, stacked, O},
        FlagCase{"thicklines", &plotopts.thickline, thicklines, O},
        FlagCase{"overscan", &plotopts.overscanopt, overscan, o},
    });
    plotopts = {};
}

// A window's type letter is polar only alone: a background picture's "B"
// after it, or another window's letter, is not.
TEST(PlotOptionFlags, PolarCodeReadsItsOwnWindowOnly)
{
    plotopts = {};
    const struct {
        const char *code;
        bool polar;
    } rows[] = {{"P", true}, {"PB", false}, {"p", false}, {"S", false}, {"", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.code);
        plotopts.plotcode[3] = QString::fromLatin1(row.code);
        plotopts.plotcode[4] = QStringLiteral("P");
        EXPECT_EQ(polarcode(3), row.polar);
        EXPECT_FALSE(polarcode(2));
    }
    plotopts = {};
}

} // namespace
} // namespace options
