/*
 * Checks that sound asset files arrive in the game data with the right values, order and defaults.
 * One test loads the shipped assets; the others read the small files of the fixture and compare
 * whole structures field by field. The matchers go by position, so a field added, removed or moved
 * in one of these structures means changing its matcher here.
 */
#include <gmock/gmock.h>

#include "support/assets_fixture.h"

namespace marlowfen {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Eq;
using testing::FieldsAre;
using testing::Optional;

TEST(ShippedAssets, PassEveryCheck) {
    EXPECT_NO_THROW(ReadGameData(MARLOWFEN_ASSETS));
}

TEST_F(Assets, TuningAndWorldsArriveInTheirFields) {
    const GameData data = Read();
    EXPECT_THAT(data.tuning,
                FieldsAre(8, 4.5f, ElementsAre(FieldsAre(0, BallLook::Iron), FieldsAre(50, BallLook::WhiteHeat)),
                          ElementsAre(10, 20, 35), 30, ElementsAre(15, 25), ElementsAre(1, 1.5f, 2), 5, 11,
                          FieldsAre(31, 1.25f, 40)));
    EXPECT_THAT(data.worlds, ElementsAre(FieldsAre(Color(0, 0.25f, 0.5f, 1), Color(1, 0, 0, 0.5f), 1, 2, 3, 4, 5)));
}

TEST_F(Assets, LevelsGatherTheirSegmentsInOrderFromAnyFile) {
    const auto segment = [](const char* name, float length, bool wall) {
        return FieldsAre(name, length, _, _, _, _, _, wall);
    };
    // Neither file is a segment, and neither is valid content. Loading must pass over both, though
    // the second ends in .toml.
    folder.Write("segments/notes.txt", "not a segment");
    folder.Write("segments/.#a.toml", "an editor's lock");
    EXPECT_THAT(Read().levels,
                ElementsAre(FieldsAre("Long", ElementsAre(segment("road", 20, false), segment("frost", 12, false),
                                                          segment("pets", 30, false), segment("wall", 8, true))),
                            FieldsAre("Short", ElementsAre(segment("wall", 8, true)))));
}

// The row of torches shows how steps add up: from (1, 3), each is 1 to the left and 2 further on,
// which ends at (-1, 7). A gate without movement holds no value there, not a movement of zero.
TEST_F(Assets, GatesAndRowsOfPickupsArePlaced) {
    const SegmentData road = Read().levels[0].segments[0];
    EXPECT_THAT(road.heatGates, ElementsAre(FieldsAre(Vec2(-1.2f, 10), -7, Optional(FieldsAre(8, 0.5f))),
                                            FieldsAre(Vec2(1.2f, 11), 9, Eq(std::nullopt))));
    EXPECT_THAT(road.scaleGates, ElementsAre(FieldsAre(Vec2(0.5f, 19), 1.5f)));
    EXPECT_THAT(road.pickups,
                ElementsAre(FieldsAre(PickupKind::Torch, Vec2(1, 3)), FieldsAre(PickupKind::Torch, Vec2(0, 5)),
                            FieldsAre(PickupKind::Torch, Vec2(-1, 7)), FieldsAre(PickupKind::Cash, Vec2(0, 14))));
}

TEST_F(Assets, IceAndPetBasesHaveDefaultsThatCanBeOverridden) {
    const auto frozen =
        ElementsAre(FieldsAre(PickupKind::Cash, Vec2(0.5f, 2.5f)), FieldsAre(PickupKind::Bottle, Vec2(0, 1.5f)));
    const auto pens = ElementsAre(FieldsAre(1, 2), FieldsAre(3, 4), FieldsAre(5, 6));
    std::vector<SegmentData> segments = Read().levels[0].segments;
    EXPECT_THAT(segments[1].ice, ElementsAre(FieldsAre(Vec2(0, 2), 2.2f, 20, 1, frozen)));
    EXPECT_THAT(segments[2].petBase, Optional(FieldsAre(2, 40, 4000, pens)));

    // Both files are edited before the second read. The frozen pickups and the pens are expected
    // unchanged, so an override must touch its own field only.
    Edit("segments/a.toml", "health", "width = 4.9\nmelt_rate = 0.5\nhealth");
    Edit("segments/b.toml", "heat", "z = 5\ntransfer_milliseconds = 3000\nheat");
    segments = Read().levels[0].segments;
    EXPECT_THAT(segments[1].ice, ElementsAre(FieldsAre(Vec2(0, 2), 4.9f, 20, 0.5f, frozen)));
    EXPECT_THAT(segments[2].petBase, Optional(FieldsAre(5, 40, 3000, pens)));
}

}  // namespace
}  // namespace marlowfen
