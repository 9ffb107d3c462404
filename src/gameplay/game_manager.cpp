/*
 * Opens the save in `OnCreate`, ahead of `OnStart`, because laying the level already reads the
 * stored index from it.
 */
#include "gameplay/game_manager.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/gameplay_manager.h"

namespace marlowfen {

Save& GameManager::Save() {
    // Reached before `OnCreate` or after the destructor, when there is no store to hand out.
    if (!_save) throw std::logic_error("no save is open");
    return *_save;
}

void GameManager::OnCreate() {
    Host& host = GetScene().host;
    host.targetFrameRate = kTargetFrameRate;
    SetSave(std::make_unique<marlowfen::Save>(host.dataFolder / kSaveFileName));
}

void GameManager::OnStart() {
    GameplayManager::instance->SpawnCorrectLevel();
    BallHandler::instance->InitializeBall();
}

}  // namespace marlowfen
