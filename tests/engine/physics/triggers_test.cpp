/*
 * Moves boxes through whole frames and compares the contacts that their probes log with the exact
 * lines and order expected. AddBox gives each object a Probe and a box, On sets what that Probe
 * runs at a step, and Contacts runs a frame and filters the shared log. A contact is logged only
 * when it begins or ends, so several tests run a frame first to settle the starting state. The
 * last test casts rays at such boxes.
 */
#include "engine/probe.h"

namespace marlowfen {
namespace {

class TriggersTest : public ProbeFixture {
protected:
    BoxCollider& AddBox(const std::string& name, Vec3 position = Vec3(0), bool isTrigger = true) {
        auto& box = AddProbe(name).Object().Add<BoxCollider>();
        box.isTrigger = isTrigger;
        box.GetTransform().SetPosition(position);
        return box;
    }

    // Creates an empty function if the step has none, so assign to the result before that step is
    // logged, or Note calls the empty one and throws.
    static auto& On(const BoxCollider& box, const std::string& step) { return box.Object().Get<Probe>().on[step]; }

    /// The entries and exits of one more frame.
    Log Contacts() {
        Log contacts = NextFrame();
        // A contact such as "a meets b" has two spaces and "a frame" has one, so object names must
        // be single words here.
        std::erase_if(contacts, [](const std::string& line) { return std::ranges::count(line, ' ') < 2; });
        return contacts;
    }
};

TEST_F(TriggersTest, EveryPairWithATriggerTellsBothOnceInTheOrderOfCreation) {
    AddBox("a", {0, 0, 0.4f}, false);
    AddBox("b", {0, 0, 0.2f}, false);
    AddBox("c");
    // a and b overlap too, but neither is a trigger. b lies nearer to c, yet a was created first.
    EXPECT_EQ(Contacts(), (Log{"a meets c", "c meets a", "b meets c", "c meets b"}));
    EXPECT_EQ(Contacts(), Log{});
}

TEST_F(TriggersTest, ExitsComeBeforeEntries) {
    Transform& ball = AddBox("ball").GetTransform();
    AddBox("ice", {0, 0, 5});
    AddBox("gate");
    Frames();
    ball.SetPosition({0, 0, 5});
    EXPECT_EQ(Contacts(), (Log{"ball leaves gate", "gate leaves ball", "ball meets ice", "ice meets ball"}));
}

TEST_F(TriggersTest, AnObjectDoesNotMeetItself) {
    AddBox("ball").Object().Add<BoxCollider>();
    EXPECT_EQ(Contacts(), Log{});
}

TEST_F(TriggersTest, BoxesFollowTheirCentreRotationAndScale) {
    struct Case {
        const char* what;
        Pose pose;
        Vec3 center;
        bool overlaps;
    };
    const Quat diagonal = Euler({0, 45, 0});
    // A straight box reaches 0.5 and one turned by 45 degrees 0.707, so 1.15 < 1.207 overlaps,
    // while at (1, 0, 1) the gap along the diagonal is 1.414. The turned centre lands at -6 + 2 *
    // 3 = 0.
    const std::vector<Case> cases{
        {"only touching", {{1, 0, 0}}, Vec3(0), false},
        {"corner first", {{0, 0, 1.15f}, diagonal}, Vec3(0), true},
        {"bounds overlap, boxes do not", {{1, 0, 1}, diagonal}, Vec3(0), false},
        {"grown", {{0, 0, 2}, kNoRotation, Vec3(4)}, Vec3(0), true},
        {"mirrored", {{0, 0, 2}, kNoRotation, Vec3(-4)}, Vec3(0), true},
        {"centre turned and scaled", {{-6, 0, 0}, Euler({0, 90, 0}), Vec3(2)}, {0, 0, 3}, true},
        {"a point inside", {{0.2f, 0, 0}, diagonal, Vec3(0)}, Vec3(0), true},
        {"a point outside", {{0.6f, 0, 0}, diagonal, Vec3(0)}, Vec3(0), false},
    };
    AddBox("still");
    BoxCollider& box = AddBox("moved");
    for (const Case& each : cases) {
        // Parts the boxes and lets the exit pass, or an overlap carried on from the case before
        // would log nothing.
        box.GetTransform().SetLocalPose({{0, 50, 0}});
        Frames();
        box.GetTransform().SetLocalPose(each.pose);
        box.center = each.center;
        EXPECT_EQ(!Contacts().empty(), each.overlaps) << each.what;
    }
}

TEST_F(TriggersTest, DisablingDropsPairsWithoutAnExitAndEnablingEntersAfresh) {
    const Log meeting{"a meets b", "b meets a"};
    AddBox("a");
    BoxCollider& b = AddBox("b");
    Frames();
    b.SetEnabled(false);
    EXPECT_EQ(Contacts(), Log{});
    b.SetEnabled(true);
    EXPECT_EQ(Contacts(), meeting);

    b.Object().SetActive(false);
    b.Object().SetActive(true);
    EXPECT_EQ(Contacts(), meeting);

    b.Object().Destroy();
    Frames();
    AddBox("b");
    EXPECT_EQ(Contacts(), meeting);
}

TEST_F(TriggersTest, AHandlerMayDisableDestroyCreateAndFail) {
    BoxCollider& gate = AddBox("gate");
    AddBox("ball", Vec3(0), false);
    AddBox("pet", Vec3(0), false);
    // Once disabled here, gate does not meet pet, though ball is still told of gate; cash is met
    // only in the next frame.
    On(gate, "meets ball") = [&] {
        gate.SetEnabled(false);
        gate.Object().Destroy();
        for (int i = 0; i < 8; ++i) gate.Object().Add<EdgeCollider>();
        AddBox("cash");
        Fail();
    };
    expectedErrors = 1;
    EXPECT_EQ(Contacts(), (Log{"gate meets ball", "ball meets gate"}));
    EXPECT_EQ(Contacts(), (Log{"ball meets cash", "cash meets ball", "pet meets cash", "cash meets pet"}));
}

TEST_F(TriggersTest, ACourseDestroyedAsItIsBroughtBackMeetsNothing) {
    BoxCollider& ball = AddBox("ball");
    BoxCollider& course = AddBox("course", {0, 0, -50});
    On(ball, "late") = [&] {
        course.GetTransform().SetPosition(Vec3(0));
        course.Object().Destroy();
    };
    Frames();
    // The old handler refers to course, which is gone by now.
    On(ball, "late") = [] {};
    EXPECT_EQ(Contacts(), Log{});
}

TEST_F(TriggersTest, ARayFindsTheNearestLiveBoxThatItEnters) {
    AddBox("around the origin");
    AddBox("behind", {0, 0, -2});
    AddBox("beside", {1, 0, 2});
    AddBox("ignored", {0, 0, 2}).Object().layer = Layer::IgnoreRays;
    AddBox("disabled", {0, 0, 3}).SetEnabled(false);
    BoxCollider& near = AddBox("near", {0, 0, 5});
    AddBox("far", {0, 0, 7});
    // The ray starts inside the first box and so never enters it; the front of near is at 4.5.
    EXPECT_EQ(CastRay(scene, Vec3(0), kForward, 100), &near);
    EXPECT_EQ(CastRay(scene, Vec3(0), kForward, 4.4f), nullptr);

    near.GetTransform().SetRotation(Euler({0, 45, 0}));
    // Its corner now reaches 5 - 0.707 = 4.293, within the 4.4.
    EXPECT_EQ(CastRay(scene, Vec3(0), kForward, 4.4f), &near);
}

}  // namespace
}  // namespace marlowfen
