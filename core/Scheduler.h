#pragma once
// Runs the engine's routines: owns their coroutine frames and resumes each at its wait's end.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Routine.h"

namespace nebula {

class Scheduler final {
public:
    ~Scheduler();
    RoutineHandle Start(Component* owner, Routine r);
    void Stop(uint64_t id);
    void StopAll(const Component* owner);
    bool IsRunning(uint64_t id) const;
    size_t Count() const;

    // Phases of a frame.
    void ResumeFrameWaits(double gameTime, double realTime, int64_t frame);
    void ResumeEndOfFrame(int64_t frame);

    // Clock values used by new waits.
    double gameTime = 0, realTime = 0;
    int64_t frame = 0;
    bool inEndOfFrame = false;

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        std::vector<Routine::Handle> stack;  // innermost last
        bool stopped = false;
        bool running = false;
    };
    void Advance(Entry& e);  // resumes until the next wait or the end
    void Reap();
    bool Ready(const Routine::promise_type& p, double gameTime, double realTime, int64_t frame, bool endOfFrame) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
};

// The scheduler whose routines are being resumed or started (one engine at a time).
Scheduler*& CurrentScheduler();

}  // namespace nebula
