#pragma once
// The in-app review flow: request a flow (which gives a ticket), then launch it with the ticket.
// Both requests are asynchronous and end with an error name, empty on success.
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "platform/Pending.h"

namespace nebula {

struct ReviewTicket {
    int id = 0;
};

struct ReviewResult {
    std::string error;    // the error code's name; empty when the request succeeded
    ReviewTicket ticket;  // of a successful flow request
    bool Ok() const { return error.empty(); }
};

// The error of a launch with a ticket the service did not give, or gave and saw launched already.
inline constexpr const char* kReviewInvalidTicket = "InvalidTicket";

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<const Pending<ReviewResult>> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const Pending<ReviewResult>> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

// Issues and redeems the tickets both services below hand out.
class ReviewTickets final {
public:
    ReviewTicket Issue() {
        open_.insert(++last_);
        return {last_};
    }
    bool Redeem(const ReviewTicket& t) { return open_.erase(t.id) == 1; }

private:
    int last_ = 0;
    std::set<int> open_;
};

// Headless: each request (flow or launch) takes the next scripted ending (`review next ok|error NAME`);
// with none scripted it succeeds. Requests are done at once.
class ScriptedReview final : public ReviewService {
public:
    std::shared_ptr<const Pending<ReviewResult>> RequestReviewFlow() override;
    std::shared_ptr<const Pending<ReviewResult>> LaunchReviewFlow(const ReviewTicket& ticket) override;

    void SetNextOk() { next_.emplace_back(); }
    void SetNextError(std::string name) { next_.push_back(std::move(name)); }
    int FlowRequests() const { return flows_; }
    int Launches() const { return launches_; }

private:
    std::string TakeNext();

    std::deque<std::string> next_;  // error names, empty for success
    ReviewTickets tickets_;
    int flows_ = 0, launches_ = 0;
};

// Desktop: there is no store to rate in; both requests succeed and are written to the log.
class LogReview final : public ReviewService {
public:
    std::shared_ptr<const Pending<ReviewResult>> RequestReviewFlow() override;
    std::shared_ptr<const Pending<ReviewResult>> LaunchReviewFlow(const ReviewTicket& ticket) override;

private:
    ReviewTickets tickets_;
};

}  // namespace nebula
