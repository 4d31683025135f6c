#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tasks/Cancellation.h"

namespace engine {

class RunningTask;

/// A coroutine stepped by the frame loop. Start it with `Component::StartRoutine` or `RunTask`; inside, `co_await`
/// a `Wait` or another `Task`. Write it as a member or free function that takes its arguments by value: a lambda's
/// captures and referenced arguments would not outlive the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningTask* runner = nullptr;
        std::exception_ptr failure;
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (_handle) _handle.destroy();
    }

    // Awaiting a task runs it to its end and passes its exception on.
    [[nodiscard]] bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const {
        if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
    }

private:
    friend class RunningTask;
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Something to `co_await`, made by the functions below. It is polled once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

    [[nodiscard]] bool await_ready() const { return false; }
    void await_suspend(Task::Handle caller);
    void await_resume() const {}

private:
    std::function<bool()> _isOver;
};

Wait NextFrame();
/// Of game time.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Names a started task. Harmless when empty or when the task has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<RunningTask> task) : _task(task) {}

    [[nodiscard]] bool IsRunning() const;
    void Stop() const;

private:
    Ref<RunningTask> _task;
};

/// Runs `task` up to its first wait, and on from there in the frames to come, until it ends, `owner` is gone or
/// `cancellation` fires; the last two end it silently at its current wait. An exception is logged.
TaskHandle RunTask(Owner owner, Task task, CancellationToken cancellation = {});

}  // namespace engine
