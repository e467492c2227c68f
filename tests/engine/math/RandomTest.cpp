/*
 * Checks a seeded generator for replay, bounds and rough evenness. Fixed seeds make the draws
 * repeatable, so the limits on the counts do not fail by chance from one run to the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/math/Random.h"

using engine::Random;

TEST(Random, SameSeedReplaysTheSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        // Each call advances the generator, so the value is stored for the two comparisons below
        // instead of being drawn again.
        const float fa = a.Range(2.5f, 5.0f);
        EXPECT_EQ(fa, b.Range(2.5f, 5.0f));
        EXPECT_EQ(a.Range(-2, 2), b.Range(-2, 2));
        differs = differs || fa != c.Range(2.5f, 5.0f);
        // The result is dropped, but the draw keeps c in step with a, so that the seed is the one
        // difference between them.
        c.Range(-2, 2);
    }
    EXPECT_TRUE(differs);

    a.Seed(7);
    const float first = a.Value();
    a.Value();
    a.Seed(7);
    EXPECT_EQ(a.Value(), first);
}

TEST(Random, FloatsStayInTheClosedRange) {
    Random r(1);
    int low = 0, high = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Range(2.5f, 5.0f);
        ASSERT_GE(v, 2.5f);
        ASSERT_LE(v, 5.0f);
        (v < 3.75f ? low : high)++;
        const float swapped = r.Range(1.2f, 0.6f);
        ASSERT_GE(swapped, 0.6f);
        ASSERT_LE(swapped, 1.2f);
        const float unit = r.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // Splitting 10000 draws at the midpoint 3.75 should give about 5000 on each side, with a
    // standard deviation of 50.
    EXPECT_GT(low, 4500);
    EXPECT_GT(high, 4500);
}

TEST(Random, IntegersExcludeTheUpperBoundAndAreEven) {
    Random r(2);
    std::map<int, int> counts;
    for (int i = 0; i < 8000; ++i) counts[r.Range(-2, 2)]++;
    ASSERT_EQ(counts.size(), 4u);
    for (int v = -2; v < 2; ++v) {
        // The four values -2, -1, 0 and 1 share 8000 draws, so about 2000 each is expected.
        EXPECT_GT(counts[v], 1700) << v;
        EXPECT_LT(counts[v], 2300) << v;
    }
    for (int i = 0; i < 1000; ++i) {
        // The width of this range does not fit in an int, so a plain signed subtraction of the
        // bounds would overflow.
        const int wide = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        const int whole = r.Range(15, 30);
        ASSERT_GE(whole, 15);
        ASSERT_LT(whole, 30);
    }
    EXPECT_EQ(r.Range(3, 3), 3);
    // Reversed integer bounds are not swapped as the float ones are: the first argument comes
    // back.
    EXPECT_EQ(r.Range(5, 1), 5);
}
