/*
 * Answers requests from memory in the mode set beforehand, and records how many came and the last
 * URL. One mutex guards the mode, the raw header and these records, so a test may change or read
 * them while another thread is in Get.
 */
#include "platform/Http.h"
#include "platform/HttpDate.h"

namespace nebula {

ScriptedHttpClient::ScriptedHttpClient(std::function<DateTime()> trueUtc) : trueUtc_(std::move(trueUtc)) {}

HttpResponse ScriptedHttpClient::Get(const std::string& url) {
    std::lock_guard lock(mutex_);
    ++requests_;
    lastUrl_ = url;
    HttpResponse r;
    switch (mode_) {
    case Mode::Fail:
        // A failed request is still counted, but returns before transportOk and status are set.
        r.error = "connection refused";
        return r;
    case Mode::RawHeader:
        r.headers["date"] = rawHeader_;
        break;
    case Mode::Ok:
        r.headers["date"] = FormatHttpDate(trueUtc_());
        break;
    }
    r.transportOk = true;
    r.status = 200;
    return r;
}

void ScriptedHttpClient::SetOk() {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Ok;
}

void ScriptedHttpClient::SetFail() {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Fail;
}

void ScriptedHttpClient::SetRawHeader(std::string dateHeader) {
    std::lock_guard lock(mutex_);
    mode_ = Mode::RawHeader;
    // Mode and text change under one lock, so Get cannot pair the new mode with an older header.
    rawHeader_ = std::move(dateHeader);
}

ScriptedHttpClient::Mode ScriptedHttpClient::GetMode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

int ScriptedHttpClient::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string ScriptedHttpClient::LastUrl() const {
    std::lock_guard lock(mutex_);
    return lastUrl_;
}

}  // namespace nebula
