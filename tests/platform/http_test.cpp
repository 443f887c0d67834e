/*
 * Tests the curl-backed HTTP client against small servers on the loopback interface, the strict
 * reader and writer of HTTP dates, and the scripted client that answers without a network. The
 * curl tests share a fixture whose client has a long time-out; the time-out tests make their own
 * with a short one. Both clients are also driven through GetFirstAsync, which takes a list of
 * addresses and a predicate, and whose answers end with the first one the predicate accepts.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Http.h"
#include "tests/support/LoopbackServer.h"
#include "platform/HttpDate.h"
#include "platform/Log.h"

namespace nebula {
namespace {

using testing_support::Response;
using testing_support::TinyServer;

constexpr const char* kGoodDate = "Wed, 23 Dec 2026 11:56:12 GMT";

class CurlClientTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }

    // The first argument is the time-out in milliseconds: 5000 leaves ample room for a loopback
    // answer, so a slow machine does not turn the ordinary cases into time-outs.
    std::unique_ptr<HttpClient> client = MakeCurlHttpClient(5000, "NebulaInn/1.0");
};

TEST_F(CurlClientTest, ReportsStatusAndLowerCasedHeadersOfTheResponse) {
    TinyServer server({
        {"/good",
         Response("200 OK", std::string("Date: ") + kGoodDate + "\r\nX-Mixed-Case:  padded \r\n", "hi")},
        {"/malformed", Response("200 OK", "Date: 23 Dec 2026 11:56:12\r\n")},
        {"/missing", Response("200 OK", "")},
        {"/busy", Response("503 Service Unavailable", std::string("Date: ") + kGoodDate + "\r\n")},
    });
    // An empty date means the header must be absent; dateParses is looked at only when a date is
    // present.
    struct Case {
        const char* path;
        int status;
        std::optional<std::string> date;
        bool dateParses;
    };
    const Case cases[] = {
        {"/good", 200, kGoodDate, true},
        {"/malformed", 200, "23 Dec 2026 11:56:12", false},
        {"/missing", 200, std::nullopt, false},
        {"/busy", 503, kGoodDate, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse r = client->Get(server.Url(c.path));
        // A 503 still counts as a working transport: transportOk tells whether an answer came, the
        // status what it said.
        EXPECT_TRUE(r.transportOk) << r.error;
        EXPECT_EQ(r.status, c.status);
        const auto it = r.headers.find("date");
        // This has to be an ASSERT: the lines below dereference the iterator, which would be end()
        // if an expected header were missing.
        ASSERT_EQ(it != r.headers.end(), c.date.has_value());
        if (c.date) {
            EXPECT_EQ(it->second, *c.date);
            EXPECT_EQ(ParseHttpDate(it->second).has_value(), c.dateParses);
        }
    }
    const HttpResponse good = client->Get(server.Url("/good"));
    // The server sent "X-Mixed-Case:  padded " with blanks on both sides; the name comes back in
    // lower case and the value trimmed.
    EXPECT_EQ(good.headers.at("x-mixed-case"), "padded");
    EXPECT_EQ(good.body, "hi");
    EXPECT_NE(server.Requests().at(0).find("User-Agent: NebulaInn/1.0\r\n"), std::string::npos);
}

TEST_F(CurlClientTest, FollowsARedirectAndKeepsOnlyTheFinalHeaders) {
    TinyServer server({
        {"/first",
         Response("302 Found", "Location: /second\r\nDate: Mon, 01 Jan 2024 00:00:00 GMT\r\nX-Hop: 1\r\n")},
        {"/second", Response("200 OK", std::string("Date: ") + kGoodDate + "\r\n")},
    });
    const HttpResponse r = client->Get(server.Url("/first"));
    ASSERT_TRUE(r.transportOk) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.headers.at("date"), kGoodDate);
    // X-Hop is sent by the first answer only, so finding it would mean that the headers of both
    // hops were merged.
    EXPECT_FALSE(r.headers.contains("x-hop"));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(CurlClientTest, RefusesProtocolsOtherThanHttp) {
    TinyServer server({{"/to-file", Response("302 Found", "Location: file:///etc/hostname\r\n")}});
    // The file address is tried directly and as the target of a redirect, since a client could
    // check the first address and still follow a Location to a local file.
    for (const std::string& url : {std::string("file:///etc/hostname"), server.Url("/to-file")}) {
        SCOPED_TRACE(url);
        const HttpResponse r = client->Get(url);
        EXPECT_FALSE(r.transportOk);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.body.empty());
    }
}

TEST_F(CurlClientTest, AConnectionRefusedIsATransportFailure) {
    // A port that was just free and that nothing listens on.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port stays 0 from the braces above, which lets the system pick a free one; getsockname
    // then reads back which it was.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    // The socket never listened and is closed before the request, so a connection to its port is
    // refused at once instead of waiting for the time-out.
    close(s);

    const HttpResponse r = client->Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
    EXPECT_FALSE(r.transportOk);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(CurlClientTest, AServerThatNeverAnswersTimesOut) {
    TinyServer server({});
    // The fixture's client would take 5000 ms to give up, so this test makes one with a limit of
    // 200 ms.
    const HttpResponse r = MakeCurlHttpClient(200, "NebulaInn/1.0")->Get(server.Url("/hang"));
    EXPECT_FALSE(r.transportOk);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

// An answer with a "date" header of status 200 will do.
bool Dated(const HttpResponse& r) { return r.transportOk && r.status == 200 && r.headers.contains("date"); }

TEST_F(CurlClientTest, AListIsAskedInOrderUntilAnAnswerWillDo) {
    TinyServer server({
        {"/busy", Response("503 Service Unavailable", "")},
        {"/good", Response("200 OK", std::string("Date: ") + kGoodDate + "\r\n")},
        {"/spare", Response("200 OK", std::string("Date: ") + kGoodDate + "\r\n")},
    });
    // Port 1 belongs to no server of this test and stands for a dead address. The answers are then
    // a failure, a 503 and a good one: three in all, the last being the accepted one.
    auto answers = client->GetFirstAsync({"http://127.0.0.1:1/", server.Url("/busy"), server.Url("/good"),
                                          server.Url("/spare")},
                                         Dated)
                       .get();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0].transportOk);
    EXPECT_EQ(answers[1].status, 503);
    EXPECT_EQ(answers[2].headers.at("date"), kGoodDate);
    // Two requests for three answers: the dead address never reached this server.
    EXPECT_EQ(server.Requests().size(), 2u) << "the spare is not asked";

    // The same address twice is asked twice; duplicates are not merged.
    answers = client->GetFirstAsync({server.Url("/busy"), server.Url("/busy")}, Dated).get();
    EXPECT_EQ(answers.size(), 2u) << "every address is asked when none will do";
}

TEST_F(CurlClientTest, TheWholeListSharesOneTimeOut) {
    TinyServer silent({});
    TinyServer good({{"/", Response("200 OK", std::string("Date: ") + kGoodDate + "\r\n")}});
    const auto start = std::chrono::steady_clock::now();
    const auto answers =
        MakeCurlHttpClient(300, "NebulaInn/1.0")->GetFirstAsync({silent.Url("/hang"), good.Url("/")}, Dated).get();
    const auto took = std::chrono::steady_clock::now() - start;
    // One answer for two addresses: once the shared time is gone, the second address is not tried
    // and gets no entry.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].transportOk);
    EXPECT_TRUE(good.Requests().empty()) << "the silent server used up the time-out";
    // The bound is ten times the 300 ms limit, so a loaded machine passes while a wait without a
    // limit would not.
    EXPECT_LT(took, std::chrono::seconds(3));
}

TEST(HttpDate, ParsesOnlyTheExactForm) {
    const auto expected = DateTime::FromParts({2026, 12, 23, 11, 56, 12, 0});
    struct Case {
        const char* text;
        std::optional<DateTime> result;
    };
    const Case cases[] = {
        {"Wed, 23 Dec 2026 11:56:12 GMT", expected},
        {"Sun, 01 Jan 2023 00:00:00 GMT", DateTime::FromParts({2023, 1, 1, 0, 0, 0, 0})},
        {"Thu, 29 Feb 2024 23:59:59 GMT", DateTime::FromParts({2024, 2, 29, 23, 59, 59, 0})},
        {"Thu, 23 Dec 2026 11:56:12 GMT", std::nullopt},   // wrong weekday
        {"Wed, 3 Dec 2026 11:56:12 GMT", std::nullopt},    // one-digit day
        {"Wed, 23 dec 2026 11:56:12 GMT", std::nullopt},   // lower-case month
        {"wed, 23 Dec 2026 11:56:12 GMT", std::nullopt},   // lower-case weekday
        {"Wed, 23 Dec 2026 11:56:12 GMT ", std::nullopt},  // trailing text
        {" Wed, 23 Dec 2026 11:56:12 GMT", std::nullopt},  // leading text
        {"Wed, 23 Dec 2026 11:56:12 UTC", std::nullopt},
        {"Wed, 23 Dec 2026 24:00:00 GMT", std::nullopt},  // no hour 24
        {"Fri, 29 Feb 2023 00:00:00 GMT", std::nullopt},  // no such day
        {"Wed, 23 Dec 26 11:56:12 GMT", std::nullopt},    // two-digit year
        {"Wed, 23 Dec 2026 11:56 GMT", std::nullopt},
        {"Wednesday, 23-Dec-26 11:56:12 GMT", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseHttpDate(c.text), c.result) << '"' << c.text << '"';
}

// A written date must read back to the same instant, also on a leap day, in the last second of a
// year and in year 1, which has to be padded to four digits for the strict reader.
TEST(HttpDate, FormatReadsBack) {
    for (const DateParts& p : std::vector<DateParts>{{2026, 12, 23, 11, 56, 12, 0},
                                                     {2000, 2, 29, 0, 0, 0, 0},
                                                     {1999, 12, 31, 23, 59, 59, 0},
                                                     {1, 1, 1, 0, 0, 0, 0}}) {
        const DateTime t = *DateTime::FromParts(p);
        EXPECT_EQ(ParseHttpDate(FormatHttpDate(t)), t) << FormatHttpDate(t);
    }
    // The 999 milliseconds are dropped, not rounded: the text still says :12.
    EXPECT_EQ(FormatHttpDate(*DateTime::FromParts({2026, 12, 23, 11, 56, 12, 999})), kGoodDate);
}

TEST(ScriptedHttpClient, AnswersAsScriptedAndCountsRequests) {
    DateTime now = *DateTime::FromParts({2026, 12, 23, 11, 56, 12, 0});
    // The client asks this function for the time and the capture is by reference, so moving now
    // below changes the next answer's date.
    ScriptedHttpClient http([&now] { return now; });

    HttpResponse r = http.Get("https://time.example/");
    EXPECT_TRUE(r.transportOk);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.headers.at("date"), kGoodDate);
    now = now + TimeSpan::Hours(1);
    EXPECT_EQ(http.Get("x").headers.at("date"), "Wed, 23 Dec 2026 12:56:12 GMT");

    http.SetFail();
    r = http.Get("x");
    EXPECT_FALSE(r.transportOk);
    EXPECT_EQ(r.error, "connection refused");

    // Setting a status also ends the failure mode: the transport works again and the date header
    // is still sent with the 503.
    http.SetStatus(503);
    r = http.Get("x");
    EXPECT_TRUE(r.transportOk);
    EXPECT_EQ(r.status, 503);
    EXPECT_EQ(r.headers.at("date"), "Wed, 23 Dec 2026 12:56:12 GMT");

    http.SetRawHeader("not a date");
    EXPECT_EQ(http.Get("last").headers.at("date"), "not a date");
    // Five requests: two good, one failed, one 503 and one with the raw header. The failed one
    // counts too.
    EXPECT_EQ(http.RequestCount(), 5);
    EXPECT_EQ(http.LastUrl(), "last");
}

TEST(ScriptedHttpClient, OneAddressMayAnswerOnItsOwnUntilAllAreSetAgain) {
    const DateTime now = *DateTime::FromParts({2026, 12, 23, 11, 56, 12, 0});
    ScriptedHttpClient http([&now] { return now; });
    http.SetFail();
    http.SetFor("https://b.example", {});
    auto answers = http.GetFirstAsync({"https://a.example", "https://b.example", "https://c.example"}, Dated);
    // A wait of zero seconds only looks at the state: a deferred or still running future would not
    // report ready.
    ASSERT_EQ(answers.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "answered at once";
    const auto got = answers.get();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[0].transportOk);
    EXPECT_EQ(got[1].headers.at("date"), kGoodDate);
    // The answer set for one address leaves the mode for the others as it was.
    EXPECT_EQ(http.GetMode(), ScriptedHttpClient::Mode::Fail);

    http.SetOk();
    http.SetFail();
    EXPECT_FALSE(http.Get("https://b.example").transportOk) << "setting every address forgets the own answers";
}

}  // namespace
}  // namespace nebula
