#pragma once

#include <optional>

#include "gameplay/currency_manager.h"
#include "gameplay/stats_manager.h"
#include "support/headless_game.h"
#include "support/scene_fixture.h"
#include "support/temp_folder.h"
#include "support/wall.h"

namespace marlowfen {

/// The real scene and templates on a fresh save, with tuning of its own and levels built by the test.
/// A test that provokes errors sets `expectedErrors`; any other error fails it.
class GameFixture : public testing::Test {
protected:
    static constexpr float kSpeed = 10;
    static constexpr int kHeatPerLevel = 60;
    static constexpr int kHeatPerTorch = 7;
    static constexpr int kHeatPerBottle = 20;
    static constexpr float kSinkSpeed = 1.5f;

    ~GameFixture() override { Close(); }

    // Setting up

    /// `segments`, and then the final wall.
    void AddLevel(std::vector<SegmentData> segments = {}) {
        segments.push_back({.length = 6, .finalWall = true});
        data.levels.push_back({.segments = std::move(segments)});
    }

    /// Puts a value into the save file, for the next `Open`.
    template <class T>
    void Store(std::string_view key, T value) const {
        Save(SaveFile()).SaveValueAndSync(key, value);
    }

    /// Starts the program, or starts it again. With no level added, it has one that is only a wall.
    void Open() {
        Close();
        if (data.levels.empty()) AddLevel();
        game.emplace(data, host);
    }

    /// Begins a run over `segment`, with a ball of that heat.
    void Run(SegmentData segment = {.length = 30}, int heat = 0) {
        AddLevel({std::move(segment)});
        Open();
        GiveHeat(heat);
        ClickStart();
    }

    // Playing

    static void GiveHeat(int heat) { Ball().GiveBallTemperatureInGameplay(heat, false, false); }
    void ClickStart() { game->Click(*Ui().startGameButton); }
    void Seconds(float seconds) { game->Step(static_cast<int>(std::lround(seconds / HeadlessGame::kStep))); }

    /// Returns the frames that it took. Throws, and so ends the test, if it never comes.
    int Until(const std::function<bool()>& done) {
        const std::uint64_t began = game->scene.FrameCount();
        if (!game->StepUntil(done, 30)) throw std::runtime_error("what the test waits for never came");
        return static_cast<int>(game->scene.FrameCount() - began);
    }
    void RunTo(float z) {
        Until([z] { return Travelled() >= z; });
    }
    void RunToDrain() {
        Until([] { return Finish().FinishInProgress(); });
    }
    void RunToMainMenu() {
        Until(HeadlessGame::OnWinScreen);
        game->Click(*Ui().finishGameButton);
    }

    /// Drags the ball, or the gun, by `units`; takes a step.
    void Drag(float units) {
        game->Drag(units);
        game->Step();
    }

    // Looking

    static BallHandler& Ball() { return HeadlessGame::Ball(); }
    static UiManager& Ui() { return HeadlessGame::Ui(); }
    static LevelFinish& Finish() { return HeadlessGame::Finish(); }
    static int Heat() { return Ball().CurrentBallHeat(); }
    static float Cash() { return CurrencyManager::Cash(); }
    static float Speed() { return StatsManager::instance->LevelMovementSpeed(); }
    static float Travelled() { return -GameplayManager::instance->levelTransform->Position().z; }
    static Vec3 PlaceOf(const Component& component) { return component.GetTransform().Position(); }
    static Vec3 ScaleOf(const Component& component) { return component.GetTransform().WorldScale(); }

    /// The live components of a class, oldest first.
    template <class T>
    std::vector<T*> Live() const {
        std::vector<T*> all = game->scene.All<T>();
        std::erase_if(all, [](const T* each) { return !each->IsLive(); });
        return all;
    }
    template <class T>
    T& The(std::size_t index = 0) const {
        return *Live<T>().at(index);
    }

    bool SeenThrough(const Ref<VirtualCamera>& camera) const { return The<CameraRig>().Current() == camera.Get(); }
    /// At a world x and y.
    bool WallStands(Vec2 point) const {
        return WallStandsAt(game->scene, point - Finish().terrainToDestroy->GetPositionOffset());
    }

    std::filesystem::path SaveFile() const { return folder / GameManager::kSaveFileName; }
    /// What the save file holds now.
    template <class T>
    T Stored(std::string_view key) const {
        return Save(SaveFile()).LoadValue<T>(key);
    }

    GameData data{.tuning = {.courseSpeed = kSpeed,
                             .steeringSensitivity = 5,
                             .tiers = {{.heat = 0}, {.heat = 100}, {.heat = 600}},
                             .heatPrices = {10, 20},
                             .heatPerLevel = kHeatPerLevel,
                             .incomePrices = {10, 30},
                             .incomeMultipliers = {1, 1.5f, 2},
                             .heatPerTorch = kHeatPerTorch,
                             .heatPerBottle = kHeatPerBottle,
                             // A tick takes two frames.
                             .wall = {.tickMilliseconds = 30, .sinkSpeed = kSinkSpeed, .depth = 6}}};
    TempFolder folder;
    Host host{.dataFolder = folder.Path()};
    std::optional<HeadlessGame> game;
    int expectedErrors = 0;

private:
    void Close() {
        if (!game) return;
        EXPECT_EQ(game->scene.ErrorCount(), expectedErrors);
        game.reset();
    }
};

}  // namespace marlowfen
