/*
 * Breaks a sound set of asset files in one small way at a time and checks the message that loading
 * then gives. Most tests are tables of text edits: each row is applied, loaded, compared and
 * undone before the next. The expected line numbers and distances depend on the exact text of the
 * sound files, so a change there shifts many rows. The last tests replace whole files with
 * missing, huge or randomly damaged ones.
 */
#include <gmock/gmock.h>

#include <random>

#include "support/assets_fixture.h"

namespace marlowfen {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

struct Case {
    std::string from;
    std::string to;
    /// How the message begins; empty for an edit that is still sound.
    std::string fault;
};

class AssetFaults : public Assets {
protected:
    // An edit made before this call is loaded together with the first row, but the restore after
    // that row undoes it too. A list that relies on such an edit can therefore hold one row only.
    void ExpectFaults(const std::string& file, const std::vector<Case>& cases) const {
        for (const auto& [from, to, fault] : cases) {
            Edit(file, from, to);
            const std::string message = Fault();
            // An empty `fault` has to be compared with the whole message, because an empty prefix
            // would match every message and the row could not fail.
            EXPECT_EQ(fault.empty() ? message : message.substr(0, fault.size()), fault) << to << " gave " << message;
            Restore();
        }
    }
};

std::string Repeat(const std::string& text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

// The rows sit close to the limits: 0.1 passes and 0.09 does not, and 10 followed by a hundred
// ones makes 101 entries. 4294967327 is 2^32 + 31, which would turn back into the sound value 31
// if it were cut to 32 bits before the range check. The line break in a key is shown as '?', which
// keeps the message on one line. A bad list entry is reported on its own line, here 6, and not on
// the line where the list starts.
TEST_F(AssetFaults, SyntaxKeysTypesAndRanges) {
    ExpectFaults("tuning.toml",
                 {
                     {"= 4.5", "= = 4.5", "tuning.toml:2: Error while parsing"},
                     {"depth = 40", "depth = 40, width = 3", "tuning.toml:8: unknown key 'width'"},
                     {"pickups", "\"a\\nb\" = 1\npickups", "tuning.toml:7: unknown key 'a?b'"},
                     {", depth = 40", "", "tuning.toml:8: 'depth' is missing"},
                     {"{ speed = 8 }", "8", "tuning.toml:1: 'course' needs a table"},
                     {"4.5", "'fast'", "tuning.toml:2: 'steering_sensitivity' needs a number"},
                     {"4.5", "nan", "tuning.toml:2: 'steering_sensitivity' must be from 0.1 to 100, not nan"},
                     {"4.5", "inf", "tuning.toml:2: 'steering_sensitivity' must be from 0.1 to 100, not inf"},
                     {"4.5", "0.1", ""},
                     {"4.5", "0.09", "tuning.toml:2: 'steering_sensitivity' must be from"},
                     {"= 31", "= 31.5", "tuning.toml:8: 'tick_milliseconds' needs a whole number"},
                     {"= 31", "= 4294967327", "tuning.toml:8: 'tick_milliseconds' must be from"},
                     {"[10, 20, 35]", "10", "tuning.toml:5: 'prices' needs a list"},
                     {"20, 35", "\n-20", "tuning.toml:6: 'prices' must be from"},
                     {"20, 35", Repeat("1,", 100), "tuning.toml:5: 'prices' has more than 100 entries"},
                     {"\"iron\"", "1", "tuning.toml:3: 'look' needs a text"},
                 });
    ExpectFaults("segments/b.toml", {{"true", "1", "segments/b.toml:8: 'final_wall' needs true or false"}});
    // Dropping the last number leaves three, so the fourth part of a colour has no default.
    ExpectFaults("worlds.toml", {{"0.5, 1]", "0.5]", "worlds.toml:2: 'base_color' needs red, green"}});
}

// Equal heats are refused as well as falling ones. In the row with empty tiers, the old list moves
// to the key `rest` so that the text still parses, and the empty list must be reported ahead of
// that unknown key.
TEST_F(AssetFaults, TiersAndMultipliers) {
    ExpectFaults("tuning.toml",
                 {
                     {"heat = 0", "heat = 1", "tuning.toml:3: the first tier must begin at heat 0"},
                     {"heat = 50", "heat = 0", "tuning.toml:4: each tier must be hotter"},
                     {"ball.tiers = [", "ball.tiers = []\nrest = [", "tuning.toml:3: the ball needs at least one tier"},
                     {"white_heat", "wood", "tuning.toml:4: unknown look 'wood'"},
                     {"1.5, 2]", "1.5]", "tuning.toml:6: too few multipliers"},
                 });
}

// Reach counts the size of a feature and not just its centre. A gate at x = -1.4 reaches 2.5, so
// its half width is 1.1, and one at 1.35 ends exactly on the limit of 2.45 and passes. Rows are
// checked at their far end: five torches from x = 1 in steps of -1 end at -3, and 0.35 more gives
// 3.35. The limit of 200 covers all pickups of the segment: 198 and the three torches make 201.
TEST_F(AssetFaults, FeaturesStayOnTheirSegment) {
    ExpectFaults(
        "segments/a.toml",
        {
            {"x = 1.2", "x = 1.35", ""},
            {"x = -1.2", "x = -1.4", "segments/a.toml:3: reaches 2.5 from the middle, but the segment allows 2.45"},
            {"z = 10", "z = 7", "segments/a.toml:3: reaches z -1, but the segment allows 0 to 20"},
            {"z = 19", "z = 21", "segments/a.toml:5: reaches z 21"},
            {"count = 3", "count = 5", "segments/a.toml:6: reaches 3.35 from the middle"},
            {"z = 14", "z = 14, count = 2", "segments/a.toml:7: a row needs 'step_x' or 'step_z'"},
            {"z = 14", "z = 14, count = 198, step_z = 0.01", "segments/a.toml:7: more than 200 pickups"},
            {"health", "melt_rate = 0.25\nhealth", "segments/a.toml:11: reaches z 18"},
            {"z = 1.5", "z = 0.8", "segments/a.toml:15: reaches z 0.8, but the ice allows 1.2 to 3.65"},
            {"z = 2.5", "z = 3.9", "segments/a.toml:14: reaches z 3.9, but the ice"},
            {"x = 0.5, z = 2.5", "x = 1, z = 2.5", "segments/a.toml:14: reaches 1.35 from the middle, but the ice"},
        });
    // Names must be unique across files. The clash is reported in b.toml, so a.toml has to be read
    // first.
    ExpectFaults("segments/b.toml",
                 {
                     {"length = 30", "length = 27", "segments/b.toml:3: reaches z 27.8"},
                     {"heat", "transfer_milliseconds = 11000\nheat", "segments/b.toml:3: so long a transfer"},
                     {"{ needs = 1, pet_heat = 2 }, ", "", "segments/b.toml:5: a pet base needs 3 pens"},
                     {"[wall]", "[road]", "segments/b.toml:6: a.toml already has a segment 'road'"},
                 });
}

// The same positions are sound at speed 8. Since the speed shifts the limits, a message about the
// position alone would send the reader to the wrong file; it must also name the setting in
// tuning.toml.
TEST_F(AssetFaults, ALimitThatComesFromTheSpeedNamesIt) {
    for (const auto& [speed, fault] :
         {std::pair<std::string, std::string>{"5", "a.toml:14: reaches z 2.5, but the ice"},
          {"9", "b.toml:3: reaches z 30.3"},
          {"8.87", "has a bottle only"},
          {"18", "so long a transfer"},
          {"21", "a.toml:11: reaches z 12.5"}}) {
        Edit("tuning.toml", "speed = 8", "speed = " + speed);
        EXPECT_THAT(Fault(), AllOf(HasSubstr(fault), HasSubstr("speed = " + speed + " in tuning.toml")));
        Restore();
    }
    // The counterpart: 0.8 lies below the near limit of 1.2 at the sound speed, so blaming the
    // speed would mislead.
    Edit("segments/a.toml", "z = 1.5", "z = 0.8");
    EXPECT_THAT(Fault(), Not(HasSubstr("speed")));
}

// The first row uses the whole sound text as the part to replace, which leaves an empty file.
TEST_F(AssetFaults, EveryLevelEndsInItsOnlyWall) {
    ExpectFaults("levels.toml",
                 {
                     {kSoundAssets.at("levels.toml"), "", "levels.toml:1: the game needs at least one"},
                     {"frost", "thaw", "levels.toml:4: unknown segment 'thaw'"},
                     {R"(["wall"])", "[]", "levels.toml:9: a level needs at least a final wall"},
                     {"wall", "road", "levels.toml:6: segment 'road' ends the level, but has no final wall"},
                     {"frost", "wall", "levels.toml:4: segment 'wall' has a final wall, but is not the level's last"},
                 });
}

// These checks follow the level across its segments, so most faults name a line of levels.toml. A
// gate at z = 10 that reaches back 8 stops at 2 and just clears the start; at 9 it reaches 1.
// Distances run into the next segment: a bottle at 4.7 in a segment of length 12 is 12 + 2 - 4.7 =
// 9.3 before the base at 2. A bottle inside ice counts from the ice, so 3 within ice at 2 lies at
// 5, which leaves 9.
TEST_F(AssetFaults, NothingMayStrandARun) {
    // The text ends with the header that it replaces, so the sound ice block stays in place after
    // the new one.
    const auto iceAt = [](const std::string& keys) { return "[[frost.ice]]\n" + keys + "\nhealth = 1\n[[frost.ice]]"; };
    ExpectFaults("segments/a.toml",
                 {
                     {"z = 3", "z = 1", "levels.toml:3: segment 'road' puts something in the level's first 2 units"},
                     {"z = 10", "z = 9", "levels.toml:3: segment 'road' puts something"},
                     {"z = 4", "z = 4.6", ""},
                     {"z = 4", "z = 4.7", "levels.toml:4: segment 'frost' has a bottle only 9.3 before the pet base"},
                     {"z = 1.5", "z = 3", "levels.toml:4: segment 'frost' has a bottle only 9 before"},
                     {"[[frost.ice]]", iceAt("z = 9\nmelt_rate = 2"), ""},
                     {"[[frost.ice]]", iceAt("z = 10\nmelt_rate = 2"), "levels.toml:4: segment 'frost' has ice"},
                     // The ball can touch both blocks, and then melts the second at full speed.
                     {"[[frost.ice]]", iceAt("z = 3"), ""},
                     {"[[frost.ice]]", iceAt("z = 2\nmelt_rate = 0.5"), "levels.toml:4: segment 'frost' has ice"},
                     {"[[frost.ice]]", iceAt("z = 7"), "levels.toml:4: segment 'frost' has ice"},
                 });
    ExpectFaults(
        "segments/b.toml",
        {
            {"length = 30", "length = 30\nice = [{ z = 20, health = 1 }]", "levels.toml:5: segment 'pets' has ice"},
            {"length = 30", "length = 30\ncash = [{ z = 9 }]", "levels.toml:5: segment 'pets' puts something between"},
            {"length = 30", "length = 30\ncash = [{ z = 29 }]", ""},
            {"length = 8", "length = 8\nice = [{ z = 2, health = 1 }]", ""},
            {"length = 30", "length = 30\nbottles = [{ z = 3 }]", "levels.toml:5: segment 'pets' has a bottle with no"},
            {"length = 8", "length = 3", "levels.toml:9: segment 'wall' puts something"},
        });
    // Both edits are needed at once. The pens reach 27.8, so a length of 28 still passes the
    // segment's own check, and only a wall of length 0 brings the finish too close.
    Edit("segments/b.toml", "length = 8", "length = 0");
    ExpectFaults("segments/b.toml", {{"30", "28", "levels.toml:5: segment 'pets' has pens beyond the finish"}});

    // With the segment listed twice, a bottle in the first copy does have a base ahead of it, in
    // the second. What remains wrong is that it lies among the pens of the first.
    Edit("levels.toml", R"("pets",)", R"("pets", "pets",)");
    ExpectFaults("segments/b.toml",
                 {{"30", "30\nbottles = [{ z = 9 }]", "levels.toml:5: segment 'pets' puts something between"}});
}

TEST_F(AssetFaults, MissingAndUnreadableFiles) {
    for (const std::string name : {"tuning.toml", "segments", "levels.toml", "worlds.toml"}) {
        std::filesystem::remove_all(folder / name);
        EXPECT_THAT(Fault(), StartsWith(name + ": cannot be read"));
        Restore();
    }
    // A directory with the name of a segment file must be reported, not skipped.
    std::filesystem::create_directory(folder / "segments/c.toml");
    EXPECT_THAT(Fault(), StartsWith("segments/c.toml: cannot be read"));
}

// Each text is aimed at a different limit. The 50,000 brackets stand on separate lines so that the
// nesting is refused and not the line length. The last text is 255 brackets deep, with 146 key
// parts at each of 127 steps, yet must still get as far as an ordinary message about an unknown
// key.
TEST_F(AssetFaults, AbsurdSizesAndNesting) {
    const std::string deepKey = Repeat("a.", 145) + "a";
    const std::pair<std::string, std::string> cases[] = {
        {Repeat("\n", 1'000'000), "is larger than"},
        {Repeat("a.", 100'000) + "a = 1", ":1: the line is longer than"},
        {"a = " + Repeat("[\n", 50'000), "nested"},
        {"a = [\n" + Repeat("{" + deepKey + "=[\n", 127) + Repeat("]}\n", 127) + "]", ":1: unknown key 'a'"},
    };
    for (const auto& [text, reason] : cases) {
        folder.Write("worlds.toml", text);
        EXPECT_THAT(Fault(), HasSubstr(reason));
    }
}

TEST_F(AssetFaults, MutatedFilesLoadOrGiveOneClearLine) {
    // The braces round '\0' make a string of one zero character; written as "\0" it would be
    // empty.
    const std::vector<std::string> scraps{"",  "[",  "]",    "[[",  "{",     "}",    "=",    ",",          ".",
                                          "-", "\"", "'''",  "\n",  "#",     "\\",   "0",    "99",         "1e39",
                                          ":", "é",  "\xFF", "nan", "1e-50", "true", {'\0'}, "2020-01-01", "0x"};
    // The fixed seed gives the same texts on every run, so a failure can be repeated. Each draw
    // has its own statement, which also fixes the order of the draws.
    std::mt19937 random(7);
    int loaded = 0;
    for (int round = 0; round < 2000; ++round) {
        for (const auto& [file, sound] : kSoundAssets) {
            std::string text = sound;
            for (auto edits = 1 + random() % 3; edits > 0; --edits) {
                const std::size_t at = random() % text.size();
                const std::size_t length = random() % 4;
                text.replace(at, length, scraps[random() % scraps.size()]);
            }
            folder.Write(file, text);
            const std::string fault = Fault();
            loaded += fault.empty();
            // The pattern has to match the whole text: either nothing, or a single line with file,
            // line number and reason. An assertion is used so that the first bad text is printed
            // and the test stops.
            ASSERT_THAT(fault, MatchesRegex("([a-z/]+\\.toml:[0-9]+: [^\n]+)?")) << text;
            folder.Write(file, sound);
        }
    }
    // If no damaged file ever loaded, the empty half of the pattern would have gone untested.
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace marlowfen
