#pragma once

#include "engine/time/tween.h"

namespace marlowfen {

class Text;
class Widget;

/// Each starts from the value that its target has now and ends on exactly `end`. They ease out unless told otherwise.
/// Names without "Local" are in world space, and a single-axis tween touches only its axis.
namespace tween {

Tween Move(Transform& target, Vec3 end, float seconds);
Tween MoveY(Transform& target, float end, float seconds);
Tween MoveZ(Transform& target, float end, float seconds);
Tween LocalMove(Transform& target, Vec3 end, float seconds);
Tween LocalMoveY(Transform& target, float end, float seconds, Ease ease = Ease::OutQuad);
Tween LocalMoveZ(Transform& target, float end, float seconds);

/// One arc, `power` high.
Tween Jump(Transform& target, Vec3 end, float power, float seconds);
Tween LocalJump(Transform& target, Vec3 end, float power, float seconds);

/// To the same local scale on every axis.
Tween Scale(Transform& target, float end, float seconds, Ease ease = Ease::OutQuad);
/// Swings the scale out by `punch` and as far back, dying away: `vibrato` swings a second, and at least two.
Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato);

/// By the shortest way.
Tween Rotate(Transform& target, Vec3 eulerDegrees, float seconds);

Tween Tint(Text& target, Color end, float seconds);
Tween AnchoredY(Widget& target, float end, float seconds);

}  // namespace tween
}  // namespace marlowfen
