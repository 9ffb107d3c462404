/*
 * Sets up the game in order of dependency, runs it until it is told to quit, and turns an
 * exception into a report and a failing exit code.
 */
#include <cstdlib>
#include <random>

#include "content/data/read_game_data.h"
#include "content/game.h"
#include "engine/report.h"
#include "platform/folders.h"
#include "platform/game_loop.h"
#include "platform/save_lock.h"

int main() {
    using namespace marlowfen;
    QuitOnSignals();
    try {
        // Whatever can stop the start comes before the scene, which opens the save.
        const GameData data = ReadGameData(AssetsFolder());
        // Locals are destroyed in reverse order, so the lock is released last, after the scene
        // that uses the save.
        const SaveLock lock(DataFolder());
        Window window;
        Renderer renderer(AssetsFolder(), kMaterialShaders);

        Scene scene({.dataFolder = DataFolder(), .seed = std::random_device()(), .screenSize = window.Pixels()});
        BuildGame(scene, data);
        RunGameLoop(window, renderer, scene);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Report(error.what());
        return EXIT_FAILURE;
    }
}
