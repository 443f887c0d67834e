#pragma once
// One blocking HTTP GET returning the status and headers of the final response.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/DateTime.h"

namespace nebula {

struct HttpResponse {
    bool transportOk = false;  // a response arrived (whatever its status)
    int status = 0;
    std::map<std::string, std::string> headers;  // names lower-cased; repeated headers joined by ", "
    std::string body;
    std::string error;  // why the transport failed
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse Get(const std::string& url) = 0;
    // The same request without waiting for it: a client that answers at once (a scripted one)
    // hands back a ready answer, so callers that apply ready answers at once stay deterministic.
    // The future never blocks in its destructor, so dropping it abandons the request.
    virtual std::future<HttpResponse> GetAsync(const std::string& url) {
        std::promise<HttpResponse> p;
        p.set_value(Get(url));
        return p.get_future();
    }
};

// libcurl: redirects followed, TLS verified, http and https only, the whole request bounded by
// `timeoutMs`. Safe to use from any thread; GetAsync runs the request on a thread of its own that
// needs nothing of the client, so the client may be destroyed while it runs.
std::unique_ptr<HttpClient> MakeCurlHttpClient(long timeoutMs, std::string userAgent);

// The time server of headless runs: answers from the given true universal time, fails, or sends a
// raw "date" header. Counts the requests.
class ScriptedHttpClient final : public HttpClient {
public:
    enum class Mode { Ok, Fail, RawHeader };

    explicit ScriptedHttpClient(std::function<DateTime()> trueUtc);

    HttpResponse Get(const std::string& url) override;

    void SetOk();
    void SetFail();
    void SetRawHeader(std::string dateHeader);
    Mode GetMode() const;
    int RequestCount() const;
    std::string LastUrl() const;

private:
    std::function<DateTime()> trueUtc_;
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Ok;
    std::string rawHeader_;
    int requests_ = 0;
    std::string lastUrl_;
};

}  // namespace nebula
