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
    const uint64_t id = raw->id;
    Advance(*raw);  // a routine runs at once up to its first wait
    return RoutineHandle{IsRunning(id) ? id : 0};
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
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                EngineLog::Error(std::string("routine of ") + (e.owner ? std::string(e.owner->ClassName()) : "?") +
                               " failed: " + ex.what());
            }
            e.stopped = true;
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
    if (e.stack.empty()) e.stopped = true;
}

void Scheduler::Stop(uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopped = true;
    Reap();
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
    Reap();
}

bool Scheduler::IsRunning(uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e->id == id && !e->stopped; });
}

size_t Scheduler::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; }));
}

void Scheduler::Reap() {
    // A routine that stops itself is destroyed once it has returned to us, not while running.
    for (auto& e : entries_)
        if (e->stopped && !e->running) {
            for (auto h : e->stack) h.destroy();
            e->stack.clear();
        }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](auto& e) { return e->stopped && !e->running; }),
                   entries_.end());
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

void Scheduler::ResumeFrameWaits(double gt, double rt, int64_t fr) {
    gameTime = gt;
    realTime = rt;
    frame = fr;
    const size_t n = entries_.size();
    std::vector<uint64_t> ids;
    ids.reserve(n);
    for (size_t k = 0; k < n; ++k) ids.push_back(entries_[k]->id);
    for (uint64_t id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e->id == id; });
        if (it == entries_.end()) continue;
        Entry& e = **it;
        if (e.stopped || e.stack.empty()) continue;
        if (Ready(e.stack.back().promise(), gt, rt, fr, false)) Advance(e);
    }
    Reap();
}

void Scheduler::ResumeEndOfFrame(int64_t fr) {
    inEndOfFrame = true;
    std::vector<uint64_t> ids;
    for (auto& e : entries_) ids.push_back(e->id);
    for (uint64_t id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e->id == id; });
        if (it == entries_.end()) continue;
        Entry& e = **it;
        if (e.stopped || e.stack.empty()) continue;
        if (Ready(e.stack.back().promise(), gameTime, realTime, fr, true)) Advance(e);
    }
    inEndOfFrame = false;
    Reap();
}

}  // namespace nebula
