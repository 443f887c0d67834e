#pragma once
// Callbacks a service owes its listeners, run later on the main thread so that a listener is never
// re-entered from inside its own call to the service.
#include <functional>
#include <utility>
#include <vector>

namespace nebula {

class CallbackQueue final {
public:
    void Post(const void* listener, std::function<void()> call) {
        pending_.push_back({listener, std::move(call)});
    }

    // Drops every callback owed to `listener`, including those of a Deliver() under way.
    void Drop(const void* listener) {
        for (auto* list : {&pending_, &delivering_})
            for (auto& item : *list)
                if (item.listener == listener) item.call = nullptr;
    }

    // Runs the callbacks posted before this call, in order; those they post wait for the next one.
    // A Deliver() from inside a callback does nothing.
    void Deliver() {
        if (!delivering_.empty()) return;
        delivering_.swap(pending_);
        struct Done {
            std::vector<Item>& list;
            ~Done() { list.clear(); }
        } done{delivering_};
        for (size_t i = 0; i < delivering_.size(); ++i) {
            auto call = std::exchange(delivering_[i].call, nullptr);
            if (call) call();
        }
    }

    bool Empty() const { return pending_.empty(); }

private:
    struct Item {
        const void* listener;
        std::function<void()> call;
    };
    std::vector<Item> pending_, delivering_;
};

}  // namespace nebula
