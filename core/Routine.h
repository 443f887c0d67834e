#pragma once
// Resumable routines as C++20 coroutines. A component starts one with StartCoroutine and the
// engine resumes it when its wait is over:
//
//   Routine Blink() {
//       co_await Seconds(1.0f);     // game time
//       co_await NextFrame();
//       co_await EndOfFrame();
//       co_await Until([&] { return ready; });
//       co_await Other();            // runs a nested routine to its end
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace nebula {

class Component;

struct Seconds { float s; };
struct RealSeconds { float s; };
struct NextFrame {};
struct EndOfFrame {};
// GCC 12 destroys a temporary with a non-trivial destructor inside a co_await operand twice: a
// condition lambda that captures a shared_ptr by value, written in place, frees what it holds a
// second time. Such a condition must be named first (`auto done = [op] {...}; co_await
// Until(done);`); written in place it does not compile. Conditions capturing `this` or
// references are trivially destructible and may be written in place.
struct Until {
    template <class F>
    Until(F&& f) : pred(std::forward<F>(f)) {  // NOLINT: implicit, so that co_await Until([&] {...}) reads well
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                      "name a condition that owns what it captures before awaiting it");
    }
    std::function<bool()> pred;
};

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Nested };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;             // time at which a timed wait ends
        int64_t frame = 0;            // frame in which the wait began
        bool eofNext = false;         // an end-of-frame wait begun during that phase: the next one
        std::function<bool()> pred;
        std::coroutine_handle<promise_type> nested;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Seconds w);
        std::suspend_always await_transform(RealSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Until w);
        std::suspend_always await_transform(Routine r);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~Routine() { Reset(); }
    Handle Release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    void Reset() { if (h_) h_.destroy(); h_ = {}; }
    Handle h_;
};

// Names a running routine; stopping through a handle is safe at any time, also after the
// routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    void Clear() { id = 0; }
};

}  // namespace nebula
