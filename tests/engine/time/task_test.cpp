/*
 * Runs coroutines owned by components and checks in which frame each wait ends, where errors go,
 * and what happens when an owner or the whole scene disappears. The Actor's coroutines append to
 * its notes as they resume, so the notes show both order and completion. A Task can be kept and
 * asked whether it is done, awaited by other tasks, or left to itself with Forget, after which an
 * uncaught error is counted by the scene.
 */
#include "engine/input/widget.h"
#include "engine/probe.h"
#include "engine/time/tweens.h"

namespace marlowfen {
namespace {

class Actor : public Component {
public:
    Log notes;
    bool busy = true;

    // Takes the text by value, so that the coroutine holds its own copy while it is suspended.
    Task Note(std::string text, int milliseconds) {
        co_await Delay(milliseconds);
        notes.push_back(text);
    }

    Task NoteAfter(Task task, std::string text) {
        co_await task;
        notes.push_back(text);
    }

    Task FailAfter(int milliseconds) {
        // With 0 it fails inside the call itself, before any suspension, which is a separate path
        // from failing on resumption.
        if (milliseconds > 0) co_await Delay(milliseconds);
        Fail();
    }

    Task Catch(int milliseconds) {
        try {
            co_await FailAfter(milliseconds);
        } catch (const std::runtime_error& error) {
            notes.emplace_back(error.what());
        }
    }

    Task Await(Wait wait) {
        co_await wait;
        notes.emplace_back("over");
    }

    Task CountFrames(int count) {
        for (int i = 0; i < count; ++i) {
            notes.push_back(std::to_string(GetScene().FrameCount()));
            co_await Delay(0);
        }
    }

