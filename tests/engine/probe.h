/*
 * Records the order in which a scene calls its components. Each Probe callback goes through Note,
 * which writes to the one log that the fixture owns and then runs the test's own handler, so a
 * test can both read the order and interfere at a chosen step. NextFrame clears that log first;
 * Frames alone keeps what is already there.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/scene_fixture.h"

namespace marlowfen {

using Log = std::vector<std::string>;

/// Logs each step that it gets as "object step", then runs what the test has put in `on` for that step.
class Probe : public Component {
public:
    Log* log = nullptr;
    std::map<std::string, std::function<void()>> on;

    // Logs before it runs the handler, so a step that throws is still in the log.
    void Note(const std::string& step) {
        log->push_back(Object().Name() + " " + step);
        if (on.contains(step)) on[step]();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnTriggerEnter(SceneObject& other) override { Note("meets " + other.Name()); }
    void OnTriggerExit(SceneObject& other) override { Note("leaves " + other.Name()); }
};

class ProbeFixture : public SceneFixture {
protected:
    Probe& AddProbe(const std::string& name, const Component* parent = nullptr) {
        Probe* probe = nullptr;
        scene.Build([&] {
            probe = &scene.AddObject(name, parent ? &parent->GetTransform() : nullptr).Add<Probe>();
            // Must be set inside the template: "create" is noted as soon as Build ends.
            probe->log = &log;
        });
        return *probe;
    }

    /// What one more frame logs.
    Log NextFrame() {
        log.clear();
        Frames();
        return log;
    }

    Log log;
};

[[noreturn]] inline void Fail() {
    throw std::runtime_error("on purpose");
}

}  // namespace marlowfen
