// The named tests of the plot frame's one-letter flags accept exactly the
// letters their callers compared.
#include "plot/frame/state.h"

#include "tests/common/flagtable.h"

#include <gtest/gtest.h>

namespace plot::frame {
namespace {

using testenv::FlagCase;

// Each row ties the address of a flag in the global pf to the test that reads it and the letters
// that test accepts. Two tests may share one flag and split its letters: portraitpaper takes O and
// landscapepaper N from pf.portrait. Case counts too, since pf.printopt satisfies printwanted as o
// but printfrompreview as O, so changing a letter's case would change which test answers.
TEST(FrameFlags, NamedTestsAcceptTheirLettersOnly)
{
    pf = {};
    const QStringList O{QStringLiteral("O")};
    const QStringList o{QStringLiteral("o")};
    testenv::expectFlagTable({
        FlagCase{"namedvariable", &pf.nonnum, namedvariable, O},
        FlagCase{"yatorigin", &pf.sc.yshift, yatorigin, O},
        FlagCase{"xatorigin", &pf.sc.xshift, xatorigin, O},
        FlagCase{"inpaint", &pf.repainting, inpaint, o},
        FlagCase{"portraitpaper", &pf.portrait, portraitpaper, O},
        FlagCase{"landscapepaper", &pf.portrait, landscapepaper, {QStringLiteral("N")}},
        FlagCase{"printwanted", &pf.printopt, printwanted, o},
        FlagCase{"printfrompreview", &pf.printopt, printfrompreview, O},
        FlagCase{"previewwanted", &pf.previewflag, previewwanted, o},
        FlagCase{"selectionopen", &pf.selopen, selectionopen, o},
        FlagCase{"cumulative", &pf.su.cumulopt, cumulative, O},
        FlagCase{"backpicture", &pf.su.backpicopt, backpicture, O},
        FlagCase{"colouranswered", &pf.printready, colouranswered, O},
        FlagCase{"colourprinter", &pf.colorprn, colourprinter, O},
        FlagCase{"fullpass", &pf.curvepass, fullpass, o},
        FlagCase{"keepsimage", &pf.persistimg, keepsimage, o},
        FlagCase{"namesonx", &pf.nonnumaxis, namesonx, {QStringLiteral("X")}},
        FlagCase{"namesony", &pf.nonnumaxis, namesony, {QStringLiteral("Y")}},
    });
    // pf is global to the program, so it goes back to its defaults for whichever test runs next.
    pf = {};
}

} // namespace
} // namespace plot::frame
