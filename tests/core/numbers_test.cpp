/*
 * Pins down the edge cases of number formatting, saturating integer arithmetic and replacing parts
 * of a vector. The inputs are chosen at rounding ties and at the ends of the integer range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/vector3_extensions.h"

namespace marlowfen {
namespace {

TEST(NumberText, RoundsHalvesAwayFromZeroAndNeverSignsZero) {
    struct Case {
        float value;
        const char *general, *whole, *twoDecimals;
    };
    // 0.49999997 must give "0": adding a half in float and cutting off the fraction would give 1.
    // The value -0.004 rounds to zero and has to lose its sign.
    for (const Case& c : std::initializer_list<Case>{
             {150, "150", "150", "150.00"},
             {48.5f, "48.5", "49", "48.50"},
             {-2.5f, "-2.5", "-3", "-2.50"},
             {0.125f, "0.125", "0", "0.13"},
             {0.49999997f, "0.5", "0", "0.50"},
             {1234.5678f, "1234.568", "1235", "1234.57"},
             {1e8f, "1E+08", "100000000", "100000000.00"},
             {-0.004f, "-0.004", "0", "0.00"},
             {-0.0f, "0", "0", "0.00"},
         }) {
        EXPECT_EQ(GeneralText(c.value), c.general);
        EXPECT_EQ(WholeText(c.value), c.whole);
        EXPECT_EQ(TwoDecimalsText(c.value), c.twoDecimals);
    }
}

TEST(Arithmetic, IsExactWithinTheRangeAndStopsAtItsEnds) {
    EXPECT_EQ(SaturatingAdd(INT_MAX, -1), INT_MAX - 1);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    // The product is -(46340 * 46340 - 1), which just fits, so it must come out exact. The next
    // one, 2^31, is one too many.
    EXPECT_EQ(SaturatingMultiply(46339, -46341), -2147395599);
    EXPECT_EQ(SaturatingMultiply(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, INT_MIN), INT_MIN);
    EXPECT_EQ(SaturatingTruncate(-2.9f), -2);
    EXPECT_EQ(SaturatingTruncate(2147483648.0f), INT_MAX);
    EXPECT_EQ(SaturatingTruncate(-INFINITY), INT_MIN);
    EXPECT_EQ(SaturatingTruncate(NAN), 0);
}

TEST(With, ReplacesOnlyTheNamedComponents) {
    const Vec3 vector{1, 2, 3};
    EXPECT_EQ(With(vector, {}), vector);
    EXPECT_EQ(With(vector, {.z = 30}), Vec3(1, 2, 30));
    // A zero that is given still replaces; only a component left out is kept.
    EXPECT_EQ(With(vector, {.x = 0, .y = 5}), Vec3(0, 5, 3));
}

}  // namespace
}  // namespace marlowfen
