/*
 * Runs coroutines step by step along a scene's frames. A task's promise, its handles and the
 * scheduler share one TaskState, which takes the frame handle at each suspension and, for a Wait,
 * what to test. `Step` resumes what is due in its phase, and a task that ends there wakes its
 * awaiters in the same call. The state can outlive the coroutine frame, which is how `Done` and
 * the error stay readable afterwards.
 */
#include "engine/time/task.h"

#include <optional>
#include <utility>

#include "engine/scene/scene.h"

namespace marlowfen {

struct TaskState {
    explicit TaskState(const Component& component) : owner(component), scene(component.GetScene()) {}
    TaskState(const TaskState&) = delete;

    // An awaiter takes the error away, so one that is still here was seen by nobody.
    ~TaskState() {
        if (Scene* witness = scene.Get(); witness && error) witness->ReportError(error);
    }

    Ref<const Component> owner;
    Ref<Scene> scene;
    // Null until the first suspension, which is how `Suspend` knows to list the task just once.
    std::coroutine_handle<> frame;
    std::optional<Wait> wait;  ///< none while it awaits another task
    double waitBegan = 0;
    std::uint64_t waitFrame = 0;
    std::vector<std::weak_ptr<TaskState>> awaiters;
    std::exception_ptr error;
    bool ended = false;
};

bool Task::Done() const {
    return _state->ended;
}

void Task::await_suspend(std::coroutine_handle<TaskPromise> awaiter) const {
    const std::shared_ptr<TaskState>& waiting = awaiter.promise()._state;
    _state->awaiters.push_back(waiting);
    waiting->scene->Tasks().Suspend(waiting, awaiter);
}

void Task::await_resume() const {
    if (_state->error) std::rethrow_exception(std::exchange(_state->error, nullptr));
}

void Wait::await_suspend(std::coroutine_handle<TaskPromise> task) const {
    const std::shared_ptr<TaskState>& waiting = task.promise()._state;
    waiting->wait = *this;
    waiting->scene->Tasks().Suspend(waiting, task);
}

Wait Delay(int milliseconds) {
    if (milliseconds < 0) throw std::invalid_argument("a delay cannot be negative");
    return Wait(milliseconds / 1000.0);
}

Wait WaitWhile(std::function<bool()> condition) {
    return Wait([holds = std::move(condition)] { return !holds(); });
}

void TaskPromise::Begin(const Component& owner) {
    _state = std::make_shared<TaskState>(owner);
}

TaskPromise::~TaskPromise() {
    // The frame is destroyed after a return, after an error and when the scheduler drops it, so
    // all three count as ended.
    _state->ended = true;
}

void TaskPromise::unhandled_exception() const {
    _state->error = std::current_exception();
}

TaskScheduler::~TaskScheduler() {
    for (const auto& task : _tasks) {
        if (!task->ended) task->frame.destroy();
    }
}

void TaskScheduler::Step(TaskPhase phase) {
    // By index and up to the present count: resumed tasks start others.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        // The reference is to the state, not to the vector's slot, so it holds when a resumed task
        // makes `_tasks` grow.
        TaskState& task = *_tasks[i];
        if (task.ended) continue;
        try {
            // With its owner gone a task is not tested; it goes straight to `Resume`, which
            // destroys the frame.
            if (task.owner && !IsDue(task, phase)) continue;
        } catch (...) {
            // A condition that fails is a failure of the task that waits on it.
            task.error = std::current_exception();
        }
        Resume(task);
    }
    std::erase_if(_tasks, [](const auto& task) { return task->ended; });
}

void TaskScheduler::Suspend(const std::shared_ptr<TaskState>& task, std::coroutine_handle<> frame) {
    if (!task->frame) _tasks.push_back(task);
    task->frame = frame;
    task->waitBegan = _scene.Time();
    task->waitFrame = _scene.FrameCount();
}

bool TaskScheduler::IsDue(const TaskState& task, TaskPhase phase) const {
    // Frame times are floats: three sixtieths of a second must count as 50 ms whichever way they round.
    constexpr double kSlack = 1e-6;
    if (!task.wait || task.wait->_phase != phase) return false;
    const Wait& wait = *task.wait;
    // This makes a delay of 0 ms end in the next frame at the earliest.
    if (wait._skipsThisFrame && task.waitFrame == _scene.FrameCount()) return false;
    if (_scene.Time() - task.waitBegan + kSlack < wait._seconds) return false;
    return !wait._until || wait._until();
}

void TaskScheduler::Resume(TaskState& task) {
    // Cleared before the task runs on, since its next `co_await` may set a new wait, and must find
    // none when it awaits another task.
    task.wait.reset();
    if (task.owner && !task.error) {
        task.frame.resume();
    } else {
        task.frame.destroy();
    }
    if (!task.ended) return;
    for (const auto& each : task.awaiters) {
        if (const auto awaiter = each.lock(); awaiter && !awaiter->ended) Resume(*awaiter);
    }
}

}  // namespace marlowfen