    // Each wait has temporaries that must outlive the suspension and be destroyed exactly once.
    Task UseEveryWait(Ref<Button> button, std::shared_ptr<int> stage) {
        co_await WaitWhile([this] { return busy; });
        // Counts the waits that are over, so a test can stop the scene at a chosen one.
        ++*stage;
        co_await tween::Jump(GetTransform(), {1, 2, 3}, 1, 0.05f);
        ++*stage;
        co_await Note(std::string(40, 'x'), 50);
        ++*stage;
        co_await button->NextClick();
        ++*stage;
    }
};

class TaskTest : public SceneFixture {
protected:
    Actor& actor = Make<Actor>();
    Actor& other = Make<Actor>();
};

TEST_F(TaskTest, RunsAtOnceAndEvenAZeroDelayEndsInALaterFrame) {
    scene.GetFingers().onUpdate.Subscribe(actor, [&](const Finger& finger) {
        // Started from the finger step, which comes before the tasks' step of the same frame, yet
        // the zero delay must still wait for the next frame.
        if (finger.phase == TouchPhase::Began) actor.CountFrames(3).Forget();
    });
    scene.GetFingers().Press(0, Vec2(0));
    Frames(5);
    EXPECT_EQ(actor.notes, (Log{"1", "2", "3"}));
    EXPECT_EQ(scene.Tasks().Count(), 0);
}

TEST_F(TaskTest, ADelayEndsInTheFirstFrameThatReachesIt) {
    struct Case {
        int milliseconds;
        float frameTime;
        int frames;
    };
    // Three frames of kFrame reach 50 ms, 51 ms needs a fourth, and fifty of 0.02 s must make a
    // full second in spite of rounding. One long frame is enough for a shorter delay.
    for (const Case& each : {Case{50, kFrame, 3}, {51, kFrame, 4}, {1000, 0.02f, 50}, {100, 5, 1}}) {
        const Task task = actor.Note("", each.milliseconds);
        int frames = 0;
        // The limit keeps a task that never ends from hanging the test.
        for (; !task.Done() && frames < 100; ++frames) scene.Step(each.frameTime);
        EXPECT_EQ(frames, each.frames) << each.milliseconds;
    }
    EXPECT_THROW((void)Delay(-1), std::invalid_argument);
}

TEST_F(TaskTest, EveryAwaiterResumesInTheFrameInWhichTheAwaitedEnds) {
    const Task inner = actor.Note("inner", 50);
    actor.NoteAfter(actor.NoteAfter(inner, "middle"), "outer").Forget();
    actor.NoteAfter(inner, "second").Forget();
    Frames(2);
    EXPECT_EQ(actor.notes, Log{});
    Frames();
    // inner is already done, so this one writes its note without waiting for a frame.
    actor.NoteAfter(inner, "latecomer").Forget();
    EXPECT_EQ(actor.notes, (Log{"inner", "middle", "outer", "second", "latecomer"}));
}

TEST_F(TaskTest, ADestroyedOwnerEndsItsTasksQuietlyAndReleasesTheirAwaiters) {
    // Both inner tasks belong to other and end without their notes, but actor's goes on as if they
    // had finished.
    actor.NoteAfter(other.NoteAfter(other.Note("", 1000), ""), "released").Forget();
    actor.Await(tween::Jump(other.GetTransform(), kUp, 1, 1).operator co_await()).Forget();
    // The opposite direction: losing the awaiter does not end the task that it awaits.
    other.NoteAfter(actor.Note("outlived", 100), "").Forget();
    // The condition reads other, so it must not be called once other is gone.
    other.Await(WaitWhile([this] { return other.busy; })).Forget();
    other.Object().Destroy();

    Frames(2);
    EXPECT_EQ(actor.notes, (Log{"released", "over"}));
    Seconds(0.1f);
    EXPECT_EQ(actor.notes.back(), "outlived");
    EXPECT_EQ(scene.Tasks().Count(), 0);
}

TEST_F(TaskTest, GoesOnWhileItsOwnerIsInactive) {
    actor.Note("done", 0).Forget();
    actor.Object().SetActive(false);
    Frames();
    EXPECT_EQ(actor.notes, Log{"done"});
}

TEST_F(TaskTest, AnErrorGoesToTheAwaiter) {
    actor.Catch(0).Forget();
    actor.Catch(10).Forget();
    Frames();
    EXPECT_EQ(actor.notes, (Log{"on purpose", "on purpose"}));
}

TEST_F(TaskTest, AnErrorThatNobodyCatchesIsReportedOnceAndEndsOnlyThatSequence) {
    actor.FailAfter(0).Forget();
    EXPECT_EQ(scene.ErrorCount(), 1);
    // The error passes through two tasks but counts once, and the note after the await is skipped.
    actor.NoteAfter(actor.FailAfter(10), "never").Forget();
    actor.Await(WaitWhile([]() -> bool { Fail(); })).Forget();
    actor.Note("unharmed", 10).Forget();
    Frames();
    EXPECT_EQ(actor.notes, Log{"unharmed"});
    expectedErrors = 3;
}

TEST(TaskTeardownTest, ASceneMayGoAtAnyWaitAndLeavesNothingBehind) {
    // Each round destroys the scene while the sequence is held at a different wait; with 4 it has
    // run to its end.
    for (int lastStage = 0; lastStage <= 4; ++lastStage) {
        const auto stage = std::make_shared<int>(0);
        {
            Scene scene;
            auto& actor = scene.AddObject("Actor").Add<Actor>();
            auto& button = scene.AddObject("Button").Add<Button>();
            button.size = Vec2(100);
            actor.UseEveryWait(button, stage).Forget();
            actor.busy = false;
            // A new finger clicks in each frame. Clicks before the last wait do not count, so the
            // click has to be repeated until the sequence listens for it.
            for (int frame = 0; *stage < lastStage && frame < 20; ++frame) {
                scene.GetFingers().Press(frame, scene.host.screenSize / 2.0f);
                scene.GetFingers().Release(frame, scene.host.screenSize / 2.0f);
                scene.Step(kFrame);
            }
            EXPECT_EQ(scene.ErrorCount(), 0);
        }
        EXPECT_EQ(*stage, lastStage);
        // The coroutine held the only other copy, so a count of 1 proves that its state was
        // destroyed.
        EXPECT_EQ(stage.use_count(), 1);
    }
}

}  // namespace
}  // namespace marlowfen
