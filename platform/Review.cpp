/*
 * Answers review requests at once with finished results, from scripted endings in one service and
 * with logged successes in the other. Both issue a ticket with a successful flow request and
 * redeem it at launch, so a ticket works once.
 */
#include "platform/Review.h"

#include "platform/Log.h"

namespace nebula {
namespace {

using Result = std::shared_ptr<const Pending<ReviewResult>>;

// The default ticket has id 0, which is never issued, as ids start at 1.
Result Done(std::string error, ReviewTicket ticket = {}) {
    return Pending<ReviewResult>::Done({std::move(error), ticket});
}

}  // namespace

std::string ScriptedReview::TakeNext() {
    // An empty queue and a scripted success both give the empty string.
    if (next_.empty()) return {};
    std::string error = std::move(next_.front());
    next_.pop_front();
    return error;
}

Result ScriptedReview::RequestReviewFlow() {
    ++flows_;
    std::string error = TakeNext();
    if (!error.empty()) return Done(std::move(error));
    return Done({}, tickets_.Issue());
}

// A launch spends its ticket however it ends.
Result ScriptedReview::LaunchReviewFlow(const ReviewTicket& ticket) {
    ++launches_;
    // The scripted ending is used up even when the ticket turns out invalid, and the ticket error
    // then takes precedence over it.
    std::string error = TakeNext();
    if (!tickets_.Redeem(ticket)) return Done(kReviewInvalidTicket);
    return Done(std::move(error));
}

Result LogReview::RequestReviewFlow() {
    Log::Info("review: review flow requested (no store on this machine)");
    return Done({}, tickets_.Issue());
}

Result LogReview::LaunchReviewFlow(const ReviewTicket& ticket) {
    if (!tickets_.Redeem(ticket)) {
        Log::Warn("review: launch with an unknown ticket");
        return Done(kReviewInvalidTicket);
    }
    Log::Info("review: review flow launched; the player would rate the game now");
    return Done({});
}

}  // namespace nebula
