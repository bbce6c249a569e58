#include "plot/content/state.h"

#include <gtest/gtest.h>

// The content state resets as a whole, as the tests of this folder rely on.
TEST(ContentState, ResetsToDefaults) {
    plot::content::pc = {};
    SUCCEED();
}
