/*
 * Checks the store's ordinary behaviour: what is cached, what is written and when, and what
 * deleting leaves behind. Loading and saving work on memory, and the file changes on a sync or a
 * delete. Where a test needs to see the disk, it reads the file or opens a second store on the
 * same folder.
 */
#include <cmath>
#include <locale>

#include "core/save_fixture.h"

namespace marlowfen {
namespace {

using SaveStore = SaveFixture;

TEST_F(SaveStore, WritesKeysInOrderOfFirstSaveAndCreatesItsFolder) {
    Save save(folder / "new/deep/Marlowfen");
    // A default that was only read must not reach the file. Heat level keeps its first place
    // although it is saved again after the cash.
    save.LoadValue("onlyRead", 5);
    save.SaveValue("currentHeatLevel", 2);
    save.SaveValue("currentCash", 12.5f);
    EXPECT_EQ(save.LoadValue<int>("currentHeatLevel"), 2);
    EXPECT_EQ(Files(), Names{});

    save.SaveValueAndSync("currentHeatLevel", 3);
    EXPECT_EQ(folder.Read("new/deep/Marlowfen"), kSampleSave);
}

TEST_F(SaveStore, CachesTheFirstAnswerUnderItsType) {
    Save save = Open();
    EXPECT_EQ(save.LoadValue("level", 5), 5);
    EXPECT_THROW(save.LoadValue<float>("level"), std::bad_cast);
    EXPECT_THROW(save.LoadStringValue("level"), std::bad_cast);
    // The cached 5 wins over the new default 7, yet the key does not exist until it is saved.
    EXPECT_EQ(save.LoadValue("level", 7), 5);
    EXPECT_FALSE(save.KeyExists("level"));
    EXPECT_FALSE(std::signbit(save.LoadValue("height", -0.0f)));

    // Saving may change the type of a cached value, which loading may not.
    save.SaveValue("level", 1.5f);
    EXPECT_EQ(save.LoadValue<float>("level"), 1.5f);
    EXPECT_TRUE(save.KeyExists("level"));
}

TEST_F(SaveStore, StringsSurviveARestart) {
    const OptionalString awkward = "a\"/\\\b\t\n\f\r\x01\u201C\u201D\u00E9";
    Save save = Open();
    save.SaveValue(*awkward, awkward);
    save.SaveValueAndSync("none", OptionalString{});

    EXPECT_EQ(Quoted(*awkward), R"("a\"\/\\\b\t\n\f\r)"
                                "\x01\\\u201C\\\u201D\u00E9\"");
    EXPECT_EQ(Open().LoadStringValue(*awkward), awkward);
    // A saved null is an answer of its own, so the default does not replace it as it does for an
    // absent key.
    EXPECT_EQ(Open().LoadStringValue("none", "default"), std::nullopt);
    EXPECT_EQ(Open().LoadStringValue("absent", "default"), "default");
}

TEST_F(SaveStore, DeletingLeavesNothingToRestoreButForgetsNothing) {
    for (const Names& start : {Names{"Marlowfen.tmp.bak"}, Names{"Marlowfen", "Marlowfen.tmp.bak"}}) {
        for (const std::string& name : start) folder.Write(name, kSampleSave);
        Save save = Open();
        save.DeleteSaveFile();
        EXPECT_EQ(Files(), Names{});

        // The entries are still in memory after the delete, so a sync writes the whole file anew.
        save.SyncMemoryFile();
        EXPECT_EQ(folder.Read("Marlowfen"), kSampleSave);
    }
}

TEST_F(SaveStore, SyncingNoKeysDeletesTheFile) {
    folder.Write("Marlowfen", "{ }");
    Open().SyncMemoryFile();
    EXPECT_EQ(Files(), Names{});
}

TEST_F(SaveStore, IgnoresTheLocale) {
    struct Continental : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet. The old locale is put back before the check, so
    // later tests do not inherit the comma.
    const std::locale before = std::locale::global(std::locale(std::locale(), new Continental));
    folder.Write("Marlowfen", kSampleSave);
    Save save = Open();
    save.SaveValueAndSync("currentCash", save.LoadValue<float>("currentCash"));
    std::locale::global(before);
    EXPECT_EQ(folder.Read("Marlowfen"), kSampleSave);
}

}  // namespace
}  // namespace marlowfen
