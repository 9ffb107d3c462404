/*
 * Tests the text layer below the store: how numbers are formatted and parsed, and how a whole file
 * is split into entries of key, type and value. Entries hold their texts as read, and ValueText
 * interprets them separately. Fixed examples pin the format, a sweep over float bit patterns
 * compares it with the C library, and random edits look for input that is misread or does not
 * survive rewriting.
 */
#include <array>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <random>

#include "core/save_fixture.h"

namespace marlowfen {
namespace {

TEST(SaveText, FloatsTakeSevenDigitsOrElseNine) {
    // Seven digits are used if they read back as the same float. 16777216 would become
    // 1.677722E+07, which is 16777220, so it takes the longer form.
    for (const auto& [value, text] : std::initializer_list<std::pair<float, const char*>>{
             {3, "3"},
             {-0.0f, "0"},
             {12.3f, "12.3"},
             {0.0001f, "0.0001"},
             {0.00001f, "1E-05"},
             {1e8f, "1E+08"},
             {1 / 3.0f, "0.333333343"},
             {16777216, "16777216"},
             {FLT_MAX, "3.40282347E+38"},
         }) {
        EXPECT_EQ(ValueText<float>::Format(value), text);
    }
}

TEST(SaveText, FloatsRoundTripExactlyAndAgreeWithTheCLibrary) {
    // An odd stride meets every exponent of both signs, from the smallest denormal up.
    for (std::uint64_t bits = 1; bits <= UINT32_MAX; bits += 8191) {
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        std::array<char, 32> expected{};
        std::snprintf(expected.data(), expected.size(), "%.7G", value);
        if (std::strtof(expected.data(), nullptr) != value) {
            std::snprintf(expected.data(), expected.size(), "%.9G", value);
        }
        const std::string text = ValueText<float>::Format(value);
        ASSERT_EQ(text, expected.data());
        ASSERT_EQ(ValueText<float>::Parse(text), value) << text;
    }
}

TEST(SaveText, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(ValueText<int>::Parse("+7"), 7);
    EXPECT_EQ(ValueText<int>::Parse("-2147483648"), INT_MIN);
    EXPECT_EQ(ValueText<float>::Parse("+2.5e1"), 25.0f);
    // 2147483648 is one more than an int holds, and 1E+39 below is beyond the largest float. Both
    // are refused, not clamped.
    for (const char* text : {"", "+", "+-1", "1.5", "1E2", "2147483648", "\"3\""}) {
        EXPECT_EQ(ValueText<int>::Parse(text), std::nullopt) << text;
    }
    for (const char* text : {"NaN", "-Infinity", "1E+39", "1,5", "0x10", "1.5f", "null"}) {
        EXPECT_EQ(ValueText<float>::Parse(text), std::nullopt) << text;
    }
}

const std::string kUnusualSave =
    "\r\n \t"
    R"({"a":{"__type":"int","value":1}, "b\u0041" : {"value" : [ {"x":"]\""}, [] ] ,)"
    R"("__type":"list"}, "a":{"__type":"float","value":2.50}} )";

TEST(SaveText, KeepsTextsAsReadAndARepeatedKeyInItsFirstPlace) {
    EXPECT_EQ(ParseEntries(kUnusualSave),
              (SaveEntries{{R"("a")", R"("float")", "2.50"}, {R"("b\u0041")", R"("list")", R"([ {"x":"]\""}, [] ])"}}));
}

TEST(SaveText, AFileCutShortAnywhereIsRefused) {
    // Stops one short of the full size, so the last case lacks just the closing brace.
    for (std::size_t size = 0; size < kSampleSave.size(); ++size) {
        EXPECT_FALSE(ParseEntries(kSampleSave.substr(0, size))) << size;
    }
}

void Mutate(std::string& text, std::mt19937& random) {
    constexpr std::string_view kSyntax = "{}[]\",:\\ \n-+.E09";
    // The added one allows a place at the very end, and avoids a remainder by zero once the text
    // is empty.
    const auto place = [&] { return random() % (text.size() + 1); };
    const std::size_t at = place();
    const std::size_t length = random() % 12;
    switch (random() % 4) {
        case 0: text.replace(at, 1, 1, static_cast<char>(random())); break;
        case 1: text.insert(at, 1, kSyntax[random() % kSyntax.size()]); break;
        case 2: text.erase(at, length); break;
        // Repeats up to 11 characters of the text itself, which can double whole pieces of syntax.
        default: text.insert(at, text.substr(place(), length));
    }
}

TEST(SaveText, MutatedFilesAreRefusedOrSurviveRewriting) {
    constexpr int kFiles = 300'000;
    // A fixed seed gives the same edits in each run.
    std::mt19937 random(1);
    int accepted = 0;
    for (int file = 0; file < kFiles; ++file) {
        std::string text = file % 2 == 0 ? kSampleSave : kUnusualSave;
        // Gives one to three edits. As 2 and 3 share no factor, both samples get every number of
        // them.
        for (int edit = 0; edit <= file % 3; ++edit) Mutate(text, random);

        // No terminator and no spare capacity, so the sanitizer sees a read of even one byte too many.
        const std::vector<char> bytes(text.begin(), text.end());
        const auto entries = ParseEntries({bytes.data(), bytes.size()});
        if (!entries) continue;
        ++accepted;
        ASSERT_EQ(ParseEntries(FormatEntries(*entries)), entries) << text;
        for (const SaveEntry& entry : *entries) {
            // The results do not matter here; the calls only have to get through any accepted
            // text.
            ValueText<int>::Parse(entry.value);
            ValueText<OptionalString>::Parse(entry.key);
            ASSERT_TRUE(std::isfinite(ValueText<float>::Parse(entry.value).value_or(0))) << text;
        }
    }
    // Between 15,000 and 150,000 files must pass. Outside that range the edits would be too harsh
    // or too mild to test much.
    EXPECT_GT(accepted, kFiles / 20);
    EXPECT_LT(accepted, kFiles / 2);
}

}  // namespace
}  // namespace marlowfen
