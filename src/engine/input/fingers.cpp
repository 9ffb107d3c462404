/*
 * Turns queued touch reports into finger states, one step at a time. A step drops the fingers that
 * lifted in the step before, resets the others, takes reports in order until one must wait, and
 * then raises `onUpdate`. Each contact remembers the button it pressed, so that its lift goes back
 * to that button wherever the finger is by then.
 */
#include "engine/input/fingers.h"

#include "engine/input/widget.h"
#include "engine/scene/scene.h"

namespace marlowfen {

float Fingers::ScreenFactor() const {
    const float shorterSide = std::min(_scene.host.screenSize.x, _scene.host.screenSize.y);
    // A screen without area would otherwise mean a division by zero. At 1920 by 1080 the factor is
    // 1/1080.
    return shorterSide < 1 ? 1 : 1 / shorterSide;
}

void Fingers::Step() {
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.finger.IsActive(); });
    for (Contact& contact : _contacts) {
        contact.finger.phase = TouchPhase::Stationary;
        contact.finger.screenDelta = Vec2(0);
    }
    while (!_reports.empty() && Take(_reports.front())) _reports.pop_front();
    for (const Contact& contact : _contacts) _scene.Guard([&] { onUpdate.Raise(contact.finger); });
}

// Returns false for a report that must wait a frame: a quick tap still shows both its beginning and its end.
bool Fingers::Take(const TouchReport& report) {
    if (report.phase == TouchPhase::Cancelled) {
        for (Contact& contact : _contacts) {
            if (contact.finger.IsActive()) Lift(contact, TouchPhase::Cancelled);
        }
        return true;
    }

    // A lifted contact stays listed until the next step, so the same id can occur twice; only the
    // active one may take reports.
    const auto contact = std::ranges::find_if(
        _contacts, [&](const Contact& each) { return each.finger.id == report.id && each.finger.IsActive(); });
    if (report.phase == TouchPhase::Began) {
        // A second press of one finger means that its release got lost.
        if (contact != _contacts.end()) Lift(*contact, TouchPhase::Cancelled);
        Begin(report);
        return true;
    }
    if (contact == _contacts.end()) return true;

    Finger& finger = contact->finger;
    // The refused report stays at the front of the queue and holds back those behind it, which
    // keeps their order. The next step makes the finger stationary first, so the report is then
    // taken.
    if (report.phase == TouchPhase::Ended && finger.phase == TouchPhase::Began) return false;
    if (report.position != finger.screenPosition && finger.phase != TouchPhase::Began) finger.phase = TouchPhase::Moved;
    // Several moves in one step add up: from x = 10 to 13 and then 18 gives 3 + 5 = 8.
    finger.screenDelta += report.position - finger.screenPosition;
    finger.screenPosition = report.position;
    if (report.phase == TouchPhase::Ended) Lift(*contact, TouchPhase::Ended);
    return true;
}

void Fingers::Begin(const TouchReport& report) {
    Contact& contact = _contacts.emplace_back(Contact{.finger = {.id = report.id, .screenPosition = report.position}});
    if (Button* button = Button::At(_scene, report.position)) {
        contact.finger.startedOverInterface = true;
        contact.pressed = *button;
        _scene.Guard([button] { button->Press(); });
    }
}

void Fingers::Lift(Contact& contact, TouchPhase phase) {
    contact.finger.phase = phase;
    Button* button = contact.pressed.Get();
    if (!button) return;
    _scene.Guard([&] {
        button->Release();
        // A click needs the finger to lift over the button it pressed; sliding off or a
        // cancellation only releases it.
        if (phase == TouchPhase::Ended && Button::At(_scene, contact.finger.screenPosition) == button) button->Click();
    });
}

}  // namespace marlowfen
