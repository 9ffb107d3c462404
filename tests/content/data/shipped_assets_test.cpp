/*
 * Loads the shipped assets and passes if that throws nothing.
 */
#include <gtest/gtest.h>

#include "content/data/read_game_data.h"

namespace marlowfen {
namespace {

TEST(ShippedAssets, PassEveryCheck) {
    EXPECT_NO_THROW(ReadGameData(MARLOWFEN_ASSETS));
}

}  // namespace
}  // namespace marlowfen
