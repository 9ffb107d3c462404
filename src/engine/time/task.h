#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace marlowfen {

struct TaskState;
class TaskPromise;

/// A sequence written as a coroutine: a member of a component, or a function whose first argument is one.
///
/// It runs at once up to its first wait. Whoever awaits it resumes in the frame in which it ends, and gets its error;
/// an error that nobody awaits is reported. When its component is destroyed it ends quietly.
/// Pass arguments by value, and write no capturing coroutine lambdas.
///
/// GCC 12 corrupts memory over three things inside a `co_await` expression: a lambda that captures by value something
/// with a destructor (a `Ref`, a string), a braced struct that holds such a thing, and `?:` between two waits. Give the
/// wait or task a name first, and await that.
class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise;

    explicit Task(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    /// Lets it run on with nobody waiting for it.
    void Forget() && { _state.reset(); }
    bool Done() const;

    bool await_ready() const { return Done(); }
    void await_suspend(std::coroutine_handle<TaskPromise> awaiter) const;
    void await_resume() const;

private:
    std::shared_ptr<TaskState> _state;
};

enum class TaskPhase { BeforeTweens, AfterTweens };

/// Something for a task to `co_await`. It ends when its time is over and its condition, if any, holds.
class [[nodiscard]] Wait {
public:
    Wait() = default;
    explicit Wait(double seconds) : _seconds(seconds), _skipsThisFrame(true) {}
    explicit Wait(std::function<bool()> until, TaskPhase phase = TaskPhase::BeforeTweens)
        : _until(std::move(until)), _phase(phase) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<TaskPromise> task) const;
    void await_resume() const {}

private:
    friend class TaskScheduler;

    double _seconds = 0;
    bool _skipsThisFrame = false;
    std::function<bool()> _until;
    TaskPhase _phase = TaskPhase::BeforeTweens;
};

/// Waits for game time to pass, and never ends in the frame that began it. A negative delay throws.
Wait Delay(int milliseconds);

/// Tests `condition` once a frame, and ends when it is false.
Wait WaitWhile(std::function<bool()> condition);

class TaskPromise {
public:
    // A forwarding reference, because GCC 12 silently passes over a constructor that asks for a `Component&`.
    template <class Owner, class... Arguments>
    explicit TaskPromise(Owner&& owner, Arguments&&... /*arguments*/) {  // NOLINT(bugprone-forwarding-*)
        Begin(owner);
    }
    TaskPromise(const TaskPromise&) = delete;
    ~TaskPromise();

    Task get_return_object() const { return Task(_state); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

private:
    friend class Task;
    friend class Wait;

    void Begin(const Component& owner);

    std::shared_ptr<TaskState> _state;
};

/// Holds a scene's suspended tasks and resumes them, oldest first.
class TaskScheduler {
public:
    explicit TaskScheduler(Scene& scene) : _scene(scene) {}
    TaskScheduler(const TaskScheduler&) = delete;
    ~TaskScheduler();

    void Step(TaskPhase phase);
    std::size_t Count() const { return _tasks.size(); }

private:
    friend class Task;
    friend class Wait;

    void Suspend(const std::shared_ptr<TaskState>& task, std::coroutine_handle<> frame);
    bool IsDue(const TaskState& task, TaskPhase phase) const;
    static void Resume(TaskState& task);

    Scene& _scene;
    std::vector<std::shared_ptr<TaskState>> _tasks;
};

}  // namespace marlowfen
