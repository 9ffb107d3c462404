/*
 * Checks that the zip calls leave the folder alone: after all three, the save is still the one
 * entry there.
 */
#include "core/zip_util.h"

#include "core/save_fixture.h"

namespace marlowfen {
namespace {

using Archives = SaveFixture;

TEST_F(Archives, AreNeverMadeOrOpened) {
    folder.Write("Marlowfen", kSampleSave);
    ZipUtil::Zip(folder / "a.zip", {folder / "Marlowfen"});
    ZipUtil::Unzip(folder / "a.zip", folder / "out");
    EXPECT_EQ(ZipUtil::ZipDirectoryContents(folder / "b.zip", folder.Path()), std::nullopt);
    EXPECT_EQ(Files(), Names{"Marlowfen"});
}

}  // namespace
}  // namespace marlowfen
