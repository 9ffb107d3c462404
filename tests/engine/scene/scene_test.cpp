/*
 * Pins down when a scene creates, enables, starts, steps and destroys its objects, by comparing
 * the probes' log with an exact list. Handlers placed in a Probe change the scene in the middle of
 * a step, which shows what still runs in that frame and what waits. Creation and enabling happen
 * outside frames too, so tests that want those lines read the log directly, since NextFrame would
 * clear them.
 */
#include "engine/probe.h"
#include "engine/time/tweens.h"

namespace marlowfen {
namespace {

using SceneTest = ProbeFixture;

Task NoteAfterADelay(Probe& probe) {
    co_await Delay(0);
    probe.Note("task");
}

TEST_F(SceneTest, AFrameRunsInItsOrderAndDestroysLast) {
    Probe& a = AddProbe("a");
    a.Object().Add<BoxCollider>().isTrigger = true;
    scene.AddObject("b").Add<BoxCollider>();
    scene.GetFingers().onUpdate.Subscribe(a, [&](const Finger&) { a.Note("finger"); });
    scene.GetFingers().Press(0, Vec2(0));
    tween::Scale(a.GetTransform(), 2, 1).OnUpdate([&](Tween&) { a.Note("tween"); });
    NoteAfterADelay(a).Forget();
    // Destroyed at its first contact, a still runs all its later steps in this frame; afterwards
    // only b is left.
    a.on["meets b"] = [&] { a.Object().Destroy(); };

    EXPECT_EQ(NextFrame(), (Log{"a start", "a meets b", "a finger", "a frame", "a task", "a tween", "a late"}));
    EXPECT_EQ(scene.ObjectCount(), 1);
    EXPECT_EQ(NextFrame(), Log{});
}

TEST_F(SceneTest, CreationWaitsUntilTheOutermostTemplateIsWhole) {
    // The Build inside each AddProbe is nested in this one, so nothing is noted before "whole".
    // The disabled and inactive probes are created but not enabled, and the destroyed one is not
    // even created.
    scene.Build([&] {
        AddProbe("a");
        AddProbe("disabled").SetEnabled(false);
        AddProbe("inactive").Object().SetActive(false);
        AddProbe("destroyed").Destroy();
        log.emplace_back("whole");
    });
    EXPECT_EQ(log, (Log{"whole", "a create", "a enable", "disabled create", "inactive create"}));
    EXPECT_EQ(NextFrame(), (Log{"a start", "a frame", "a late"}));
}

TEST_F(SceneTest, ATemplateThatFailsBringsNothingToLife) {
    const auto broken = [&] {
        AddProbe("half");
        Fail();
    };
    EXPECT_THROW(scene.Build(broken), std::runtime_error);
    // Shows that the failed template neither leaves "half" behind nor holds back the next one.
    AddProbe("next");
    Frames();
    EXPECT_EQ(log, (Log{"next create", "next enable", "next start", "next frame", "next late"}));
}

TEST_F(SceneTest, LifeFollowsTheHierarchyAndAComponentStartsOnlyOnce) {
    Probe& parent = AddProbe("parent");
    // Disables only this component, so the child under the same object still lives; SetActive is
    // what reaches down the hierarchy.
    parent.SetEnabled(false);
    Probe& child = AddProbe("child", &parent);
    parent.Object().SetActive(false);
    EXPECT_EQ(NextFrame(), Log{});

    parent.Object().SetActive(true);
    EXPECT_EQ(NextFrame(), (Log{"child start", "child frame", "child late"}));

    parent.Object().SetActive(false);
    // Cleared by hand, because SetParent logs "child enable" before the frame and NextFrame would
    // wipe it.
    log.clear();
    child.GetTransform().SetParent(nullptr);
    Frames();
    EXPECT_EQ(log, (Log{"child enable", "child frame", "child late"}));

    child.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_EQ(NextFrame(), Log{});
}

TEST_F(SceneTest, AFrameStepMayCreateDisableAndDestroy) {
    Probe& a = AddProbe("a");
    Probe& disabled = AddProbe("disabled");
    Probe& destroyed = AddProbe("destroyed");
    Frames();
    a.on["frame"] = [&] {
        disabled.SetEnabled(false);
        destroyed.Destroy();
        AddProbe("new");
    };
    // The later probes miss their frame step at once. The new one starts in this frame and gets
    // its late step, but no frame step.
    EXPECT_EQ(NextFrame(), (Log{"a frame", "new create", "new enable", "new start", "a late", "new late"}));
    EXPECT_EQ(scene.All<Probe>().size(), 3);
    // Destroy on a Probe removes the component and leaves its object, so four objects hold three
    // probes.
    EXPECT_EQ(scene.ObjectCount(), 4);
}

TEST_F(SceneTest, WhatALateStepMakesHasStartedBeforeItIsDrawn) {
    AddProbe("a").on["late"] = [&] { AddProbe("new"); };
    EXPECT_THAT(NextFrame(), testing::Contains("new start"));
}

TEST_F(SceneTest, AnEnablingStepMayRearrangeTheSubtreeThatIsWaking) {
    Probe& parent = AddProbe("parent");
    Probe& moved = AddProbe("moved", &parent);
    Probe& hidden = AddProbe("hidden", &parent);
    parent.Object().SetActive(false);
    parent.on["enable"] = [&] {
        moved.GetTransform().SetParent(nullptr);
        hidden.Object().SetActive(false);
        AddProbe("new", &parent);
    };
    log.clear();

    parent.Object().SetActive(true);
    // moved wakes once, after the handler has returned and although it has left the parent; hidden
    // does not wake at all.
    EXPECT_EQ(log, (Log{"parent enable", "new create", "new enable", "moved enable"}));
}

TEST_F(SceneTest, DestructionTakesWhatIsUnderAnObjectAtTheEndOfTheFrame) {
    const Ref<Probe> adopted = AddProbe("adopted");
    const Ref<Probe> world = AddProbe("world");
    const Ref<Probe> course = AddProbe("course", world.Get());
    const Ref<Probe> rescued = AddProbe("rescued", course.Get());
    const Ref<Probe> segment = AddProbe("segment", course.Get());
    const Ref<Probe> pickup = AddProbe("pickup", segment.Get());
    pickup->Object().Destroy();
    // Only marks the object. Who goes with it is settled by the hierarchy at the end of the frame,
    // so rescued gets away and adopted, moved in afterwards, is lost. A second call does no harm.
    course->Object().Destroy();
    course->Object().Destroy();
    rescued->GetTransform().SetParent(nullptr);
    adopted->GetTransform().SetParent(&segment->GetTransform());

    Frames();
    EXPECT_EQ(scene.All<Probe>(), (std::vector{world.Get(), rescued.Get()}));
    EXPECT_TRUE(world->GetTransform().Children().empty());
    EXPECT_FALSE(course || segment || pickup || adopted);
    // A Ref to something destroyed tests false and throws when it is followed.
    EXPECT_THROW(course->IsLive(), std::logic_error);
    EXPECT_EQ(NextFrame(), (Log{"world frame", "rescued frame", "world late", "rescued late"}));
}

TEST_F(SceneTest, AnErrorInAStepIsReportedAndTheFrameGoesOn) {
    AddProbe("a").on = {{"start", Fail}, {"frame", Fail}, {"late", Fail}};
    AddProbe("b");
    // One error for each failing step: a fails in its start and still gets its frame and late
    // steps.
    expectedErrors = 3;
    testing::internal::CaptureStderr();
    EXPECT_EQ(NextFrame(), (Log{"a start", "b start", "a frame", "b frame", "a late", "b late"}));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("on purpose"));
}

}  // namespace
}  // namespace marlowfen
