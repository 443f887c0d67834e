#pragma once
// One blocking HTTP GET returning the status and headers of the final response, and a list of
// addresses asked in turn until one gives an answer the caller can use.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/DateTime.h"

namespace nebula {

struct HttpResponse {
    bool transportOk = false;  // a response arrived (whatever its status)
    int status = 0;
    std::map<std::string, std::string> headers;  // names lower-cased; repeated headers joined by ", "
    std::string body;
    std::string error;  // why the transport failed
};

// Whether an answer will do; called on whatever thread asks, so it must only look at the answer.
using HttpAnswerCheck = std::function<bool(const HttpResponse&)>;

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse Get(const std::string& url) = 0;
    // Asks `urls` in order until `good` accepts an answer, without waiting: the answers of the
    // addresses asked, in order (the last is the good one when there is one). A client with a
    // time-out spends it on the whole list; addresses left when it has run out are not asked. A
    // client that answers at once (a scripted one) hands back a ready answer, so callers that apply
    // ready answers at once stay deterministic. The future never blocks in its destructor, so
    // dropping it abandons the request.
    virtual std::future<std::vector<HttpResponse>> GetFirstAsync(std::vector<std::string> urls, HttpAnswerCheck good) {
        std::vector<HttpResponse> answers;
        for (const std::string& url : urls) {
            answers.push_back(Get(url));
            if (good(answers.back())) break;
        }
        std::promise<std::vector<HttpResponse>> p;
        p.set_value(std::move(answers));
        return p.get_future();
    }
};

// libcurl: redirects followed, TLS verified, http and https only, the whole request (or the whole
// list of GetFirstAsync) bounded by `timeoutMs`. Safe to use from any thread; GetFirstAsync runs on
// a thread of its own that needs nothing of the client, so the client may be destroyed while it runs.
std::unique_ptr<HttpClient> MakeCurlHttpClient(long timeoutMs, std::string userAgent);

// The time servers of headless runs: each answers from the given true universal time, fails to
// connect, answers with an error status (and a true date), or sends a raw "date" header. Every
// address answers alike unless one was given its own answer. Counts the requests.
class ScriptedHttpClient final : public HttpClient {
public:
    enum class Mode { Ok, Fail, Status, RawHeader };
    struct Answer {
        Mode mode = Mode::Ok;
        int status = 200;        // Status: the error status sent
        std::string dateHeader;  // RawHeader: the "date" header sent
    };

    explicit ScriptedHttpClient(std::function<DateTime()> trueUtc);

    HttpResponse Get(const std::string& url) override;

    // How every address answers; forgets the answers given to single addresses.
    void Set(Answer answer);
    void SetOk() { Set({}); }
    void SetFail() { Set({Mode::Fail, 0, ""}); }
    void SetStatus(int status) { Set({Mode::Status, status, ""}); }
    void SetRawHeader(std::string dateHeader) { Set({Mode::RawHeader, 200, std::move(dateHeader)}); }
    // How `url` answers from now on, whatever the others do.
    void SetFor(const std::string& url, Answer answer);
    Mode GetMode() const;  // the answer of every address without one of its own
    int RequestCount() const;
    std::string LastUrl() const;

private:
    std::function<DateTime()> trueUtc_;
    mutable std::mutex mutex_;
    Answer all_;
    std::map<std::string, Answer> own_;
    int requests_ = 0;
    std::string lastUrl_;
};

}  // namespace nebula
