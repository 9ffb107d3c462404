#pragma once

#include <memory>

#include "core/save.h"
#include "engine/scene/component.h"

namespace marlowfen {

/// Brings the game up: opens the save when it is created, and shows the main menu when it starts. One to a scene.
class GameManager : public Component {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr const char* kSaveFileName = "Marlowfen";

    /// Closes the save, so that the next game in this process reads its own.
    ~GameManager() override { SetSave(nullptr); }

    /// The store behind every persisted value. Throws if no game is up.
    static marlowfen::Save& Save();
    static void SetSave(std::unique_ptr<marlowfen::Save> save) { _save = std::move(save); }

private:
    void OnCreate() override;
    void OnStart() override;

    static inline std::unique_ptr<marlowfen::Save> _save;
};

}  // namespace marlowfen
