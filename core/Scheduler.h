#pragma once
// Runs the engine's routines: owns their coroutine frames and resumes each at its wait's end.
#include <cstdint>
#include <memory>
#include <unordered_map>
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
    void MarkStopped(Entry& e);  // a stopped routine's frames are freed once it is not running
    void Reap();             // drops stopped entries when they are many, in one pass, outside a resuming pass
    template <class F>
    void ForEachWaiting(F&& f);  // f(entry) for each routine waiting when the pass begins
    Entry* Lookup(uint64_t id) const;
    bool Ready(const Routine::promise_type& p, double gameTime, double realTime, int64_t frame, bool endOfFrame) const;

    // Ids only grow and entries are appended, so entries_ stays sorted by id and a lookup is a
    // binary search; stopped entries are dropped in batches. Each owner's routine ids make
    // StopAll cost its own routines, not all of them.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Component*, std::vector<uint64_t>> byOwner_;
    size_t stopped_ = 0;  // entries stopped but not yet dropped
    int passes_ = 0;      // resuming passes under way: entries are not dropped meanwhile
    uint64_t nextId_ = 1;
};

// The scheduler whose routines are being resumed or started (one engine at a time).
Scheduler*& CurrentScheduler();

}  // namespace nebula
