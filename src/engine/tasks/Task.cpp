/*
 * Runs coroutines from the frame loop. `RunTask` hands a task to the scheduler and steps it at
 * once; after that the Tasks phase steps it and the Sweep phase destroys it when it is over.
 * Inside a step, awaiting a `Task` pushes it on the runner's stack and awaiting a `Wait` stores a
 * condition, which ends the step until a later frame finds it true.
 */
#include "engine/tasks/Task.h"

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {

/// A started task with the tasks that it is awaiting, innermost last.
class RunningTask final : public Object {
public:
    RunningTask(Owner owner, Task task, CancellationToken cancellation)
        : _owner(owner), _task(std::move(task)), _cancellation(cancellation) {
        Enter(_task._handle);
    }

    [[nodiscard]] bool IsOver() const { return _stopped || !_owner.Alive() || _cancellation.IsCancelled(); }
    void Stop() { _stopped = true; }

    void Enter(Task::Handle coroutine) {
        // This must come before the first resume, because both kinds of `await_suspend` find the
        // runner through the caller's promise.
        coroutine.promise().runner = this;
        _stack.push_back(coroutine);
    }

    void WaitFor(std::function<bool()> isOver) {
        _waitIsOver = std::move(isOver);
        _waitingSince = Time::FrameCount();
    }

    void Step() {
        // A condition is not polled in the frame that set it, which is how `NextFrame`, whose
        // condition is true at once, still waits.
        if (IsOver() || (_waitIsOver && _waitingSince == Time::FrameCount())) return;
        if (!Guarded(_owner, [this] { Resume(); })) Stop();
    }

private:
    void Resume() {
        if (_waitIsOver && !_waitIsOver()) return;
        _waitIsOver = nullptr;
        while (!_waitIsOver && !IsOver()) {
            _stack.back().resume();
            // If the coroutine awaited another task, the back is now that new one, not yet begun
            // and so not done. A finished one is popped, and the next turn resumes its caller,
            // which rethrows any failure.
            if (_stack.back().done()) _stack.pop_back();
            if (_stack.empty()) Stop();
        }
        // The outermost task has no caller to pass its failure to, so it is rethrown here, out to
        // `Guarded`.
        if (_stack.empty()) _task.await_resume();
    }

    Owner _owner;
    Task _task;
    CancellationToken _cancellation;
    std::vector<Task::Handle> _stack;
    std::function<bool()> _waitIsOver;
    uint64_t _waitingSince = 0;
    bool _stopped = false;
};

namespace {

class Scheduler final : public Object {
public:
    Scheduler() {
        App::Current().On(Phase::Tasks).Add(this, &Scheduler::Step);
        // Ended coroutines go before their owners' memory does, because their locals may still refer to it.
        App::Current().On(Phase::Sweep).Add(this, &Scheduler::Sweep);
    }

    std::vector<std::unique_ptr<RunningTask>> tasks;

private:
    void Step() {
        // A step may start tasks and so grow the vector: the index survives that, and the fixed
        // count leaves the newcomers for the next frame.
        for (size_t i = 0, count = tasks.size(); i < count; ++i) tasks[i]->Step();
    }

    void Sweep() {
        std::vector<std::unique_ptr<RunningTask>> ended;
        for (auto& task : tasks) {
            if (task->IsOver()) ended.push_back(std::move(task));
        }
        // The ended tasks are destroyed only on return, when `tasks` is whole again, so a
        // destructor that starts a task finds it in order.
        std::erase(tasks, nullptr);
    }
};

Wait Elapse(double (*now)(), float seconds) {
    // The deadline counts from when the wait is made, not from when it is awaited.
    return Wait([now, deadline = now() + seconds - Time::kTolerance] { return now() >= deadline; });
}

}  // namespace

void Task::await_suspend(Handle caller) const {
    caller.promise().runner->Enter(_handle);
}

void Wait::await_suspend(Task::Handle caller) {
    caller.promise().runner->WaitFor(std::move(_isOver));
}

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Seconds(float seconds) {
    return Elapse(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return Elapse(Time::RealNow, seconds);
}

bool TaskHandle::IsRunning() const {
    return _task && !_task->IsOver();
}

void TaskHandle::Stop() const {
    if (_task) _task->Stop();
}

TaskHandle RunTask(Owner owner, Task task, CancellationToken cancellation) {
    RunningTask& running =
        *Global<Scheduler>().tasks.emplace_back(std::make_unique<RunningTask>(owner, std::move(task), cancellation));
    running.Step();
    return TaskHandle(running);
}

}  // namespace engine
