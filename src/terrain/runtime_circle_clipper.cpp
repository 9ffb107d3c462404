/*
 * Turns the first touch into cuts in the terrain. Each frame reads the touch, moves it into
 * terrain coordinates, builds a circle or a capsule from it and hands this object to the terrain
 * as the shape. The phase, the two touch points, the line and the vertices are shared state that
 * the bounds and overlap tests read, so they must be set before the cut starts.
 */
#include "terrain/runtime_circle_clipper.h"

#include "terrain/touch_utility.h"

namespace marlowfen {

RuntimeCircleClipper::TouchLineOverlapCheck::TouchLineOverlapCheck(Vec2 p1, Vec2 p2) : Line(p1, p2) {
    // One over the diagonal of a block of side 1, taken as 1.4.
    constexpr float kInverseDiagonal = 0.7142857f;
    angle = std::atan2(-a, b) * VectorEx::kDegreesPerRadian;
    const Vec2 direction = p2 - p1;
    // The slant folds all directions into one quadrant, so that opposite drags agree. A level drag
    // gives cos 45 * 0.714 = 0.505, and a drag at 45 degrees gives cos 0 * 0.714 = 0.714.
    const float slant = direction.x / direction.y < 0 ? angle : -angle;
    dividend = std::abs(std::cos((slant + 45) * VectorEx::kRadiansPerDegree) * kInverseDiagonal);
}

ClipBounds RuntimeCircleClipper::GetBounds() const {
    if (_touchPhase == TouchPhase::Began) return CircleAt(_currentTouchPoint).Bounds();
    if (_touchPhase != TouchPhase::Moved) return {};
    return {glm::min(_previousTouchPoint, _currentTouchPoint) - Radius(),
            glm::max(_previousTouchPoint, _currentTouchPoint) + Radius()};
}

bool RuntimeCircleClipper::CheckBlockOverlapping(Vec2 p, float size) const {
    if (_touchPhase == TouchPhase::Began) return CircleAt(_currentTouchPoint).Overlaps(p, size);
    // The line is endless, so a block far beyond either end of the drag can pass this test; only
    // the bounds stop at the capsule.
    return _touchPhase == TouchPhase::Moved && _touchLine.GetDistance(p) - Radius() - size / _touchLine.dividend < 0;
}

void RuntimeCircleClipper::OnCreate() {
    _mainCamera = Camera::Main(GetScene());
    _cameraZPos = _mainCamera->GetTransform().Position().z;
    TakeRadius();
}

void RuntimeCircleClipper::OnFrame() {
    if (TouchUtility::TouchCount(GetScene()) < 1) return;
    const Finger& touch = TouchUtility::GetTouch(GetScene(), 0);
    _touchPhase = touch.phase;
    if (_touchPhase != TouchPhase::Began && _touchPhase != TouchPhase::Moved) return;

    _currentTouchPoint = ToTerrain(_mainCamera->ScreenToWorld({touch.screenPosition, -_cameraZPos}));
    const Vec2 drag = _currentTouchPoint - _previousTouchPoint;
    if (_touchPhase == TouchPhase::Began) {
        BuildVertices(_currentTouchPoint);
    } else if (glm::dot(drag, drag) > touchMoveDistance * touchMoveDistance) {
        BuildVertices(_previousTouchPoint, _currentTouchPoint);
    } else {
        return;
    }
    terrain->ExecuteClip(*this);
    // This moves on only after a cut, so slow drags add up: with a limit of 0.1, steps of 0.04 cut
    // at the third.
    _previousTouchPoint = _currentTouchPoint;
}

void RuntimeCircleClipper::BuildVertices(Vec2 center) {
    _vertices = CircleAt(center).Outline(segmentCount);
}

// Clockwise from the right-hand side of the drag: round the back of `begin`, then round the front of `end`.
void RuntimeCircleClipper::BuildVertices(Vec2 begin, Vec2 end) {
    _touchLine = TouchLineOverlapCheck(begin, end);
    const float rightHand = _touchLine.angle + 270;
    const int half = segmentCount / 2;
    _vertices.clear();
    // Both loops take `half`, which gives the capsule its straight sides: 10 segments make 6
    // points round each end.
    for (int i = 0; i <= half; ++i) _vertices.push_back(CircleAt(begin).RimPoint(rightHand, i, segmentCount));
    for (int i = half; i <= segmentCount; ++i) _vertices.push_back(CircleAt(end).RimPoint(rightHand, i, segmentCount));
}

}  // namespace marlowfen
