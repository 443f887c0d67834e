/*
 * Performs HTTP GET requests with libcurl and reports failures as a response with an error text.
 * Perform makes a new easy handle for a request, and OnHeader and OnBody fill the response while
 * curl_easy_perform blocks. GetFirstAsync runs Perform on a thread of its own, one address after
 * another, and hands the collected answers over through a future. The requests share no handle;
 * what they have in common is the single start of the library in GlobalInit.
 */
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/Http.h"
#include "platform/Log.h"

namespace nebula {
namespace {

// The caller wants the headers; a body beyond this is read and dropped.
constexpr size_t kMaxBodyBytes = 1 << 20;

struct EasyCleanup {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// The function-local static is initialised once even if several threads make the first request
// together. Its result is kept, so a failed start is reported to later requests and not tried
// again.
CURLcode GlobalInit() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    return code;
}

std::string Trim(std::string_view s) {
    const auto notSpace = [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
    const auto first = std::find_if(s.begin(), s.end(), notSpace);
    // For a blank string the forward search ends at end() and the backward one at begin(), so
    // first < last fails and the result is empty.
    const auto last = std::find_if(s.rbegin(), s.rend(), notSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

// libcurl calls this with one whole header line at a time and aborts the transfer if the returned
// count differs from what it passed, so ignored lines return their full size too.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = *static_cast<std::map<std::string, std::string>*>(user);
    const std::string_view line(data, size * count);
    // Each response of a redirect chain starts with its status line: keep only the last one's headers.
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return line.size();
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return line.size();
    std::string name = Trim(line.substr(0, colon));
    // Header names are case-insensitive in HTTP. They are stored in lower case, so "Date" must be
    // looked up as "date".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string value = Trim(line.substr(colon + 1));
    auto [it, added] = headers.try_emplace(std::move(name), value);
    // A repeated header becomes one list: "a" and then "b" are kept as "a, b".
    if (!added) it->second += ", " + value;
    return line.size();
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& body = *static_cast<std::string*>(user);
    const size_t n = size * count;
    // With 1048570 bytes held, a chunk of 100 adds its first 6. The full n is still returned,
    // since a smaller count would make libcurl fail the request.
    if (body.size() < kMaxBodyBytes) body.append(data, std::min(n, kMaxBodyBytes - body.size()));
    return n;
}

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient(long timeoutMs, std::string userAgent)
        : timeoutMs_(timeoutMs), userAgent_(std::move(userAgent)) {}

    HttpResponse Get(const std::string& url) override { return Perform(url, timeoutMs_); }

    std::future<std::vector<HttpResponse>> GetFirstAsync(std::vector<std::string> urls, HttpAnswerCheck good) override {
        std::promise<std::vector<HttpResponse>> promise;
        auto answer = promise.get_future();
        // Detached, and working on copies: a silent server keeps this thread for at most the time-out.
        std::thread([timeoutMs = timeoutMs_, userAgent = userAgent_, urls = std::move(urls), good = std::move(good),
                     promise = std::move(promise)]() mutable {
            const CurlHttpClient client(timeoutMs, std::move(userAgent));
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
            std::vector<HttpResponse> answers;
            for (size_t k = 0; k < urls.size(); ++k) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      deadline - std::chrono::steady_clock::now()).count();
                // The addresses share one deadline: with 5000 ms, a first request of 3000 leaves
                // 2000 for the second. Zero must not reach Perform, because libcurl takes a
                // time-out of 0 as no limit.
                if (left <= 0) {
                    Log::Warn("http: " + std::to_string(urls.size() - k) + " address(es) not asked: the time-out of " +
                              std::to_string(timeoutMs) + " ms ran out");
                    break;
                }
                answers.push_back(client.Perform(urls[k], static_cast<long>(left)));
                // The answer is stored before it is judged, so rejected and failed ones are
                // delivered too, and an accepted one is the last.
                if (good(answers.back())) break;
            }
            promise.set_value(std::move(answers));
        }).detach();
        return answer;
    }

private:
    HttpResponse Perform(const std::string& url, long timeoutMs) const {
        HttpResponse r;
        if (const CURLcode init = GlobalInit(); init != CURLE_OK) {
            r.error = std::string("cannot start libcurl: ") + curl_easy_strerror(init);
            return r;
        }
        std::unique_ptr<CURL, EasyCleanup> curl(curl_easy_init());
        if (!curl) {
            r.error = "cannot start a libcurl request";
            return r;
        }
        char errorText[CURL_ERROR_SIZE] = {};
        CURL* c = curl.get();
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
        // Time-outs without signals, so that requests may run on any thread.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent_.c_str());
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(c, CURLOPT_HEADERDATA, &r.headers);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);

        const CURLcode code = curl_easy_perform(c);
        // This covers transport failures. A 404 is still CURLE_OK and leaves below with
        // transportOk set and status 404.
        if (code != CURLE_OK) {
            r.headers.clear();
            r.body.clear();
            r.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
            Log::Warn("http: GET " + url + " failed: " + r.error);
            return r;
        }
        long status = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
        r.transportOk = true;
        r.status = static_cast<int>(status);
        return r;
    }

    long timeoutMs_;
    std::string userAgent_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlHttpClient(long timeoutMs, std::string userAgent) {
    return std::make_unique<CurlHttpClient>(timeoutMs, std::move(userAgent));
}

}  // namespace nebula
