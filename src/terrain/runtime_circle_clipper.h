#pragma once

#include "engine/input/fingers.h"
#include "engine/visuals/camera.h"
#include "terrain/circle.h"
#include "terrain/round_clipper.h"

namespace marlowfen {

/// Carves with the first touch: a circle where it begins, then a capsule for each stretch that it is dragged. It
/// expects the terrain at z = 0, and the main camera in front of it, looking along z.
class RuntimeCircleClipper : public RoundClipper {
public:
    /// The line of a drag, for telling which blocks it may pass through.
    struct TouchLineOverlapCheck : VectorEx::Line {
        /// A block's side over this is a generous bound on how far the block reaches towards the line.
        float dividend = 0;

        TouchLineOverlapCheck() = default;
        TouchLineOverlapCheck(Vec2 p1, Vec2 p2);
    };

    /// The touch must be farther than this from the last cut, in world units, to cut again.
    float touchMoveDistance = 0.1f;

    ClipBounds GetBounds() const override;
    Polygon GetVertices() const override { return _vertices; }
    bool CheckBlockOverlapping(Vec2 p, float size) const override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Circle CircleAt(Vec2 center) const { return {center, Radius()}; }
    void BuildVertices(Vec2 center);
    void BuildVertices(Vec2 begin, Vec2 end);

    Vec2 _currentTouchPoint{0};
    /// Where the last cut ended.
    Vec2 _previousTouchPoint{0};
    TouchPhase _touchPhase = TouchPhase::Began;
    TouchLineOverlapCheck _touchLine;
    Polygon _vertices;
    Ref<Camera> _mainCamera;
    float _cameraZPos = 0;
};

}  // namespace marlowfen
