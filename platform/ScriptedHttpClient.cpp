/*
 * Plays a web server from a script, so time requests can be answered without a network. Set gives
 * one answer for every address and SetFor one for a single address; Get looks for the address's
 * own answer first, then falls back to the shared one. The answers, the request count and the last
 * address share one mutex.
 */
#include "platform/Http.h"
#include "platform/HttpDate.h"

namespace nebula {

ScriptedHttpClient::ScriptedHttpClient(std::function<DateTime()> trueUtc) : trueUtc_(std::move(trueUtc)) {}

HttpResponse ScriptedHttpClient::Get(const std::string& url) {
    std::lock_guard lock(mutex_);
    ++requests_;
    lastUrl_ = url;
    const auto own = own_.find(url);
    const Answer& a = own != own_.end() ? own->second : all_;
    HttpResponse r;
    switch (a.mode) {
    // Returns before transportOk is set, though the request has already been counted.
    case Mode::Fail:
        r.error = "connection refused";
        return r;
    case Mode::RawHeader:
        // Sent as given, so a malformed date reaches the caller.
        r.headers["date"] = a.dateHeader;
        r.status = 200;
        break;
    case Mode::Status:
        // A server in trouble still says what time it is: only the status tells it apart.
        r.headers["date"] = FormatHttpDate(trueUtc_());
        r.status = a.status;
        break;
    case Mode::Ok:
        r.headers["date"] = FormatHttpDate(trueUtc_());
        r.status = 200;
        break;
    }
    r.transportOk = true;
    return r;
}

void ScriptedHttpClient::Set(Answer answer) {
    std::lock_guard lock(mutex_);
    all_ = std::move(answer);
    // Answers set earlier by SetFor are dropped, so call Set first.
    own_.clear();
}

void ScriptedHttpClient::SetFor(const std::string& url, Answer answer) {
    std::lock_guard lock(mutex_);
    own_[url] = std::move(answer);
}

ScriptedHttpClient::Mode ScriptedHttpClient::GetMode() const {
    std::lock_guard lock(mutex_);
    return all_.mode;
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
