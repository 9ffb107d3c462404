/*
 * Places widgets and finds the button under a point, dividing pixels by the same canvas scale in
 * both. Clicks are counted as well as raised, and `NextClick` waits on that count.
 */
#include "engine/input/widget.h"

#include "engine/scene/scene.h"
#include "engine/screen.h"

namespace marlowfen {

float CanvasScale(Vec2 screenSize) {
    // At least one pixel a side keeps the scale above zero, since callers divide by it.
    const Vec2 fit = glm::max(screenSize, Vec2(1)) / kCanvasSize;
    return std::min(fit.x, fit.y);
}

void Widget::Place() {
    const Vec2 screenSize = GetScene().host.screenSize;
    GetTransform().SetLocalPosition({anchor * screenSize / CanvasScale(screenSize) + anchoredPosition, 0});
}

Wait Button::NextClick() {
    return Wait([button = Ref(*this), seen = _clickCount] { return button->_clickCount != seen; });
}

Button* Button::At(const Scene& scene, Vec2 screenPosition) {
    const Vec2 point = (screenPosition - scene.host.screenSize * 0.5f) / CanvasScale(scene.host.screenSize);
    Button* uppermost = nullptr;
    for (Button* button : scene.All<Button>()) {
        const Pose& pose = button->GetTransform().WorldPose();
        // Negative on both axes means inside: 90 from the centre of a button 200 wide gives 90 -
        // 100 = -10. The edge itself is outside.
        const Vec2 outside = glm::abs(point - Vec2(pose.position)) - button->size * Vec2(pose.scale) * 0.5f;
        if (button->IsLive() && outside.x < 0 && outside.y < 0) uppermost = button;
    }
    return uppermost;
}

void Button::Press() {
    if (auto* handler = Object().Find<PointerHandler>()) handler->OnPointerPress();
}

void Button::Release() {
    if (auto* handler = Object().Find<PointerHandler>()) handler->OnPointerRelease();
}

void Button::Click() {
    if (!interactable) return;
    // Counted before the handlers run, so a `NextClick` made in one of them waits for a later
    // click.
    ++_clickCount;
    onClick.Raise();
}

}  // namespace marlowfen
