#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"

namespace marlowfen {

inline constexpr float kFrame = 1.0f / 60;

/// An empty scene to build in and step. A test that provokes errors sets `expectedErrors`; any other error fails it.
class SceneFixture : public testing::Test {
protected:
    ~SceneFixture() override { EXPECT_EQ(scene.ErrorCount(), expectedErrors); }

    /// A `T` on a new object; `setUp` fills in its fields before its creation step.
    template <class T>
    T& Make(Vec3 position = Vec3(0), const std::function<void(T&)>& setUp = {}) {
        return scene.Instantiate<T>([&](SceneObject& root) -> T& {
            root.GetTransform().SetPosition(position);
            T& component = root.Add<T>();
            if (setUp) setUp(component);
            return component;
        });
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) scene.Step(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    Scene scene;
    int expectedErrors = 0;
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace marlowfen
