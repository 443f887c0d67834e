#include "core/Scheduler.h"

#include <algorithm>
#include <string>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/EngineLog.h"

namespace nebula {

Scheduler*& CurrentScheduler() {
    static Scheduler* current = nullptr;
    return current;
}

namespace {
Scheduler& Sched() { return *CurrentScheduler(); }
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds w) {
    wait = WaitKind::Seconds;
    until = Sched().gameTime + w.s;
    frame = Sched().frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(RealSeconds w) {
    wait = WaitKind::RealSeconds;
    until = Sched().realTime + w.s;
    frame = Sched().frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    frame = Sched().frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = WaitKind::EndOfFrame;
    frame = Sched().frame;
    eofNext = Sched().inEndOfFrame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Until w) {
    wait = WaitKind::Until;
    pred = std::move(w.pred);
    frame = Sched().frame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine r) {
    wait = WaitKind::Nested;
    nested = r.Release();
    return {};
}

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        for (auto h : e->stack) h.destroy();
}

RoutineHandle Scheduler::Start(Component* owner, Routine r) {
    auto h = r.Release();
    if (!h) return {};
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->stack.push_back(h);
    Entry* raw = e.get();
    entries_.push_back(std::move(e));
    auto& mine = byOwner_[owner];
    // Ids of routines that have ended are pruned as the list grows, so it stays about the
    // size of the owner's running routines.
    if (mine.size() >= 16 && mine.size() % 16 == 0)
        std::erase_if(mine, [&](uint64_t id) { return !IsRunning(id); });
    mine.push_back(raw->id);
    const uint64_t id = raw->id;
    Advance(*raw);  // a routine runs at once up to its first wait
    return RoutineHandle{IsRunning(id) ? id : 0};
}

Scheduler::Entry* Scheduler::Lookup(uint64_t id) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id, [](auto& e, uint64_t v) { return e->id < v; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

void Scheduler::Advance(Entry& e) {
    e.running = true;
    while (!e.stack.empty() && !e.stopped) {
        auto top = e.stack.back();
        top.promise().wait = WaitKind::None;
        top.resume();
        if (e.stopped) break;
        auto& p = top.promise();
        if (p.error) {
            std::string what = "an exception that is not a std::exception";
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
            }
            p.error = nullptr;
            LogCallbackFailure(e.owner, "a routine step", what);
            MarkStopped(e);
            break;
        }
        if (top.done()) {
            top.destroy();
            e.stack.pop_back();
            continue;  // the outer routine goes on at once
        }
        if (p.wait == WaitKind::Nested) {
            e.stack.push_back(p.nested);
            p.nested = {};
            continue;
        }
        break;  // waiting
    }
    e.running = false;
    if (e.stack.empty() || e.stopped) MarkStopped(e);
}

void Scheduler::MarkStopped(Entry& e) {
    if (!e.stopped) {
        e.stopped = true;
        ++stopped_;
    }
    if (e.running) return;  // a routine that stops itself is freed once it has returned to us
    for (auto h : e.stack) h.destroy();
    e.stack.clear();
}

void Scheduler::Stop(uint64_t id) {
    if (Entry* e = Lookup(id); e && !e->stopped) MarkStopped(*e);
    Reap();
}

void Scheduler::StopAll(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    const std::vector<uint64_t> ids = std::move(it->second);
    byOwner_.erase(it);
    for (uint64_t id : ids)
        if (Entry* e = Lookup(id); e && !e->stopped) MarkStopped(*e);
    Reap();
}

bool Scheduler::IsRunning(uint64_t id) const {
    const Entry* e = Lookup(id);
    return e && !e->stopped;
}

size_t Scheduler::Count() const { return entries_.size() - stopped_; }

void Scheduler::Reap() {
    // Stopped entries are dropped once they are half the list, so each drop is paid for by the
    // stops before it. Running entries stay: their Advance still holds them.
    if (passes_ > 0 || stopped_ < 16 || stopped_ * 2 < entries_.size()) return;
    std::erase_if(entries_, [](auto& e) { return e->stopped && !e->running; });
    stopped_ = static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e->stopped; }));
}

bool Scheduler::Ready(const Routine::promise_type& p, double gt, double rt, int64_t fr, bool eof) const {
    if (p.wait == WaitKind::EndOfFrame) return eof && !(p.eofNext && p.frame == fr);
    if (eof) return false;
    if (p.frame >= fr) return false;  // never resumed in the step that began the wait
    switch (p.wait) {
        // Frame times summed in floating point fall a hair short of whole values (ten frames of
        // 0.1 s make 0.9999…); a wait of one second must still end on the tenth frame.
        case WaitKind::Seconds: return gt >= p.until - kTimeEpsilon;
        case WaitKind::RealSeconds: return rt >= p.until - kTimeEpsilon;
        case WaitKind::NextFrame: return true;
        case WaitKind::Until: return p.pred && p.pred();
        default: return false;
    }
}

template <class F>
void Scheduler::ForEachWaiting(F&& f) {
    // The routines of the pass are those that exist and wait when it begins, in the order they
    // were started. Entries are only appended while it runs (dropping them waits for its end), so
    // walking the first `n` by index sees exactly those, without looking each one up.
    const size_t n = entries_.size();
    ++passes_;
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.stack.empty()) continue;
        f(e);
    }
    --passes_;
    Reap();
}

void Scheduler::ResumeFrameWaits(double gt, double rt, int64_t fr) {
    gameTime = gt;
    realTime = rt;
    frame = fr;
    ForEachWaiting([&](Entry& e) {
        bool ready = false;
        // A wait condition is game code too: one that throws ends its routine.
        if (!Guarded(e.owner, "a routine's wait condition",
                     [&] { ready = Ready(e.stack.back().promise(), gt, rt, fr, false); })) {
            MarkStopped(e);
            return;
        }
        if (ready) Advance(e);
    });
}

void Scheduler::ResumeEndOfFrame(int64_t fr) {
    inEndOfFrame = true;
    ForEachWaiting([&](Entry& e) {
        if (Ready(e.stack.back().promise(), gameTime, realTime, fr, true)) Advance(e);
    });
    inEndOfFrame = false;
}

}  // namespace nebula
