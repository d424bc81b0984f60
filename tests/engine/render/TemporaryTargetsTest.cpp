/*
 * Checks that a pool of render textures lends targets of exactly the size asked for, never lends
 * one target twice at once, and lends it again after Release or ReleaseAll.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/TemporaryTargets.h"

namespace {

using engine::RenderTexture;
using engine::TemporaryTargets;

TEST(TemporaryTargetsTest, AGivenBackTargetIsLentAgainAndTwoLentAtOnceAreDistinct) {
    TemporaryTargets targets;
    RenderTexture* a = targets.Get(64, 32);
    RenderTexture* b = targets.Get(64, 32);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->width(), 64);
    EXPECT_EQ(a->height(), 32);
    targets.Release(a);
    // The other target is still lent, so the one just given back is the only free one.
    EXPECT_EQ(targets.Get(64, 32), a);
    targets.ReleaseAll();
    RenderTexture* first = targets.Get(64, 32);
    RenderTexture* second = targets.Get(64, 32);
    // Either order will do, as long as no third target is made.
    EXPECT_TRUE((first == a && second == b) || (first == b && second == a));
}

TEST(TemporaryTargetsTest, ATargetOfAnotherSizeIsNeverLentForASize) {
    TemporaryTargets targets;
    RenderTexture* big = targets.Get(128, 128);
    targets.Release(big);
    // The free target is large enough, but its size has to match exactly.
    RenderTexture* small = targets.Get(64, 64);
    EXPECT_EQ(small->width(), 64);
    EXPECT_EQ(small->height(), 64);
    RenderTexture* wide = targets.Get(64, 32);  // while the small one is lent
    EXPECT_NE(wide, small);
    EXPECT_EQ(wide->height(), 32);
}

}  // namespace
