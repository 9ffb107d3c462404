#pragma once

#include "engine/visuals/mesh_renderer.h"
#include "engine/visuals/particle_system.h"

namespace marlowfen {

/// Shows the heat of the ball on its object in what is around it: its flames and trail, the belt under it, and the
/// wall.
class BallWarmth : public Component {
public:
    /// Both on `Layer::Effect`: the glow under the ball, and the streak that it leaves on the moving belt.
    Ref<MeshRenderer> glow;
    Ref<ParticleSystem> streak;

private:
    void OnLateFrame() override;
};

}  // namespace marlowfen
