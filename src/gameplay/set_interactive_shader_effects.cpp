/*
 * Publishes the camera's render texture, size and position as shader globals; the first two are
 * written once, so later changes to them do not reach the shaders.
 */
#include "gameplay/set_interactive_shader_effects.h"

#include "core/vector3_extensions.h"
#include "engine/scene/scene.h"
#include "engine/visuals/camera.h"

namespace marlowfen {

void SetInteractiveShaderEffects::OnCreate() {
    ShaderValues& globals = GetScene().shaderGlobals;
    globals["_GlobalEffectRT"] = rt;
    globals["_OrthographicCamSize"] = Object().Get<Camera>().orthographicSize;
}

void SetInteractiveShaderEffects::OnFrame() {
    Transform& own = GetTransform();
    // Takes x and z from the target but keeps its own height.
    own.SetPosition(With(target->Position(), {.y = own.Position().y}));
    GetScene().shaderGlobals["_Position"] = Vec4(own.Position(), 0);
}

}  // namespace marlowfen
