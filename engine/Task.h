// A step of work that may have to wait: a formula being turned, a stage of a
// solve, the wait for the user's entry. Written as a C++ coroutine, it reads
// as the sequence it is, and where it waits (`co_await` a turn's frames, a
// delay, a button) it gives control back to whoever resumed it instead of
// sleeping in a loop of its own. The window resumes it from its one event
// loop; the command-line tool and the tests, whose hooks never wait, run it to
// its end at once with runNow().
//
// GCC 12 miscompiles a co_await written inside the condition of an if,
// while, for or switch (the coroutine never reaches its end): await into a
// local first. The test coroutine_conditions checks the sources for it.
//
// A Task starts when it is awaited (or runNow()/start() is called), so a
// coroutine's reference parameters must outlive it: awaiting the task in the
// same statement that calls the coroutine is always safe.
#pragma once

#include <array>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tavio {

template <typename T = void>
class Task;

namespace detail {

// A solve starts and ends thousands of coroutines, a formula one or two: their
// frames are kept for reuse, by size, on the thread that freed them, so the
// executor costs no more than it did as plain functions. At most the frames
// alive at one time are kept.
class FramePool {
public:
    static void* allocate(std::size_t size) {
        const std::size_t bucket = bucketOf(size);
        if (!kPooled || bucket >= kBuckets) return ::operator new(size);
        Free*& head = lists().heads[bucket];
        if (Free* frame = head) {
            head = frame->next;
            return frame;
        }
        return ::operator new(bucket * kGranule + kGranule);
    }
    static void release(void* frame, std::size_t size) noexcept {
        const std::size_t bucket = bucketOf(size);
        if (!kPooled || bucket >= kBuckets) {
            ::operator delete(frame);
            return;
        }
        Free*& head = lists().heads[bucket];
        head = new (frame) Free{head};
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer sees a frame freed only when it really is.
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kBuckets = 32;  // frames up to 2 KiB
    struct Free {
        Free* next;
    };
    struct Lists {
        std::array<Free*, kBuckets> heads{};
        Lists() = default;
        Lists(const Lists&) = delete;
        Lists& operator=(const Lists&) = delete;
        ~Lists() {
            for (Free* head : heads) {
                while (head) {
                    Free* next = head->next;
                    ::operator delete(head);
                    head = next;
                }
            }
        }
    };
    static std::size_t bucketOf(std::size_t size) { return (size - 1) / kGranule; }
    static Lists& lists() {
        thread_local Lists perThread;
        return perThread;
    }
};

struct TaskPromiseBase {
    static void* operator new(std::size_t size) { return FramePool::allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FramePool::release(frame, size); }

    // Who resumes once this task is done: the task awaiting it, or nobody (a
    // started task returns to whoever started it).
    std::coroutine_handle<> continuation = std::noop_coroutine();
    std::exception_ptr error;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            return done.promise().continuation;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
};

// The result a task carries: none for void.
template <typename T>
struct TaskResult {
    std::optional<T> value;
};
template <>
struct TaskResult<void> {};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    // A task that is done already (a hook with nothing to wait for).
    Task() requires std::is_void_v<T> = default;
    template <typename U = T>
        requires(!std::is_void_v<T>)
    static Task ready(U&& value) {
        Task task;
        task.result_.value.emplace(std::forward<U>(value));
        return task;
    }

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})), result_(std::move(other.result_)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
            result_ = std::move(other.result_);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    bool done() const noexcept { return !handle_ || handle_.done(); }

    // Runs the task up to its first wait (or its end). Only a task nobody awaits is started so.
    void start() {
        if (handle_ && !handle_.done()) handle_.resume();
    }

    // What the task returned; its exception thrown again. Only once it is done.
    T result() {
        if (!handle_) {
            if constexpr (!std::is_void_v<T>) return std::move(*result_.value);
            else return;
        }
        promise_type& promise = handle_.promise();
        if (promise.error) std::rethrow_exception(promise.error);
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }

    // co_await: the awaiting coroutine sleeps until this task is done.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    T await_resume() { return result(); }

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}
    Task() requires(!std::is_void_v<T>) = default;

    void destroy() noexcept {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
    detail::TaskResult<T> result_;
};

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

// Runs a task to its end here and now and gives its result. For callers whose
// hooks never wait (the command-line tool, the tests, quiet set-ups): a task
// that waits anyway is a fault of the caller, reported rather than left
// hanging on a wait nothing will end.
template <typename T>
T runNow(Task<T> task) {
    task.start();
    if (!task.done()) throw std::logic_error("a formula waited where nothing can resume it");
    return task.result();
}

}  // namespace tavio
