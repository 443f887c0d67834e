#pragma once
// The result of an asynchronous platform request, polled by the routine that waits for it
// (`auto done = [op] { return op->IsDone(); }; co_await Until(done);` — named, see Until), or
// checked once a frame. Completed on the main thread.
#include <memory>
#include <optional>
#include <utility>

namespace nebula {

template <class T>
class Pending final {
public:
    bool IsDone() const { return result_.has_value(); }
    const T& Result() const { return *result_; }  // only once done
    void Complete(T result) { result_ = std::move(result); }

    static std::shared_ptr<Pending> Done(T result) {
        auto p = std::make_shared<Pending>();
        p->Complete(std::move(result));
        return p;
    }

private:
    std::optional<T> result_;
};

}  // namespace nebula
